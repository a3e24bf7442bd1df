/* blkdv.cpp: division of a wall-part polygon into right triangles and rectangles, and 2-D helpers */
#include "common/blkdv.h"

#include <cmath>
#include <vector>

#include "common/frame.h"
#include "platform/plat.h"

/* tolerances in work units (thousandths of a metre) */
static const double EQ = 0.0001; /* equal */
static const double DS = 0.001;  /* distinct */

int rng_pos(double a, double b, double z)
{
  if (fabs(z - a) < 0.0001)
    return 1;
  if (fabs(z - b) < 0.0001)
    return 3;
  if (z < a)
    return 0;
  if (z <= b)
    return 2;
  return 4;
}

static double cross(double ux, double uy, double vx, double vy) { return ux * vy - uy * vx; }

double vcross(const double *a, const double *b, const double *c, const double *d)
{
  return (b[0] - a[0]) * (d[1] - c[1]) - (b[1] - a[1]) * (d[0] - c[0]);
}

int seg_isect(const double *a, const double *b, const double *c, const double *d, double *x,
              double *y)
{
  double den = vcross(a, b, c, d);
  if (fabs(den) < 1e-10)
    return -1; /* parallel */
  double t = cross(c[0] - a[0], c[1] - a[1], d[0] - c[0], d[1] - c[1]) / den;
  double u = cross(a[0] - c[0], a[1] - c[1], b[0] - a[0], b[1] - a[1]) /
             cross(d[0] - c[0], d[1] - c[1], b[0] - a[0], b[1] - a[1]);
  if (fabs(u) >= fabs(t)) { /* the smaller parameter loses less to cancellation */
    *x = a[0] + t * (b[0] - a[0]);
    *y = a[1] + t * (b[1] - a[1]);
  } else {
    *x = c[0] + u * (d[0] - c[0]);
    *y = c[1] + u * (d[1] - c[1]);
  }
  int r = 0;
  if (t < 0 || t > 1)
    r += 1;
  if (u < 0 || u > 1)
    r += 2;
  return r;
}

double ln_dist(const double *a, const double *b, const double *p)
{
  double dx = b[0] - a[0], dy = b[1] - a[1];
  double len = sqrt(dx * dx + dy * dy);
  if (len < 1e-10)
    return sqrt((p[0] - a[0]) * (p[0] - a[0]) + (p[1] - a[1]) * (p[1] - a[1]));
  return cross(dx, dy, p[0] - a[0], p[1] - a[1]) / len;
}

