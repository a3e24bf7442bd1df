/* gzm.cpp: the external-force summary drawing of a case */
#include "gravcalc/stability/gzm.h"

#include <cmath>
#include <cstring>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "common/clip.h"
#include "common/zm_rot.h"
#include "common/zm_view.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/work.h"

#define V zm_view

static int T(double v) { return zk_int(v); }

static void yarr(FILE *fp, int x1, int y1, int x2, int y2, int hl, int hw, int kind)
{
  rp_pr(fp, "Y %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, x2, y2, hl, hw, kind);
}

// Returns the two-byte form of c in one static buffer that every call overwrites, so the caller
// must use the text before calling again. The first byte is fixed; letters from 'a' up count from
// 0x81, the others from 0x60 (for 'c', 0x81 + 2 = 0x83).
const char *zm_wide(char c)
{
  static char b[3];
  b[0] = (char)0x82;
  b[1] = (char)(c >= 'a' ? 0x81 + (c - 'a') : 0x60 + (c - 'A'));
  b[2] = '\0';
  return b;
}

// True when either axis has its maximum below its minimum; a box widened by a single point has max
// equal to min and is not empty.
bool zm_empty() { return V.xmax < V.xmin || V.ymax < V.ymin; }

// Both maxima start at 0, so negative pressures never raise them; pmax covers only plane i, while
// pumax covers every plane so all planes share one uplift scale.
int gzm_pmax(int i)
{
  V.pmax = 0.0;
  for (int m = 0; m < ha[i].nseg; m++)
    for (int j = 0; j < 2; j++)
      if (ha[i].p[m][j] > V.pmax)
        V.pmax = ha[i].p[m][j];
  V.pumax = 0.0;
  for (int k = 0; k < nknt; k++) /* one uplift scale for every plane of the case */
    if (ha[k].pu > V.pumax)
      V.pumax = ha[k].pu;
  return 0;
}

int gzm_scale()
{
  double dx = V.xmax - V.xmin, dy = V.ymax - V.ymin;
  // Each pressure length p is drawn at ps = s / 20, so it takes as much sheet as p / 20 metres;
  // the denominators reserve that room beside the section. For example, w = 3795, dx = 10 and pmax
  // = 100 give a = 3795 / 15 = 253, and h = 3150, dy = 8 and pumax = 40 give b = 315, so s = 253.
  double a = V.w / (V.pmax / 20 + dx), b = V.h / (V.pumax / 20 + dy);
  V.s = a < b ? a : b;
  V.ps = V.s / 20;
  int t = V.t, sx = T(dx * V.s), sp = T(V.pmax * V.ps);
  int slack = V.w - sx - sp;
  // With the numbers above, sx = 2530, sp = 1265 and slack = 0, so y0 = 6100 - 560 - 1265 = 4275.
  // Pressures are drawn from y0 toward larger y, and yr and ya step back from it by the text and
  // the section length.
  V.y0 = 6100 - slack / 2 - 8 * t - sp;
  V.yr = V.y0 - T(3.5 * t) - 200;
  V.ya = V.yr - sx - 50;
  V.xr = 3800 - T(V.pumax * V.ps);
  return 0;
}

int gzm_dmax()
{
  double d = tide_lv[cur_tide] - base_lv;
  // Depths below 0.00001 give 0, so the square root never sees a negative depth.
  V.pmax = d < 0.00001 ? 0.0 : rnd_val(0.875 * kh[0] * w0 * sqrt(hk_h * d), 0.001, 0);
  return 0;
}

int gzm_dscale(int side)
{
  double dx = V.xmax - V.xmin, dy = V.ymax - V.ymin;
  // Seismic room is pmax / 10 across only, with ps = s / 8 and no room up the sheet. Side 0 keeps
  // the wave layout; side 1 reverses it so that y0 lies lowest and a diagram drawn toward smaller
  // y fits.
  double a = V.w / (V.pmax / 10 + dx), b = V.h / dy;
  V.s = a < b ? a : b;
  V.ps = V.s / 8;
  int t = V.t, sx = T(dx * V.s), sp = T(V.pmax * V.ps);
  int slack = V.w - sx - sp;
  if (side == 0) {
    V.y0 = 6100 - slack / 2 - 8 * t - sp;
    V.yr = V.y0 - T(3.5 * t) - 200;
    V.ya = V.yr - sx - 50;
  } else {
    V.ya = 6100 - slack / 2;
    V.yr = V.ya - 10 * t - 200;
    V.y0 = V.yr - sx - T(3.5 * t) - 200;
  }
  V.xr = 3800;
  return 0;
}

/* "%7.3f kN/m\U2" at angle 90 */
static void kn_txt(FILE *fp, int x, int y, double p)
{
  char b[48];
  rp_sn(b, sizeof b, "%7.3f kN/m\\U2", p);
  zm_text(fp, x, y, V.t, 90, b);
}

/* a height dimension from sheet x x1 to x2 at Yd; its text centred on the
   span from xa, the end at the lower level, or beside it when too short */
static void ht_dim(FILE *fp, int x1, int x2, int xa, int Yd, double hgt, int dy_in, int dy_out)
{
  // span runs from xa to the other end. Spans over 100 get an arrow line (kind 2) and shorter ones
  // a plain line. For "2.500" at t = 70, tw = 175, so a span of 300 takes dy_in and puts the text
  // 62 before xa.
  int t = V.t, span = xa - (xa == x1 ? x2 : x1);
  if (span > 100)
    yarr(fp, x1, Yd, x2, Yd, 50, 30, 2);
  else
    zm_line(fp, x1, Yd, x2, Yd, 0, 1);
  char b[32];
  rp_sn(b, sizeof b, "%1.3f", hgt);
  int tw = ((int)strlen(b) * t) / 2;
  zm_text(fp, xa - (span - tw) / 2, Yd + (span >= tw ? dy_in : dy_out), t, 180, b);
}

int gzm_hat(int i, FILE *fp)
{
  const ha_rec &h = ha[i];
  int t = V.t, y0 = V.y0;
  double ps = V.ps, tl = tide_lv[cur_tide];
  // With no segments only notes are drawn at the base; the uplift note appears only when pu is
  // below 0.0001.
  if (h.nseg == 0) {
    int x = zm_X(knt[i].pz[cur_pat]);
    zm_text(fp, x, y0 + 5 * t, t, 90, "波圧は作用しない");
    if (h.pu < 0.0001)
      zm_text(fp, x + 2 * t, y0 + 5 * t, t, 90, "揚圧力は作用しない");
    return 0;
  }
  // Yp is one text height beyond the largest pressure, so every leader bends clear of all
  // segments.
  int n = h.nseg, Yp = y0 + T(V.pmax * ps) + t;
  int Xa = zm_X(h.z[0][0]);
  zm_line(fp, zm_X(h.z[n - 1][1]), y0, Xa, y0, 0, 1);
  zm_line(fp, Xa, y0, Xa, y0 + T(ps * h.p[0][0]), 0, 1);
  int k = 1, last = 0, ex = 0, ey = 0; /* (ex, ey): end of the last bottom leader */
  // k is shared by every segment, so the numbers run on through the whole diagram.
  auto num = [&](int x, int y) {
    char b[16];
    rp_sn(b, sizeof b, "%d", k++);
    zm_text(fp, x + t / 2, y + ((int)strlen(b) * t) / 4, t, 90, b);
  };
  for (int m = 0; m < n; m++) {
    int X0 = zm_X(h.z[m][0]), X1 = zm_X(h.z[m][1]);
    int P0 = y0 + T(ps * h.p[m][0]), P1 = y0 + T(ps * h.p[m][1]);
    bool above = h.z[m][0] > tl;
    zm_line(fp, X0, y0, X0, P0, 0, 1);
    zm_line(fp, X0, P0, X1, P1, 0, 1);
    zm_line(fp, X1, P1, X1, y0, 0, 1);
    // A diagonal splits the quadrilateral into two triangles, whose numbers below sit at their
    // centroids. A zero top pressure leaves the first triangle without area, so it is not
    // numbered.
    if (m < h.nabove && h.kind[m] == 3 && h.p[m][0] >= 0.00001) {
      if (above)
        zm_line(fp, X1, y0, X0, P0, 1, 1);
      else
        zm_line(fp, X0, y0, X1, P1, 1, 1);
    }
    if (m < h.nabove) {
      if (h.kind[m] == 4) {
        num((X0 + X1) / 2, (P0 + y0) / 2);
      } else {
        if (h.p[m][0] >= 0.00001)
          num((2 * X0 + X1) / 3, above ? (y0 + P0 + y0) / 3 : (y0 + P0 + P1) / 3);
        num((X0 + 2 * X1) / 3, above ? (P0 + P1 + y0) / 3 : (y0 + P1 + y0) / 3);
      }
    }
    if (m == 0) {
      zm_line(fp, X0, P0 + t / 2, X0, Yp, 0, 1);
      zm_line(fp, X0, Yp, X0, Yp + t / 2, 0, 1);
      zm_line(fp, X0, Yp + t / 2, X0, Yp + t / 2 + 7 * t, 0, 1);
      kn_txt(fp, X0 - T(0.2 * t), Yp + 7 * t, h.p[0][0]);
      last = X0 - T(0.2 * t);
    } else if (h.p[m][0] != h.p[m - 1][1]) {
      kn_txt(fp, ex + T(1.2 * t), ey - t / 2, h.p[m][0]);
      last = ex + T(1.2 * t);
    }
    int b0y = P1 + t / 2;
    // When the next segment starts higher, the leader starts beyond that segment's top so it does
    // not cross its outline.
    if (m < n - 1 && h.p[m][1] < h.p[m + 1][0])
      b0y = y0 + T(ps * h.p[m + 1][0]) + t / 2;
    // The leader is pushed at least 1.6 text heights past the last text: with last = 1000, t = 70
    // and X1 = 1050, the gap 50 is under 112, so X1p = 1112.
    int X1p = X1 - last < T(1.6 * t) ? last + T(1.6 * t) : X1;
    int b3y = Yp + t / 2 + (14 * t) / 2;
    zm_line(fp, X1, b0y, X1, Yp, 0, 1);
    zm_line(fp, X1, Yp, X1p, Yp + t / 2, 0, 1);
    zm_line(fp, X1p, Yp + t / 2, X1p, b3y, 0, 1);
    kn_txt(fp, X1p - T(0.2 * t), b3y - t / 2, h.p[m][1]);
    last = X1p;
    ex = X1p, ey = b3y;
    // Each segment height is dimensioned 1.8 text heights before y0, with extension lines from 0.2
    // t to 2.5 t; the first segment also gets one at its top end.
    int Yd = y0 - T(1.8 * t);
    ht_dim(fp, X0, X1, X1, Yd, h.z[m][0] - h.z[m][1], T(0.3 * t), -T(1.3 * t));
    if (m == 0)
      zm_line(fp, X0, y0 - T(0.2 * t), X0, y0 - T(2.5 * t), 0, 1);
    zm_line(fp, X1, y0 - T(0.2 * t), X1, y0 - T(2.5 * t), 0, 1);
  }
  return 0;
}

int gzm_fry(int i, FILE *fp)
{
  const ha_rec &h = ha[i];
  int t = V.t;
  // A zerow of exactly 1.0 draws neither buoyancy nor uplift.
  if (h.zerow == 1.0)
    return 0;
  if (kijun == 2 && gan_sw == 1) {
    if (crn_flg != 0)
      return 0;
    double x1, y1, x2, y2;
    wl_line(ha[nknt - 1].z[0][0], tide_lv[cur_tide], &x1, &y1, &x2, &y2);
    if (x1 > 9999.0 || x2 < -9999.0) /* a level no outline meets: no line to draw */
      return 0;
    // Here, as elsewhere in this file, zm_X takes a level and zm_Y a horizontal position, so the
    // returned y values are levels.
    int Px = zm_X(y1), Py = zm_Y(x1), Qx = zm_X(y2), Qy = zm_Y(x2);
    zm_line(fp, Px, Py, Qx, Qy, 0, 1);
    // The y difference is reversed so that th follows the sheet's orientation. The marker sits 7 t
    // + 75 back from Q along the line, and the text sits 80 nearer, offset 0.2 t across the line
    // and turned to th in degrees.
    double th = atan2((double)(Py - Qy), (double)(Qx - Px));
    int d = 7 * t + 75, d2 = d - 80;
    zm_wlmk(fp, Qx - T(cos(th) * d), Qy + T(sin(th) * d), th);
    int x = Qx - T(cos(th) * d2) - T(sin(th + M_PI / 2) * 0.2 * t);
    int y = Qy + T(sin(th) * d2) + T(cos(th + M_PI / 2) * 0.2 * t);
    zm_text(fp, x, y, t, T(th * 180 / M_PI), "浮力ライン");
    return 0;
  }
  if (h.pu > 0.0001) {
    int Ax = zm_X(knt[i].front[1]), Ay = zm_Y(knt[i].front[0]);
    // The triangle's apex stands out from the front point by pumax at the shared pressure scale,
    // and the label gives this plane's pu.
    int Bx = Ax + T(V.pumax * V.ps), By = Ay;
    int Cx = zm_X(knt[i].rear[1]), Cy = zm_Y(knt[i].rear[0]);
    zm_line(fp, Ax, Ay, Bx, By, 0, 1);
    zm_line(fp, Bx, By, Cx, Cy, 0, 1);
    zm_line(fp, Cx, Cy, Ax, Ay, 0, 1);
    char b[48];
    rp_sn(b, sizeof b, "%1.3f kN/m\\U2", h.pu);
    zm_text(fp, Bx - T(0.1 * t), By + T(0.2 * t), t, 180, b);
  }
  return 0;
}

/* dynamic water pressure at level z */
static double dyn_p(double z) { return 0.875 * kh[0] * w0 * sqrt((tide_lv[cur_tide] - z) * hk_h); }

/* a value with its leader from sheet y ys outwards (sg +1 seaward, -1 landward) */
static void dyn_val(FILE *fp, int x, int ys, int sg, double p)
{
  // The leader starts half a text height out from ys and runs 8 t further in direction sg. The
  // value sits at the outer end on the seaward side, or one text height before the inner end on
  // the landward side.
  int t = V.t, a = ys + sg * (t / 2), e = a + sg * 8 * t;
  zm_line(fp, x, a, x, e, 0, 1);
  kn_txt(fp, x - T(0.2 * t), sg > 0 ? e - t / 2 : a - t, p);
}

static int gzm_dyn(int i, FILE *fp, int sg)
{
  int t = V.t, y0 = V.y0;
  double tl = tide_lv[cur_tide], pz = knt[i].pz[cur_pat], ps = V.ps;
  int Xp = zm_X(pz);
  if (tl - pz < 0.00001) {
    zm_text(fp, Xp, y0 + 5 * t, t, 90, "動水圧は作用しない");
    return 0;
  }
  // The curve starts at the lower of crest and tide, so a crown under the tide begins with a
  // non-zero top pressure and its own edge and value.
  bool low = crest < tl; /* crown below the tide */
  double ztop = low ? crest : tl;
  int Xt = zm_X(ztop);
  zm_line(fp, Xp, y0, Xt, y0, 0, 1);
  int cx = Xp, cy = y0;
  if (low) {
    double ptop = dyn_p(crest);
    int yt = y0 + sg * T(ptop * ps);
    zm_line(fp, Xt, y0, Xt, yt, 0, 1);
    dyn_val(fp, Xt, yt, sg, ptop);
    cx = Xt, cy = yt;
  }
  // The curve is traced in 0.01 m steps: for tl = 2 and pz = -8 that is about 1000 lines. The last
  // point lies less than a step above pz, and the closing line to yb finishes the curve.
  for (double z = ztop; z > pz; z -= 0.01) {
    int nx = zm_X(z), ny = y0 + sg * T(dyn_p(z) * ps);
    zm_line(fp, cx, cy, nx, ny, 0, 1);
    cx = nx, cy = ny;
  }
  double pb = rnd_val(dyn_p(pz), 0.001, 0);
  int yb = y0 + sg * T(pb * ps);
  zm_line(fp, Xp, yb, Xp, y0, 0, 1);
  dyn_val(fp, Xp, yb, sg, pb);
  // The dimension lies opposite the diagram, 0.7 t from y0. Both text offsets are equal, so the
  // text keeps to one side whatever the span.
  int Yd = y0 - sg * T(0.7 * t);
  ht_dim(fp, Xp, Xt, Xp, Yd, (crest < tl ? crest : tl) - pz, sg > 0 ? -T(1.3 * t) : T(0.3 * t),
         sg > 0 ? -T(1.3 * t) : T(0.3 * t));
  for (int x : {Xp, Xt}) /* on the dimension's side, across its line */
    zm_line(fp, x, y0 - sg * T(0.2 * t), x, y0 - sg * T(1.2 * t), 0, 1);
  return 0;
}

int gzm_dyn0(int i, FILE *fp) { return gzm_dyn(i, fp, 1); }
int gzm_dyn1(int i, FILE *fp) { return gzm_dyn(i, fp, -1); }

int gzm_gai(FILE *fp)
{
  // The maximum covers all eight tide and case slots (slot s / 2 is the tide, s % 2 the case), so
  // arrows share one scale across cases, with the longest at 200. With no forces, k is 0.
  double fmax = 0.0;
  for (int s = 0; s < 8; s++)
    for (int j = 0; j < ext_n[s / 2][s % 2]; j++) {
      const gai_item &e = ext_f[j][s];
      fmax = fabs(e.v) > fmax ? fabs(e.v) : fmax;
      fmax = fabs(e.h) > fmax ? fabs(e.h) : fmax;
    }
  double k = fmax > 0 ? 200 / fmax : 0;
  int s = 2 * cur_tide + cur_case;
  auto rings = [&](int x, int y) {
    for (int r = 10; r >= 2; r -= 2)
      rp_pr(fp, "A %4d %4d %4d %1d\n", x, y, r, 1);
  };
  for (int j = 0; j < ext_n[cur_tide][cur_case]; j++) {
    const gai_item &e = ext_f[j][s];
    int sx = zm_X(e.y), sy = zm_Y(e.x), nl = (int)strlen(e.name);
    char b[48];
    if (fabs(e.h) >= 0.001) {
      double H = e.h;
      // Arrows shorter than 100 are set to 75 in the force's direction. With fmax = 50, k = 4, so
      // H = 10 gives 40 and the tail is set to sy - 75.
      int tail = sy - T(k * H);
      if (abs(sy - tail) < 100)
        tail = H < 0.0001 ? sy + 75 : sy - 75;
      yarr(fp, sx, sy, sx, tail, 50, 30, 1);
      rings(sx, sy);
      rp_sn(b, sizeof b, "%7.3f kN/m", fabs(H));
      zm_text(fp, sx, H < 0 ? sy + 300 : sy - 25, 50, 90, b);
      zm_text(fp, sx - 60, H < 0 ? sy + 25 * (nl + 1) : sy - 25, 50, 90, e.name);
    }
    if (fabs(e.v) >= 0.001) {
      double Vv = e.v;
      int tail = sx + T(k * Vv);
      if (abs(sx - tail) < 100)
        tail = Vv < 0.0001 ? sx - 75 : sx + 75;
      yarr(fp, sx, sy, tail, sy, 50, 30, 1);
      rings(sx, sy);
      int x = Vv < 0 ? tail - 10 : tail + 60;
      rp_sn(b, sizeof b, "%7.3f kN/m", fabs(Vv));
      zm_text(fp, x, sy + 137, 50, 90, b);
      zm_text(fp, Vv < 0 ? x - 60 : x + 60, sy + 137, 50, 90, e.name);
    }
  }
  return 0;
}

/* the content of plane i by case */
static void gzm_body(int i, FILE *fp)
{
  // When the box stays empty, only the frame and title the caller already wrote remain on the
  // sheet.
  zm_bbox(0);
  zm_lvbox(); /* elevation points beyond the section stay on the sheet */
  if (zm_empty())
    return;
  // Cases 0 and 1 are wave cases. Cases 2 and 3 are seismic, taking side 0 and 1 and drawing with
  // sg +1 and -1 to match.
  if (cur_k <= 1) {
    gzm_pmax(i);
    gzm_scale();
  } else {
    gzm_dmax();
    gzm_dscale(cur_k - 2);
  }
  zm_sect(fp);
  if (cur_k == 3)
    zm_tide(i, fp);
  else
    gzm_tide(i, fp);
  if (cur_k <= 1) {
    gzm_hat(i, fp);
    gzm_fry(i, fp);
  } else if (cur_k == 2) {
    gzm_dyn0(i, fp);
  } else {
    gzm_dyn1(i, fp);
  }
  gzm_gai(fp);
}

int gzm_drw()
{
  // The turn setting is read once; the sheets whose name zm_flip receives are flipped after they
  // are closed.
  int turn = zm_turn();
  // The text height and the drawing area are fixed here, before the scale routines read them.
  V.t = 70, V.w = 3795, V.h = 3150;
  char nm[32];
  rp_sn(nm, sizeof nm, "QV%1d%1d6GZM.PDT", cur_tide, cur_k);
  std::string ttl = rp_str("外力総括図[%-8s]%s", tide_nm[cur_tide], case_nm[cur_k]);
  FILE *cf = pdt_open(nm, ttl.c_str());
  // Each plane with a horizontal force gets its own sheet, whose letter 'A' + i in the file name
  // is listed in the index cf.
  for (int i = 0; i < nknt; i++) {
    if (tot_nil(g[i].sh)) /* nothing pushes the plane */
      continue;
    char own[32];
    rp_sn(own, sizeof own, "B_GZM%1d%1d%c.PZK", cur_tide, cur_k, 'A' + i);
    const char *zn = pzk_nm(own);
    rp_zk(cf, "$1", zn);
    FILE *fp = pzk_open(own, 65);
    zk_frame(fp);
    fputs("L  400  300  400 6200 0 3\n", fp);
    fputs("K  310 6000  120  120   90 2\n", fp);
    char nm[32];
    if (kentoh_n == 0) /* a full-width letter in this title */
      rp_sn(nm, sizeof nm, "%s点", zm_wide('a' + i));
    else
      knt_pnm(nm, sizeof nm, i);
    rp_pr(fp, "《外力総括図》〈%s時%+7.3lfm %s〉 〈%s %+7.3lfm〉\n", tide_nm[cur_tide], tide_lv[cur_tide],
          case_nm[cur_k], nm, knt[i].pz[cur_pat]);
    gzm_body(i, fp);
    out_close(fp);
    if (turn == 1)
      zm_flip(zn, 100, 3900, 300, 5900);
  }
  // The index is closed only after every plane is written.
  fputs("$E\n", cf);
  out_close(cf);
  return 0;
}
