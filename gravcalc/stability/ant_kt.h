/* ant_kt.h: the stability stage: force table and sliding and overturning judgement per plane */
#pragma once
#include <cstdio>

/* the chapter QV%1d%1d5ANT.PDT of the current case; returns 0 */
int ant_kt();
/* plane i's table B_ANT%1d%1d%c.PFM, named in the open chapter; returns 0 */
int ant_tbl(int i, FILE *fp);
