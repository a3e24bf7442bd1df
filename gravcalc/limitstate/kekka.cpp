/* kekka.cpp: the result list, one ruled sheet of texts per computed case slot */
#include "gravcalc/limitstate/kekka.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/kek.h"

namespace {

constexpr int cs = 75;          /* character width and height */
const int rh = cs + 20;         /* row height */
const int m = 8 * cs + 160;     /* top line of the table */
const int ncol = 11;
constexpr int wid[ncol] = {10, 10, 10, 10, 10, 10, 10, 10, 10, 7, 7}; /* characters */

/* left edge of column c: the columns before it at half a character each, 20 apart */
constexpr int col_x(int c) { return c == 0 ? 0 : col_x(c - 1) + wid[c - 1] * cs / 2 + 20; }
const int cx[ncol] = {col_x(0), col_x(1), col_x(2), col_x(3), col_x(4), col_x(5),
                      col_x(6), col_x(7), col_x(8), col_x(9), col_x(10)};
const int xr = cx[10] + 7 * cs / 2 + 20; /* right edge of the table */

/* lower edge of table row n below the header */
int row_y(int n) { return m + (n + 5) * rh; }

int kk_ymax; /* lowest point drawn on the current sheet: the head line announces it */

void kk_txt(FILE *fp, int x, int y, const std::string &s)
{
  kk_ymax = std::max(kk_ymax, y);
  rp_pr(fp, "K %4d %4d %4d %4d %4d %2d\n%s\n", x, y, cs, cs, 0, 2, s.c_str());
}

void kk_ln(FILE *fp, int x1, int y1, int x2, int y2)
{
  kk_ymax = std::max({kk_ymax, y1, y2});
  rp_pr(fp, "L %4d %4d %4d %4d %2d %2d\n", x1, y1, x2, y2, 0, 1);
}

/* the column rules, the outer lines down to Q and the five header rows */
void kk_head(FILE *fp, bool wav, int Q)
{
  const int h3 = m + 3 * rh, h5 = m + 5 * rh; /* 1045, 1235 */
  kk_ln(fp, 0, m, 0, Q);
  for (int c = 1; c < 10; ++c)
    kk_ln(fp, cx[c], m, cx[c], h5);
  kk_ln(fp, cx[10], h3, cx[10], h5); /* columns 9 and 10 share their upper three rows */
  kk_ln(fp, xr, m, xr, Q);
  kk_ln(fp, 0, m, xr, m);

  static const char *const txt[4][ncol] = {
      {" 波力水平 ", " 波力鉛直 ", "  揚圧力  ", " 壁体重量 ", "   浮力   ", "  地震力  ", "  動水圧  ",
       "  他外力  ", "  他外力  ", "", ""},
      {"", "", "", "", "", "", "", "  (鉛直)  ", "  (水平)  ", "", ""},
      {"    PH    ", "    PV    ", "    PW    ", "    W     ", "    FW    ", "    WH    ", "    Pdw   ",
       "    PK    ", "    PKH   ", "", ""},
      {"   kN/m   ", "   kN/m   ", "   kN/m   ", "   kN/m   ", "   kN/m   ", "   kN/m   ", "   kN/m   ",
       "   kN/m   ", "   kN/m   ", " 滑 動 ", " 転 倒 "}};
  for (int u = 0; u < 5; ++u)
    for (int c = 0; c < ncol; ++c) {
      std::string s;
      if (u < 4)
        s = txt[u][c];
      else if (c < 9)
        s = "  kN･m/m  ";
      else /* the required factors of the slot's load case */
        s = rp_str("%7.3f", sf_req[c - 9][wav ? 0 : 1]);
      kk_txt(fp, cx[c] + 10, m + (u + 1) * rh - 5, s);
    }
  kk_ln(fp, 0, h3, xr, h3);
  kk_ln(fp, 0, h5, xr, h5);
}

void kk_tide(FILE *fp)
{
  kk_txt(fp, 10, rh - 5, " 潮  位");
  int w = 8;
  int n4 = (int)strlen(tide_nm4);
  if (tide_use[3] == 1 && n4 > w)
    w = n4;
  int y = rh;
  for (int i = 0; i < 4; ++i) {
    if (tide_use[i] != 1)
      continue;
    y += rh;
    kk_txt(fp, 10, y - 5, rp_str("   %*s %+8.3f (m)", w, jkn_tnm(i), tide_lv[i]));
  }
}

void kk_wave(FILE *fp, const kek_rec_t &k)
{
  const int xw = 16 * cs + 10;
  kk_txt(fp, xw, rh - 5, " 波浪条件");
  int y = rh + rh;
  kk_txt(fp, xw, y - 5, rp_str("    Ｈ\\DD = %7.3f (m)", k.hd));
  if (k.lcal == 1) {
    y += rh;
    kk_txt(fp, xw, y - 5, rp_str("    Ｔ  = %7.3f (s)", k.t));
  }
  y += rh;
  kk_txt(fp, xw, y - 5, rp_str("    Ｌ  = %7.3f (m)", k.l));
  y += rh;
  kk_txt(fp, xw, y - 5, rp_str("    β  = %7.3f (ﾟ)", k.beta));
}

/* the sliding and overturning factors of the row ending at y, in their ruled cells */
void kk_facs(FILE *fp, int y, const std::string &fs, const std::string &fo)
{
  kk_txt(fp, cx[9] + 10, y - 5, fs);
  kk_txt(fp, cx[10] + 10, y - 5, fo);
  kk_ln(fp, cx[9], y, cx[9], y - rh);
  kk_ln(fp, cx[10], y, cx[10], y - rh);
}

/* the rows of plane i: heading, forces, moments, totals and the provisional backfill */
void kk_plane(FILE *fp, const kek_rec_t &k, int i, int rp)
{
  int n = i * rp;
  int y = row_y(n + 2);
  kk_ln(fp, 0, y, xr, y);
  kk_txt(fp, 10, y - 5, rp_str(" %+1.3f m 面", knt[i].pz[0]));

  const double frc[9] = {k.ph[i], k.pv[i], k.pw[i], k.w[i], k.fw[i], k.wh[i], k.pdw[i], k.pk[i], k.pkh[i]};
  const double mom[9] = {k.mph[i], k.mpv[i], k.mpw[i], k.mw[i], k.mfw[i], k.mwh[i], k.mdw[i], k.mpk[i], k.mpkh[i]};
  for (int r = 0; r < 2; ++r) {
    const double *v = r == 0 ? frc : mom;
    y = row_y(n + 3 + r);
    for (int c = 0; c < ncol; ++c) {
      kk_txt(fp, cx[c] + 10, y - 5, c < 9 ? rp_str("%*.3f", wid[c], v[c]) : rp_str("%*s", wid[c], ""));
      if (r == 1 && c < 10)
        kk_ln(fp, cx[c + 1], row_y(n + 2), cx[c + 1], row_y(n + 4));
    }
  }
  kk_ln(fp, 0, y, xr, y);

  y = row_y(n + 5);
  kk_ln(fp, 0, y, xr, y);
  kk_txt(fp, 10, y - 5,
         rp_str("  ΣＶ=%1.3f   ΣＨ=%1.3f   ΣＭV=%1.3f   ΣＭH=%1.3f   μ=%4.2f", k.sv[i], k.sh[i], k.smv[i],
                k.smh[i], k.mu[i]));
  kk_facs(fp, y, rp_str("%*.3f", 7, k.fs[i]), rp_str("%*.3f", 7, k.fo[i]));

  if (k.znt_on[i] != 1)
    return;
  bool zan2 = knt[i].zan == 2;
  y = row_y(n + 6);
  kk_ln(fp, 0, y, xr, y);
  kk_txt(fp, 10, y - 5,
         zan2 ? rp_str("〔暫定裏込め時〕  Ｒ=%1.3f  Ｒm=%1.3f", k.r[i], k.rm[i])
              : rp_str("〔暫定裏込め時〕  Ｒ=%1.3f", k.r[i]));
  kk_facs(fp, y, rp_str("%*.3f", 7, k.fs2[i]), zan2 ? rp_str("%*.3f", 7, k.fo2[i]) : std::string("  -----"));
}

/* one bearing surface: its heading with the level, then b', P1'/P2' and qa */
void kk_surf(FILE *fp, int &y, const char *nm, double lv, double b, double p1, double p2, double qa)
{
  const std::string t[4] = {rp_str("   %s(%+7.3fm)", nm, lv), rp_str("     b' =%8.3f (m)", b),
                            rp_str("    P1' =%8.3f (kN/m\\U2)   P2' =%8.3f(kN/m\\U2)", p1, p2),
                            rp_str("     qa =%8.3f (kN/m\\U2)", qa)};
  for (const std::string &s : t) {
    y += rh;
    kk_txt(fp, 10, y - 5, s);
  }
}

void kk_base(FILE *fp, const kek_rec_t &k, int rp)
{
  int y = row_y(nknt * rp + 2);
  kk_txt(fp, 10, y - 5, "  壁体底面反力");
  const std::string t[3] = {rp_str("    P1 =%8.3f (kN/m\\U2)    偏心量 e =%6.3f (m)", k.p1, k.e),
                            rp_str("    P2 =%8.3f (kN/m\\U2)           x =%6.3f (m)", k.p2, k.x),
                            rp_str("     b =%8.3f (m)               θ=%6.1f (度)", k.bd, k.th)};
  for (const std::string &s : t) {
    y += rh;
    kk_txt(fp, 10, y - 5, s);
  }
  if (ndan <= 0)
    return;

  y += 2 * cs + 40;
  kk_txt(fp, 10, y - 5, "  地盤支持力");
  double zb = knt[nknt - 1].pz[0]; /* the wall-base plane */
  for (int i = 0; i < ndan; ++i) {
    const jib_rec &jb = jiban[i];
    double ds = jb.ds[0], dn = jb.dn[0];
    if (ndan > 1) {
      y += rh;
      kk_txt(fp, 10, y - 5, rp_str("   %c断面", 'A' + i));
    }
    int kd = jb.kind;
    if (kd == 1 || kd == 2 || kd == 4)
      kk_surf(fp, y, "砂質土面", zb - ds, k.jb1_b[i], k.jb1_p1[i], k.jb1_p2[i], k.jb1_qa[i]);
    if (kd == 2 || kd == 3 || kd == 4) {
      const char *nm = kd == 4 ? "SCP改良面" : "粘性土面";
      double lv = kd == 3 ? zb - dn : zb - ds - dn;
      kk_surf(fp, y, nm, lv, k.jb2_b[i], k.jb2_p1[i], k.jb2_p2[i], k.jb2_qa[i]);
    }
    if (kd == 5)
      kk_surf(fp, y, "SCP改良面", zb - ds, k.jb1_b[i], k.jb1_p1[i], k.jb1_p2[i], k.jb2_qa[i]);
    y += rh;
  }
}

void kk_drw(const char *nm, int j)
{
  static const char *const ks[4] = {"波圧時　波の山が作用", "波圧時　波の谷が作用", "地震時　港外側から作用",
                                    "地震時　港内側から作用"};
  const kek_rec_t &k = kek_rec[j];
  bool wav = j % 4 < 2;
  int rp = 5;
  for (int i = 0; i < nknt; ++i)
    if (k.znt_on[i] == 1)
      rp = 6;

  /* the sheet is drawn in memory first: its height is known only once its last row is */
  char *buf = nullptr;
  size_t len = 0;
  FILE *fp = open_memstream(&buf, &len);
  if (!fp)
    err_endf("メモリー(%s)が確保できません", nm);
  out_reg(fp, nm, false); /* its numbers are bound for the sheet */
  kk_ymax = 0;
  kk_head(fp, wav, row_y(nknt * rp));
  kk_tide(fp);
  if (wav)
    kk_wave(fp, k);
  kk_ln(fp, 0, m, 0, m - 2 * cs);
  kk_ln(fp, 0, m - 2 * cs, xr, m - 2 * cs);
  kk_ln(fp, xr, m - 2 * cs, xr, m);
  kk_txt(fp, 10, m - cs / 2, rp_str(" 検討潮位：%s  %s", jkn_tnm(j / 4), ks[j % 4]));
  kk_txt(fp, cx[10] - 3 * cs / 2, m + 2 * cs + 35, "安全率");
  for (int i = 0; i < nknt; ++i)
    kk_plane(fp, k, i, rp);
  kk_base(fp, k, rp);
  out_close(fp); /* a row that could not be had would be missing from the sheet */

  /* a full sheet unless the rows of many planes and sections run past it */
  FILE *zk = pzk_open(nm, kk_ymax <= 6500 ? 65 : kk_ymax / 100 + 1);
  fwrite(buf, 1, len, zk);
  free(buf);
  out_close(zk);
}

} // namespace

int kekka_lst()
{
  FILE *fp = pdt_open("QTVTTKEK.PDT", "結果一覧");
  for (int j = 0; j < 16; ++j) {
    if (kek_rec[j].id < 0)
      continue;
    char nm[32];
    rp_sn(nm, sizeof nm, "B_KEKKA%d.PZK", j);
    rp_zk(fp, "$1", nm);
    kk_drw(nm, j);
  }
  fputs("$E\n", fp);
  out_close(fp);
  return 0;
}
