/* blkdv.h: division of a wall-part polygon into right triangles and rectangles, and 2-D helpers */
#pragma once

#include <vector>

/* the outputs of one division: the elements (centroid ex, ey, base eb, height eh,
   kind ek: 3 triangle of area b*h/2, 4 rectangle of area b*h) and the division
   lines (lx1, ly1)-(lx2, ly2); as many as the polygon needs */
struct dv_lists {
  std::vector<double> ex, ey, eb, eh;
  std::vector<int> ek;
  std::vector<double> lx1, ly1, lx2, ly2;
};

/* Divides the clockwise polygon X[n], Y[n] (metres, y upwards) into vertical
   strips and each strip into triangles and rectangles, into r (emptied first).
   X and Y are work space: on return they hold the remaining vertices scaled by
   1000, so callers pass copies.  A polygon that cannot be divided (for instance
   one given counter-clockwise) is fatal.  Elements come sorted left to right,
   and top to bottom within one strip position.  Returns 0. */
int blk_dv(double *X, double *Y, int n, dv_lists &r);

/* position of z against a..b (tolerance 0.0001): 1 at a, 3 at b, 0 below a,
   2 inside, 4 beyond b */
int rng_pos(double a, double b, double z);

/* intersection of the lines AB and CD (points as x, y pairs): -1 parallel
   (outputs untouched); else 0, plus 1 when outside segment AB, plus 2 when
   outside segment CD */
int seg_isect(const double *a, const double *b, const double *c, const double *d, double *x,
              double *y);

/* (B - A) x (D - C) */
double vcross(const double *a, const double *b, const double *c, const double *d);

/* signed distance of P from the line A->B, positive on its left */
double ln_dist(const double *a, const double *b, const double *p);
