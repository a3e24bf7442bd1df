/* csv.cpp: the block-division figure of a sheet and its division-point file */
#include "blockdiv/csv.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "blockdiv/sheet.h"
#include "common/blk.h"
#include "common/blkdv.h"
#include "common/clip.h"
#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "common/zm_view.h"

bdv_poly_t bdv_poly;

static const double EQ = 0.0001;

namespace {

/* elements and division lines of one part, the pieces joined in order */
struct dv_list {
  std::vector<double> ex, ey;
  std::vector<double> x1, y1, x2, y2;
};

/* blk_dv on one piece */
void dv_add(std::vector<double> x, std::vector<double> y, dv_list &o)
{
  dv_lists d;
  blk_dv(x.data(), y.data(), (int)x.size(), d);
  o.ex.insert(o.ex.end(), d.ex.begin(), d.ex.end());
  o.ey.insert(o.ey.end(), d.ey.begin(), d.ey.end());
  o.x1.insert(o.x1.end(), d.lx1.begin(), d.lx1.end());
  o.y1.insert(o.y1.end(), d.ly1.begin(), d.ly1.end());
  o.x2.insert(o.x2.end(), d.lx2.begin(), d.lx2.end());
  o.y2.insert(o.y2.end(), d.ly2.begin(), d.ly2.end());
}

/* the piece of the outline above (up) or below the level t, with the
   crossings of the edges; a vertex on the level goes to both pieces */
void half(const std::vector<double> &x, const std::vector<double> &y, double t, bool up,
          std::vector<double> &hx, std::vector<double> &hy)
{
  double xa, xb;
  wl_span(&xa, &xb);
  double A[2] = {xa, t}, B[2] = {xb, t};
  size_t n = x.size();
  for (size_t i = 0; i < n; i++) {
    if (up ? y[i] >= t : y[i] <= t)
      hx.push_back(x[i]), hy.push_back(y[i]);
    double u[2] = {x[i], y[i]}, v[2] = {x[(i + 1) % n], y[(i + 1) % n]}, cx, cy;
    if (seg_isect(A, B, u, v, &cx, &cy) == 0)
      hx.push_back(cx), hy.push_back(cy);
  }
}

/* the water line of the buoyancy-part sheet: 0 at the tide, 1 ten metres
   over the crest (the whole part), 2 sloped */
int fr_line(int k, double *A, double *B)
{
  double t = tide_lv[k], xa, xb;
  wl_span(&xa, &xb);
  A[0] = xa, B[0] = xb, A[1] = B[1] = t;
  if (gan_sw == 2 || (gan_sw == 1 && bdv_wave.crn == 1)) {
    if (gan_sw == 1) {
      A[1] = B[1] = crest + 10.0;
      return 1;
    }
    return 0;
  }
  double x1, y1, x2, y2;
  bdv_wline(&x1, &y1, &x2, &y2, k);
  if (x1 == 9999.9 || x2 == -9999.9) /* no outline reaches the line */
    return 0;
  A[0] = x1, A[1] = y1, B[0] = x2, B[1] = y2;
  return 2;
}

} // namespace

void bdv_line(FILE *fp, double x1, double y1, double x2, double y2, int type)
{
  zm_line(fp, zm_X(y1), zm_Y(x1), zm_X(y2), zm_Y(x2), type, 1);
}

/* the number centred on the sheet point (X, Y) */
static void num_at(FILE *fp, int X, int Y, int n)
{
  std::string s = rp_str("%d", n);
  zm_text(fp, X + bdv_t2 / 2, Y + ((int)s.size() * bdv_t2) / 4, bdv_t2, 90, s.c_str());
}

void bdv_text(FILE *fp, double x, double y, int n) { num_at(fp, zm_X(y), zm_Y(x), n); }

/* The number of a one-element part whose letter sits in its middle would
   be written over the letter: it goes just below the letter instead. Any
   other number stays on its element: moved, it could cross a division line
   and be read as its neighbour's. */
static void el_num(FILE *fp, int r, double x, double y, int n, size_t ne)
{
  int t = zm_view.t, X = zm_X(y), Y = zm_Y(x);
  int Xl = zm_X(blk[r].lbl_pos[1]), Yl = zm_Y(blk[r].lbl_pos[0]);
  int len = (int)rp_str("%d", n).size();
  if (ne == 1 && abs(X - Xl) < (t + bdv_t2) / 2 && abs(Y - Yl) < t / 4 + (len * bdv_t2) / 4)
    X = Xl + (t + bdv_t2) / 2 + 10;
  num_at(fp, X, Y, n);
}

