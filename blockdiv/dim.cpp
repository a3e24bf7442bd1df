/* dim.cpp: level lines and dimension chains of the block-division sheets */
#include "blockdiv/dim.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "blockdiv/sheet.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "common/zm_view.h"

static const double EQ = 0.0001;
static const int TS = 60;               /* text size of the chains */
static const int TICK = (int)(0.2 * TS); /* half a tick */

int bdv_tide(FILE *fp, int a)
{
  static const char *tlb[3] = {"Ｈ.Ｗ.Ｌ.   ", "Ｌ.Ｗ.Ｌ.   ", "Ｈ.Ｈ.Ｗ.Ｌ."};
  static const char blank[] = "            ";
  zm_lv_clr();
  for (int j = 0; j < 4; j++)
    if (tide_use[j] == 1)
      zm_lv_add(tide_lv[j], 1, j < 3 ? tlb[j] : tide_nm4);
  zm_lv_add(crest, 2, blank);
  zm_lv_add(bdv_vr.ymin, 2, blank);
  if (gan_sw == 1 && bdv_wave.crn == 0 && a > 0)
    zm_lv_add(bdv_wave.wh, 0, "波圧作用高  ");
  for (int i = 0; i < dimp_n[4]; i++)
    if (!zm_lv_near(dimp_y[4][i]))
      zm_lv_add(dimp_y[4][i], 2, blank);
  zm_lv_sort(false);

  int t = zm_view.t, last = 0;
  int Y1 = zm_view.yr + 150, Y2 = Y1 + t / 2, Y3 = Y1 + t;
  for (int j = 0; j < zm_nlv; j++) {
    const zm_lv_t &e = zm_lvl[j];
    int X = zm_X(e.lv), Xp = zm_leg(X, &last, t);
    int Y4 = e.flg == 1 ? Y3 + (t / 2) * 24 + 150 : e.flg == 2 ? Y3 + (t / 2) * 12 : Y3 + (t / 2) * 24;
    zm_lead(fp, X, Xp, Y1, Y2, Y3, Y4);
    zm_lvtxt(fp, Xp - zk_int(0.2 * t), Y3 + (t / 2) * 22, t, e); /* "% +8.3f": the blank yields to the sign */
    if (e.flg == 1)
      zm_wlmk(fp, Xp, Y4 - t / 2 - 75, M_PI / 2);
  }
  return 0;
}

namespace {

/* One dimension chain. Positions run along the chain (sheet y of a
   horizontal chain, sheet x of a vertical one) at the cross position c;
   texts go in two columns ca, cb across the chain. */
struct chain {
  FILE *fp;
  bool vert; /* a chain of elevations: texts at 180 degrees */
  int c, ca, cb;
  int lim_a, lim_b;

  void ln(int p1, int q1, int p2, int q2)
  {
    if (vert)
      zm_line(fp, p1, q1, p2, q2, 0, 2);
    else
      zm_line(fp, q1, p1, q2, p2, 0, 2);
  }
  void tick(int p) { ln(p, c - TICK, p, c + TICK); }
  /* the dimension line between two positions; short ones without arrowheads */
  void dim(int cc, int p1, int p2)
  {
    if (abs(p1 - p2) > 120)
      rp_pr(fp, "Y %4d %4d %4d %4d %4d %4d %1d\n", vert ? p1 : cc, vert ? cc : p1, vert ? p2 : cc,
              vert ? cc : p2, 40, 20, 2);
    else
      ln(p1, cc, p2, cc);
  }
  void text(int p, int col, const char *s)
  {
    if (vert)
      zm_text(fp, p, col, TS, 180, s);
    else
      zm_text(fp, col, p, TS, 90, s);
  }
  /* the segment text: first column, else the second, else moved along in the first */
  void seg_text(int p1, int p2, double len)
  {
    char s[32];
    rp_sn(s, sizeof s, "%1.3f", len);
    int half = ((int)strlen(s) * TS) / 4, pm = (p1 + p2) / 2 + half, col;
    if (lim_a - TS / 2 > pm) {
      col = ca;
      lim_a = pm - 2 * half;
    } else if (lim_b - TS / 2 > pm) {
      col = cb;
      lim_b = pm - 2 * half;
    } else {
      col = ca;
      pm = lim_a - TS / 2;
      lim_a = pm - 2 * half;
    }
    text(pm, col, s);
  }
};

/* the group's values, ascending when the first two descend; the first
   index whose successor lies 0.0001 beyond it, or -1 */
int grp(const double *src, int n, std::vector<double> &v)
{
  v.assign(src, src + n);
  if (v[0] > v[1])
    std::reverse(v.begin(), v.end());
  for (int f = 0; f + 1 < n; f++)
    if (v[f + 1] - v[f] >= EQ)
      return f;
  return -1;
}

/* the segments from v[f] on; returns the count, the last index through last */
int run(chain &ch, const std::vector<double> &v, int f, int (*pos)(double), int *last)
{
  int prev = pos(v[f]), cnt = 0;
  ch.tick(prev);
  *last = f;
  for (int i = f + 1; i < (int)v.size(); i++) {
    if (v[i] - v[i - 1] < EQ) /* close to or below its predecessor */
      continue;
    int pi = pos(v[i]);
    ch.tick(pi);
    ch.dim(ch.c, prev, pi);
    ch.seg_text(prev, pi, fabs(v[i] - v[i - 1]));
    prev = pi;
    cnt++;
    *last = i;
  }
  return cnt;
}

} // namespace

int bdv_dimh(FILE *fp, int g)
{
  int n = dimp_n[g];
  if (n < 2)
    return -1;
  std::vector<double> v;
  int f = grp(dimp_x[g], n, v);
  if (f < 0)
    return -1;
  int Xd = g == 0 ? zm_X(bdv_vr.ymax) - 150 : zm_X(bdv_vr.ymin) + 150;
  int lim = zm_Y(v[f]) + 150;
  chain ch{fp, false, Xd, Xd - zk_int(0.4 * TS), Xd + zk_int(1.4 * TS), lim, lim};
  int last = f;
  if (run(ch, v, f, zm_Y, &last) < 2)
    return 0;
  /* the overall dimension one step further out */
  int Xo = g == 0 ? Xd - zk_int(2.5 * TS) : Xd + zk_int(2.5 * TS);
  int Ya = zm_Y(v[f]), Yb = zm_Y(v[last]);
  ch.c = Xo;
  ch.tick(Ya);
  ch.tick(Yb);
  ch.dim(Xo, Ya, Yb);
  char s[32];
  rp_sn(s, sizeof s, "%1.3f", v[last] - v[f]);
  ch.text((Ya + Yb) / 2 + ((int)strlen(s) * TS) / 4, Xo - zk_int(0.4 * TS), s);
  return 0;
}

int bdv_dimv(FILE *fp, int g)
{
  int n = dimp_n[g];
  if (n < 2)
    return -1;
  std::vector<double> v;
  int f = grp(dimp_y[g], n, v);
  if (f < 0)
    return 0;
  int Yd = zm_Y(bdv_vr.xmax) - (g == 2 ? 250 : 450);
  int lim = zm_X(v[f]) + 150;
  chain ch{fp, true, Yd, Yd + zk_int(0.4 * TS), Yd - zk_int(1.4 * TS), lim, lim};
  int last = f;
  run(ch, v, f, zm_X, &last);
  return 0;
}
