/* outl.cpp: views of a dimension sheet: outline points, extents, layout and outline lines */
#include "caisdim/outl.h"

#include <new>

#include "common/blk.h"
#include "common/frame.h"
#include "common/rpt.h"
#include "common/zm_view.h"

// Text size of the sheet: it sets the margins in kzm_lay and the tick and text sizes of the
// dimension chains.
int kzm_t = 50;
double kzm_s;
kzm_vw kv_sec, kv_side, kv_plan;
// Side-view (s_) and plan-view (h_) points, and their counts kzm_ns and kzm_nh; kzm_outl sizes and
// fills them, and kzm_ext and kzm_draw read them.
std::vector<double> s_x, s_y, h_x, h_y;
int kzm_ns, kzm_nh;

// Footing points that plan_pts adds for each sub code; the counts match its switch, e.g. 1 gives
// both ends, outer and inner, 4 points each, so 8.
int kzm_nfoot(int ft)
{
  switch (ft) {
  case 1: return 8;
  case 2: case 3: case 6: return 4;
  case 4: case 7: return 2;
  default: return 0; /* 5 and unknown codes: no footing */
  }
}

// Replaces the vector's contents with n zeros; if allocation fails, the program ends with a
// message naming nm.
void kzm_alloc(std::vector<double> &v, size_t n, const char *nm)
{
  try {
    v.assign(n, 0.0);
  } catch (const std::bad_alloc &) {
    err_endf("メモリー(%s)が確保できません", nm);
  }
}

static double d(int b, int r, int c) { return blk[b].cs_dim[r][c]; }

/* side view, drawn from the right: the end wall, the cells with their haunches, the left wall */
static void side_pts(int b)
{
  const blk_rec &k = blk[b];
  // 6 points for the right wall and haunch, 6 more for each of the nv-1 partitions, then 4 to
  // close: 6*nv+4 in all, e.g. nv = 2 gives indices 0..15.
  int nv = k.n[1];
  double a = d(b, 3, 0), fl = d(b, 0, 1), hh = d(b, 3, 1), top = d(b, 0, 0);
  std::vector<double> &x = s_x, &y = s_y;
  x[0] = 0, y[0] = 0;
  x[1] = d(b, 2, 0), y[1] = 0;
  x[2] = d(b, 2, 0), y[2] = top;
  x[3] = d(b, 2, 0) - d(b, 2, 1), y[3] = top;
  x[4] = x[3], y[4] = fl + hh;
  x[5] = x[4] - a, y[5] = fl;
  // Cells are walked right to left, so cs_w[1] is read from its end; each floor run is the cell
  // width less a haunch a at each side.
  for (int i = 0; i <= nv - 2; i++) {
    int q = 6 * i + 6;
    double c = k.cs_w[1][nv - 1 - i];
    x[q] = x[q - 1] - (c - 2 * a), y[q] = fl;
    x[q + 1] = x[q] - a, y[q + 1] = fl + hh;
    x[q + 2] = x[q + 1], y[q + 2] = top;
    x[q + 3] = x[q + 2] - d(b, 2, 2), y[q + 3] = top;
    x[q + 4] = x[q + 3], y[q + 4] = fl + hh;
    x[q + 5] = x[q + 4] - a, y[q + 5] = fl;
  }
  int q = 6 * nv;
  // The leftmost cell cs_w[1][0] ends on the left wall, whose thickness is d(b,2,1).
  x[q] = x[q - 1] - (k.cs_w[1][0] - 2 * a), y[q] = fl;
  x[q + 1] = d(b, 2, 1), y[q + 1] = fl + hh;
  x[q + 2] = d(b, 2, 1), y[q + 2] = top;
  x[q + 3] = 0, y[q + 3] = top;
}

