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

/* Caisson and cellular-block weighing plugs in here.  Their calculators
   (defined with the caisson and cellular-block tables, kes_*.cpp, cel_*.cpp):
     step [1], kind 2:       kes_wt(b, fp)
     step [1], kind 3:       cel_wt(b, fp, 0)
     below-tide step, kind 2: kes_fr(b, fp)        (frv_blk, frv_blk.cpp)
     below-tide step, kind 3: cel_wt(b, fp, 1)
   kes_wt fills the weight set (kN per caisson, and sv); kes_fr the below-tide
   set per metre of wall; cel_wt the weight set (mode 0) or the below-tide set
   (mode 1, kN per block, and fv).  kes_fr and cel_wt in mode 1 return -1 when
   no buoyancy acts, else 0; the stage ignores the result.  The calls stand in
   blk_wt (blk_kt.cpp) and frv_blk (frv_blk.cpp) at the switch on the kind,
   marked "kinds 2 and 3"; they are made as soon as these functions are linked
   in. */
int kes_wt(int b, FILE *fp);
int kes_fr(int b, FILE *fp);
int cel_wt(int b, FILE *fp, int mode);
