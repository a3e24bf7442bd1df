/* hsj_kt.cpp: eccentricity and ground reactions at the wall base */
#include "gravcalc/stability/hsj_kt.h"

#include <algorithm>
#include <cmath>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/stability/jbk_sel.h"
#include "gravcalc/stability/jbs_dsp.h"
#include "gravcalc/work.h"
#include "platform/plat.h"

static double rnd(double v) { return rnd_val(v, 0.001, 0); }
static double up(double v) { return rnd_val(v, 0.001, 2); } /* a reaction is never understated */

static const double two3 = 0.6666666666666666;

/* the base width; a base of no width cannot carry the wall */
static double base_b(int a)
{
  double b = rct_b_sw != 0 ? rct_b : f[a].b;
  if (!(b > 0.0)) {
    char nm[32];
    err_endf("%sの壁体底面幅が正しくありません。(B = %.3f)", knt_pnm(nm, sizeof nm, a), b);
  }
  return b;
}

static int dist_code(double e, double b)
{
  int c;
  if (e > 0 && e <= b / 6)
    c = 0;
  else if (e > b / 6)
    c = 1;
  else if (e == 0)
    c = 2;
  else if (e >= -b / 6)
    c = 3;
  else
    c = 4;
  if (e_neg_rct == 0 && c >= 3) /* a resultant on the heel side: uniform */
    c = 2;
  if (cur_pat == 1 && c != 2) /* the other end is the toe of this pattern's moments */
    c = c >= 3 ? c - 3 : c + 3;
  return c;
}

static bool tri(int c) { return c == 1 || c == 4; }

/* the reaction step of the chapter */
static void rct_step(FILE *fp, double sv, double b)
{
  int c = hsj_dist;
  double e = hsj_e, x = hsj_x;
  if (c == 0 || c == 3) {
    rp_dirz(fp, "$0", "QTV_HSJ1.PFM", "QTV_HSJ1.PZK");
    rp_fld(fp, 0, "%6.3f", fabs(e));
    rp_fld(fp, 1, "%6.3f", b);
    rp_fld(fp, 2, "%8.3f", sv);
    rp_fld(fp, 3, "%8.3f", hsj_p1);
    rp_fld(fp, 4, "%8.3f", hsj_p2);
  } else if (tri(c) && e < 0) {
    rp_dir(fp, "$0", "QTV_HSJ7.PFM");
    rp_fld(fp, 0, "%8.3f", sv);
    rp_fld(fp, 1, "%6.3f", x);
    rp_fld(fp, 2, "%8.3f", hsj_p1);
    rp_fld(fp, 3, "%6.3f", hsj_bd);
    rp_fld(fp, 4, "%6.3f", b);
    rp_fld(fp, 5, "%6.3f", hsj_bx);
  } else if (tri(c)) {
    rp_dir(fp, "$0", "QTV_HSJ2.PFM");
    rp_fld(fp, 0, "%8.3f", sv);
    rp_fld(fp, 1, "%6.3f", x);
    rp_fld(fp, 2, "%8.3f", hsj_p1);
    rp_fld(fp, 3, "%6.3f", hsj_bd);
  } else {
    rp_dir(fp, "$0", "QTV_HSJ3.PFM");
    rp_fld(fp, 0, "%6.3f", sv);
    rp_fld(fp, 1, "%6.3f", b);
    rp_fld(fp, 2, "%8.3f", hsj_p1);
  }
}

static void toe_step(FILE *fp)
{
  double qa = sf_req[5][cur_case];
  bool ok = hsj_p1 <= qa;
  rp_dir(fp, "$0", "QTV_HSJ4.PFM");
  rp_fld(fp, 0, "%8.3f", hsj_p1);
  rp_fld(fp, 1, "%8.3f", qa);
  rp_fld(fp, 2, "%s", ok ? "≦" : "＞");
  rp_fld(fp, 3, "%s", ok ? "ＯＫ" : "ＯＵＴ");
  rp_fld(fp, 4, "%s", gan_sw == 1 ? "岩盤の許容支持力　ならば　ＯＫ" : "基礎捨石の許容支持力　ならば　ＯＫ");
}

