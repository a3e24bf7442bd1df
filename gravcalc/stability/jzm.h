/* jzm.h: the ground-reaction drawing of a case */
#pragma once
#include <cstdio>

/* writes QV<tide><case>9JZM.PDT and one drawing per ground section of kind
   1 to 5 (one without sections); -1 without a plane, else 0 */
int jzm_drw();

/* frame and title of section j (j < 0: no section) */
int jzm_frame(int j, FILE *fp);
/* figure scale (zm_view.s) and reaction scale jzm_q of section j */
int jzm_scale(int j);
extern double jzm_q;
/* the reaction at the wall base from its left end (x0, y0); hands back the right end */
int jzm_base(FILE *fp, int x0, int y0, int *xr, int *yr);
/* the spread reaction at a ground surface from its left end (xl, ys), joined
   to the figure above at (gx, gy) and (hx, hy); next is the depth of the
   surface below, or -1 */
int jzm_disp(int xl, int ys, double pa, double pb, double bw, double dep, int gx, int gy, int hx, int hy,
             int *xr, int *yr, double next, FILE *fp);
/* load arrows every step from x1 to x2, from yb to the line (x1, ya)-(x2, yc) */
int zm_arrw(int x1, int x2, int yb, int ya, int yc, int step, FILE *fp);
