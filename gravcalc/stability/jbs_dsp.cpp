/* jbs_dsp.cpp: the base reaction spread through the mound to the ground surfaces */
#include "gravcalc/stability/jbs_dsp.h"

#include <cmath>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/work.h"

double jb1_b[5], jb1_p1[5], jb1_p2[5];
double jb2_b[5], jb2_p1[5], jb2_p2[5];

namespace {

const double ANG30 = 0.5235987755982988;

struct spread {
  double tf, tb; /* spread angles added at the front and taken at the back, degrees */
  double k;      /* widening per metre of depth */
  bool uni;      /* uniform reaction spread at 30 degrees both ways: no figure */
};

spread spr_get()
{
  spread s;
  s.uni = hsj_dist == 2 && e_neg_ang == 1;
  s.tf = s.tb = s.uni ? 0.0 : hsj_th;
  if (back_ang == 1)
    s.tb = 0.0;
  s.k = tan(ANG30 + s.tf * M_PI / 180.0) + tan(ANG30 - s.tb * M_PI / 180.0);
  return s;
}

/* soil weight terms (unit weight, thickness) in the order printed */
struct terms {
  int n = 0;
  double g[3], t[3];
  void add(double gg, double tt) { g[n] = gg, t[n] = tt, ++n; }
  double sum() const
  {
    double w = 0;
    for (int i = 0; i < n; i++)
      w += g[i] * t[i];
    return w;
  }
};

/* one layer between top and bot: submerged, partly, or in air by the tide */
terms lay_terms(double top, double bot, double ga, double gs)
{
  double air, sub;
  int code = jbs_wet(top, bot, air, sub);
  terms w;
  if (code != 0)
    w.add(ga, air);
  if (code != 2)
    w.add(gs, sub);
  return w;
}

/* pz down to lvl2 through the mound and the layer below, merging equal weights */
terms two_terms(const jib_rec &jb, double pz)
{
  double ds = jb.ds[0], dn = jb.dn[0], l1 = pz - ds, l2 = l1 - dn;
  double tide = tide_lv[cur_tide];
  terms w;
  if (tide > pz) {
    if (fabs(jb.ga[1] - jb.gb[1]) < 0.0001)
      w.add(jb.ga[1], ds + dn);
    else
      w.add(jb.ga[1], ds), w.add(jb.gb[1], dn);
  } else if (tide > l1) {
    w.add(jb.ga[0], pz - tide);
    if (fabs(jb.ga[1] - jb.gb[1]) < 0.0001)
      w.add(jb.ga[1], tide - l2);
    else
      w.add(jb.ga[1], tide - l1), w.add(jb.gb[1], dn);
  } else if (tide > l2) {
    if (fabs(jb.ga[0] - jb.gb[0]) < 0.0001)
      w.add(jb.ga[0], pz - tide);
    else
      w.add(jb.ga[0], ds), w.add(jb.gb[0], l1 - tide);
    w.add(jb.gb[1], tide - l2);
  } else {
    if (fabs(jb.ga[0] - jb.gb[0]) < 0.0001)
      w.add(jb.ga[0], ds + dn);
    else
      w.add(jb.ga[0], ds), w.add(jb.gb[0], dn);
  }
  return w;
}

/* a spread width the reactions are divided by must be positive */
double width(double w, int j)
{
  double r = rnd_val(w, 0.001, 0);
  if (r <= 0)
    err_endf("地盤断面 %c の荷重分散幅が正になりません (%.3f)", 'A' + j, r);
  return r;
}

void head(FILE *fp, const spread &s, int a, double lvl, const char *kind)
{
  rp_pr(fp, s.uni ? "$0  QTV_JBS8.PFM\n" : "$0  QTV_JBS2.PFM    QTV_JBS2.PZK\n");
  rp_pr(fp, "00  %7.3f\n", lvl);
  rp_pr(fp, "01  %s\n", kind);
  if (s.uni)
    return;
  rp_pr(fp, "02  %8.3f\n", g[a].sh);
  rp_pr(fp, "03  %8.3f\n", g[a].sv);
  rp_pr(fp, "04  %5.1f\n", s.tf);
  rp_pr(fp, "13  %5.1f\n", s.tb);
}

/* 05 to 12: width above, depth, width below, the reactions and the weights */
void body(FILE *fp, double w0, double d, double w1, double pa, double pb, double qa, double qb,
          const terms &w)
{
  rp_pr(fp, "05  %6.3f\n", w0);
  rp_pr(fp, "06  %6.3f\n", d);
  rp_pr(fp, "07  %6.3f\n", w1);
  rp_pr(fp, "08  %7.3f\n", pa);
  if (w.n == 1)
    rp_pr(fp, "09  %6.3fx%6.3f\n", w.g[0], w.t[0]);
  else
    rp_pr(fp, "09  %6.3fx%6.3f+%6.3fx%6.3f\n", w.g[0], w.t[0], w.g[1], w.t[1]);
  if (w.n == 3)
    rp_pr(fp, "14  +%6.3fx%6.3f\n", w.g[2], w.t[2]);
  rp_pr(fp, "10  %7.3f\n", qa);
  rp_pr(fp, "11  %7.3f\n", pb);
  rp_pr(fp, "12  %7.3f\n", qb);
}

const char *low_kind(int j) { return jiban[j].kind == 2 ? "[粘性土地盤]" : "[ＳＣＰ改良地盤]"; }

} // namespace

