/* zan.cpp: the provisional-backfill checks of the stability chapter */
#include "gravcalc/stability/zan.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/stability/ant_row.h"
#include "gravcalc/stability/zan_fig.h"
#include "gravcalc/work.h"

static const double PI = 3.14159265358979323846;

static double r3(double v) { return rnd_val(v, 0.001, 0); }
/* a safety factor, cut down; nothing to divide by gives 0 */
static double fct(double num, double den) { return tot_nil(den) ? 0.0 : rnd_val(num / den, 0.001, 1); }

/* input that leaves a formula without meaning stops the run */
static void need(bool ok, int i, int kind, const char *what, double v)
{
  if (ok)
    return;
  char nm[64];
  err_endf("%s 暫定裏込め（種別 %d）: %s (%g) が正の値ではありません", knt_nm(nm, sizeof nm, i), kind, what, v);
}
// NaN and infinities fail here as well as zero and negatives, so a coefficient that blew up in
// zan_coef is also stopped.
static bool pos(double v) { return std::isfinite(v) && v > 0.0; }

/* "OK" or "OUT" after the factor, against the required value */
static std::string judge(double fs, double req)
{
  // Equality passes: 1.200 against 1.200 is OK, while 1.199 is OUT.
  return fs < req ? rp_str("＜ %5.3f ... OUT", req) : rp_str("≧ %5.3f ... OK ", req);
}

/* the plane title of the checks, numbered nn */
static void ttl(FILE *fp, int nn, int i)
{
  char nm[64];
  rp_fld(fp, nn, "%s", knt_nm(nm, sizeof nm, i));
}

/* kinds 3 to 5 share the sliding check: Fs = (mu V + R) / H */
static void slide(FILE *fp, int i, double R, int n0)
{
  // R is added to the resistance. Kinds 3 to 5 have no overturning check, so rm and fo2 are set to
  // 0.
  double Fs = fct(knt[i].mu * g[i].sv + R, g[i].sh);
  g[i].r = R, g[i].rm = 0;
  f[i].fs2 = Fs, f[i].fo2 = 0;
  rp_fld(fp, n0, "%5.3f", knt[i].mu);
  rp_fld(fp, n0 + 1, "%10.3f", g[i].sv);
  rp_fld(fp, n0 + 2, "%10.3f", g[i].sh);
  rp_fld(fp, n0 + 3, "%8.3f", Fs);
  rp_fld(fp, n0 + 4, "%s", judge(Fs, sf_req[0][cur_case]).c_str());
}

static void znt_set(int i, double tn, double h1, double h2, double d1, double d2, double d3, double d4, double R,
                    int ex)
{
  znt_rec &z = znt[i];
  z.tn = tn, z.h1 = h1, z.h2 = h2, z.d1 = d1, z.d2 = d2, z.d3 = d3, z.d4 = d4, z.res = R, z.exit = ex;
}

/* the force table of kind 2: the plane's loads, then the backfill pressure */
static void ura_tbl(int i, FILE *fp, double R, double Rm, double Fs, double Fo, bool crest)
{
  const g_rec &gi = g[i];
  double mu = knt[i].mu;
  pfm_t t;
  pfm_plane(t, "B_ANU%1d%1d%c.PFM", i, fp);
  pfm_add(t, "%s", "");
  pfm_add(t, "%s", "");
  ant_rows(t, i, false); /* the wave force always without its vertical part */
  pfm_add(t, "    ├──────────┼─────┼─────┼──────┼──────┤");
  pfm_add(t, "    │裏込め土圧          │─────│%10.3f│──────│%12.3f│", R, Rm);
  pfm_add(t, "    └──────────┴─────┴─────┴──────┴──────┘");
  // The crest branch adds R and Rm to the resisting side and the other branch adds them to the
  // acting side, matching the factors zan_ura computed.
  if (tot_nil(gi.sh)) {
    pfm_add(t, "      水平力が作用しないので検討を省略する");
  } else if (crest) {
    pfm_add(t, "%s", "");
    pfm_add(t, "    [1] 滑  動");
    pfm_add(t, "            μ･Ｖ + Ｒ     %5.3fx%10.3f+%8.3f", mu, gi.sv, R);
    pfm_add(t, "     Ｆ ＝ ────── = ───────────── =%8.3f %s", Fs, judge(Fs, sf_req[0][cur_case]).c_str());
    pfm_add(t, "                Ｈ                %10.3f         ", gi.sh);
    pfm_add(t, "%s", "");
    pfm_add(t, "%s", "");
    pfm_add(t, "    [2] 転  倒");
    pfm_add(t, "            Ｍ$SR$Z + Ｒ$Sm$Z      %10.3f+%8.3f ", gi.smv, Rm);
    pfm_add(t, "     Ｆ ＝ ────── = ───────────     =%8.3f %s", Fo, judge(Fo, sf_req[1][cur_case]).c_str());
    pfm_add(t, "               Ｍ$SD$Z             %12.3f       ", gi.smh);
  } else {
    pfm_add(t, "%s", "");
    pfm_add(t, "    [1] 滑  動");
    pfm_add(t, "              μ･Ｖ        %5.3f x%10.3f", mu, gi.sv);
    pfm_add(t, "     Ｆ ＝ ───── = ────────────     =%8.3f %s", Fs, judge(Fs, sf_req[0][cur_case]).c_str());
    pfm_add(t, "             Ｈ + Ｒ     %10.3f + %8.3f         ", gi.sh, R);
    pfm_add(t, "%s", "");
    pfm_add(t, "%s", "");
    pfm_add(t, "    [2] 転  倒");
    pfm_add(t, "               Ｍ$SR$Z              %10.3f", gi.smv);
    pfm_add(t, "     Ｆ ＝ ────── = ────────────   =%8.3f %s", Fo, judge(Fo, sf_req[1][cur_case]).c_str());
    pfm_add(t, "            Ｍ$SD$Z + Ｒ$Sm$Z      %12.3f +%8.3f", gi.smh, Rm);
  }
  pfm_end(t); /* 25 + m, 15 + m without H, one less without uplift: the lines written */
}

