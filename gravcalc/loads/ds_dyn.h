/* ds_dyn.h: seismic dynamic water pressure after Westergaard */
#pragma once
#include <cstdio>

/* pressure at depth y, resultant over 0..y, its arm above y and moment */
struct ds_val {
  double p, P, a, M;
};

/* one plane: the form of its table and what acts on it */
struct ds_pln {
  int form;       /* 2 nothing (at or above the tide), 1 the full column, 3 less the water above the crown */
  double y, yc;   /* depth of the plane and of the crown below the tide */
  ds_val w1, w2;  /* full column; part above the crown (form 3) */
  double ph, mph; /* what the plane takes */
};

/* the Westergaard formulas, each value rounded as computed and used rounded */
ds_val ds_wg(double k, double w0, double H, double y);
/* the depth H of the formula by dw_sw: 0 sea bed, 1 wall base, other a given level */
double ds_dep(int sw, double tide, double gl_h, double base, double gl);
/* plane at level zp under the tide, the crown and depth H */
ds_pln ds_pl(double k, double w0, double H, double tide, double crest, double zp);

/* the seismic chapter head; the depth hk_h is set by the caller */
int ds_head(FILE *fp);
/* dynamic water pressure of every plane into g.ph, g.mph and its fields */
int ds_dyn(FILE *fp);