int jbs_wet(double top, double bot, double &air, double &sub)
{
  double tide = tide_lv[cur_tide];
  if (tide > top) {
    air = 0, sub = top - bot;
    return 0;
  }
  if (tide >= bot) {
    air = top - tide, sub = tide - bot;
    return 1;
  }
  air = top - bot, sub = 0;
  return 2;
}

int jbs_dsp(FILE *fp, int a, int j)
{
  jib_rec &jb = jiban[j];
  if (jb.kind == 3) { /* the clay surface is the first surface: kept for the rest of the run */
    jb.ds[0] = jb.dn[0];
    jb.ds[1] = jb.dn[1];
  }
  spread s = spr_get();
  double pz = knt[a].pz[cur_pat], ds = jb.ds[0], lvl1 = pz - ds;
  double b1 = width(hsj_bd + s.k * ds, j);
  jb1_b[j] = b1;
  terms w = lay_terms(pz, lvl1, jb.ga[0], jb.ga[1]);
  double r = hsj_bd / b1;
  jb1_p1[j] = rnd_val(r * hsj_p1 + w.sum(), 0.001, 2);
  jb1_p2[j] = rnd_val(r * hsj_p2 + w.sum(), 0.001, 2);
  const char *kind = jb.kind == 3 ? "[粘性土地盤]" : jb.kind == 5 ? "[ＳＣＰ改良地盤]" : "[砂質土地盤]";
  head(fp, s, a, lvl1, kind);
  body(fp, hsj_bd, ds, b1, hsj_p1, hsj_p2, jb1_p1[j], jb1_p2[j], w);
  if (jb.kind == 3)
    jb2_b[j] = b1, jb2_p1[j] = jb1_p1[j], jb2_p2[j] = jb1_p2[j];
  return 0;
}

int jbs_dsp2(FILE *fp, int a, int j)
{
  const jib_rec &jb = jiban[j];
  spread s = spr_get();
  double lvl1 = knt[a].pz[cur_pat] - jb.ds[0], dn = jb.dn[0], lvl2 = lvl1 - dn;
  double b1 = jb1_b[j], b2 = width(b1 + s.k * dn, j);
  jb2_b[j] = b2;
  terms w = lay_terms(lvl1, lvl2, jb.gb[0], jb.gb[1]);
  double r = b1 / b2;
  jb2_p1[j] = rnd_val(r * jb1_p1[j] + w.sum(), 0.001, 2);
  jb2_p2[j] = rnd_val(r * jb1_p2[j] + w.sum(), 0.001, 2);
  head(fp, s, a, lvl2, low_kind(j));
  body(fp, b1, dn, b2, jb1_p1[j], jb1_p2[j], jb2_p1[j], jb2_p2[j], w);
  return 0;
}

int jbs_dsp2b(FILE *fp, int a, int j)
{
  const jib_rec &jb = jiban[j];
  spread s = spr_get();
  double pz = knt[a].pz[cur_pat], d = jb.ds[0] + jb.dn[0], lvl2 = pz - d;
  double b2 = width(hsj_bd + s.k * d, j);
  jb2_b[j] = b2;
  terms w = two_terms(jb, pz);
  double r = hsj_bd / b2;
  jb2_p1[j] = rnd_val(r * hsj_p1 + w.sum(), 0.001, 2);
  jb2_p2[j] = rnd_val(r * hsj_p2 + w.sum(), 0.001, 2);
  head(fp, s, a, lvl2, low_kind(j));
  body(fp, hsj_bd, d, b2, hsj_p1, hsj_p2, jb2_p1[j], jb2_p2[j], w);
  return 0;
}