zan_cf zan_coef(int i, bool crest, double tide)
{
  const knt_rec &k = knt[i];
  double pz0 = k.pz[0], top = k.zp[0];
  double Bb = k.zp[1], Bt = k.zp[2], gam = k.zp[3], gam2 = k.zp[4];
  // Tide above the top means all submerged, with zp[4]; tide at or below the base means zp[3]. A
  // partly wet fill with bf_h1 == 0 is converted: top 5, base 0, tide 3 and weights 18 and 10 give
  // h = 2 × 18/10 + 3 = 6.6 with 10.
  zan_cf c{};
  if (tide > top)
    c.h = top - pz0, c.gu = gam2;
  else if (tide <= pz0)
    c.h = top - pz0, c.gu = gam;
  else if (bf_h1 == 0) /* the part above water counts at its weight in water */
    c.h = (top - tide) * gam / gam2 + (tide - pz0), c.gu = gam2;
  else
    c.h = top - pz0, c.gu = crest ? gam2 : gam;
  double phi = k.zp[5] * PI / 180.0;
  // The wall friction angle is made negative in the crest case and positive otherwise, whatever
  // sign the input has.
  double dl = (crest ? -fabs(k.zp[6]) : fabs(k.zp[6])) * PI / 180.0;
  if (crest) { /* passive: the wall pushes into the backfill */
    c.X = tan(phi - dl) + sqrt(sin(phi - dl) * cos(dl) / sin(phi)) / cos(phi - dl);
    c.K = cos(phi) * cos(phi) / (cos(dl) * pow(1 - sqrt(sin(phi - dl) * sin(phi) / cos(dl)), 2));
  } else {
    // For φ = 30° and δ = 0, X = −0.577 + 1.155 = 0.577, so t = 1.732, and K = 0.75 / (1 + 0.5)² =
    // 0.333.
    c.X = -tan(phi + dl) + sqrt(sin(phi + dl) * cos(dl) / sin(phi)) / cos(phi + dl);
    c.K = cos(phi) * cos(phi) / (cos(dl) * pow(1 + sqrt(sin(phi + dl) * sin(phi) / cos(dl)), 2));
  }
  // t and K are rounded before d uses t, so d follows the printed values.
  c.t = r3(1.0 / c.X);
  c.K = r3(c.K);
  // With Bb = Bt the divisor is 1 and d = Bb; a wider base makes d shrink as t grows.
  c.d = r3(Bb / (1 + (Bb - Bt) * c.t / c.h));
  return c;
}