/* no reaction to draw: the rest of the chapter is cancelled */
static int rct_none(FILE *fp)
{
  msg_box("壁体底面における地盤反力値がマイナスになりました。    \n"
          "支持力検討、地盤反力図の帳票作成をキャンセルします。  ",
          "error");
  rp_pr(fp, "$E\n");
  out_close(fp);
  hsj_th = 0; /* not the previous case's inclination in this case's record */
  return -1;
}

/* p1, p2 and b' of the distribution; false when there is nothing to divide by */
static bool rct_calc(double sv, double b, bool none)
{
  int c = hsj_dist;
  double e = hsj_e, x = hsj_x;
  hsj_p1 = hsj_p2 = hsj_bd = 0;
  if (tri(c) && e < 0)
    hsj_bx = b - x;
  if (none || (tri(c) && rnd(e < 0 ? b - x : x) == 0.0)) /* a triangle of no width */
    return false;
  if (c == 0 || c == 3) {
    double r = 6 * fabs(e) / b;
    hsj_p1 = up((1 + r) * sv / b);
    hsj_p2 = up((1 - r) * sv / b);
    hsj_bd = rnd(b);
  } else if (tri(c) && e < 0) {
    hsj_p1 = up(sv / (b - x) * two3);
    hsj_bd = rnd(3 * (b - x));
  } else if (tri(c)) {
    hsj_p1 = up(sv / x * two3);
    hsj_bd = rnd(3 * x);
  } else {
    hsj_p1 = up(sv / b);
    hsj_p2 = up(hsj_p1);
    hsj_bd = rnd(b);
  }
  return true;
}

int hsj_kt()
{
  int a = nknt - 1;
  if (a < 0)
    return -1;
  const g_rec &ga = g[a];
  double sv = ga.sv, sh = ga.sh, mr = ga.smv, md = ga.smh;
  double b = base_b(a);
  hsj_b = b;
  bool none = sv == 0.0; /* a resultant of no vertical force has no position on the base */
  hsj_x = none ? 0.0 : rnd((mr - md) / sv);
  hsj_e = none ? 0.0 : rnd(b / 2 - hsj_x);
  hsj_dist = dist_code(hsj_e, b);
  bool ok = rct_calc(sv, b, none);
  if (gen_mode == 0) /* a section this case does not reach must not report an earlier case's values */
    for (double *v : {jb1_b, jb1_p1, jb1_p2, jb2_b, jb2_p1, jb2_p2, jb1_qa, jb2_qa})
      std::fill(v, v + 5, 0.0);

  FILE *fp = pdt_case("QV%1d%1d7HSJ.PDT", "地盤支持力", "QTV_BWT.PFM", sec_no, "支持力の検討");
  rp_dirz(fp, "$0", e_neg_rct == 0 ? "QTV_HSJ0.PFM" : "QTV_HSJ5.PFM", "QTV_HSJ0.PZK");
  rp_fld(fp, 0, "%10.3f", mr);
  rp_fld(fp, 1, "%10.3f", md);
  rp_fld(fp, 2, "%8.3f", sv);
  rp_fld(fp, 3, "%6.3f", hsj_x);
  rp_fld(fp, 4, "%6.3f", b);
  rp_fld(fp, 5, "%6.3f", hsj_e);
  if (!ok)
    return rct_none(fp);
  rct_step(fp, sv, b);
  toe_step(fp);
  /* a wall pulled up from its base has no reaction, whatever sign the formula gives */
  if (hsj_p1 < 0 || hsj_p2 < 0 || sv < 0)
    return rct_none(fp);
  hsj_th = rnd_val(atan(sh / sv) * 180.0 / M_PI, 0.1, 0);
  if (ndan > 0 && gen_mode == 0)
    jbk_sel(fp, a);
  rp_pr(fp, "$E\n");
  out_close(fp);
  return 0;
}
