/* hk_wav.cpp: harbour-standard wave pressure over explicit inputs */
#include "gravcalc/loads/hk_wav.h"

#include <cmath>

#include "common/frame.h"
#include "common/rnd.h"
#include "common/wav.h"

// Shared state of the current case: hk_ini_c must fill hk_h to hk_hmax before hk_yama_c, hk_tani_c
// or hk_fill read them.
double hk_hmax, hk_l, hk_h, hk_hb, hk_hp, hk_d;
double hk_eta, hk_a1, hk_a2, hk_a3, hk_p1, hk_p2, hk_p3, hk_pu, hk_pn;
double hk_imp[11], hk_a2c[2];
double slope_zs, slope_dc, slope_thr, slope_th;
double lam_sl0, lam_sl1, lam_sl2, lam_sl, lam_v0, lam_v1, lam_v2, lam_v;

static const double pi = 3.141592653589793;

static double rn(double v) { return rnd_val(v, 0.001, 0); }

// With saiha 1 and H1/3 = 4.0, Hmax = 7.2.
double hk_hm(int saiha, double h13, double hmax) { return rn(saiha == 1 ? 1.8 * h13 : hmax); }

void hk_ini_c(const hk_cnd &c)
{
  // Depths below the tide from ground levels: tide 2.0 over a level of -10.0 gives h = 12.0.
  hk_h = c.tide - c.gl_h;
  hk_hb = c.tide - c.gl_hb;
  hk_hp = c.tide - c.gl_hd;
  hk_d = c.tide - c.gl_d;
  // hk_h is set first because the computed wave length takes it as depth.
  hk_l = wav_lr(c.wl, c.l_in, c.t, hk_h, c.tnm);
  hk_hmax = hk_hm(c.saiha, c.h13, c.hmax);
}

/* Takahashi's impulsive coefficient; alpha* is alpha2 without it */
static double hk_impc(const hk_cnd &c)
{
  double h = hk_h, d = hk_d, hm = hk_hmax;
  // Without the impulsive coefficient only the AST slot is written; the other slots of hk_imp keep
  // the values of an earlier case.
  if (c.shog != 1) {
    hk_imp[IM_AST] = hk_a2;
    return hk_a2;
  }
  double bml = c.bm / hk_l;
  double hdh = (h - d) / h;
  // d11 and d22 measure the case from the point BM/L 0.12, (h-d)/h 0.6, each scaled by a factor
  // that depends on its sign.
  double d11 = 0.93 * (bml - 0.12) + 0.36 * (hdh - 0.6);
  double d22 = -0.36 * (bml - 0.12) + 0.93 * (hdh - 0.6);
  double d1 = d11 <= 0 ? 20.0 * d11 : 15.0 * d11;
  double d2 = d22 <= 0 ? 4.9 * d22 : 3.0 * d22;
  // At that point d1 = d2 = 0, so αI1 = cos 0 / cosh 0 = 1.
  double ai1 = d2 <= 0 ? std::cos(d2) / std::cosh(d1) : 1.0 / (std::cosh(d1) * std::sqrt(std::cosh(d2)));
  double hd = hm / d;
  // αI0 = Hmax/d, capped at 2.
  double ai0 = hd <= 2.0 ? hd : 2.0;
  double ai = ai0 * ai1;
  // cos(d2) can turn negative, so αI is held at zero; α* is then the larger of αI and α2.
  if (ai < 0)
    ai = 0.0;
  double ast = ai > hk_a2 ? ai : hk_a2;
  // The order of v follows the IM_ slots.
  double v[11] = {ai, ai0, ai1, d1, d2, d11, d22, ast, bml, hdh, hd};
  for (int k = 0; k < 11; k++)
    hk_imp[k] = v[k];
  return ast;
}

/* inserts the point at level zs into the polyline unless a point is there already */
static void hk_slsplit(hk_pl &pl, double zs)
{
  for (int k = 0; k < pl.n; k++) {
    // A point already within 0.0001 of zs stops the scan, so no level is inserted twice.
    if (std::fabs(pl.z[k] - zs) < 0.0001 || std::fabs(pl.z[k + 1] - zs) < 0.0001)
      return;
    if (pl.z[k] > zs && zs > pl.z[k + 1]) {
      // Linear interpolation: z 5 to 2 with p 0 to 10 gives 6.667 at zs 3; the later points then
      // move up one slot.
      double p = rn(pl.p[k] + (pl.p[k + 1] - pl.p[k]) / (pl.z[k + 1] - pl.z[k]) * (zs - pl.z[k]));
      for (int m = pl.n; m > k; m--) {
        pl.z[m + 1] = pl.z[m];
        pl.p[m + 1] = pl.p[m];
      }
      pl.z[k + 1] = zs;
      pl.p[k + 1] = p;
      pl.n++;
      return;
    }
  }
}

