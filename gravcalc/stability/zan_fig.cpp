/* zan_fig.cpp: the sketch of a provisional backfill, drawn upright beside its level lines */
#include "gravcalc/stability/zan_fig.h"

#include <cmath>
#include <cstring>
#include <string>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "common/zm_view.h"
#include "gravcalc/work.h"

static double ymin0; /* bottom of the section box, before the mound lowers it */
static double ymax0; /* top of the section box: the wall stub stops there, though a
                        converted backfill height or a level point may raise the box */

/* upright: world x from the back face along sheet x, elevations up the sheet */
static int U(double x) { return 1500 + zk_int((x - zm_view.xmin) * zm_view.s); }
static int V(double y) { return zm_view.xr - zk_int((y - zm_view.ymin) * zm_view.s); }

static void ln(FILE *fp, int x1, int y1, int x2, int y2, int style = 0)
{
  zm_line(fp, x1, y1, x2, y2, style, 3);
}

/* a text command with the sketch's own spacing of angle and weight */
static void txt(FILE *fp, int x, int y, const char *tail, const std::string &s)
{
  int t = zm_view.t;
  rp_pr(fp, "K %4d %4d %4d %4d%s\n%s\n", x, y, t, t, tail, s.c_str());
}

static void wid_y(double y)
{
  if (y < zm_view.ymin)
    zm_view.ymin = y;
  if (y > zm_view.ymax)
    zm_view.ymax = y;
}

void zan_lay(int i)
{
  zm_view.t = 70; /* the first case's checks come before any other drawing */
  double xm = 0, yb = 0;
  for (int j = 0; j < nknt; j++) {
    const knt_rec &k = knt[j];
    if (k.zan != 2 && k.zan != 3)
      continue;
    xm = std::fmax(xm, std::fmax(k.zp[1], std::fmax(k.zp[2], k.mound[0])));
    if (k.mound[1] > 0.00001)
      yb = k.pz[cur_pat] - k.mound[1];
  }
  zm_view.xmax = xm, zm_view.xmin = 0;
  ymin0 = zm_view.ymin;
  ymax0 = zm_view.ymax;
  if (yb < zm_view.ymin)
    zm_view.ymin = yb;
  zm_lvbox(); /* the elevation points get level lines too */
  const znt_rec &z = znt[i];
  wid_y(knt[i].pz[cur_pat] + z.h1); /* a height converted by γ/γ' may rise above the wall */
  if (z.exit == 0 && fabs(z.tn) > 0.00001) { /* a steep wedge may end below its mound */
    if (z.d4 > zm_view.xmax)
      zm_view.xmax = z.d4;
    wid_y(knt[i].pz[cur_pat] + z.d4 * z.tn);
  }
  double dx = zm_view.xmax - zm_view.xmin, dy = zm_view.ymax - zm_view.ymin;
  zm_view.s = 2600 / dx < 3000 / dy ? 2600 / dx : 3000 / dy;
  zm_view.xr = zk_int(dy * zm_view.s) + 300;
}

/* width of a text on the sketch: half a character size per byte */
static int txt_w(const char *s) { return ((int)strlen(s) * zm_view.t) / 2; }

