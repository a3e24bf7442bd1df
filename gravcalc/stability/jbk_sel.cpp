/* jbk_sel.cpp: bearing capacity of the ground sections by ground type */
#include "gravcalc/stability/jbk_sel.h"

#include <cmath>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/stability/jbs_dsp.h"
#include "gravcalc/work.h"

// jbs_sand fills jb1_qa, and jbs_clay or jbs_scp fill jb2_qa; hsj_kt zeroes all five entries when
// gen_mode is 0.
double jb1_qa[5], jb2_qa[5];

namespace {

double rnd(double v) { return rnd_val(v, 0.001, 0); }
// rnd is used for intermediate values and cut for each allowable qa.
double cut(double v) { return rnd_val(v, 0.001, 1); }

/* a soil layer split at the tide */
struct wet {
  int code; /* 0 submerged, 1 partly, 2 in air */
  double air, sub;
};
// jbs_wet gives code 0 when the tide is above top, 1 when it lies between top and bot, and 2
// otherwise. For top = -2, bot = -5 and tide = -3, air = 1 and sub = 2. A tide exactly at top
// gives code 1 with air 0.
wet wet_of(double top, double bot)
{
  wet w;
  w.code = jbs_wet(top, bot, w.air, w.sub);
  return w;
}

/* its weight terms on one field: sep between the air and the submerged term */
void wet_fld(FILE *fp, int nn, const wet &w, double g, double gs, const char *sep)
{
  if (w.code == 0)
    rp_pr(fp, "%02d  %6.3fx%6.3f\n", nn, gs, w.sub);
  else if (w.code == 1)
    rp_pr(fp, "%02d  %6.3fx%6.3f%s%6.3fx%6.3f\n", nn, g, w.air, sep, gs, w.sub);
  else
    rp_pr(fp, "%02d  %6.3fx%6.3f\n", nn, g, w.air);
}

// Pressure equal to qa passes; fields nn and nn + 1 are both written.
void judge(FILE *fp, int nn, double p, double qa)
{
  bool ok = p <= qa;
  rp_pr(fp, "%02d  %s\n", nn, ok ? "≦" : "＞");
  rp_pr(fp, "%02d  %s\n", nn + 1, ok ? "ＯＫ" : "ＯＵＴ");
}

/* the clay formula: form 0 without strength increase (fishing port), 1 and 2
   by H/B (fishing port), 3 the harbour formula within k B / c <= 4 */
struct clay_f {
  int form;
  double alpha, nc, ratio;
};

/* c is divided by: a cohesion that is not positive is an input error */
double coh(double zc, double zt, double k, double c0, int j)
{
  // For zc = -10, zt = -14, k = 2 and c0 = 20, c = 4 x 2 + 20 = 28.
  double c = rnd(fabs(zc - zt) * k + c0);
  if (c <= 0)
    err_endf("地盤断面 %c の粘着力が正になりません (%.3f)", 'A' + j, c);
  return c;
}

clay_f clay_form(double k, double b, double c)
{
  // kijun 1 always takes the harbour formula, even with k near zero. For k = 2, B = 10 and c = 28,
  // r = 0.714; any r over 4 ends the run.
  if (kijun == 1) {
    double r = k * b / c;
    if (r > 4.0)
      err_end("実用式の範囲外のため処理を中止します", "粘性土許容支持力");
    return {3, 1.018, 5.14, r};
  }
  if (k < 0.00001)
    return {0, 0, 5.52, 0};
  // With the same numbers, H/B = 28 / 20 = 1.4, so form 1 applies, and clay_sum gives 1.84 x 20 +
  // 5.52 x 28 = 191.36.
  double hb = c / k / b;
  return hb >= 0.4 ? clay_f{1, 1.84, 5.52, hb} : clay_f{2, 1.18, 6.94, hb};
}

void form_head(FILE *fp, const clay_f &f)
{
  if (f.form == 1)
    rp_pr(fp, "00  (H/B≧0.4の場合)  H/B = ｃ$So$Z/(k･B) =%6.3f\n", f.ratio);
  else if (f.form == 2)
    rp_pr(fp, "00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) =%6.3f\n", f.ratio);
  else
    rp_pr(fp, "00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z =%6.3f\n", f.ratio);
}

/* alpha k B + Nc c, or 5.52 c in form 0 */
double clay_sum(const clay_f &f, double k, double b, double c)
{
  return f.form == 0 ? 5.52 * c : f.alpha * k * b + f.nc * c;
}

} // namespace

