/* bk_wt.h: weights of polygon, rectangle, given-weight and volume-table parts */
#pragma once
#include <cstdio>

/* Each calculator fills one set of wt_res[b]: the weight set in mode 0, the
   below-tide set (buoyancy) in mode 1, reading the current design tide
   tide_lv[cur_tide].  In mode 1 a part with nothing below the water gets
   the no-buoyancy table, fw := 0 and the result -1; otherwise 0. */

/* kind 0: the element list of the polygon division (centroid x, y, base,
   height, kind 3 triangle / 4 rectangle, flag 0 above / 1 below the tide),
   written as rows of the chapter; base and height are rounded in place */
int bk_elem(int b, double *ex, double *ey, double *eb, double *eh, const int *ek, const int *fl,
            int n, int mode, FILE *fp);
/* kind 1: rectangle */
int bk_ni(int b, FILE *fp, int mode);
/* kind 4: rectangle of given weight; writes gam[0], gam[1] back into its record */
int bk_sh(int b, FILE *fp, int mode);
/* kind 8: object with a volume-by-level table */
int bk_st(int b, FILE *fp, int mode);

/* the no-buoyancy table own (a printf format taking cur_tide and b): fw := 0, -1 */
int bk_nofr(int b, FILE *fp, const char *own);
