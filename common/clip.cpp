/* clip.cpp: outline of a wall part below a water line, and the sloped buoyancy water line */
#include "common/clip.h"

#include <cmath>

#include "common/blk.h"
#include "common/blkdv.h"
#include "common/rnd.h"

static const double EQ = 0.0001;

void wl_span(double *xa, double *xb)
{
  /* a fixed -100..100 m line silently lost parts beyond it */
  double lo = -100.0, hi = 100.0;
  for (int b = 0; b < 20; b++) {
    if (blk[b].kind < 0)
      continue;
    int p = 0, q = 0;
    blk_vrng(b, &p, &q);
    for (int v = p; v < q; v++) {
      double x, y;
      blk_vtx(b, v, &x, &y);
      lo = fmin(lo, x - 1.0);
      hi = fmax(hi, x + 1.0);
    }
  }
  *xa = lo;
  *xb = hi;
}

static bool same(double x, double y, const double *p)
{
  return fabs(x - p[0]) < EQ && fabs(y - p[1]) < EQ;
}

/* P on or below A->B; beyond its ends the line runs on at the end heights */
static bool below(const double *A, const double *B, const double *P)
{
  if (fabs(P[0] - A[0]) < EQ)
    return fabs(P[1] - A[1]) < EQ || ln_dist(A, B, P) < 1e-9;
  if (fabs(P[0] - B[0]) < EQ)
    return fabs(P[1] - B[1]) < EQ || ln_dist(A, B, P) < 1e-9;
  if (P[0] < A[0])
    return fabs(P[1] - A[1]) < EQ || P[1] < A[1];
  if (P[0] > B[0])
    return fabs(P[1] - B[1]) < EQ || P[1] < B[1];
  return ln_dist(A, B, P) < 1e-9;
}

/* the crossing of edge u-v with the line, when it is to be kept */
static void cut_add(const double *A, const double *B, const double *u, const double *v,
                    std::vector<double> &x, std::vector<double> &y)
{
  double cx = 0, cy = 0;
  int r = seg_isect(A, B, u, v, &cx, &cy);
  if (r != 0 && !(r == 1 && (same(cx, cy, A) || same(cx, cy, B))))
    return;
  if (same(cx, cy, u) || same(cx, cy, v)) /* the vertex itself is tested */
    return;
  x.push_back(cx);
  y.push_back(cy);
}

int blk_clip(int b, const double *A, const double *B, int *n, std::vector<double> &x,
             std::vector<double> &y)
{
  x.clear();
  y.clear();
  int p = 0, q = 0;
  blk_vrng(b, &p, &q);
  if (q > p) {
    double u[2], v[2];
    blk_vtx(b, p, &u[0], &u[1]);
    if (below(A, B, u))
      x.push_back(u[0]), y.push_back(u[1]);
    for (int k = p + 1; k < q; k++) {
      blk_vtx(b, k - 1, &u[0], &u[1]);
      blk_vtx(b, k, &v[0], &v[1]);
      cut_add(A, B, u, v, x, y);
      if (below(A, B, v))
        x.push_back(v[0]), y.push_back(v[1]);
    }
    blk_vtx(b, q - 1, &u[0], &u[1]);
    blk_vtx(b, p, &v[0], &v[1]);
    cut_add(A, B, u, v, x, y);
  }
  *n = (int)x.size();
  return 0;
}

int wl_line(double ytop, double t, double *x1, double *y1, double *x2, double *y2)
{
  double xa, xb;
  wl_span(&xa, &xb);
  double A1[2] = {xa, ytop}, B1[2] = {xb, ytop}, A2[2] = {xa, t}, B2[2] = {xb, t};
  double lx = 9999.9, rx = -9999.9;
  for (int b = 0; b < 20; b++) {
    if (blk[b].kind < 0)
      continue;
    int p = 0, q = 0;
    blk_vrng(b, &p, &q);
    for (int k = p; k < q; k++) {
      bool cls = k == q - 1; /* the closing edge back to the first vertex */
      double u[2], v[2], cx, cy;
      blk_vtx(b, k, &u[0], &u[1]);
      blk_vtx(b, cls ? p : k + 1, &v[0], &v[1]);
      if (seg_isect(A1, B1, u, v, &cx, &cy) == 0)
        lx = fmin(lx, cls ? cx : rnd_val(cx, 0.001, 0));
      if (seg_isect(A2, B2, u, v, &cx, &cy) == 0)
        rx = fmax(rx, cls ? cx : rnd_val(cx, 0.001, 0));
    }
  }
  *x1 = lx;
  *y1 = ytop;
  *x2 = rx;
  *y2 = t;
  return 0;
}
