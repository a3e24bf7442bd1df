/* hap.cpp: loader of the given wave-pressure distributions, QTVHAP.CAL */
#include "common/hap.h"

#include <cstdio>

#include "common/frame.h"
#include "common/num.h"
#include "common/txt.h"
#include "platform/plat.h"

hap_rec hap_in[8];
bool hap_got[8];

static const char hap_fn[] = "QTVHAP.CAL";

struct hap_f {
  FILE *fp;
  int ln;
  char buf[256];
};

/* true when only empty lines remain */
static bool tail_blank(hap_f &r)
{
  char buf[256];
  for (int ln = r.ln + 1; ln_get(buf, r.fp, hap_fn, ln); ++ln) {
    if (!txt_blank(buf))
      return false;
  }
  return true;
}

static const char *nxt(hap_f &r)
{
  /* a group cut short would reparse its last line; blank lines after it
     are no part of it */
  int end = r.ln;
  bool got = ln_get(r.buf, r.fp, hap_fn, ++r.ln);
  if (!got || (txt_blank(r.buf) && tail_blank(r)))
    err_endf("条件設定ファイル (%s) の %d 行目がありません（%d 行で終わっています）。", hap_fn, end + 1, end);
  return r.buf;
}

/* n comma-separated values of the next line, each wholly a number */
template <class T>
static void rd_v(hap_f &r, T *out, int n, const char **end = nullptr)
{
  const char *s = nxt(r);
  num_scan(s, out, n, hap_fn, r.ln, end);
}

static void chk(int ln, const char *what, int v, int lo, int hi) { num_rng(hap_fn, ln, what, v, lo, hi); }

/* a segment runs down from its top: one written bottom first would split at no plane
   and give a force of the wrong sign, or none. Top and bottom equal give a segment of
   no height, whose rows are 0 */
static void seg_chk(int ln, int j, double top, double bot)
{
  if (top < bot)
    err_endf("条件設定ファイル (%s) の %d 行目：%d 番目の区間の上端 %+.3f m が下端 %+.3f m より下にあります。", hap_fn, ln,
             j + 1, top, bot);
}

/* segments run down one after another: a top above the bottom before it counts the
   overlap twice, or, out of order, leaves a part of the wall without pressure. A gap
   between them is no pressure there */
static void ord_chk(int ln, int j, double top, double prev)
{
  if (j > 0 && top > prev + 0.0001)
    err_endf("条件設定ファイル (%s) の %d 行目：%d 番目の区間の上端 %+.3f m が %d 行目の %d 番目の区間の下端 %+.3f m "
             "より上にあります。",
             hap_fn, ln, j + 1, top, ln - 1, j, prev);
}

int hap_rd(bool need)
{
  for (bool &g : hap_got)
    g = false;
  for (hap_rec &h : hap_in)
    for (int j = 0; j < 8; ++j)
      h.z[j][0] = h.z[j][1] = h.p[j][0] = h.p[j][1] = 0.0;
  hap_f r{plat_open("QTVHAP.CAL", "rt"), 0, {}};
  if (!r.fp) {
    if (need) /* the wave stage would find no pressure and report success */
      err_end("条件設定ファイル (QTVHAP.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。");
    return 0;
  }
  if (ln_get(r.buf, r.fp, hap_fn, 1)) /* line 1 carries nothing for the calculation */
    ++r.ln;
  while (ln_get(r.buf, r.fp, hap_fn, r.ln + 1)) {
    ++r.ln;
    if (txt_blank(r.buf) && tail_blank(r))
      break; /* empty lines after the last group */
    int no;
    num_scan(r.buf, &no, 1, hap_fn, r.ln);
    chk(r.ln, "波圧分布の番号", no, 0, 7);
    hap_rec &h = hap_in[no];
    hap_got[no] = true;
    int n;
    rd_v(r, &n, 1);
    chk(r.ln, "区間数", n, 0, 8);
    h.n = n;
    for (int j = 0; j < n; ++j) {
      double v[4]; /* top, bottom level; top, bottom pressure */
      rd_v(r, v, 4);
      seg_chk(r.ln, j, v[0], v[1]);
      ord_chk(r.ln, j, v[0], j > 0 ? h.z[j - 1][1] : 0.0);
      h.z[j][0] = v[0], h.z[j][1] = v[1], h.p[j][0] = v[2], h.p[j][1] = v[3];
    }
    const char *p;
    rd_v(r, &h.pu, 1, &p);
    num_scan(p, &h.pu_sw, 1, hap_fn, r.ln);
  }
  fclose(r.fp);
  return 0;
}

bool hap_use()
{
  if (hap_sw == 0)
    return false;
  for (int t = 0; t < 4; ++t)
    for (int p = 0; p < 2; ++p)
      if (jkn_run(t, p))
        return true;
  return false;
}

void hap_need(int t, int p, const char *tide)
{
  static const char *const pat[2] = {"波の山", "波の谷"};
  if (!hap_got[2 * t + p]) /* the case would run against no wave at all */
    err_endf("条件設定ファイル (%s) に %s時 %s の波圧分布がありません。", hap_fn, tide, pat[p]);
}