int zan_ura(int i, FILE *fp)
{
  const knt_rec &k = knt[i];
  bool crest = cur_pat == 0;
  double pz0 = k.pz[0], top = k.zp[0], tide = tide_lv[cur_tide];
  double Bb = k.zp[1], Bt = k.zp[2], gam2 = k.zp[4];
  /* the input check refuses what would trip these; they stay as the last guard */
  need(!(tide > pz0 && tide <= top && bf_h1 == 0) || gam2 > 0.0, i, 2, "水中単位体積重量 γ'", gam2);
  need(k.zp[5] > 0.0, i, 2, "内部摩擦角 φ", k.zp[5]);
  zan_cf c = zan_coef(i, crest, tide);
  double h = c.h, gu = c.gu, X = c.X, t = c.t, K = c.K, d = c.d;
  need(pos(h), i, 2, "裏込め高 h", h);
  double dl = (crest ? -fabs(k.zp[6]) : fabs(k.zp[6])) * PI / 180.0;
  need(pos(X), i, 2, "X", X);
  need(pos(t), i, 2, "t", t);
  need(pos(K), i, 2, "K", K);
  need(pos(d), i, 2, "d", d);
  // With γ = 10, h = 5 and K = 0.333, P = 0.5 × 10 × 25 × 0.333 = 41.625.
  double P = r3(0.5 * gu * h * h * K), Pd = P;
  int ex = 1;
  if (atan(t) < atan2(h, Bt)) { /* through the slope face: only the wedge inside the backfill */
    ex = 0;
    Pd = r3(P * t * ((d + Bt) * (h - d * t) + d * d * t) / (h * h));
  }
  // R is the horizontal part of Pd, taken at a third of the height from base to top, y = (top −
  // base)/3, which gives the moment Rm.
  double R = r3(cos(dl) * Pd), y = r3((top - pz0) / 3), Rm = r3(R * y);
  znt_set(i, t, h, 0, Bb, Bt, 0, d, R, ex);
  znt[i].pa1 = P, znt[i].pa = Pd, znt[i].y = y;
  double Fs, Fo;
  const g_rec &gi = g[i];
  // The crest case counts R and Rm as resistance; the other case counts them as load.
  if (crest)
    Fs = fct(k.mu * gi.sv + R, gi.sh), Fo = fct(Rm + gi.smv, gi.smh);
  else
    Fs = fct(k.mu * gi.sv, gi.sh + R), Fo = fct(gi.smv, gi.smh + Rm);
  g[i].r = R, g[i].rm = Rm;
  f[i].fs2 = Fs, f[i].fo2 = Fo;
  // The template row is crest or not, and the column is ex: 0 for a plane through the slope face,
  // 1 otherwise.
  static const char *tm[2][2] = {{"QTV_ZAN1.PFM", "QTV_ZAN2.PFM"}, {"QTV_ZAN4.PFM", "QTV_ZAN5.PFM"}};
  rp_dirz(fp, "$0", tm[crest ? 0 : 1][ex], "QTV_ZAN1.PZK");
  double dd = dl * 180.0 / PI;
  rp_fld(fp, 0, "%5.2f", k.zp[5]);
  rp_fld(fp, 1, "%5.2f", dd);
  rp_fld(fp, 2, "%6.3f", 0.0);
  rp_fld(fp, 3, "%7.3f", X);
  rp_fld(fp, 4, "%6.3f", Bb);
  rp_fld(fp, 5, "%6.3f", Bt);
  rp_fld(fp, 6, "%6.3f", h);
  rp_fld(fp, 7, "%5.3f", t);
  rp_fld(fp, 8, "%6.3f", d);
  rp_fld(fp, 9, "%7.3f", K);
  rp_fld(fp, 10, "%6.3f", gu);
  rp_fld(fp, 11, "%8.3f", P);
  rp_fld(fp, 12, "%8.3f", Pd);
  rp_fld(fp, 13, "%8.3f", R);
  rp_fld(fp, 14, "%6.3f", y);
  rp_fld(fp, 15, "%8.3f", Rm);
  char nm[64];
  knt_nm(nm, sizeof nm, i);
  if (kentoh_n == 0) /* upper-case letter in this title only */
    nm[0] = (char)('A' + i);
  rp_fld(fp, 16, "%s", nm);
  // A negative angle is shown in parentheses with one decimal.
  if (dd < 0)
    rp_fld(fp, 17, "(%5.1f)", dd);
  else
    rp_fld(fp, 17, " %5.2f ", dd);
  // ura_tbl prints g before Rm is added below, so the table shows the plane's own moments and Rm
  // apart.
  ura_tbl(i, fp, R, Rm, Fs, Fo, crest);
  if (bf_sw == 1) { /* the backfill also carries the bearing check that follows */
    if (crest)
      g[i].smv += Rm;
    else
      g[i].smh += Rm;
    f[i].fs = Fs, f[i].fo = Fo;
  }
  zan_zk(i, fp, 1);
  return 0;
}