/* split level and correction factors of a sloping top */
static void hk_slope(const hk_cnd &c, int &slope, hk_pl &pl)
{
  double x1 = c.sp[0][0], x2 = c.sp[0][1], z1 = c.sp[1][0], z2 = c.sp[1][1];
  slope_zs = z1;
  slope_dc = z1 - c.tide;
  // The flag is cleared through the reference, so the caller sees the slope as off as well.
  if (std::fabs(z2 - z1) < 0.0001 || std::fabs(x2 - x1) < 0.0001)
    slope = 0; /* no slope to speak of: off for the rest of the run */
  // slope_zs and slope_dc are still set when the slope is off.
  if (slope != 1)
    return;
  hk_slsplit(pl, slope_zs);
  double hl = hk_hmax / hk_l;
  slope_thr = std::atan2(z2 - z1, x2 - x1);
  slope_th = slope_thr * 180.0 / pi;
  double tn = std::tan(slope_thr), sn = std::sin(slope_thr);
  lam_sl0 = (-23.0 * hl) / (tn * tn) + 0.46 / (tn * tn) + 1.0 / (sn * sn);
  lam_sl1 = lam_sl0 > 1.0 ? lam_sl0 : 1.0;
  lam_sl2 = 1.0 / (sn * sn);
  // λSL = min(max(λSL0, 1), 1/sin²θ), rounded.
  lam_sl = rn(lam_sl1 < lam_sl2 ? lam_sl1 : lam_sl2);
  lam_v0 = 1.1 + 11.0 * slope_dc / hk_l;
  lam_v1 = lam_v0 > 1.1 ? lam_v0 : 1.1;
  lam_v2 = lam_v1 - 5.0 * hl;
  // λV = min(max(1.1 + 11 dc/L, 1.1) - 5 Hmax/L, 1), rounded.
  lam_v = rn(lam_v2 < 1.0 ? lam_v2 : 1.0);
}

void hk_yama_c(const hk_cnd &c, int &slope, hk_pl &pl)
{
  double hm = hk_hmax, l = hk_l, h = hk_h, hb = hk_hb, hp = hk_hp, d = hk_d;
  double b = c.beta * pi / 180.0;
  double cb = std::cos(b);
  double cc = pi * h / l;
  hk_eta = rn(0.75 * (1.0 + cb) * c.lam[0] * hm);
  double r4 = 4.0 * cc / std::sinh(4.0 * cc);
  hk_a1 = rn(0.6 + 0.5 * (r4 * r4));
  // A d of zero gives α2 = 0 and no division by d.
  if (d == 0.0) {
    hk_a2 = 0.0;
  } else {
    double hd = hm / d;
    hk_a2c[0] = rn((hb - d) / 3.0 / hb * (hd * hd));
    hk_a2c[1] = rn(2.0 * d / hm);
    hk_a2 = hk_a2c[0] < hk_a2c[1] ? hk_a2c[0] : hk_a2c[1];
  }
  hk_a3 = rn(1.0 - (hp / h) * (1.0 - 1.0 / std::cosh(2.0 * cc)));
  // hk_impc runs after α2 is set because α* compares against it.
  double ast = hk_impc(c);
  hk_p1 = rn(0.5 * (1.0 + cb) * (c.lam[0] * hk_a1 + c.lam[1] * ast * (cb * cb)) * 1.03 * 9.81 * hm);
  hk_p2 = rn(hk_p1 / std::cosh(2.0 * cc));
  hk_p3 = rn(hk_a3 * hk_p1);
  hk_pu = rn(0.5 * (1.0 + cb) * c.lam[2] * hk_a1 * hk_a3 * 1.03 * 9.81 * hm);

  // The crest polyline ends at gl_hd and has three shapes: a crest above η* keeps the full
  // triangle from η*; a crest between tide and η* starts on the line from p1 to 0, e.g. p1 10, η*
  // 4 and 1 m cut off give 2.5; a crest at or below the tide leaves one segment interpolated
  // between p1 and p3.
  double ztop = hk_eta + c.tide;
  if (c.crest >= ztop) {
    pl = {2, {ztop, c.tide, c.gl_hd}, {0.0, hk_p1, hk_p3}};
  } else if (c.crest > c.tide) {
    pl = {2, {c.crest, c.tide, c.gl_hd}, {rn(hk_p1 / hk_eta * (ztop - c.crest)), hk_p1, hk_p3}};
  } else {
    double pc = rn(hk_p1 + (hk_p3 - hk_p1) / (c.gl_hd - c.tide) * (c.crest - c.tide));
    pl = {1, {c.crest, c.gl_hd}, {pc, hk_p3}};
  }
  // The lower cut comes before hk_slope, so the split level is inserted into the cut polyline.
  if (c.lo_sw == 1)
    hk_locut(pl, c.lo);
  hk_slope(c, slope, pl);
}

