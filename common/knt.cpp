/* knt.cpp: loader of the examination planes, qtvknt.cal */
#include "common/knt.h"

#include <cmath>
#include <cstdio>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/num.h"
#include "common/rpt.h"
#include "platform/plat.h"

knt_rec knt[15];

static const char knt_fn[] = "QTVKNT.CAL";

struct knt_in {
  FILE *fp;
  int ln;
  char buf[256];
};

static const char *nxt(knt_in &r)
{
  if (!ln_get(r.buf, r.fp, knt_fn, r.ln + 1)) /* a truncated file would reparse its last line */
    err_endf("条件設定ファイル (%s) の %d 行目がありません（%d 行のはずが %d 行で終わっています）。", knt_fn, r.ln + 1,
             286, r.ln);
  ++r.ln;
  return r.buf;
}

/* n comma-separated values of the next line, each wholly a number */
template <class T>
static void rd_v(knt_in &r, T *out, int n)
{
  const char *s = nxt(r);
  num_scan(s, out, n, knt_fn, r.ln);
}

/* only 1 stands a part on a plane, yet the weight asks "= 1" where the plane tables and
   the base width ask "not 0": any other value on a plane in use would count the part in
   one and not the other. Planes beyond nknt are kept as read. */
static void on_chk(const knt_in &r, int i, int first)
{
  if (i >= nknt)
    return;
  const int *on = knt[i].on;
  char nm[32];
  knt_pnm(nm, sizeof nm, i);
  for (int b = first; b < first + 10; ++b)
    if (on[b] != 0 && on[b] != 1)
      err_endf("条件設定ファイル (%s) の %d 行目：%s、%d 番目の壁体の値 %d が範囲 0～1 を外れています。", knt_fn, r.ln,
               nm, b + 1, on[b]);
}

/* the count of parts a plane states (line +3) and its marks (+4, +5) must agree on a
   plane in use: the marks alone decide what is weighed there, so a mark lost or added
   with the count left as it was would move a part off or onto the plane unseen */
static void cnt_chk(int i)
{
  if (i >= nknt)
    return;
  int n = 0;
  for (int on : knt[i].on)
    n += on == 1;
  if (knt[i].nblk != n) {
    char nm[32];
    err_endf("条件設定ファイル (%s) の %d 行目：%s の壁体数 %d が %d～%d 行目で 1 とした壁体の数 %d と一致しません。",
             knt_fn, 18 * i + 3, knt_pnm(nm, sizeof nm, i), knt[i].nblk, 18 * i + 4, 18 * i + 5, n);
  }
}

int knt_rd()
{
  knt_in r{plat_open("qtvknt.cal", "rt"), 0, {}};
  if (!r.fp)
    err_end("条件設定ファイル (QTVKNT.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。");
  for (int i = 0; i < 15; ++i) {
    knt_rec &k = knt[i];
    rd_v(r, &k.i0[0], 1);
    rd_v(r, &k.i0[1], 1);
    rd_v(r, &k.nblk, 1);
    rd_v(r, k.on, 10);
    on_chk(r, i, 0);
    rd_v(r, k.on + 10, 10);
    on_chk(r, i, 10);
    cnt_chk(i);
    rd_v(r, k.px, 2);
    rd_v(r, k.pz, 2);
    rd_v(r, k.front, 2);
    rd_v(r, k.rear, 2);
    rd_v(r, &k.mu, 1);
    rd_v(r, &k.zan, 1);
    for (double &z : k.zp)
      rd_v(r, &z, 1);
  }
  for (knt_rec &k : knt)
    rd_v(r, k.mound, 2);
  int rb[15];
  rd_v(r, rb, 15);
  for (int i = 0; i < 15; ++i)
    knt[i].rb = rb[i];
  fclose(r.fp);
  return 0;
}

const char *knt_pnm(char *buf, size_t n, int i)
{
  if (kentoh_n == 0)
    rp_sn(buf, n, "%c点", 'a' + i);
  else
    rp_sn(buf, n, "%s%d", pt_pfx, i + 1);
  return buf;
}

bool knt_zw(int i)
{
  const knt_rec &k = knt[i];
  return fabs(k.front[0] - k.rear[0]) < 0.0001 && fabs(k.front[1] - k.rear[1]) < 0.0001;
}

void knt_chk(const bool part[20])
{
  for (int i = 0; i < nknt; i++) {
    bool any = false;
    for (int b = 0; b < 20; b++)
      any = any || (part[b] && knt[i].on[b] == 1);
    if (!any) {
      char nm[32];
      err_endf("条件設定ファイル (%s) の %d～%d 行目：%s に立つ壁体がありません。", knt_fn, 18 * i + 4, 18 * i + 5,
               knt_pnm(nm, sizeof nm, i));
    }
  }
}

const char *knt_nm(char *buf, size_t n, int i)
{
  char nm[32];
  rp_sn(buf, n, "%s < %+7.3fm 面 >", knt_pnm(nm, sizeof nm, i), knt[i].pz[cur_pat]);
  return buf;
}

void knt_ttl(pfm_t &t, int i)
{
  char nm[64];
  pfm_add(t, "     %s", knt_nm(nm, sizeof nm, i));
}
