/* dim.h: level lines and dimension chains of the block-division sheets */
#pragma once
#include <cstdio>

/* level lines of the sheet of kind a */
int bdv_tide(FILE *fp, int a);
/* chain of horizontal positions of group g (0 upper, 1 lower); -1 when nothing is drawn */
int bdv_dimh(FILE *fp, int g);
/* chain of elevations of group g (2, 3) beside the right side; -1 with fewer than two points */
int bdv_dimv(FILE *fp, int g);
