/* gzm.h: the external-force summary drawing of a case */
#pragma once
#include <cstdio>

/* writes QV<tide><case>6GZM.PDT and one drawing per plane carrying a
   horizontal force; returns 0 */
int gzm_drw();

/* wave case: largest pressure of plane i and the scale; seismic case: the
   dynamic pressure at the wall base and the scale of side 0 seaward, 1 landward */
int gzm_pmax(int i);
int gzm_scale();
int gzm_dmax();
int gzm_dscale(int side);

/* the force elements of plane i */
int gzm_hat(int i, FILE *fp);
int gzm_fry(int i, FILE *fp);
int gzm_dyn0(int i, FILE *fp);
int gzm_dyn1(int i, FILE *fp);
int gzm_gai(FILE *fp);

/* the double-byte form of an ASCII letter (lower or upper case), for titles */
const char *zm_wide(char c);
/* the view box holds no figure (nothing widened it) */
bool zm_empty();
