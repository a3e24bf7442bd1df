/* hg_wav.cpp: fishing-port wave pressure over explicit inputs */
#include "gravcalc/loads/hg_wav.h"

#include <cmath>

#include "common/frame.h"
#include "common/rnd.h"
#include "common/wav.h"
#include "gravcalc/work.h"

// These values are set by hg_ini_c and the crest and trough routines, and are read again by the
// report pages and hg_fill for the same case.
int hg_type;
double hg_wh, hg_l, hg_h, hg_d, hg_dl0, hg_p1, hg_p2, hg_pb, hg_pu, hg_pt;
double hg_ztop;

/* the standing-wave levels the uplift rule reads again */
static double hg_s, hg_za, hg_zb;

static const double pi = 3.141592653589793;

// Every pressure and level that is printed passes through rn, so the tables are built from the
// same 0.001-rounded values that are shown.
static double rn(double v) { return rnd_val(v, 0.001, 0); }

// dep is 1 when 2H reaches d within 0.0001. For example, d 3.0 with H 1.5 gives 1 and H 1.4 gives
// 0. A trough with tani 1 uses dep alone. Otherwise dissipating works (shoha 1) win over waves
// along the wall, and only a type 1 result is then moved to 4 by the absorbing block, or failing
// that to 3 by shoha 3.
int hg_typ(const hg_cnd &c, int pat, double d, double H)
{
  int dep = std::fabs(d - 2.0 * H) < 0.0001 || 2.0 * H > d ? 1 : 0;
  if (pat == 1 && c.tani == 1)
    return dep;
  int ty = c.shoha == 1 ? 3 : c.soi == 1 ? 2 : dep;
  if (ty == 1 && c.slp[0] == 1)
    ty = 4;
  if (ty == 1 && c.shoha == 3)
    ty = 3;
  return ty;
}

// For example, with upl1 1, type 0 gives 2 and type 1 gives 1. With upl1 1 and type 3, or with
// upl1 not 1, upl2 is returned unchanged.
int hg_upl(int upl1, int upl2)
{
  if (upl1 == 1 && (hg_type == 0 || hg_type == 1))
    return hg_type == 0 ? 2 : 1;
  return upl2;
}

void hg_ini_c(const hg_cnd &c, int pat, int seis)
{
  // Both depths are measured from the tide, one to the mound crown and one to the sea bed.
  hg_d = c.tide - c.gl_d;
  hg_h = c.tide - c.gl_h;
  if (seis)
    return; /* an earthquake needs the depth only, not a wave */
  hg_l = wav_lr(c.wl, c.l_in, c.t, hg_h, c.tnm);
  hg_wh = c.h13;
  hg_type = hg_typ(c, pat, hg_d, hg_wh);
}

/* the formulas divide by H and L: say so rather than print nan */
static void hg_chk(const hg_cnd &c)
{
  // The tests are written as !(x > 0.0) so that a NaN height or length is reported too. Type 2
  // divides by H in hg_soi.
  if ((hg_type == 0 || hg_type == 2) && !(hg_wh > 0.0))
    err_endf("%s時の波高 H (%.3f m) が 0 以下のため波圧を計算できません。", c.tnm, hg_wh);
  if (hg_type == 0 && !(hg_l > 0.0))
    err_endf("%s時の波長 L (%.3f m) が 0 以下のため波圧を計算できません。", c.tnm, hg_l);
}

// seg appends after the last segment. Callers reset nseg to 0 before the first call, so segments
// stay in order top first.
static void seg(hk_dst &d, int kind, double zt, double zb, double pt, double pb)
{
  int j = d.nseg++;
  d.kind[j] = kind;
  d.z[j][0] = zt;
  d.z[j][1] = zb;
  d.p[j][0] = pt;
  d.p[j][1] = pb;
}

