/* dim.h: dimension chains of the dimension sheets */
#pragma once
#include <cstdio>

/* a horizontal chain from (x0, y0) to the right; dir -1 alternates the texts
   above and below the line, +1 keeps them all above */
void kzm_dimh(int x0, int y0, int n, const double *len, int dir, FILE *fp);
/* the same chain upward from (x0, y0), texts turned to read upward */
void kzm_dimv(int x0, int y0, int n, const double *len, int dir, FILE *fp);