namespace {
// One trial plane: angle th in degrees, wedge area A, resistance R and d, with ex set when the
// plane does not pass through the slope face.
struct trial {
  double th, A, R, d;
  int ex;
};
}

int znk_wdg(int i, FILE *fp)
{
  const knt_rec &k = knt[i];
  double h = k.zp[0] - k.pz[0], Bb = k.zp[1], Bt = k.zp[2], gam2 = k.zp[4];
  double wm = k.mound[0], tm = k.mound[1];
  need(h > 0.0, i, 3, "裏込め高 h", h);
  need(Bb > 0.0, i, 3, "底幅 Bb", Bb);
  // The search starts at the mound slope angle, which is negative when tm and wm are both
  // positive: tm = 1 and wm = 2 give −26.565°.
  double th0 = tm > 0.0001 && wm > 0.0001 ? atan(-tm / wm) * 180.0 / PI : 0.0;
  // atan(0.8) is about 38.66°.
  double fa = atan(0.8); /* friction on the failure plane */
  std::vector<trial> tr;
  int crit = 0;
  double rmin = 999999.9;
  bool any = false;
  for (double th = th0; th <= 90.0;) {
    double tt = tan(th * PI / 180.0);
    trial w{th, 0, 0, Bb / (1 + (Bb - Bt) / h * tt), 0};
    if (atan2(h, Bt) > th * PI / 180.0) {
      w.A = 0.5 * ((Bt + w.d) * (h - w.d * tt) + w.d * tt * w.d);
    } else {
      w.ex = 1;
      w.A = 0.5 * h * (h / tt);
    }
    // Once th + fa passes 90° the tangent turns negative, and the R > 0 test below drops the
    // trial.
    w.R = w.A * gam2 * tan(th * PI / 180.0 + fa);
    /* a line that never meets the slope face is no wedge */
    bool real = w.ex == 1 || (std::isfinite(w.d) && w.d > 0.0);
    // The least positive R over real wedges is critical. With none, crit stays 0 and the first
    // trial is reported with R = 0.
    if (real && w.R > 0 && w.R < rmin)
      rmin = w.R, crit = (int)tr.size(), any = true;
    tr.push_back(w);
    // After the first trial the angle snaps to whole degrees: th0 = −26.565 goes on −26, −25, …,
    // 90, while a whole th0 such as 0 goes 1, 2, …, giving 91 trials.
    if (tr.size() == 1) {
      double c = trunc(th0);
      th = fabs(th0 - c) < 0.00000001 ? th0 + 1 : c;
    } else {
      th += 1;
    }
  }
  const trial &c = tr[crit];
  double R = any ? rmin : 0.0; /* a weightless backfill resists nothing */
  double W = c.A * gam2;
  // Every trial, not only the critical one, goes to a CSV named by tide, case and plane.
  FILE *tf = rp_open(pzk_nm(rp_str("ZANK%1d%1d%c.CSV", cur_tide, cur_k, 'A' + i).c_str()));
  rp_pr(tf, "h1,%1.8f\nd1,%1.8f\nd2,%1.8f\nd3,%1.8f\n\nθ,A,R,d4\n", h, Bb, Bt, wm);
  for (const trial &w : tr)
    rp_pr(tf, "%1.8f,%1.8f,%1.8f,%1.8f,%d\n", w.th, w.A, w.R, w.d, w.ex);
  out_close(tf);
  // The critical angle is stored as its tangent, the same form in which zan_ura stores its t.
  znt_set(i, tan(c.th * PI / 180.0), h, tm, Bb, Bt, wm, c.d, R, c.ex);
  rp_dir(fp, "$1", "QTV_ZNK2.PFM");
  ttl(fp, 10, i);
  rp_fld(fp, 1, "%7.3f", c.th);
  rp_fld(fp, 2, "%6.3f", Bb);
  rp_fld(fp, 3, "%6.3f", Bt);
  rp_fld(fp, 4, "%6.3f", h);
  rp_fld(fp, 5, "%6.3f", c.d);
  // ZNK3 takes the wedge cut by the slope face (ex 0), and ZNK4 takes the plain triangle.
  if (c.ex == 0) {
    rp_dir(fp, "$0", "QTV_ZNK3.PFM");
    rp_fld(fp, 1, "%6.3f", gam2);
    rp_fld(fp, 2, "%6.3f", Bt);
    rp_fld(fp, 3, "%6.3f", c.d);
    rp_fld(fp, 4, "%6.3f", h);
    rp_fld(fp, 5, "%7.3f", c.th);
    rp_fld(fp, 6, "%8.3f", W);
  } else {
    rp_dir(fp, "$0", "QTV_ZNK4.PFM");
    rp_fld(fp, 1, "%6.3f", gam2);
    rp_fld(fp, 2, "%6.3f", h);
    rp_fld(fp, 3, "%7.3f", c.th);
    rp_fld(fp, 4, "%8.3f", W);
  }
  rp_dir(fp, "$0", "QTV_ZNK5.PFM");
  rp_fld(fp, 1, "%8.3f", W);
  rp_fld(fp, 2, "%7.3f", c.th);
  rp_fld(fp, 3, "%6.3f", fa * 180.0 / PI);
  rp_fld(fp, 4, "%8.3f", R);
  // Fields 5 to 9 take μ, V, H, Fs and the judgement.
  slide(fp, i, R, 5);
  zan_zk(i, fp, 0);
  return 0;
}