/* the given lower end closes the distribution */
static void lo_cut(hk_dst &d, double lo)
{
  // The first segment that spans lo gets its bottom pressure interpolated at lo, and the list ends
  // there. For example, a segment from 2.0 to 0.0 with pressures 10 to 20 cut at 1.0 ends at 15. A
  // lo outside every segment leaves d unchanged.
  for (int j = 0; j < d.nseg; j++) {
    double zt = d.z[j][0], zb = d.z[j][1];
    if (zt > lo && lo >= zb) {
      double pt = d.p[j][0], pb = d.p[j][1];
      d.p[j][1] = rn(pt + (pb - pt) / (zb - zt) * (lo - zt));
      d.z[j][1] = lo;
      d.nseg = j + 1;
      return;
    }
  }
}

/* Sainflou's line below the tide */
static double sf_p(const hg_cnd &c, double z) { return rn(hg_p1 + (hg_p2 - hg_p1) * (z - c.tide) / (c.gl_h - c.tide)); }
/* and above it */
static double sf_up(double z) { return rn(hg_p1 * (hg_ztop - z) / hg_s); }

// This uses Sainflou's standing wave with k = 2πh/L. The pressure rises linearly from 0 at hg_ztop
// = tide + H + delta0 to p1 at the tide, then follows the line toward p2 at the sea bed and is
// evaluated at the base. hg_za and hg_zb are tide ± H/2.
static void hg_sainf(const hg_cnd &c, hk_dst &d)
{
  double H = hg_wh, L = hg_l, h = hg_h, t = c.tide, w0 = c.w0;
  double k = 2.0 * pi * h / L;
  hg_dl0 = rn(pi * H * H / L / std::tanh(k));
  hg_pb = rn(w0 * c.a1 * H);
  hg_p2 = rn(w0 * H / std::cosh(k));
  hg_p1 = rn((H + hg_dl0) / (h + H + hg_dl0) * (w0 * h + hg_p2));
  hg_pu = rn(w0 * H / std::cosh(2.0 * pi * (t - c.base) / L));
  hg_s = H + hg_dl0;
  hg_ztop = t + hg_s;
  hg_za = rn(t + H / 2.0);
  hg_zb = rn(t - H / 2.0);
  double zc = c.crest, pbs = sf_p(c, c.base), pb = hg_pb;
  // crn_flg is 1 when the pressure top reaches the crown, which tells the other stages the
  // distribution is cut there.
  crn_flg = hg_ztop >= zc ? 1 : 0;
  if (c.slp[1] == 0) { /* partial breaking: pb about the tide */
    // Above za the Sainflou triangle, cut at the crown when the crown is lower than the top.
    // Between zb and za is the constant pb. Below zb the line runs down to the base.
    if (zc > hg_za) {
      double zt = zc > hg_ztop ? hg_ztop : zc;
      seg(d, 3, zt, hg_za, zc > hg_ztop ? 0.0 : sf_up(zc), sf_up(hg_za));
    }
    if (zc > t)
      seg(d, 4, zc > hg_za ? hg_za : zc, t, pb, pb);
    if (zc > hg_zb) {
      seg(d, 4, zc > t ? t : zc, hg_zb, pb, pb);
      seg(d, 3, hg_zb, c.base, sf_p(c, hg_zb), pbs);
    } else {
      // The crown is below zb, so only the lower Sainflou line remains, starting at the crown.
      seg(d, 3, rn(zc), c.base, sf_p(c, zc), pbs);
    }
  } else if (zc > t) {
    seg(d, 3, zc > hg_ztop ? hg_ztop : zc, t, zc > hg_ztop ? 0.0 : sf_up(zc), hg_p1);
    seg(d, 3, t, c.base, hg_p1, pbs);
  } else {
    seg(d, 3, rn(zc), c.base, sf_p(c, zc), pbs);
  }
}

/* waves along the wall */
static void hg_soi(const hg_cnd &c, hk_dst &d)
{
  // The top here is tide + 0.75H from hg_yama_c. The pressure rises as (ztop - z)·p/H and reaches
  // p at t - H/4, because ztop - z is then 0.75H + 0.25H = H.
  double H = hg_wh, p = hg_p1, t = c.tide;
  double zt = crn_flg ? c.crest : hg_ztop;
  double pt = crn_flg ? rn((hg_ztop - c.crest) * p / H) : 0.0;
  double q = rn(0.25 * H);
  if (c.crest <= t - q) { /* the slope would run up from the crown: the crown sees p only */
    crn_flg = 1;
    seg(d, 4, c.crest, c.base, p, p);
  } else if (c.gl_h <= t - q) {
    seg(d, 3, zt, t - q, pt, p);
    seg(d, 4, t - q, c.base, p, p);
  } else {
    // The sea bed lies above t - H/4, so the triangle runs from the top to the base with the value
    // taken at the sea bed level.
    seg(d, 3, zt, c.base, pt, rn((hg_ztop - c.gl_h) * p / H)); /* taken at the sea bed */
  }
}

