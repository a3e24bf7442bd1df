/* kes_fr.h: buoyancy of a caisson's outer shape below the tide, per metre */
#pragma once
#include <cstdio>

/* table FRVV_ and the below-tide set of wt_res of caisson b;
   -1 when the tide does not reach the base */
int kes_fr(int b, FILE *fp);
