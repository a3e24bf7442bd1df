/* blkdv.h: division of a wall-part polygon into right triangles and rectangles, and 2-D helpers */
#pragma once

/* Divides the clockwise polygon X[n], Y[n] (metres, y upwards) into vertical
   strips and each strip into triangles (kind 3, area b*h/2) and rectangles
   (kind 4, area b*h).  X and Y are work space: on return they hold the
   remaining vertices scaled by 1000, so callers pass copies.  The element
   outputs (centroid ex, ey, base eb, height eh, kind ek) take at most 100
   entries, the division lines (lx1, ly1)-(lx2, ly2) at most 300; more is
   fatal.  A polygon that cannot be divided (for instance one given
   counter-clockwise) is fatal.  Elements come sorted left to right, and top
   to bottom within one strip position.  Returns 0. */
int blk_dv(double *X, double *Y, int n, double *ex, double *ey, double *eb, double *eh,
           double *lx1, double *ly1, double *lx2, double *ly2, int *ek, int *ne, int *nl);

/* the two limits: more than 100 elements, more than 300 lines (fatal) */
int dv_nchk(int count);
int dvl_nchk(int count);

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