void hg_yama_c(const hg_cnd &c, hk_dst &d)
{
  hg_chk(c);
  double H = hg_wh, w0 = c.w0;
  double b = c.beta * pi / 180.0, cb = std::cos(b);
  d.nseg = d.nabove = 0;
  if (hg_type == 0) {
    hg_sainf(c, d);
  } else {
    switch (hg_type) {
    case 1:
      // At 45 degrees or more alpha 2 is used without the angle. Below 45 degrees alpha 1 is
      // scaled by cos²β, with beta converted from degrees.
      hg_p1 = rn(c.beta >= 45.0 ? w0 * c.a2 * H : w0 * c.a1 * H * (cb * cb));
      hg_dl0 = rn(1.25 * H);
      hg_pu = rn(1.25 * w0 * H);
      break;
    case 2:
      hg_p1 = rn(w0 * H);
      hg_dl0 = rn(0.75 * H);
      hg_pu = rn(w0 * H);
      break;
    case 3:
      hg_p1 = rn(c.beta >= 45.0 ? 0.7 * w0 * H : w0 * H * cb);
      hg_dl0 = H;
      hg_pu = rn(w0 * H);
      break;
    default:
      hg_p1 = rn(1.25 * w0 * H * (cb * cb));
      hg_dl0 = rn(1.25 * H);
      hg_pu = hg_p1;
      break;
    }
    // For types 1 to 4 the pressure reaches delta0 above the tide. When that is above the crown,
    // crn_flg is set and the rectangle starts at the crown.
    hg_ztop = c.tide + hg_dl0;
    crn_flg = hg_ztop > c.crest ? 1 : 0;
    if (hg_type == 2)
      hg_soi(c, d);
    else
      seg(d, 4, crn_flg ? c.crest : hg_ztop, c.base, hg_p1, hg_p1);
  }
  if (c.lo_sw == 1)
    lo_cut(d, c.lo);
}

