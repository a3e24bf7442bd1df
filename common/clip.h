/* clip.h: outline of a wall part below a water line, and the sloped buoyancy water line */
#pragma once
#include <vector>

/* x-range a horizontal water line spans: at least -100..100 m, widened to
   reach 1 m beyond the outermost vertex of the wall parts */
void wl_span(double *xa, double *xb);

/* The outline of part b on or below the line A->B (the line extended
   horizontally beyond its ends at the end heights), as n points x[], y[]
   (the lists grow as needed).  Returns 0. */
int blk_clip(int b, const double *A, const double *B, int *n, std::vector<double> &x,
             std::vector<double> &y);

/* The sloped water line from the front face at the level ytop (x1, y1) to
   the back face at the tide t (x2, y2): x1 the leftmost crossing of a part
   outline (kind >= 0) with the level ytop, x2 the rightmost crossing with the
   level t.  An end that no outline crosses keeps 9999.9 (x1) or -9999.9 (x2).
   gravcalc passes the top of the wave-pressure distribution of the last
   plane and the design tide; blockdiv its own wave-pressure height.
   Returns 0. */
int wl_line(double ytop, double t, double *x1, double *y1, double *x2, double *y2);