int znk_chk(int i, FILE *fp)
{
  const knt_rec &k = knt[i];
  double b = k.zp[0], hb = k.zp[1], n = k.zp[2], gam2 = k.zp[4], fr = k.zp[5];
  // With n = 2, b = 1.5, hb = 2 and γ' = 10, W = 60; a factor of 0.6 gives R = 36.
  double W = r3(n * b * hb * gam2), R = r3(W * fr);
  // Only the resistance is recorded; every geometry field is zeroed.
  znt_set(i, 0, 0, 0, 0, 0, 0, 0, R, 0);
  rp_dir(fp, "$0", "QTV_ZNK9.PFM");
  ttl(fp, 1, i);
  rp_fld(fp, 2, "%6.3f", gam2);
  rp_fld(fp, 3, "%3.1f", n);
  rp_fld(fp, 4, "%6.3f", b);
  rp_fld(fp, 5, "%6.3f", hb);
  rp_fld(fp, 6, "%8.3f", W);
  rp_fld(fp, 7, "%4.2f", fr);
  rp_fld(fp, 12, "%8.3f", R);
  slide(fp, i, R, 13);
  return 0;
}

int znk_blk(int i, FILE *fp)
{
  const knt_rec &k = knt[i];
  double h = k.zp[0] - k.pz[0], Bb = k.zp[1], Bt = k.zp[2], gam2 = k.zp[4];
  int tl = cur_tide;
  // With kijun == 1 the height comes from hk_hm on the tide's saiha_sw, h13 and hmax; otherwise it
  // is h13 rounded to 0.001.
  double H = kijun == 1 ? hk_hm(saiha_sw[tl], h13[tl], hmax[tl]) : r3(h13[tl]);
  double hw = tide_lv[tl] - base_lv;
  need(h > 0.0, i, 5, "裏込め高 h", h);
  need(hw > 0.0, i, 5, "水深 h", hw);
  // A trapezoid of widths Bb and Bt over height h, at the weight zp[4].
  double W = 0.5 * (Bb + Bt) * h * gam2;
  double u = H / hw <= 0.5 ? 0.5 : H / hw; /* the coefficient grows only with higher waves */
  // H = 3 on hw = 5 gives u = 0.6 and c = 0.02 + 0.9 = 0.92 for rb 0, or 0.42 otherwise; H/hw up
  // to 0.5 keeps the base value 0.9 or 0.4.
  double c = (u - 0.5) * 0.2 + (k.rb == 0 ? 0.9 : 0.4);
  double R = r3(W * c);
  znt_set(i, 0, h, 0, Bb, Bt, 0, 0, R, 0);
  rp_dir(fp, "$0", "QTV_ZNK7.PFM");
  ttl(fp, 1, i);
  rp_fld(fp, 2, "%6.3f", gam2);
  rp_fld(fp, 3, "%7.3f", Bt);
  rp_fld(fp, 4, "%7.3f", Bb);
  rp_fld(fp, 5, "%7.3f", h);
  rp_fld(fp, 6, "%8.3f", W);
  rp_fld(fp, 7, "%s", k.rb == 0 ? "割石" : "方塊");
  rp_fld(fp, 8, "%s", k.rb == 0 ? "0.9" : "0.4");
  rp_fld(fp, 9, "%7.3f", H);
  rp_fld(fp, 10, "%7.3f", hw);
  rp_fld(fp, 11, "%6.3f", c);
  rp_fld(fp, 12, "%8.3f", R);
  slide(fp, i, R, 13);
  return 0;
}
