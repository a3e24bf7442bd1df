/* ds_dyn.cpp: seismic dynamic water pressure after Westergaard and its chapter */
#include "gravcalc/loads/ds_dyn.h"

#include <cmath>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/sin.h"
#include "gravcalc/work.h"

static double rn(double v) { return rnd_val(v, 0.001, 0); }

ds_val ds_wg(double k, double w0, double H, double y)
{
  ds_val v;
  // For example, k=0.1, w0=10, H=16 and y=4 give sqrt(64)=8, so p=7.000. P is 1.1667*4*8=37.333, a
  // is 1.6 and M is 59.733.
  v.p = rn(0.875 * k * w0 * std::sqrt(H * y));
  v.P = rn(1.1666666666666667 * k * w0 * std::sqrt(H) * std::pow(y, 1.5)); /* 7/6: the resultant of 7/8 over 0..y */
  // The arm is measured up from depth y.
  v.a = rn(0.4 * y);
  v.M = rn(v.a * v.P);
  return v;
}

double ds_dep(int sw, double tide, double gl_h, double base, double gl)
{
  return sw == 0 ? tide - gl_h : sw == 1 ? tide - base : tide - gl;
}

ds_pln ds_pl(double k, double w0, double H, double tide, double crest, double zp)
{
  ds_pln r{};
  // The plane depth is measured below the tide. A plane at or above the tide stays form 2, with
  // all loads zero from the value-initialisation.
  r.y = tide - zp;
  if (r.y < 1e-5) {
    r.form = 2;
    return r;
  }
  r.w1 = ds_wg(k, w0, H, r.y);
  // When the crown is at or above the tide, the whole water column from the tide acts.
  if (crest >= tide) {
    r.form = 1;
    r.ph = r.w1.P;
    r.mph = r.w1.M;
    return r;
  }
  /* the water above the crown pushes on no wall: take its share off */
  r.form = 3;
  r.yc = tide - crest;
  r.w2 = ds_wg(k, w0, H, r.yc);
  // The arm of the part above the crown is moved down to the plane. For example, with tide 5,
  // crest 3 and zp 0, y=5 and yc=2, so the arm is 0.8+3 = 3.8.
  r.w2.a = rn(0.4 * r.yc + (r.y - r.yc));
  r.w2.M = rn(r.w2.P * r.w2.a);
  r.ph = r.w1.P - r.w2.P;
  r.mph = r.w1.M - r.w2.M;
  return r;
}

int ds_head(FILE *fp)
{
  int t = cur_tide;
  rp_dirz(fp, "$1", "QTV_DS0.PFM", "QTV_DS0.PZK");
  rp_fld(fp, 0, "%1d.地震時", chap_no);
  rp_fld(fp, 1, "〈%s時  %+7.3fm〉", tide_nm[t], tide_lv[t]);
  rp_fld(fp, 2, "%1d-%1d", chap_no, pat_no);
  rp_fld(fp, 3, "%6.3f", kh[0]);
  rp_fld(fp, 4, "%6.3f", w0);
  rp_fld(fp, 5, "%6.3f", hk_h);
  rp_fld(fp, 6, "%s", cur_pat == 0 ? "港外側" : "港内側");
  return 0;
}

int ds_dyn(FILE *fp)
{
  // The depth check errors only when some plane lies below the tide, because planes above it never
  // take the root.
  double tide = tide_lv[cur_tide], H = hk_h, k = kh[0];
  /* a depth below zero has no square root: every total would print nan */
  if (H < 0.0)
    for (int i = 0; i < nknt; i++)
      if (tide - knt[i].pz[cur_pat] >= 1e-5)
        err_endf("動水圧の水深が負になります（%s時  H = %.3f m）。", tide_nm[cur_tide], H);
  for (int i = 0; i < nknt; i++) {
    ds_pln r = ds_pl(k, w0, H, tide, crest, knt[i].pz[cur_pat]);
    g[i].ph = r.ph;
    g[i].mph = r.mph;
    // Only the last plane is passed to sin_dyn, with both resultants in form 3.
    if (i == nknt - 1) {
      if (r.form == 2)
        sin_dyn(0.0, 0.0, 0.0, 0.0);
      else if (r.form == 1)
        sin_dyn(r.ph, 0.0, r.w1.a, 0.0);
      else /* the program takes P1 - P2 itself */
        sin_dyn(r.w1.P, r.w2.P, r.w1.a, r.w2.a);
    }
    if (i == 0)
      rp_dir(fp, r.form == 3 ? "$1" : "$0", "QTV_DS4.PFM");
    char nm[64];
    knt_nm(nm, sizeof nm, i);
    // A plane with no load gets only its name in the short template.
    if (r.form == 2) {
      rp_dir(fp, "$0", "QTV_DS2.PFM");
      rp_fld(fp, 0, "%s", nm);
      continue;
    }
    rp_dirz(fp, "$0", r.form == 1 ? "QTV_DS1.PFM" : "QTV_DS3.PFM", r.form == 1 ? "QTV_DS1.PZK" : "QTV_DS3.PZK");
    rp_fld(fp, 0, "%s", nm);
    rp_fld(fp, 2, "%6.3f", k);
    rp_fld(fp, 3, "%6.3f", w0);
    rp_fld(fp, 4, "%6.3f", H);
    rp_fld(fp, 5, "%6.3f", r.y);
    rp_fld(fp, 6, "%7.3f", r.w1.p);
    rp_fld(fp, 7, "%7.3f", r.w1.P);
    rp_fld(fp, 8, "%7.3f", r.w1.a);
    rp_fld(fp, 9, "%8.3f", r.w1.M);
    // Form 1 stops after the full-column fields; fields 10 to 17 belong to form 3 alone.
    if (r.form == 1)
      continue;
    rp_fld(fp, 10, "%6.3f", r.yc);
    rp_fld(fp, 11, "%7.3f", r.w2.p);
    rp_fld(fp, 12, "%7.3f", r.w2.P);
    rp_fld(fp, 13, "%7.3f", r.w2.a);
    rp_fld(fp, 14, "%8.3f", r.w2.M);
    rp_fld(fp, 15, "%7.3f", r.ph);
    rp_fld(fp, 16, "%8.3f", r.mph);
    rp_fld(fp, 17, "%6.3f", r.y - r.yc);
  }
  return 0;
}