void hg_tani_c(const hg_cnd &c, hk_dst &d)
{
  // Unlike the crest, crn_flg starts at 0 and is set only where the crown cuts the trough
  // distribution.
  double H = hg_wh, t = c.tide, zc = c.crest, w0 = c.w0;
  d.nseg = d.nabove = 0;
  crn_flg = 0;
  if (hg_type == 0) {
    hg_chk(c);
    double L = hg_l, k = 2.0 * pi * hg_h / L;
    hg_dl0 = rn(pi * H * H / L / std::tanh(k));
    hg_pb = rn(w0 * c.a1 * H);
    hg_p2 = rn(w0 * H / std::cosh(k));
    hg_p1 = rn((H - hg_dl0) * w0);
    // hg_pu is left unrounded here, and hg_fill rounds the plane's uplift when it stores it.
    hg_pu = w0 * H / std::cosh(2.0 * pi * (t - c.base) / L);
    // The trough pressure p1 = (H - delta0)·w0 is reached at ze = tide - (H - delta0). Below ze, q
    // runs linearly from p1 toward p2 at the sea bed, and that line is evaluated at the base.
    double hd = H - hg_dl0, ze = t - hd;
    auto q = [&](double z) { return hg_p1 + (hg_p2 - hg_p1) * (z - ze) / (c.gl_h - ze); };
    double qb = rn(q(c.base));
    if (zc > t) {
      seg(d, 3, t, ze, 0.0, hg_p1);
      seg(d, 3, ze, c.base, hg_p1, qb);
    } else if (zc > ze) {
      seg(d, 3, zc, ze, rn((t - zc) * hg_p1 / hd), hg_p1);
      seg(d, 3, ze, c.base, hg_p1, qb);
      crn_flg = 1;
    } else {
      seg(d, 3, zc, c.base, q(zc), qb);
      crn_flg = 1;
    }
  } else if (hg_type == 1) {
    // The trough pressure p = 0.5·w0·H is reached H/2 below the tide. For example, with H 2.0 that
    // is 1.0 below. If the base lies only 0.6 below the tide (e > dd), the triangle stops at the
    // base with 0.6·p.
    double p = rn(0.5 * w0 * H);
    hg_pt = hg_pu = p;
    double e = rn(0.5 * H), dd = t - c.base;
    if (e <= dd) {
      double ze = t - e;
      if (zc > t) {
        seg(d, 3, t, ze, 0.0, p);
        seg(d, 4, ze, c.base, p, p);
      } else if (ze < zc && zc < t) {
        seg(d, 3, zc, ze, rn((t - zc) * p / e), p);
        seg(d, 4, ze, c.base, p, p);
        crn_flg = 1;
      } else {
        seg(d, 4, zc, c.base, p, p); /* a crown at the tide too */
        crn_flg = 1;
      }
    } else if (zc <= t) {
      seg(d, 3, zc, c.base, rn((t - zc) * p / e), rn(p * dd / e));
      crn_flg = 1;
    } else {
      seg(d, 3, t, c.base, 0.0, rn(p * dd / e));
    }
  } else {
    // No segments are added, so every plane gets an empty trough distribution.
    hg_pu = 0.0; /* no trough pressure on these walls */
  }
  if (c.lo_sw == 1)
    lo_cut(d, c.lo);
}

void hg_fill(const hg_cnd &c, int pat, const hk_dst &dist, double zp, hk_dst &d, double &puln, double &puc)
{
  double t = c.tide;
  puln = puc = 0.0;
  // The crest top is hg_ztop and the trough top is the tide. A plane at or above it gets no
  // segments and no uplift.
  if (zp >= (pat == 0 ? hg_ztop : t)) {
    d.nseg = d.nabove = 0;
    d.pu = 0.0;
    return;
  }
  d = dist;
  hk_cut_d(d, zp);
  // The pressure at the plane is the bottom value of the last segment above it after the split.
  double pa = d.nabove > 0 ? d.p[d.nabove - 1][1] : 0.0; /* pressure at the plane */
  int u = hg_upl(c.upl1, c.upl2);
  bool at_base = std::fabs(zp - c.base) < 0.0001;
  double pu;
  if (pat == 1) {
    // For the trough, mode 0 uses hg_pu only at the base and the pressure at the plane elsewhere.
    // Mode 1 always uses hg_pu, and mode 2 always uses the pressure at the plane.
    pu = u == 0 ? (at_base ? hg_pu : pa) : u == 1 ? hg_pu : pa;
  } else {
    if (u == 0 || u == 2) {
      // For the Sainflou type, planes inside the partial-breaking band take the Sainflou line at
      // their own level, unless upl_pb asks for the distributed pressure.
      if (at_base)
        pu = u == 0 ? hg_pu : pa;
      else if (hg_type == 0 && hg_za > zp && zp >= t)
        pu = c.upl_pb == 0 ? sf_up(zp) : pa;
      else if (hg_type == 0 && t > zp && zp >= hg_zb)
        pu = c.upl_pb == 0 ? sf_p(c, zp) : pa;
      else
        pu = pa;
    } else {
      pu = u == 1 ? hg_pu : pa;
    }
    /* the absorbing block keeps its own pu and no coefficient line */
    if (hg_type != 4 && c.upl_abv == 1 && zp >= t + c.upl_abv_h) {
      if (hg_type == 0) {
        pu = pa;
        puln = 2.0;
      } else {
        puc = (crn_flg == 1 ? c.crest : hg_ztop) - zp;
        pu = c.w0 * puc;
        puln = 1.0;
      }
    }
    // Type 4 always ends with hg_pu, whatever the mode or the height rule chose.
    if (hg_type == 4)
      pu = hg_pu;
  }
  d.pu = rn(pu);
}