int jbs_sand(FILE *fp, int a, int j)
{
  const jib_rec &jb = jiban[j];
  // B and p are read from jb1_b and jb1_p1, which jbs_dsp fills, so jbs_dsp must run first for
  // section j.
  double F = sf_req[2][cur_case];
  double pz = knt[a].pz[cur_pat], lvl1 = pz - jb.ds[0];
  int ca = 15, cb = 15;
  switch (jb.phi_eq) {
  case 1: ca = 12, cb = 15; break;
  case 2: ca = 12, cb = 20; break;
  case 3: ca = 12, cb = 25; break;
  case 4: ca = 20, cb = 15; break;
  }
  // Coefficients default to 15 and 15 for any phi_eq outside 1 to 6, and 6 takes phi as given. For
  // N = 20 under phi_eq 1, sqrt(240) + 15 rounds to 30.5.
  double phi = jb.phi_eq == 6 ? jb.phi : rnd_val(sqrt(ca * jb.n_avg) + cb, 0.1, 0);
  // d1 is the layer from the base down to lvl1, and d2 the cover of thickness ds[1] above lvl1.
  // The tide splits each into air and submerged weight.
  wet d1 = wet_of(pz, lvl1), d2 = wet_of(lvl1 + jb.ds[1], lvl1);
  double B = jb1_b[j], p = jb1_p1[j];
  double qa = cut((jb.beta * jb.gb[1] * B * jb.nr[0] + (d1.air * jb.ga[0] + d1.sub * jb.ga[1]) * jb.nr[1]) / F +
                  d2.air * jb.gc[0] + d2.sub * jb.gc[1]);
  jb1_qa[j] = qa;
  if (jb.phi_eq != 6) {
    rp_pr(fp, "$0  QTV_JBS3.PFM    QTV_JBS3.PZK\n");
    rp_pr(fp, "00  %5.1f\n01  %3d\n02  %3d\n03  %4.1f\n", jb.n_avg, ca, cb, phi);
  } else
    rp_pr(fp, "$0  QTV_JBS1.PFM\n");
  rp_pr(fp, "04  %3.0f\n05  %6.2f\n06  %6.2f\n07  %3.1f\n08  %4.1f\n09  %6.3f\n10  %6.3f\n", jb.phi, jb.nr[0],
          jb.nr[1], jb.beta, F, jb.gb[1], B);
  if (d1.code == 0)
    rp_pr(fp, "11  %6.3fx%6.3fx%6.2f)\n", jb.ga[1], d1.sub, jb.nr[1]);
  else if (d1.code == 1)
    rp_pr(fp, "11  (%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)\n", jb.ga[0], d1.air, jb.ga[1], d1.sub, jb.nr[1]);
  else
    rp_pr(fp, "11  %6.3fx%6.3fx%6.2f)\n", jb.ga[0], d1.air, jb.nr[1]);
  wet_fld(fp, 12, d2, jb.gc[0], jb.gc[1], "+");
  rp_pr(fp, "14  %8.3f\n15  %7.3f\n", qa, p);
  judge(fp, 16, p, qa);
  return 0;
}

int jbs_clay(FILE *fp, int a, int j)
{
  const jib_rec &jb = jiban[j];
  double F = sf_req[3][cur_case];
  double pz = knt[a].pz[cur_pat];
  // The clay surface lies under the mound and the sand layer for kind 2, or dn[0] below the base
  // for kind 3, whose ds values jbs_dsp has already set from dn.
  double zt = jb.kind == 2 ? pz - jb.ds[0] - jb.dn[0] : pz - jb.dn[0];
  double c = coh(jb.zc, zt, jb.k, jb.c0, j);
  wet d = wet_of(zt + jb.dn[1], zt);
  // jb2_b and jb2_p1 come from jbs_dsp for kind 3, or from the second-layer spread for kind 2.
  double B = jb2_b[j], p = jb2_p1[j];
  clay_f f = clay_form(jb.k, B, c);
  double qa = cut(clay_sum(f, jb.k, B, c) / F + d.air * jb.gc[0] + d.sub * jb.gc[1]);
  jb2_qa[j] = qa;
  if (f.form == 0) {
    rp_pr(fp, "$0  QTV_JBS4.PFM\n00  %4.2f\n01  %6.3f\n", F, c);
    wet_fld(fp, 2, d, jb.gc[0], jb.gc[1], "+");
    rp_pr(fp, "04  %8.3f\n", qa);
  } else {
    rp_pr(fp, "$0  QTV_JBS5.PFM\n");
    form_head(fp, f);
    rp_pr(fp, "01  %5.3f\n02  %4.2f\n03  %4.2f\n04  %6.3f\n05  %6.3f\n06  %7.3f\n", f.alpha, f.nc, F, jb.k, B, c);
    wet_fld(fp, 7, d, jb.gc[0], jb.gc[1], "+");
    rp_pr(fp, "09  %8.3f\n", qa);
  }
  rp_pr(fp, "$0  QTV_JBS6.PFM\n00  %7.3f\n01  %8.3f\n", p, qa);
  judge(fp, 2, p, qa);
  return 0;
}

