/* hat_kt.h: the wave-pressure stage of a case */
#pragma once
#include <cstdio>

/* writes the case's wave-pressure (or dynamic-water-pressure) chapter and
   leaves the per-plane results in ha and g */
int hat_kt();
/* the harbour-standard path into the open chapter */
int hat_kow(FILE *fp);