static void plan_pts(int b)
{
  const blk_rec &k = blk[b];
  // Layout: 0..3 the L by B rectangle, then 8 points per cell at 8*nu*i+4+8*j, then the footing
  // from 8*nu*nv+4; e.g. nu = 2, nv = 1 puts cells at 4 and 12 and the footing at 20.
  int nu = k.n[0], nv = k.n[1];
  double L = d(b, 1, 0), B = d(b, 2, 0), a = d(b, 3, 0);
  std::vector<double> &x = h_x, &y = h_y;
  x[0] = 0, y[0] = 0;
  x[1] = L, y[1] = 0;
  x[2] = L, y[2] = B;
  x[3] = 0, y[3] = B;
  // Cell origins start at the wall thickness and advance by the previous cell width plus a
  // partition (d(b,2,2) across, d(b,1,3) along).
  double Y = d(b, 2, 1);
  for (int i = 0; i < nv; i++) {
    if (i > 0)
      Y += k.cs_w[1][i - 1] + d(b, 2, 2);
    double X = d(b, 1, 2), v = k.cs_w[1][i];
    for (int j = 0; j < nu; j++) {
      if (j > 0)
        X += k.cs_w[0][j - 1] + d(b, 1, 3);
      double u = k.cs_w[0][j];
      int q = 8 * nu * i + 4 + 8 * j;
      // Rectangle with every corner cut by a, traced as a closed octagon.
      const double cx[8] = {X, X + a, X + u - a, X + u, X + u, X + u - a, X + a, X};
      const double cy[8] = {Y + a, Y, Y, Y + a, Y + v - a, Y + v, Y + v, Y + v - a};
      for (int m = 0; m < 8; m++)
        x[q + m] = cx[m], y[q + m] = cy[m];
    }
  }
  // Footing edges stand f (outer) or g (inner) beyond either end; sub 3 and 4 take only the left
  // end, 6 and 7 only the right.
  double f = d(b, 1, 1), g = d(b, 3, 2);
  const double outer[4][2] = {{-f, 0}, {-f, B}, {L + f, 0}, {L + f, B}};
  const double inner[4][2] = {{-g, 0}, {-g, B}, {L + g, 0}, {L + g, B}};
  std::vector<const double *> fp;
  switch (k.sub) {
  case 1: fp = {outer[0], outer[1], outer[2], outer[3], inner[0], inner[1], inner[2], inner[3]}; break;
  case 2: fp = {outer[0], outer[1], outer[2], outer[3]}; break;
  case 3: fp = {outer[0], outer[1], inner[0], inner[1]}; break;
  case 4: fp = {outer[0], outer[1]}; break;
  case 6: fp = {outer[2], outer[3], inner[2], inner[3]}; break;
  case 7: fp = {outer[2], outer[3]}; break;
  default: break;
  }
  int k0 = 8 * nu * nv + 4;
  for (size_t m = 0; m < fp.size(); m++)
    x[k0 + m] = fp[m][0], y[k0 + m] = fp[m][1];
}

int kzm_outl(int b)
{
  const blk_rec &k = blk[b];
  // Each array gets one slot beyond its count.
  kzm_ns = 6 * k.n[1] + 4;
  kzm_nh = 8 * k.n[0] * k.n[1] + 4 + kzm_nfoot(k.sub);
  kzm_alloc(s_x, kzm_ns + 1, "s_x");
  kzm_alloc(s_y, kzm_ns + 1, "s_y");
  kzm_alloc(h_x, kzm_nh + 1, "h_x");
  kzm_alloc(h_y, kzm_nh + 1, "h_y");
  side_pts(b);
  plan_pts(b);
  return 0;
}

static void ext_of(kzm_vw &v, const std::vector<double> &x, const std::vector<double> &y, int n)
{
  // With n = 0 the bounds stay at their start values and w and h come out negative.
  v.xmn = v.ymn = 9999.9;
  v.xmx = v.ymx = -9999.9;
  for (int i = 0; i < n; i++) {
    if (x[i] < v.xmn) v.xmn = x[i];
    if (x[i] > v.xmx) v.xmx = x[i];
    if (y[i] < v.ymn) v.ymn = y[i];
    if (y[i] > v.ymx) v.ymx = y[i];
  }
  v.w = v.xmx - v.xmn;
  v.h = v.ymx - v.ymn;
}

int kzm_ext(int b)
{
  const blk_rec &k = blk[b];
  /* the section's points are single precision and are compared as such */
  float xmn = 9999.9f, ymn = 9999.9f, xmx = -9999.9f, ymx = -9999.9f;
  for (int i = 0; i < k.nout; i++) {
    if (k.ox[i] < xmn) xmn = k.ox[i];
    if (k.ox[i] > xmx) xmx = k.ox[i];
    if (k.oy[i] < ymn) ymn = k.oy[i];
    if (k.oy[i] > ymx) ymx = k.oy[i];
  }
  kv_sec.xmn = xmn, kv_sec.xmx = xmx, kv_sec.ymn = ymn, kv_sec.ymx = ymx;
  kv_sec.w = kv_sec.xmx - kv_sec.xmn;
  kv_sec.h = kv_sec.ymx - kv_sec.ymn;
  ext_of(kv_side, s_x, s_y, kzm_ns);
  ext_of(kv_plan, h_x, h_y, kzm_nh);
  /* the scale divides by these: no outline would give an infinite or negative one */
  if (!(kv_sec.w + kv_side.w > 0) || !(kv_sec.h + kv_plan.h > 0))
    err_endf("%s (%c:%s) の寸法図の外形に幅または高さがありません。", blk_knm(b), 'A' + blk_ord[b],
             k.name);
  return 0;
}