int bdv_wline(double *x1, double *y1, double *x2, double *y2, int k)
{
  return wl_line(bdv_wave.wh, tide_lv[k], x1, y1, x2, y2);
}

static bool pt_has(const std::vector<double> &px, const std::vector<double> &py, size_t n, double x, double y)
{
  for (size_t i = 0; i < n; i++)
    if (fabs(px[i] - x) < EQ && fabs(py[i] - y) < EQ)
      return true;
  return false;
}

int bdv_pts(int r, int n, const double *x1, const double *y1, const double *x2, const double *y2,
            std::vector<double> &px, std::vector<double> &py, int *np, int a)
{
  const blk_rec &k = blk[r];
  px.clear(), py.clear();
  if (k.kind == 0) /* a rectangle's first values are its width and height */
    for (int j = 0; j < k.n[0]; j++)
      px.push_back(k.x0 + k.px[j]), py.push_back(k.y0 + k.py[j]);
  for (int j = 0; j < n; j++) {
    size_t m = px.size();
    bool s_new = !pt_has(px, py, m, x1[j], y1[j]), e_new = !pt_has(px, py, m, x2[j], y2[j]);
    if (s_new)
      px.push_back(x1[j]), py.push_back(y1[j]);
    if (e_new)
      px.push_back(x2[j]), py.push_back(y2[j]);
  }
  if (a == 1)
    for (size_t j = 0; j < bdv_poly.x.size(); j++)
      if (!pt_has(px, py, px.size(), bdv_poly.x[j], bdv_poly.y[j]))
        px.push_back(bdv_poly.x[j]), py.push_back(bdv_poly.y[j]);
  *np = (int)px.size();
  return 0;
}

int bdv_csv(FILE *fp, int k, int a)
{
  double t = tide_lv[k];
  char nm[32];
  rp_sn(nm, sizeof nm, "QTV_DV%1d%1d.CSV", k, a);
  FILE *cf = out_open(nm);
  rp_pr(cf, "%s%s時\n", a == 0 ? "ブロック分割構成点  " : "ブロック分割構成点(浮力部分)  ", jkn_tnm(k));
  fputs("ブロックNo,No,X,Y\n", cf);
  double A[2], B[2];
  int mode = a == 1 ? fr_line(k, A, B) : 0;
  bool slope = false;
  bdv_poly.x.clear(), bdv_poly.y.clear();
  for (int r = 0; r < 20; r++) {
    if (!blk_used(r) || (blk[r].kind != 0 && blk[r].kind != 1))
      continue;
    std::vector<double> ox, oy;
    int p = 0, q = 0;
    blk_vrng(r, &p, &q);
    for (int j = p; j < q; j++) {
      double x, y;
      blk_vtx(r, j, &x, &y);
      ox.push_back(x), oy.push_back(y);
    }
    dv_list o;
    if (a == 0 && blk[r].gam[0] == blk[r].gam[2]) {
      dv_add(ox, oy, o);
    } else if (a == 0) { /* unequal weights: the pieces above and below the tide */
      for (bool up : {true, false}) {
        std::vector<double> hx, hy;
        half(ox, oy, t, up, hx, hy);
        if (!hx.empty())
          dv_add(hx, hy, o);
      }
    } else {
      int n = 0;
      blk_clip(r, A, B, &n, bdv_poly.x, bdv_poly.y);
      slope = slope || mode == 2;
      if (n >= 3)
        dv_add(bdv_poly.x, bdv_poly.y, o);
    }
    for (size_t e = 0; e < o.ex.size(); e++)
      el_num(fp, r, o.ex[e], o.ey[e], (int)e + 1, o.ex.size());
    for (size_t j = 0; j < o.x1.size(); j++) {
      bool wet = fabs(o.y1[j] - t) < EQ && fabs(o.y2[j] - t) < EQ;
      if (a == 1 && mode != 2 && wet) /* the line along the water surface */
        continue;
      bdv_line(fp, o.x1[j], o.y1[j], o.x2[j], o.y2[j], 1);
    }
    std::vector<double> px, py;
    int np = 0;
    bdv_pts(r, (int)o.x1.size(), o.x1.data(), o.y1.data(), o.x2.data(), o.y2.data(), px, py, &np, a);
    for (int j = 0; j < np; j++)
      rp_pr(cf, "%c,%d,%1.4f,%1.4f\n", 'A' + blk_ord[r], j + 1, px[j], py[j]);
  }
  if (slope)
    bdv_line(fp, A[0], A[1], B[0], B[1], 3);
  else
    bdv_line(fp, zm_view.xmin, t, zm_view.xmax, t, 3);
  out_close(cf);
  return 0;
}
