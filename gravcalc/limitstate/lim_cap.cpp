/* lim_cap.cpp: capture of a finished case into its record and its text block */
#include <cmath>
#include <string>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/limitstate/lim_io.h"
#include "gravcalc/limitstate/lim_rec.h"
#include "gravcalc/loads/hg_wav.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/run.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/work.h"

// Only genh_rec reads this here. In the limit-state mode it stores 4 * genh_grp + cur_tide as the
// fatigue case index, so group 2 with tide slot 1 gives case 9.
int genh_grp;

/* the fields both record kinds share, from the stage results of the case */
template <class R> static void rec_fill(R &r)
{
  r.tide_lv = tide_lv[cur_tide];
  // kijun 1 takes the harbour-standard wave stage (the hk_ values). Any other value takes the
  // fishing-port stage, whose formula type hg_type decides which pressure fields get a value.
  if (kijun == 1) {
    r.hd = hk_hmax, r.l = hk_l, r.h = hk_h, r.hp = hk_hp, r.d = hk_d, r.hb = hk_hb;
    r.eta = hk_eta;
    r.alp[0] = hk_a1, r.alp[1] = hk_a2, r.alp[2] = hk_a3;
    r.p1 = hk_p1, r.p2 = hk_p2, r.p3 = hk_p3, r.pn = hk_pn, r.pu = hk_pu;
  } else {
    r.hd = hg_wh, r.l = hg_l, r.h = hg_h, r.d = hg_d;
    r.code = hg_type;
    // Pattern 0 is the wave crest, matching the phase value that gen_rec stores from cur_pat.
    bool crest = cur_pat == 0;
    // For formula type 0, crest pressures go to p1, p2 and pb, and trough pressures to p1t and
    // p2t. These are the fields lim_shows reveals only for code 0.
    if (hg_type == 0) {
      r.dl0 = hg_dl0;
      if (crest)
        r.p1 = hg_p1, r.p2 = hg_p2, r.pb = hg_pb;
      else
        r.p1t = hg_p1, r.p2t = hg_p2;
      r.pu = hg_pu;
    } else if (hg_type == 1) {
      if (crest) {
        r.p = hg_p1;
      } else {
        r.dl0 = hg_dl0;
        // The type-1 trough pressure is kept in pn. That is the field the CSV row for the trough
        // p' reads.
        r.pn = hg_pt;
      }
      r.pu = hg_pu;
    } else if (crest) { /* types 2 to 4 carry nothing in the trough */
      r.p = hg_p1, r.pu = hg_pu;
    }
  }
  // The force totals and the pressure polyline come from the last examination plane only, so nknt
  // must be at least 1 here.
  int n = nknt - 1;
  const g_rec &gg = g[n];
  // This order fixes frc indexes 0 to 11, which the CSV rows select by number.
  const double fr[12] = {gg.ph, gg.mph, gg.u, gg.mu, gg.w, gg.mw, gg.fb, gg.mfb, gg.sv, gg.sh, gg.smv, gg.smh};
  for (int j = 0; j < 12; j++)
    r.frc[j] = fr[j];
  r.b = hsj_b, r.x = hsj_x, r.e = hsj_e, r.bd = hsj_bd, r.dist = hsj_dist;
  /* Q1 is the seaward edge: the larger reaction sits at the heel for codes 3 and 4 */
  r.q[0] = hsj_dist >= 3 ? hsj_p1 : hsj_p2;
  // When dist is below 3 the two reactions are swapped, so q[0] stays the seaward value in every
  // case.
  r.q[1] = hsj_dist >= 3 ? hsj_p2 : hsj_p1;
  const ha_rec &a = ha[n];
  // The loop walks the top and bottom point of each segment. It drops a segment's top when its
  // pressure is within 0.0001 of the bottom pressure of the segment above. Segments with pressures
  // 10→20 and 20→30 therefore give three points, 10, 20 and 30.
  r.npt = 0;
  for (int i = 0; i < a.nabove; i++)
    for (int j = 0; j < 2; j++) {
      if (j == 0 && i > 0 && std::fabs(a.p[i][0] - a.p[i - 1][1]) <= 0.0001)
        continue; /* the same joint as the bottom of the segment above */
      r.pp[r.npt] = a.p[i][j];
      r.pz[r.npt] = a.z[i][j];
      r.npt++;
    }
  // In the trough pattern the uplift is stored with its sign flipped.
  r.pu_e = cur_pat == 0 ? a.pu : -a.pu;
  r.px[0] = knt[n].front[0];
  r.px[1] = knt[n].rear[0];
}

std::string lim_head(int kind, int tide, int phase)
{
  // kind indexes this table directly, so kind must be 0 to 4. Kinds 3 and 4 share one text.
  static const char *st[5] = {"---- 終局限界 ／", "---- 使用限界 ／", "---- 終局&使用／", "---- 疲労限界 ／",
                              "---- 疲労限界 ／"};
  // Calm kinds 2 and 4 show the calm text in place of a crest or trough phase.
  const char *ph = kind == 2 || kind == 4 ? " 静穏時       " : phase == 0 ? " 波の山作用時 " : " 波の谷作用時 ";
  // Fatigue headings carry no tide name, so 50 dashes pad them in place of the 40 used after a
  // tide name.
  if (kind >= 3)
    return std::string(st[kind]) + ph + std::string(50, '-');
  return std::string(st[kind]) + (tide == 0 ? " H.W.L. ／" : " L.W.L. ／") + ph + std::string(40, '-');
}

std::string khn_head(int tide, int pat)
{
  return std::string(tide == 0 ? "---- H.W.L.  ／" : "---- L.W.L.  ／") +
         (pat == 0 ? " 波圧時 ／ 波の山" : " 波圧時 ／ 波の谷") + std::string(48, '-');
}

