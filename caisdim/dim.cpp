/* dim.cpp: dimension chains of the dimension sheets, with texts kept off each other */
#include "caisdim/dim.h"

#include <cstring>

#include "caisdim/outl.h"
#include "common/rpt.h"

namespace {

/* where the text of interval i starts along the chain, between a (its start) and e (its end) */
enum { TX_MID, TX_START, TX_END };

int t_pos(int n, const double *len, int i, int w, int tw)
{
  int t = kzm_t;
  double s = kzm_s;
  int rr = w + (i < n - 1 ? zk_int(s * len[i + 1]) : 200); /* room to the right */
  int lr = w + (i <= 1 ? 200 : zk_int(s * len[i - 1]));   /* room to the left */
  if (tw < w)
    return TX_MID;
  if (tw + t / 2 < rr)
    return TX_START;
  if (tw + t / 2 < lr)
    return TX_END;
  if (tw < rr + lr - w)
    return TX_MID;
  int rr2 = w + (i < n - 2 ? zk_int(s * len[i + 2]) : 200);
  int lr2 = w + (i > 2 ? zk_int(s * len[i - 2]) : 200);
  if (lr2 > rr2)
    return TX_END;
  if (lr2 < rr2)
    return TX_START;
  return TX_MID;
}

/* walks the chain: for every drawn interval its start and end as distances
   from the chain's start, its side, text place and text */
template <class F> void walk(int n, const double *len, int dir, F each)
{
  int sd = 1, pp = 0;
  double sum = 0;
  for (int i = 0; i < n; i++) {
    sum += len[i];
    if (len[i] <= 0) /* nothing drawn, the side kept */
      continue;
    int w = zk_int(kzm_s * len[i]);
    int pi = zk_int(kzm_s * sum);
    char txt[64];
    rp_sn(txt, sizeof txt, "%1.2f", len[i]);
    int tw = (int)strlen(txt) * kzm_t / 2;
    each(i, pp, pi, sd, t_pos(n, len, i, w, tw), tw, txt);
    sd *= dir;
    pp = pi;
  }
}

} // namespace

void kzm_dimh(int x0, int y0, int n, const double *len, int dir, FILE *fp)
{
  int t = kzm_t;
  walk(n, len, dir, [&](int i, int a, int e, int sd, int pos, int tw, const char *txt) {
    int xp = x0 + a, xi = x0 + e;
    if (i < n - 1)
      kzm_ln(fp, xi, y0 - zk_int(0.2 * t), xi, y0 + zk_int(0.2 * t));
    int y = sd > 0 ? y0 - zk_int(0.4 * t) : y0 + zk_int(1.4 * t);
    int x = pos == TX_START ? xp : pos == TX_END ? xi - tw : (xp + xi) / 2 - tw / 2;
    rp_pr(fp, "K %4d %4d %4d %4d    0 2\n%s\n", x, y, t, t, txt);
  });
}

void kzm_dimv(int x0, int y0, int n, const double *len, int dir, FILE *fp)
{
  int t = kzm_t;
  walk(n, len, dir, [&](int i, int a, int e, int sd, int pos, int tw, const char *txt) {
    int yp = y0 - a, yi = y0 - e;
    if (i < n - 1)
      kzm_ln(fp, x0 - zk_int(0.2 * t), yi, x0 + zk_int(0.2 * t), yi);
    int x = sd > 0 ? x0 - zk_int(0.4 * t) : x0 + zk_int(1.4 * t);
    int y = pos == TX_START ? yp : pos == TX_END ? yi + tw : (yp + yi) / 2 + tw / 2;
    rp_pr(fp, "K %4d %4d %4d %4d   90 2\n%s\n", x, y, t, t, txt);
  });
}