namespace {

/* the sand-pile part: water code 1-4 (kind 4) or 5-7 (kind 5), the embedment
   D1 in the mound and D2 in the layer above the improved ground */
struct pile_emb {
  int code;
  double d1a, d1s, d2a, d2s;
};

// The code depends on where the tide stands against the base, lvl1 and lvl2. For kind 4 with pz =
// -3, ds = 2, dn = 3 and tide = -4, lvl1 = -5, so the code is 2 with d1a = 1, d1s = 1 and d2s = 3.
pile_emb pile_of(const jib_rec &jb, double pz)
{
  double tide = tide_lv[cur_tide], ds = jb.ds[0], dn = jb.dn[0];
  double l1 = pz - ds, l2 = l1 - dn;
  if (jb.kind == 4) {
    if (tide > pz)
      return {1, 0, ds, 0, dn};
    if (tide > l1)
      return {2, pz - tide, ds - (pz - tide), 0, dn};
    if (tide > l2)
      return {3, ds, 0, l1 - tide, dn - (l1 - tide)};
    return {4, ds, 0, dn, 0};
  }
  if (tide > pz)
    return {5, 0, ds, 0, 0};
  if (tide > l1)
    return {6, pz - tide, ds - (pz - tide), 0, 0};
  return {7, ds, 0, 0, 0};
}

void pile_flds(FILE *fp, const jib_rec &jb, const pile_emb &e, double F, double B, double qs)
{
  const char *tmpl = e.code == 5 || e.code == 7 ? "QTV_SCP0.PFM" : e.code == 2 || e.code == 3 ? "QTV_SCP5.PFM" : "QTV_SCP1.PFM";
  rp_pr(fp, "$0  %s\n", tmpl);
  rp_pr(fp, "00  %5.1f\n01  %6.2f\n02  %6.2f\n03  0.5\n04  %4.1f\n05  %4.2f\n06  %6.3f\n07  %6.3f\n", jb.phi_s,
          jb.nr_s[0], jb.nr_s[1], F, jb.as, jb.g_s, B);
  const char *two = "08  %6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)\n";
  // Codes 5 and 7 print a single product plus qs in field 10 and return, so field 12 is never
  // written for them.
  switch (e.code) {
  case 5:
  case 7:
    rp_pr(fp, "08  %6.3f\n09  %6.3f\n10  %8.3f\n", e.code == 5 ? jb.ga[1] : jb.ga[0], jb.ds[0], qs);
    return;
  case 2:
    rp_pr(fp, "08  %6.3fx%6.3f\n", jb.ga[0], e.d1a);
    rp_pr(fp, "09  +%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)\n", jb.ga[1], e.d1s, jb.gb[1], e.d2s, jb.nr_s[1]);
    break;
  case 3:
    rp_pr(fp, "08  %6.3fx%6.3f\n", jb.ga[0], e.d1a);
    rp_pr(fp, "09  +%6.3fx%6.3f+%6.3fx%6.3f)x%6.2f)\n", jb.gb[0], e.d2a, jb.gb[1], e.d2s, jb.nr_s[1]);
    break;
  case 1:
    rp_pr(fp, two, jb.ga[1], e.d1s, jb.gb[1], e.d2s, jb.nr_s[1]);
    break;
  case 4:
    rp_pr(fp, two, jb.ga[0], e.d1a, jb.gb[0], e.d2a, jb.nr_s[1]);
    break;
  default:
    rp_pr(fp, two, jb.ga[0], e.d1a, jb.ga[1], e.d1s, jb.nr_s[1]);
    break;
  }
  rp_pr(fp, "12  %8.3f\n", qs);
}

} // namespace

