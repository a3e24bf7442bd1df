/* jzm.cpp: the ground-reaction drawing of a case */
#include "gravcalc/stability/jzm.h"

#include <cmath>
#include <cstring>
#include <string>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "common/zm_view.h"
#include "gravcalc/stability/gzm.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/stability/jbs_dsp.h"

double jzm_q;

static const int T = 70; /* text size of this drawing */
static const int OX = 405, OY = 1800; /* left edge of the figure, level of the wall base */

static int I(double v) { return zk_int(v); }

static void yarr(FILE *fp, int x1, int y1, int x2, int y2, int kind)
{
  rp_pr(fp, "Y %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, x2, y2, T / 2, T / 4, kind);
}

static void ln(FILE *fp, int x1, int y1, int x2, int y2) { zm_line(fp, x1, y1, x2, y2, 0, 2); }

static int tlen(const std::string &s) { return (int)s.size(); }

int jzm_frame(int j, FILE *fp)
{
  zk_frame(fp);
  fputs("L  100  600 4000  600 0 3\n"
        "K  200  510  120  120    0 2\n",
        fp);
  if (j >= 0)
    rp_pr(fp, "《地盤反力図》〈%s時%+7.3lfm %s〉〈%s断面〉\n", tide_nm[cur_tide], tide_lv[cur_tide],
            case_nm[cur_k], zm_wide('A' + j));
  else
    rp_pr(fp, "《地盤反力図》〈%s時%+7.3lfm %s〉\n", tide_nm[cur_tide], tide_lv[cur_tide], case_nm[cur_k]);
  return 0;
}

/* the smaller of the candidates n / d whose divisor is positive; 0 when none is */
static double min_of(const double *n, const double *d, int k)
{
  double r = 0;
  bool any = false;
  for (int i = 0; i < k; i++)
    if (d[i] > 0 && (!any || n[i] / d[i] < r))
      r = n[i] / d[i], any = true;
  return r;
}

static double mx(double a, double b) { return a > b ? a : b; }

/* spread slope on the left side of the figure (the heel side when hsj_dist < 3) */
static double jzm_tana()
{
  double th = hsj_th * M_PI / 180;
  if (hsj_dist == 2 && e_neg_ang == 1)
    th = 0;
  double thb = back_ang == 1 ? 0 : th;
  return hsj_dist < 3 ? tan(M_PI / 6 - thb) : tan(M_PI / 6 + th);
}

/* how far right of the figure's left edge the wall base starts, in metres */
static double base_off(int j, double tanA)
{
  if (j < 0)
    return 0;
  double ds = jiban[j].ds[0], dn = jiban[j].dn[0];
  int kind = jiban[j].kind;
  if (kind == 1 || kind == 5)
    return tanA * ds;
  if (kind == 2 || kind == 4)
    return (dn + ds) * tanA;
  return tanA * dn;
}

/* the figure's horizontal extent in metres from its left edge: the spread
   surfaces, the drawn base (only the contact width, which a steep resultant
   puts past the surface) and the x and e lines (the wall centre lies outside
   a short triangle) */
static void jzm_span(int j, double W, double *lo, double *hi)
{
  double tanA = jzm_tana(), u0 = base_off(j, tanA), bd = hsj_bd;
  bool rgt = hsj_dist <= 2;
  double u[8] = {0, W, u0, u0 + bd, rgt ? u0 + bd - hsj_x : u0 + hsj_x,
                 rgt ? u0 + bd - (hsj_x + hsj_e) : u0 + hsj_x + hsj_e, 0, 0};
  if (j >= 0 && (jiban[j].kind == 2 || jiban[j].kind == 4)) /* the upper surface */
    u[6] = jiban[j].dn[0] * tanA, u[7] = u[6] + jb1_b[j];
  *lo = *hi = 0;
  for (double v : u)
    *lo = v < *lo ? v : *lo, *hi = v > *hi ? v : *hi;
}

static int jzm_ox = OX; /* the figure's left edge */

int jzm_scale(int j)
{
  double W, D, ds = 0, dn = 0;
  int kind = j < 0 ? 0 : jiban[j].kind;
  if (j >= 0)
    ds = jiban[j].ds[0], dn = jiban[j].dn[0];
  if (j < 0)
    W = D = hsj_b;
  else if (kind == 1 || kind == 5)
    W = jb1_b[j], D = ds;
  else if (kind == 2 || kind == 4)
    W = jb2_b[j], D = ds + dn;
  else
    W = jb2_b[j], D = dn;
  /* the width covers every line of the figure, so none leaves the sheet */
  double lo, hi;
  jzm_span(j, W, &lo, &hi);
  /* the depth keeps the deepest surface, its reaction and width inside the frame; the
     drawing without a ground section has no surface, and its depth (the base width)
     keeps the looser bound so that the base fills the same width as before */
  double sn[2] = {3400.0 - I(8 * T), j < 0 ? 5100.0 : 2300.0}, sd[2] = {hi - lo, D};
  double s = min_of(sn, sd, 2);
  zm_view.s = s;
  jzm_ox = OX + I(-lo * s); /* a wall centre left of the spread moves the figure right */
  double P = mx(hsj_p1, hsj_p2);
  if (j < 0) {
    double n = 500, d = hsj_p1;
    jzm_q = min_of(&n, &d, 1);
  } else if (kind == 1 || kind == 5) {
    double n[2] = {(double)I(s * ds * 0.8), (double)I((4700 - s * ds) * 0.8)};
    double d[2] = {P, mx(jb1_p1[j], jb1_p2[j])};
    jzm_q = min_of(n, d, 2);
  } else if (kind == 2 || kind == 4) {
    double n[3] = {(double)I(s * ds * 0.8), (double)I(s * dn * 0.8), (double)I((4700 - (ds + dn) * s) * 0.8)};
    double d[3] = {P, mx(jb1_p1[j], jb1_p2[j]), mx(jb2_p1[j], jb2_p2[j])};
    jzm_q = min_of(n, d, 3);
  } else {
    double n[2] = {(double)I(s * dn * 0.8), (double)I((4700 - s * dn) * 0.8)};
    double d[2] = {P, mx(jb2_p1[j], jb2_p2[j])};
    jzm_q = min_of(n, d, 2);
  }
  return 0;
}

int zm_arrw(int x1, int x2, int yb, int ya, int yc, int step, FILE *fp)
{
  for (int x = x1 + step; x < x2; x += step) {
    double slope = (double)(ya - yc) / (x2 - x1);
    int y = ya - I((x - x1) * slope);
    if (y - yb <= T / 2)
      ln(fp, x, yb, x, y);
    else
      yarr(fp, x, yb, x, y, 1);
  }
  return 0;
}

/* the level of a surface at the right margin */
static void lv_mark(FILE *fp, int y, double lv)
{
  ln(fp, 3800 - I(5 * T), y, 3800, y);
  zm_text(fp, 3800 - I(5 * T) + T / 2, y - (3 * T) / 10, T, 0, rp_str("%+8.3lf", lv).c_str());
}

static std::string kn(double p) { return rp_str("%1.3f kN/m\\U2", p); }

/* a text's place on the sheet */
struct lbl_box {
  int x0, y0, x1, y1;
};
static bool lbl_meet(const lbl_box &a, const lbl_box &b)
{
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
/* the left value of the surface above, which the one below must not cover */
static lbl_box up_val;

static double base_pz() { return knt[nknt - 1].pz[cur_pat]; }

int jzm_base(FILE *fp, int x0, int y0, int *xr, int *yr)
{
  double s = zm_view.s, q = jzm_q;
  bool toe = hsj_dist < 3; /* the left end is the heel */
  double pa = toe ? hsj_p2 : hsj_p1, pb = toe ? hsj_p1 : hsj_p2;
  pa = pa < 0 ? 0 : pa, pb = pb < 0 ? 0 : pb;
  int By = y0 + I(pa * q), Cx = x0 + I(hsj_bd * s), Cy = y0 + I(pb * q), Dx = Cx;
  up_val = lbl_box{};
  ln(fp, x0, y0, x0, By);
  ln(fp, x0, By, Cx, Cy);
  ln(fp, Cx, Cy, Dx, y0);
  ln(fp, Dx, y0, x0, y0);
  if (pa > 0)
    zm_text(fp, x0 - T / 2, By - T / 10, T, 90, kn(pa).c_str());
  if (pb > 0)
    zm_text(fp, Dx + (3 * T) / 2, Cy - T / 10, T, 90, kn(pb).c_str());
  yarr(fp, x0, y0 - 6 * T, Dx, y0 - 6 * T, 2);
  std::string w = rp_str("%6.3lf m", hsj_bd);
  zm_text(fp, (x0 + Dx) / 2 - (tlen(w) * T) / 4, y0 - 6 * T - (3 * T) / 10, T, 0, w.c_str());
  ln(fp, x0, y0, x0, y0 - 7 * T);
  ln(fp, Dx, y0, Dx, y0 - 7 * T);
  zm_arrw(x0, Dx, y0, By, Cy, 100, fp);
  lv_mark(fp, y0, base_pz());

  bool rgt = hsj_dist <= 2; /* x, e measured from the right end */
  int ref = rgt ? Dx : x0;
  int hx = rgt ? Dx - I(hsj_x * s) : x0 + I(hsj_x * s);
  ln(fp, hx, y0, hx, y0 - 5 * T);
  yarr(fp, hx, y0 - 4 * T, ref, y0 - 4 * T, 2);
  std::string xs = rp_str("x=%6.3fm", hsj_x);
  int xt = (hx + ref) / 2 - (tlen(xs) * T) / 4, xe = xt + (tlen(xs) * T) / 2; /* x label from xt to xe */
  zm_text(fp, xt, y0 - 4 * T - (3 * T) / 10, T, 0, xs.c_str());
  int ex = rgt ? Dx - I((hsj_x + hsj_e) * s) : x0 + I((hsj_x + hsj_e) * s);
  ln(fp, ex, y0, ex, y0 - 5 * T);
  yarr(fp, ex, y0 - 4 * T, hx, y0 - 4 * T, 2);
  std::string es = rp_str("e=%6.3fm", hsj_e);
  int el = tlen(es) * T / 2, et = rgt ? hx - ((tlen(es) + 1) * T) / 2 : hx;
  if (et < xe && xt < et + el) /* a short x: the e label goes on past the x label, same row */
    et = rgt ? xt - T / 2 - el : xe + T / 2;
  zm_text(fp, et, y0 - 4 * T - (3 * T) / 10, T, 0, es.c_str());

  double th = hsj_th * M_PI / 180;
  int tail = rgt ? hx - I(tan(th) * 3 * T) : hx + I(tan(th) * 3 * T);
  yarr(fp, tail, y0 - 3 * T, hx, y0, 1);
  int Rx = rgt ? hx - I(sin(th) * 2 * T) : hx + I(sin(th) * 2 * T), Ry = y0 - I(cos(th) * 2 * T);
  if (rgt)
    rp_pr(fp, "P %4d %4d %4d %4d %4d %4d 2\n", hx, y0 - 2 * T, hx, y0, Rx, Ry);
  else
    rp_pr(fp, "P %4d %4d %4d %4d %4d %4d 2\n", Rx, Ry, hx, y0, hx, y0 - 2 * T);
  std::string ts = rp_str("θ=%4.1f°", hsj_th);
  zm_text(fp, rgt ? Rx - ((tlen(ts) + 1) * T) / 2 : Rx + T / 2, Ry + T / 2, T, 0, ts.c_str());
  *xr = Dx, *yr = y0;
  return 0;
}

int jzm_disp(int xl, int ys, double pa, double pb, double bw, double dep, int gx, int gy, int hx, int hy,
             int *xr, int *yr, double next, FILE *fp)
{
  double s = zm_view.s, q = jzm_q;
  int By = ys + I(pa * q), Cx = xl + I(bw * s), Cy = ys + I(pb * q), Dx = Cx;
  ln(fp, xl, ys, xl, By);
  ln(fp, xl, By, Cx, Cy);
  ln(fp, Cx, Cy, Dx, ys);
  ln(fp, Dx, ys, xl, ys);
  ln(fp, xl, ys, gx, gy);
  ln(fp, Dx, ys, hx, hy);
  int ax = gx - I(1.5 * T), bx = hx + I(1.5 * T);
  std::string va = kn(pa);
  int vx = (xl < ax ? xl : ax) - T / 2, vy = By - T / 10, vn = (tlen(va) - 2) * T / 2; /* \U draws nothing */
  if (lbl_meet(lbl_box{vx - T, vy - vn, vx, vy}, up_val)) { /* surfaces close together: one row further out */
    vx -= T;
    /* a steep resultant on the heel side puts the upper value left of this one, so one
       row may not clear it: then the row beyond the upper value */
    if (lbl_meet(lbl_box{vx - T, vy - vn, vx, vy}, up_val))
      vx = up_val.x0;
  }
  up_val = lbl_box{vx - T, vy - vn, vx, vy};
  zm_text(fp, vx, vy, T, 90, va.c_str());
  zm_text(fp, (Dx > bx ? Dx : bx) + T / 2 + T, Cy - T / 10, T, 90, kn(pb).c_str());

  bool lft = hsj_dist < 3;
  int low = lft ? Cy : By, yref = low + I(2.5 * T);
  int ynext = next < 0 ? yref + 10 : ys + I(next * s), gap = ynext - low;
  std::string w = rp_str("%6.3f m", bw);
  if (ynext > yref) { /* room below */
    int yd = low + 2 * T;
    yarr(fp, xl, yd, Dx, yd, 2);
    zm_text(fp, (xl + Dx) / 2 - (tlen(w) * T) / 4, yd - (3 * T) / 10, T, 0, w.c_str());
    ln(fp, xl, By + T / 2, xl, yd + T / 2);
    ln(fp, Dx, Cy + T / 2, Dx, yd + T / 2);
  } else if (gap >= I(1.6 * T)) {
    int yd = low + I(1.2 * T);
    yarr(fp, xl, yd, Dx, yd, 2);
    zm_text(fp, (xl + Dx) / 2 - (tlen(w) * T) / 4, yd - T / 10, T, 0, w.c_str());
    ln(fp, xl, By + (2 * T) / 10, xl, yd + I(0.2 * T));
    ln(fp, Dx, Cy + (2 * T) / 10, Dx, yd + I(0.2 * T));
  } else { /* the next surface close below: the text beside the figure */
    int yd = (low + ynext) / 2;
    yarr(fp, xl, yd, Dx, yd, 2);
    w = rp_str("%6.3lf m", bw);
    zm_text(fp, lft ? xl + T : Dx - (tlen(w) * T) / 2 - T, yd - (2 * T) / 10, T, 0, w.c_str());
    ln(fp, xl, By + (2 * T) / 10, xl, ynext - (2 * T) / 10);
    ln(fp, Dx, Cy + (2 * T) / 10, Dx, ynext - (2 * T) / 10);
  }
  zm_arrw(xl, Dx, ys, By, Cy, 100, fp);
  lv_mark(fp, ys, base_pz() - dep);
  *xr = Dx, *yr = ys;
  return 0;
}

/* the figure of section j by its ground kind */
static void jzm_fig(int j, FILE *fp)
{
  double tanA = jzm_tana();
  double s = zm_view.s, ds = jiban[j].ds[0], dn = jiban[j].dn[0];
  int ox = jzm_ox, xb = ox + I(base_off(j, tanA) * s);
  bool lft = hsj_dist < 3; /* pairs in drawing order */
  auto pa = [&](const double *p1, const double *p2) { return lft ? p2[j] : p1[j]; };
  auto pb = [&](const double *p1, const double *p2) { return lft ? p1[j] : p2[j]; };
  int xr, yr, xr1, yr1, kind = jiban[j].kind;
  if (kind == 1 || kind == 5) {
    jzm_base(fp, xb, OY, &xr, &yr);
    jzm_disp(ox, OY + I(s * ds), pa(jb1_p1, jb1_p2), pb(jb1_p1, jb1_p2), jb1_b[j], ds, xb, OY, xr, yr, &xr1,
             &yr1, -1, fp);
  } else if (kind == 2 || kind == 4) {
    jzm_base(fp, xb, OY, &xr, &yr);
    int xl1 = ox + I(dn * tanA * s), ys1 = OY + I(s * ds);
    jzm_disp(xl1, ys1, pa(jb1_p1, jb1_p2), pb(jb1_p1, jb1_p2), jb1_b[j], ds, xb, OY, xr, yr, &xr1, &yr1, dn,
             fp);
    jzm_disp(ox, OY + I((dn + ds) * s), pa(jb2_p1, jb2_p2), pb(jb2_p1, jb2_p2), jb2_b[j], dn + ds, xl1, ys1,
             xr1, yr1, &xr, &yr, -1, fp);
  } else {
    jzm_base(fp, xb, OY, &xr, &yr);
    jzm_disp(ox, OY + I(s * dn), pa(jb2_p1, jb2_p2), pb(jb2_p1, jb2_p2), jb2_b[j], dn, xb, OY, xr, yr, &xr1,
             &yr1, -1, fp);
  }
}

int jzm_drw()
{
  if (nknt - 1 < 0)
    return -1;
  char nm[32];
  rp_sn(nm, sizeof nm, "QV%1d%1d9JZM.PDT", cur_tide, cur_k);
  std::string ttl = rp_str("地盤反力図[%-8s]%s", tide_nm[cur_tide], case_nm[cur_k]);
  FILE *cf = pdt_open(nm, ttl.c_str());
  for (int j = ndan < 1 ? -1 : 0; j < (ndan < 1 ? 0 : ndan); j++) {
    if (j >= 0 && (jiban[j].kind < 1 || jiban[j].kind > 5))
      continue;
    char own[32];
    rp_sn(own, sizeof own, "B_JZM%1d%1d%c.PZK", cur_tide, cur_k, j < 0 ? '0' : 'A' + j);
    rp_zk(cf, "$1", pzk_nm(own));
    FILE *fp = pzk_open(own, 65);
    jzm_frame(j, fp);
    jzm_scale(j);
    if (zm_view.s > 0) { /* nothing to scale by: no figure */
      if (j < 0) {
        int xr, yr;
        jzm_base(fp, jzm_ox, OY, &xr, &yr);
      } else {
        jzm_fig(j, fp);
      }
    }
    out_close(fp);
  }
  fputs("$E\n", cf);
  out_close(cf);
  return 0;
}