int kzm_lay()
{
  int t = kzm_t;
  double wid = kv_sec.w + kv_side.w, hgt = kv_sec.h + kv_plan.h;
  // The scale is whichever is smaller: the width fit over section plus side view or the height fit
  // over section plus plan; e.g. t = 50, wid = 20 gives 150, hgt = 30 gives about 126.67, so
  // 126.67.
  double a = (3600 - 12 * t) / wid;
  double c = (4700 - zk_int(18.0 * t)) / hgt;
  kzm_s = a < c ? a : c;
  double s = kzm_s;
  kv_sec.x0 = 200;
  // y0 is where a view's lowest y lands; kzm_Y subtracts from it. The side view shares the
  // section's y0, and the plan view's y0 lies 6t + 300 plus the plan's height beyond it.
  kv_sec.y0 = zk_int(kv_sec.h * s) + zk_int(6.0 * t) + 1000;
  kv_side.x0 = kv_sec.x0 + zk_int(kv_sec.w * s) + zk_int(6.0 * t) + 100;
  kv_side.y0 = kv_sec.y0;
  kv_plan.x0 = kv_sec.x0;
  kv_plan.y0 = kv_sec.y0 + zk_int(6.0 * t) + zk_int(kv_plan.h * s) + 300;
  return 0;
}

int kzm_X(const kzm_vw &v, double x) { return v.x0 + zk_int((x - v.xmn) * kzm_s); }
int kzm_Y(const kzm_vw &v, double y) { return v.y0 - zk_int((y - v.ymn) * kzm_s); }

void kzm_ln(FILE *fp, int x1, int y1, int x2, int y2)
{
  zm_line(fp, x1, y1, x2, y2, 0, 2);
}

/* line between two points of a view */
static void seg(FILE *fp, const kzm_vw &v, double x1, double y1, double x2, double y2)
{
  kzm_ln(fp, kzm_X(v, x1), kzm_Y(v, y1), kzm_X(v, x2), kzm_Y(v, y2));
}

static void sec_seg(FILE *fp, int b, int i, int j)
{
  const blk_rec &k = blk[b];
  seg(fp, kv_sec, k.ox[i], k.oy[i], k.ox[j], k.oy[j]);
}

/* polyline through points first..last of a point array, closed back to first when asked */
static void poly(FILE *fp, const kzm_vw &v, const std::vector<double> &x, const std::vector<double> &y,
                 int first, int last, bool closed)
{
  for (int i = first; i < last; i++)
    seg(fp, v, x[i], y[i], x[i + 1], y[i + 1]);
  if (closed)
    seg(fp, v, x[last], y[last], x[first], y[first]);
}

int kzm_draw(int b, FILE *fp)
{
  const blk_rec &k = blk[b];
  int m = k.nout, nu = k.n[0], nv = k.n[1];
  // Closed section outline; the points after nout are the cell lines.
  for (int i = 0; i < m; i++)
    sec_seg(fp, b, i, i + 1 < m ? i + 1 : 0);
  for (int c = 0; c < nu; c++) {
    if (k.kind == 2) {
      // Kind 2 has 6 points per cell drawn as a 5-segment polyline; other kinds have 4 points per
      // cell drawn as two separate lines.
      for (int i = m + 6 * c; i < m + 6 * c + 5; i++)
        sec_seg(fp, b, i, i + 1);
    } else {
      sec_seg(fp, b, m + 4 * c, m + 4 * c + 1);
      sec_seg(fp, b, m + 4 * c + 2, m + 4 * c + 3);
    }
  }

  poly(fp, kv_side, s_x, s_y, 0, kzm_ns - 1, true);
  // Joins point 3, the inner top corner of the right wall, to the last point, (0, top).
  seg(fp, kv_side, s_x[3], s_y[3], s_x[kzm_ns - 1], s_y[kzm_ns - 1]); /* the top */

  poly(fp, kv_plan, h_x, h_y, 0, 3, true);
  for (int i = 0; i < nv; i++)
    for (int j = 0; j < nu; j++) {
      int q = 8 * nu * i + 4 + 8 * j;
      poly(fp, kv_plan, h_x, h_y, q, q + 7, true);
    }
  int k0 = 8 * nu * nv + 4;
  auto hl = [&](int p, int q) { seg(fp, kv_plan, h_x[p], h_y[p], h_x[q], h_y[q]); };
  int F0 = k0, F1 = k0 + 1, F2 = k0 + 2, F3 = k0 + 3;
  // Each end's footing runs from a rectangle corner out to F0, along to F1 and back to the other
  // corner; the extra inner pieces are single lines across at -g or L + g.
  switch (k.sub) {
  case 1: case 2:
    hl(0, F0), hl(F0, F1), hl(F1, 3), hl(1, F2), hl(F2, F3), hl(F3, 2);
    if (k.sub == 1)
      hl(k0 + 4, k0 + 5), hl(k0 + 6, k0 + 7);
    break;
  case 3: case 4:
    hl(0, F0), hl(F0, F1), hl(F1, 3);
    if (k.sub == 3)
      hl(F2, F3);
    break;
  case 6: case 7:
    hl(1, F0), hl(F0, F1), hl(F1, 2);
    if (k.sub == 6)
      hl(F2, F3);
    break;
  default: break;
  }
  return 0;
}