void zm_dimh(int x1, int y1, int x2, int y2, const char *s, FILE *fp, int side)
{
  int t = zm_view.t;
  ln(fp, x1, y1 - 15, x1, y1 + 15);
  ln(fp, x2, y2 - 15, x2, y2 + 15);
  int span = abs(x1 - x2), tw = txt_w(s);
  if (span <= 150)
    ln(fp, x1, y1, x2, y2);
  else
    rp_pr(fp, "Y %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, x2, y2, 50, 30, 2);
  int tx = x1 + (span - tw) / 2;
  if (tx < x1 + t)
    tx = x1 + t;
  int ty = side == 0 ? y1 - zk_int(0.2 * t) : y1 + zk_int(1.2 * t);
  txt(fp, tx, ty, "  0   2", s);
}

/* a vertical dimension's text of width tw is set with its lower end here, centred on
   the span y1..y2, and runs up to this less tw */
static int dimv_ty(int y1, int y2, int tw) { return y1 - (abs(y1 - y2) - tw) / 2; }

void zm_dimv(int x1, int y1, int x2, int y2, const char *s, FILE *fp)
{
  int t = zm_view.t;
  ln(fp, x1 - 15, y1, x1 + 15, y1);
  ln(fp, x2 - 15, y2, x2 + 15, y2);
  if (abs(y1 - y2) <= 150)
    ln(fp, x1, y1, x2, y2);
  else
    rp_pr(fp, "Y %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, x2, y2, 50, 30, 2);
  txt(fp, x1 - zk_int(0.2 * t), dimv_ty(y1, y2, txt_w(s)), "  90  2", s);
}

/* the sliding line with its end dimension and its angle */
static void slip(int i, FILE *fp, int flg, int Vp, int Vh1)
{
  const znt_rec &z = znt[i];
  int t = zm_view.t;
  double s = zm_view.s;
  if (z.exit == 0) {
    int Wx = U(z.d4), Wy = Vp - zk_int(z.d4 * z.tn * s);
    ln(fp, 1500, Vp, Wx, Wy, 1);
    ln(fp, Wx, Wy, 1500, Wy, 1);
    std::string d = rp_str(flg == 1 ? "d3 = %1.3f" : "d4 = %1.3f", z.d4);
    if (abs(Vh1 - Wy) < 2 * t) {
      zm_dimh(1500, Wy + 100, Wx, Wy + 100, d.c_str(), fp, 0);
    } else if (fabs(z.d3 - z.d4) > 0.0001) { /* else the lower part already gives it */
      /* an end below the plane would set its text on d1's or the angle's: it goes
         above the backfill, where a line through the top has its dimension */
      int y = Wy > Vp ? Vh1 - zk_int(2.5 * t) : Wy - 50;
      zm_dimh(1500, y, Wx, y, d.c_str(), fp, 0);
    }
  } else {
    int Wx = U(z.h1 / z.tn);
    ln(fp, 1500, Vp, Wx, Vh1, 1);
    std::string d = rp_str("%1.3f(d3=%1.3f)", z.h1 / z.tn, z.d4);
    zm_dimh(1500, Vh1 - zk_int(2.5 * t), Wx, Vh1 - zk_int(2.5 * t), d.c_str(), fp, 0);
  }
  double th = atan(z.tn);
  int Ax = 1500 + 2 * t, Cx = 1500 + zk_int(cos(th) * 2 * t), Cy = Vp - zk_int(sin(th) * 2 * t);
  if (th >= 0)
    rp_pr(fp, "P %4d %4d %4d %4d %4d %4d 2\n", Ax, Vp, 1500, Vp, Cx, Cy);
  else
    rp_pr(fp, "P %4d %4d %4d %4d %4d %4d 2\n", Cx, Cy, 1500, Vp, Ax, Vp);
  txt(fp, Ax + t / 2, (Vp + Cy) / 2 + zk_int(0.4 * t), "  0   2", rp_str("θ=%7.3fﾟ", th * 180.0 / 3.14159265358979323846));
}

int zan_fig(int i, FILE *fp, int flg)
{
  const znt_rec &z = znt[i];
  int t = zm_view.t, B = zm_view.xr;
  double s = zm_view.s, pz = knt[i].pz[cur_pat];
  int Vp = V(pz), Vh1 = V(pz + z.h1), V0 = V(ymin0), Vt = V(ymax0);
  ln(fp, 1500, B, 1200, B); /* the wall, cut short */
  ln(fp, 1500, V0, 1200, V0);
  ln(fp, 1500, V0, 1500, Vt);
  ln(fp, 1500, Vt, 1300, Vt);
  ln(fp, 1500, Vp, U(z.d1), Vp);
  ln(fp, U(z.d1), Vp, U(z.d2), Vh1);
  ln(fp, U(z.d2), Vh1, 1500, Vh1);
  zm_dimh(1500, Vp + 40, U(z.d1), Vp + 40, rp_str("d1 = %1.3f", z.d1).c_str(), fp, 1);
  zm_dimh(1500, Vh1 - 50, U(z.d2), Vh1 - 50, rp_str("d2 = %1.3f", z.d2).c_str(), fp, 0);
  int hx = flg == 1 ? 1500 - 160 : 1500 - 40;
  std::string h1 = rp_str("h1 = %1.3f", z.h1);
  zm_dimv(hx, Vp, hx, Vh1, h1.c_str(), fp);
  if (z.h2 > 0.00001) { /* the mound under the backfill */
    int Vh2 = Vp + zk_int(s * z.h2);
    ln(fp, 1500, Vh2, U(z.d3), Vh2);
    ln(fp, U(z.d3), Vh2, U(z.d1), Vp);
    std::string d = fabs(z.d3 - z.d4) < 0.0001 ? rp_str("d3=d4 = %1.3f", z.d3) : rp_str("d3 = %1.3f", z.d3);
    zm_dimh(1500, Vh2 + 40, U(z.d3), Vh2 + 40, d.c_str(), fp, 1);
    std::string h2 = rp_str("h2 = %1.3f", z.h2);
    int hx2 = 1500 - 40;
    if (hx == hx2 && dimv_ty(Vh2, Vp, txt_w(h2.c_str())) - txt_w(h2.c_str()) < dimv_ty(Vp, Vh1, txt_w(h1.c_str())))
      hx2 = 1500 - 160; /* short heights: h2's text would run into h1's */
    zm_dimv(hx2, Vh2, hx2, Vp, h2.c_str(), fp);
  }
  if (fabs(z.tn) > 0.00001)
    slip(i, fp, flg, Vp, Vh1);
  if (knt[i].zan == 2) { /* the earth pressure and its height */
    int Ey = Vp - zk_int(s * z.y);
    rp_pr(fp, "Y %4d %4d %4d %4d %4d %4d %1d\n", 1500 + 3 * t, Ey - t, 1500, Ey, 50, 30, 1);
    std::string p;
    if (z.exit == 0)
      p = rp_str(cur_pat == 0 ? "Pp'= %1.3f(%1.3f)" : "Pa'= %1.3f(%1.3f)", z.pa1, z.pa);
    else
      p = rp_str(cur_pat == 0 ? "Pp = %1.3f" : "Pa = %1.3f", z.pa);
    txt(fp, 1500 + 3 * t + t / 2, Ey - t + t / 2, "   0  2", p);
    zm_dimv(1500 - 40, Vp, 1500 - 40, Ey, rp_str("y = %1.3f", z.y).c_str(), fp);
  }
  return 0;
}

int zm_tidl(int i, FILE *fp)
{
  int t = zm_view.t, lw = zm_lvls(i, true), prev = 0;
  int x0 = 250 + 10 * t + 150, x1 = x0 - t / 2, x2 = x0 - t;
  for (int j = 0; j < zm_nlv; j++) {
    const zm_lv_t &e = zm_lvl[j];
    int y0 = V(e.lv), y2 = zm_leg(y0, &prev, t);
    int x3 = e.flg == 1 ? x2 - (t / 2) * (lw + 10) - 150 : e.flg == 2 ? x2 - (t / 2) * 12 : x2 - (t / 2) * (lw + 10);
    if (y2 == y0) {
      zm_line(fp, x0, y0, x3, y2, 0, 2);
    } else {
      zm_line(fp, x0, y0, x1, y0, 0, 2);
      zm_line(fp, x1, y0, x2, y2, 0, 2);
      zm_line(fp, x2, y2, x3, y2, 0, 2);
    }
    txt(fp, x2 - (t / 2) * 18, y2 - zk_int(0.2 * t), "   0  2", rp_str("%s%+8.3f", e.lb, e.lv));
    if (e.flg == 1)
      zm_wlmk(fp, x3 + t / 2 + 75, y2, 0);
  }
  return 0;
}

void zan_zk(int i, FILE *fp, int flg)
{
  zm_bbox(0);
  zan_lay(i);
  std::string nm = pzk_nm(rp_str("B_ZZZ%1d%1d%c.PZK", cur_tide, cur_k, 'A' + i).c_str());
  rp_zk(fp, "$0", nm.c_str());
  FILE *zk = pzk_open(nm.c_str(), zm_view.xr / 100 + 3);
  zan_fig(i, zk, flg);
  zm_tidl(i, zk);
  out_close(zk);
}