void hk_tani_c(const hk_cnd &c, hk_pl &pl)
{
  double hm = hk_hmax;
  double pn = rn(5.05215 * hm); /* 0.5 x 1.03 x 9.81 */
  hk_pn = pn;
  hk_pu = pn;
  double hh = rn(0.5 * hm);
  double dd = c.tide - c.gl_hd;
  double t = c.tide, cr = c.crest;
  // The trough pressure rises from 0 at the tide to pn at Hmax/2 below it, then stays uniform; if
  // gl_hd is less than Hmax/2 below the tide, one sloping segment covers it all.
  if (dd < hh) {
    double p0 = cr > t ? 0.0 : rn(pn / hh * (t - cr));
    pl = {1, {cr > t ? t : cr, c.gl_hd}, {p0, rn(pn / hh * dd)}};
  } else if (cr >= t) {
    pl = {2, {t, t - hh, c.gl_hd}, {0.0, pn, pn}};
  } else if (cr > t - hh) {
    pl = {2, {cr, t - hh, c.gl_hd}, {rn(pn / hh * (t - cr)), pn, pn}};
  } else {
    pl = {1, {cr, c.gl_hd}, {pn, pn}};
  }
  if (c.lo_sw == 1)
    hk_locut(pl, c.lo);
}

void hk_locut(hk_pl &pl, double zc)
{
  for (int k = 0; k < pl.n; k++) {
    // The first segment that holds zc, counting its bottom, becomes the last one, ending at the
    // interpolated pressure; a zc outside the polyline changes nothing.
    if (pl.z[k] > zc && zc >= pl.z[k + 1]) {
      pl.p[k + 1] = rn(pl.p[k] + (pl.p[k + 1] - pl.p[k]) / (pl.z[k + 1] - pl.z[k]) * (zc - pl.z[k]));
      pl.z[k + 1] = zc;
      pl.n = k + 1;
      return;
    }
  }
}

double hk_ztop(const hk_cnd &c, int pat) { return pat == 0 ? hk_eta + c.tide : c.tide; }

void hk_fill(hk_dst &d, const hk_pl &pl, int pat, double zp, double ztop, const hk_cnd &c)
{
  // A plane at or above the top carries no pressure and no uplift.
  if (zp >= ztop) {
    d.nseg = d.nabove = 0;
    d.pu = 0.0;
    return;
  }
  d.nseg = pl.n;
  for (int j = 0; j < pl.n; j++) {
    d.z[j][0] = pl.z[j];
    d.z[j][1] = pl.z[j + 1];
    d.p[j][0] = pl.p[j];
    d.p[j][1] = pl.p[j + 1];
    d.kind[j] = pat == 1 && j > 0 ? 4 : 3; /* the trough is uniform below its first segment */
  }
  hk_cut_d(d, zp);
  // After the cut, the bottom of the last segment above is the pressure at the plane.
  double at = d.nabove > 0 ? d.p[d.nabove - 1][1] : 0.0; /* pressure at the plane */
  double pu;
  // upl2 0 uses hk_pu only for the plane at the base and the pressure at the plane elsewhere, upl2
  // 1 always uses hk_pu, and any other value uses the plane pressure.
  if (c.upl2 == 0)
    pu = std::fabs(zp - c.base) < 0.0001 ? hk_pu : at;
  else if (c.upl2 == 1)
    pu = hk_pu;
  else
    pu = at;
  d.pu = rn(pu);
}

void hk_cut_d(hk_dst &d, double zp)
{
  d.nabove = 0;
  for (int j = 0; j < d.nseg; j++) {
    double zt = d.z[j][0], zb = d.z[j][1];
    // A plane on a segment's top leaves j segments above it and one on its bottom leaves j + 1;
    // the scan goes on, so a later match overrides.
    if (std::fabs(zp - zt) < 0.0001) {
      d.nabove = j;
      continue;
    }
    if (std::fabs(zp - zb) < 0.0001) {
      d.nabove = j + 1;
      continue;
    }
    if (zb < zp && zp < zt) {
      if (d.nseg >= HA_SEG) /* split twice: no plane does that */
        err_endf("波圧分布の区間数が %d を超えます。(検討面 %+.3fm)", HA_SEG, zp);
      // The segments after j move up one slot so segment j can be split at zp into two with the
      // same kind.
      for (int k = d.nseg - 1; k > j; k--) {
        d.kind[k + 1] = d.kind[k];
        for (int m = 0; m < 2; m++) {
          d.z[k + 1][m] = d.z[k][m];
          d.p[k + 1][m] = d.p[k][m];
        }
      }
      double pt = d.p[j][0], pb = d.p[j][1];
      double pz = rn(pt + (pb - pt) / (zb - zt) * (zp - zt));
      d.kind[j + 1] = d.kind[j];
      d.z[j + 1][0] = zp;
      d.z[j + 1][1] = zb;
      d.p[j + 1][0] = pz;
      d.p[j + 1][1] = pb;
      d.z[j][1] = zp;
      d.p[j][1] = pz;
      d.nabove = j + 1;
      d.nseg++;
      return;
    }
  }
  /* no match: a plane under the last segment has every segment above it,
     a plane at or above the top carries nothing */
  if (d.nabove == 0 && d.nseg > 0 && zp < d.z[0][0] - 0.0001)
    d.nabove = d.nseg;
}