int jbs_scp(FILE *fp, int a, int j)
{
  const jib_rec &jb = jiban[j];
  double F = sf_req[4][cur_case];
  double pz = knt[a].pz[cur_pat];
  bool k4 = jb.kind == 4;
  // Kind 4 lies under the sand and second layer, so it takes the jb2 spread; kind 5 lies directly
  // under the mound and takes jb1.
  double B = k4 ? jb2_b[j] : jb1_b[j], p = k4 ? jb2_p1[j] : jb1_p1[j];
  pile_emb e = pile_of(jb, pz);
  double q = e.d1a * jb.ga[0] + e.d1s * jb.ga[1] + e.d2a * jb.gb[0] + e.d2s * jb.gb[1];
  // The sand piles carry the replacement share as, and the clay between them carries 1 - as; the
  // overlying weight is added after both shares.
  double qs = rnd(jb.as * (0.5 * jb.g_s * B * jb.nr_s[0] + q * jb.nr_s[1]) / F);
  double zt = k4 ? pz - jb.ds[0] - jb.dn[0] : pz - jb.ds[0];
  double c = coh(jb.zc_s, zt, jb.k_s, jb.c_s, j);
  clay_f f = clay_form(jb.k_s, B, c);
  double qc = rnd(clay_sum(f, jb.k_s, B, c) * (1 - jb.as) / F);
  /* what lies over the improved ground: the clay's cover, or the mound's (kind 5) */
  wet o = k4 ? wet_of(zt + jb.dn[1], zt) : wet_of(zt + jb.ds[1], zt);
  double g0 = k4 ? jb.gc[0] : jb.ga[0], g1 = k4 ? jb.gc[1] : jb.ga[1];
  double qa = cut(qs + qc + o.air * g0 + o.sub * g1);
  jb2_qa[j] = qa;
  pile_flds(fp, jb, e, F, B, qs);
  if (f.form == 0)
    rp_pr(fp, "$0  QTV_SCP2.PFM\n00  %4.1f\n01  %6.3f\n02  %4.2f\n03  %8.3f\n", F, c, jb.as, qc);
  else {
    rp_pr(fp, "$0  QTV_SCP3.PFM\n");
    form_head(fp, f);
    rp_pr(fp, "01  %5.3f\n02  %4.2f\n03  %4.1f\n04  %6.3f\n05  %6.3f\n06  %7.3f\n07  %5.3f\n08  %8.3f\n", f.alpha,
            f.nc, F, jb.k_s, B, c, jb.as, qc);
  }
  rp_pr(fp, "$0  QTV_SCP4.PFM\n00  %8.3f\n01  %8.3f\n", qs, qc);
  wet_fld(fp, 2, o, g0, g1, " + ");
  rp_pr(fp, "04  %8.3f\n05  %7.3f\n", qa, p);
  judge(fp, 6, p, qa);
  return 0;
}

bool jbk_use(int kind, int r)
{
  switch (r) {
  case 0:
    return kind == 1 || kind == 2 || kind == 4;
  case 1:
    return kind == 2 || kind == 3;
  default:
    return kind == 4 || kind == 5;
  }
}

int jbk_sel(FILE *fp, int a)
{
  // hsj_kt calls this only after a positive sv, so the division is defined. hsj_th must be set
  // before jbs_dsp, whose spread angles read it.
  hsj_th = rnd_val(atan(g[a].sh / g[a].sv) * 180.0 / M_PI, 0.1, 0);
  bool sand = false, clay = false, imp = false;
  for (int j = 0; j < ndan; j++) {
    int k = jiban[j].kind;
    sand = sand || jbk_use(k, 0);
    clay = clay || jbk_use(k, 1);
    imp = imp || jbk_use(k, 2);
  }
  int n = sand + clay + imp;
  rp_pr(fp, "$1  QTV_JBK0.PFM    QTV_JBK0.PZK\n");
  rp_pr(fp, n == 1 || n == 3 ? "$0  QTV_JBK1.PFM\n" : "$1  QTV_JBK1.PFM\n");
  // Letters are given in order only to the notes present, so the clay note becomes b) only when
  // sand is also present.
  char ltr = 'a';
  const char *note[3] = {sand ? "QTV_JBK2.PFM" : nullptr,
                         clay ? (kijun == 1 ? "QTV_JBK5.PFM" : "QTV_JBK3.PFM") : nullptr,
                         imp ? (kijun == 1 ? "QTV_JBK6.PFM" : "QTV_JBK4.PFM") : nullptr};
  for (const char *t : note)
    if (t)
      rp_pr(fp, "$0  %s\n00  %c) \n", t, ltr++);
  static const char *const kind_ln[5] = {"（砂質土）", "（砂質土＋粘性土）", "（粘性土）", "（砂質土＋改良地盤）",
                                         "（改良地盤）"};
  for (int j = 0; j < ndan; j++) {
    int k = jiban[j].kind;
    // Kinds outside 1 to 5 produce nothing, not even a heading.
    if (k < 1 || k > 5)
      continue;
    /* full-width capital: Shift-JIS 0x8260 is Ａ */
    rp_pr(fp, "$1  QTV_JBS7.PFM\n00  %c%c断面\n01  %s\n", 0x82, 0x60 + j, kind_ln[k - 1]);
    // jbs_dsp comes first because it fills the jb1 values (and the jb2 values for kind 3) that
    // every routine after it reads.
    jbs_dsp(fp, a, j);
    if (jbk_use(k, 0))
      jbs_sand(fp, a, j);
    if (k == 2 || k == 4) /* sand over a second layer */
      lay2_mth == 0 ? jbs_dsp2(fp, a, j) : jbs_dsp2b(fp, a, j);
    if (jbk_use(k, 1))
      jbs_clay(fp, a, j);
    if (jbk_use(k, 2))
      jbs_scp(fp, a, j);
  }
  return 0;
}