namespace {

struct pt {
  double x, y;
};

/* the caller's lists; centroids are held as corner sums until the end */
struct dv_out {
  dv_lists &r;
  std::vector<double> key;
};

void el_add(dv_out &o, double sx, double sy, double b, double h, int kind, double xl)
{
  o.r.ex.push_back(sx);
  o.r.ey.push_back(sy);
  o.r.eb.push_back(b);
  o.r.eh.push_back(h);
  o.r.ek.push_back(kind);
  o.key.push_back(xl / 1000.0);
}

void ln_add(dv_out &o, double x1, double y1, double x2, double y2)
{
  o.r.lx1.push_back(x1);
  o.r.ly1.push_back(y1);
  o.r.lx2.push_back(x2);
  o.r.ly2.push_back(y2);
}

void tri_add(dv_out &o, pt a, pt b, pt c, double base, double h, double xl)
{
  el_add(o, a.x + b.x + c.x, a.y + b.y + c.y, base, h, 3, xl);
}

/* the strip between xl and xr with lower corners A, B and upper corners C, D */
void strip_div(dv_out &o, double xl, double xr, pt A, pt B, pt C, pt D)
{
  double w = xr - xl;
  bool lft = C.y - A.y > EQ, rgt = D.y - B.y > EQ;
  if (lft && rgt && A.y <= D.y && B.y <= C.y) {
    double tlo = fmin(C.y, D.y), thi = fmax(C.y, D.y);
    double blo = fmin(A.y, B.y), bhi = fmax(A.y, B.y);
    if (fabs(D.y - C.y) > DS) { /* top triangle */
      double sx = C.y <= D.y ? 2 * xr + xl : 2 * xl + xr;
      el_add(o, sx, D.y + C.y + tlo, w, thi - tlo, 3, xl);
      if (C.y <= D.y)
        ln_add(o, xr, D.y, xr, C.y);
    }
    if (fabs(tlo - bhi) > DS) {
      el_add(o, xl + xr, tlo + bhi, w, tlo - bhi, 4, xl);
      ln_add(o, xl, tlo, xr, tlo);
      ln_add(o, xr, tlo, xr, bhi);
      ln_add(o, xr, bhi, xl, bhi);
    }
    if (fabs(B.y - A.y) > DS) { /* bottom triangle */
      double sx = B.y <= A.y ? 2 * xr + xl : 2 * xl + xr;
      el_add(o, sx, B.y + A.y + bhi, w, bhi - blo, 3, xl);
      if (B.y <= A.y)
        ln_add(o, xr, A.y, xr, B.y);
    }
  } else if (lft && rgt) { /* sides do not overlap: two triangles with a diagonal */
    if (A.y > D.y) {
      tri_add(o, C, A, D, C.y - A.y, w, xl);
      tri_add(o, A, D, B, D.y - B.y, w, xl);
      ln_add(o, A.x, A.y, D.x, D.y);
      ln_add(o, D.x, D.y, B.x, B.y);
    } else {
      tri_add(o, C, D, B, D.y - B.y, w, xl);
      tri_add(o, A, C, B, C.y - A.y, w, xl);
      ln_add(o, C.x, C.y, B.x, B.y);
      ln_add(o, D.x, D.y, B.x, B.y);
    }
  } else if (fabs(D.y - B.y) < EQ) { /* only the left side */
    if (fabs(C.y - A.y) > DS) {
      if (fabs(D.y - C.y) < EQ || fabs(D.y - A.y) < EQ)
        tri_add(o, C, A, D, w, C.y - A.y, xl);
      else
        tri_add(o, C, A, D, C.y - A.y, w, xl);
    }
  } else if (fabs(D.y - B.y) > DS) { /* only the right side */
    if (fabs(C.y - D.y) < EQ || fabs(C.y - B.y) < EQ)
      tri_add(o, C, D, B, w, D.y - B.y, xl);
    else
      tri_add(o, C, D, B, D.y - B.y, w, xl);
    ln_add(o, D.x, D.y, B.x, B.y);
  }
}

double ang(pt k, pt v1, pt v2)
{
  double a = atan2(v2.y - k.y, v2.x - k.x) - atan2(v1.y - k.y, v1.x - k.x);
  if (a > M_PI)
    a -= 2 * M_PI;
  else if (a < -M_PI)
    a += 2 * M_PI;
  return a;
}

/* k inside the quadrilateral A, C, D, B by the sum of the angles its sides subtend */
bool quad_in(pt k, pt A, pt B, pt C, pt D)
{
  double s = ang(k, A, C) + ang(k, C, D) + ang(k, D, B) + ang(k, B, A);
  return fabs(s) > M_PI;
}

/* a redundant vertex (vertical or horizontal run, or on the line of its
   neighbours); -1 when there is none */
int dgn_find(const double *X, const double *Y, int m)
{
  for (int i = 0; i < m; i++) {
    int p = (i + m - 1) % m, q = (i + 1) % m;
    double dxq = X[q] - X[p], dyq = Y[q] - Y[p];
    double dxi = X[i] - X[p], dyi = Y[i] - Y[p];
    if (fabs(dxq) < EQ && fabs(dxi) < EQ)
      return i;
    if (fabs(dyq) < EQ && fabs(dyi) < EQ)
      return i;
    bool tst = false;
    double t = 0;
    if (fabs(dyq) > DS) {
      t = dxq * dyi / dyq - dxi;
      tst = true;
    }
    if (fabs(dyi) > DS) {
      t = dxi * dyq / dyi - dxq;
      tst = true;
    }
    if (tst && fabs(t) < EQ)
      return i;
  }
  return -1;
}

/* vertex k inside the strip rejects it, unless it only touches a side */
bool strip_blk(const double *X, int m, int k, double xl, double xr)
{
  int km = (k + m - 1) % m, kp = (k + 1) % m;
  if (fabs(X[k] - xl) < EQ && rng_pos(xl, xr, X[km]) < 2 && rng_pos(xl, xr, X[kp]) < 2)
    return false;
  if (fabs(X[k] - xr) < EQ && rng_pos(xl, xr, X[kp]) == 3 && rng_pos(xl, xr, X[km]) <= 3)
    return false;
  return true;
}

/* tries vertex i as the start of a strip; on success the strip is divided and
   its vertices cut away (flags set), else the list is left as it was */
bool strip_try(double *X, double *Y, std::vector<char> &flg, int m, int i, dv_out &o)
{
  int p = -1, q = -1;
  for (int k = 1; k < m && p < 0; k++)
    if (fabs(X[(i + m - k) % m] - X[i]) > DS)
      p = (i + m - k) % m;
  for (int k = 1; k < m && q < 0; k++)
    if (fabs(X[(i + k) % m] - X[i]) > DS)
      q = (i + k) % m;
  if (p < 0 || q < 0)
    return false;
  int P1 = (p + 1) % m, Q1 = (q + m - 1) % m;
  double dxp = X[p] - X[i], dxq = X[q] - X[i];
  double s = (Y[p] - Y[i]) / dxp - (Y[q] - Y[i]) / dxq;
  bool lft = dxp > 0 && dxq > 0, rgt = dxp < 0 && dxq < 0;
  if (!(lft || rgt) || !(fabs(s) < EQ || s < 0))
    return false;

  /* corners come from the vertices as they are before the cut */
  pt vp{X[p], Y[p]}, vq{X[q], Y[q]}, v1{X[P1], Y[P1]}, w1{X[Q1], Y[Q1]};
  double xi = X[i];
  double xc = lft ? fmin(vp.x, vq.x) : fmax(vp.x, vq.x);
  bool qfar = lft ? vp.x < vq.x : vp.x > vq.x;
  bool pfar = lft ? vq.x < vp.x : vq.x > vp.x;
  int rep = -1;
  pt cut{0, 0};
  if (qfar) {
    cut = {xc, vq.y - (vq.x - xc) * (vq.y - w1.y) / (vq.x - v1.x)};
    rep = Q1;
  } else if (pfar) {
    cut = {xc, vp.y - (vp.x - xc) * (vp.y - v1.y) / (vp.x - v1.x)};
    rep = P1;
  }
  pt A, B, C, D;
  double xl, xr;
  if (lft) {
    xl = xi, xr = xc;
    A = v1, C = w1, B = pfar ? cut : vp, D = qfar ? cut : vq;
  } else {
    xl = xc, xr = xi;
    A = qfar ? cut : vq, C = pfar ? cut : vp, B = w1, D = v1;
  }

  if (rep >= 0)
    X[rep] = cut.x, Y[rep] = cut.y;
  for (int k = 0; k < m; k++) {
    if (k == p || k == q || k == P1 || k == Q1 || X[k] < xl || X[k] > xr)
      continue;
    if (quad_in(pt{X[k], Y[k]}, A, B, C, D) && strip_blk(X, m, k, xl, xr)) {
      if (rep >= 0) /* rejected: the list as it was */
        X[rep] = (rep == P1 ? v1 : w1).x, Y[rep] = (rep == P1 ? v1 : w1).y;
      return false;
    }
  }
  for (int j = P1;; j = (j + 1) % m) {
    if (j != rep)
      flg[j] = 1;
    if (j == Q1)
      break;
  }
  strip_div(o, xl, xr, A, B, C, D);
  return true;
}

/* left to right; within one strip position top to bottom (swaps on <=) */
void el_sort(dv_out &o)
{
  dv_lists &r = o.r;
  int ne = (int)o.key.size();
  for (int a = 0; a < ne; a++)
    for (int b = a + 1; b < ne; b++) {
      if (o.key[b] < o.key[a] || (o.key[b] == o.key[a] && r.ey[a] <= r.ey[b])) {
        std::swap(o.key[a], o.key[b]);
        std::swap(r.ex[a], r.ex[b]);
        std::swap(r.ey[a], r.ey[b]);
        std::swap(r.eb[a], r.eb[b]);
        std::swap(r.eh[a], r.eh[b]);
        std::swap(r.ek[a], r.ek[b]);
      }
    }
}

} // namespace

