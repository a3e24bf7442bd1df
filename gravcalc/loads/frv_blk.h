/* frv_blk.h: the below-tide step of the weight stage and the buoyancy water line of a case */
#pragma once
#include <cstdio>

/* The water line of the current case, A -> B: the horizontal line at the
   design tide (result 1) or the sloped line from the front face at the top
   of the wave pressure to the back face at the tide (result 0).  The sloped
   line needs a wave distribution on the last plane in the current case and
   outlines crossing both its levels; a seismic case has none. */
int frv_wl(double *A, double *B);

/* below-tide set of every used part into the open chapter file; returns 0 */
int frv_blk(FILE *fp);
