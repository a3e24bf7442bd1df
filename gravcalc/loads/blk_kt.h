/* blk_kt.h: the wall-weight stage: weights, inertia and buoyancy of the wall parts per plane */
#pragma once
#include <cstdio>

/* the whole stage for the current case (chapter QV%1d%1d3BLK.PDT); returns 0 */
int blk_kt();

/* step [1]: weight of every used part into the open chapter file */
int blk_wt(FILE *fp);
/* step [2]: vertical force (g.w, g.mw) of every plane */
int bkv_kt(FILE *fp);
int bkv_tbl(int i, FILE *fp);
/* step [3], seismic case only: inertia force (g.wh, g.mwh) of every plane */
int bkh_kt(FILE *fp);
int bkh_tbl(int i, FILE *fp);
/* buoyancy (g.fb, g.mfb) of every plane, from the below-tide sets */
int frv_kt(FILE *fp);
int frv_tbl(int i, FILE *fp);