/* the block of one record in the capture file; a, b, c are its header integers */
template <class R> static void blk_wr(FILE *fp, const R &r, const std::string &head, int a, int b, int c)
{
  // Each block opens with an 80-dash rule and its heading. The line layout that follows is the
  // block format of the capture file, so reordering it changes that file.
  rp_pr(fp, "%s\n%s\n", std::string(80, '-').c_str(), head.c_str());
  // The three header integers come before the tide level: tide, case and pattern for ordinary
  // records, and kind, tide and phase for limit-state ones.
  rp_pr(fp, "%d,%d,%d,%1.3f\n", a, b, c, r.tide_lv);
  rp_pr(fp, "%1.3f,%1.3f,%1.3f\n", r.hd, r.h13, r.hmax);
  rp_pr(fp, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", r.t, r.l, r.h, r.hp, r.d, r.hb);
  rp_pr(fp, "%1.3f,%1.3f,%1.3f,%1.3f\n", r.eta, r.alp[0], r.alp[1], r.alp[2]);
  rp_pr(fp, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", r.p1, r.p2, r.p3, r.pn, r.pu);
  rp_pr(fp, "%d,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", r.code, r.dl0, r.pb, r.p, r.p1t, r.p2t);
  const double *f = r.frc;
  rp_pr(fp, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
  rp_pr(fp, "%1.3f,%1.3f,%1.3f,%1.3f\n", f[8], f[9], f[10], f[11]);
  rp_pr(fp, "%1.3f,%1.3f,%1.3f\n", r.b, r.x, r.e);
  rp_pr(fp, "%1.3f,%1.3f,%1.3f,%d\n", r.q[0], r.q[1], r.bd, r.dist);
  lim_pts(fp, r.npt, r.pp, r.pz, r.pu_e, r.px);
}

void lim_pts(FILE *fp, int npt, const double *pp, const double *pz, double pu_e, const double *px)
{
  // The count comes first so that a reader knows how many pressure-elevation lines follow before
  // the uplift line.
  rp_pr(fp, "%d\n", npt);
  for (int j = 0; j < npt; j++)
    rp_pr(fp, "%1.3f,%1.3f\n", pp[j], pz[j]);
  rp_pr(fp, "%1.3f,%1.3f,%1.3f\n", pu_e, px[0], px[1]);
}

/* a record beyond its array would overwrite the next one */
static void cap_full(int n, int max, const char *file)
{
  // This is checked before the array is indexed, so index n is only used while it is below max.
  if (n >= max)
    err_endf("ケーソン細部設計用ファイル (%s) のケース数が %d を超えます。", file, max);
}

int khn_rec()
{
  cap_full(khn_n, KHN_MAX, "KHN_GRK.DAT");
  khn_rec_t &r = khn_grk[khn_n];
  // Zeroing first means fields that the formula type leaves unset, such as pb in a trough, are
  // written as 0.000 and not as the previous case's values.
  r = khn_rec_t{};
  r.tide = cur_tide, r.case_ = cur_case, r.pat = cur_pat;
  r.t = wav_t[cur_tide];
  r.h13 = h13[cur_tide], r.hmax = hmax[cur_tide];
  rec_fill(r);
  blk_wr(grk_fp, r, khn_head(r.tide, r.pat), r.tide, r.case_, r.pat);
  // The count grows only after the block has been written.
  khn_n++;
  return 0;
}

/* the fields of a limit-state record that do not depend on its array */
static void lim_fill(lim_rec &r)
{
  r = lim_rec{};
  // The period is taken only in the limit-state mode; other passes record 0.
  r.t = gen_mode == 1 ? wav_t[cur_tide] : 0.0;
  r.h13 = lim_h13[cur_tide], r.hmax = lim_hmax[cur_tide];
  // beta and lam exist only for the harbour standard; otherwise they keep the zero from the reset.
  if (kijun == 1) {
    r.beta = beta[cur_tide];
    for (int j = 0; j < 3; j++)
      r.lam[j] = lam[j];
  }
  rec_fill(r);
}

int gen_rec()
{
  cap_full(gen_n, GEN_MAX, "GEN_GRK.DAT");
  lim_rec &r = gen_grk[gen_n];
  lim_fill(r);
  // In the limit-state mode the four slots split as kind = cur_tide / 2 and tide = cur_tide % 2.
  // Slot 3 gives kind 1 (serviceability) with tide 1 (L.W.L.), the same order as lim_tnm. Other
  // passes are stored as calm kind 2.
  if (gen_mode == 1)
    r.kind = cur_tide / 2, r.tide = cur_tide % 2, r.phase = cur_pat;
  else
    r.kind = 2, r.tide = cur_tide, r.phase = 0;
  blk_wr(grk_fp, r, lim_head(r.kind, r.tide, r.phase), r.kind, r.tide, r.phase);
  gen_n++;
  return 0;
}

int genh_rec()
{
  cap_full(genh_n, GENH_RMAX, "GEN_GRKH.DAT");
  lim_rec &r = gen_grkh[genh_n];
  lim_fill(r);
  r.kind = gen_mode == 1 ? 3 : 4, r.tide = 0, r.phase = gen_mode == 1 ? cur_pat : 0;
  // The calm fatigue record gets -1 in place of a case index.
  genh_kix[genh_n] = gen_mode == 1 ? 4 * genh_grp + cur_tide : -1;
  blk_wr(grk_fp, r, lim_head(r.kind, r.tide, r.phase), r.kind, r.tide, r.phase);
  genh_n++;
  return 0;
}