int blk_dv(double *X, double *Y, int n, dv_lists &r)
{
  r = dv_lists{};
  dv_out o{r, {}};
  for (int v = 0; v < n; v++)
    X[v] *= 1000.0, Y[v] *= 1000.0;
  std::vector<char> flg(n > 0 ? n : 0, 0);

  int m = n > 0 ? n : 0;
  for (;;) {
    int k = 0; /* compact: drop the vertices cut away */
    for (int v = 0; v < m; v++)
      if (!flg[v]) {
        X[k] = X[v], Y[k] = Y[v], flg[k] = 0;
        k++;
      }
    m = k;
    if (m < 3)
      break;
    int d = dgn_find(X, Y, m);
    if (d >= 0) {
      flg[d] = 1;
      continue;
    }
    bool ok = false;
    for (int i = 0; i < m && !ok; i++)
      ok = strip_try(X, Y, flg, m, i, o);
    if (!ok) {
      msg_box(" ERROR:ブロック分割 ", "error");
      end_flg(-1);
    }
  }

  for (size_t e = 0; e < r.ex.size(); e++) {
    double dv = r.ek[e] == 3 ? 3000.0 : 2000.0;
    r.ex[e] /= dv, r.ey[e] /= dv;
    r.eb[e] /= 1000.0, r.eh[e] /= 1000.0;
  }
  for (size_t l = 0; l < r.lx1.size(); l++)
    r.lx1[l] /= 1000.0, r.ly1[l] /= 1000.0, r.lx2[l] /= 1000.0, r.ly2[l] /= 1000.0;
  el_sort(o);
  return 0;
}
