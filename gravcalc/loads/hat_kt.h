/* hat_kt.h: the wave-pressure stage of a case */
#pragma once
#include <cstdio>

/* 1 when the wave-pressure distribution of the current case reaches the
   crown (set by the given distributions and the fishing-port formulas) */
extern int crn_flg;

/* writes the case's wave-pressure (or dynamic-water-pressure) chapter and
   leaves the per-plane results in ha and g */
int hat_kt();
/* the harbour-standard path into the open chapter */
int hat_kow(FILE *fp);
