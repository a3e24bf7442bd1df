/* hat_tbl.h: the per-plane wave force and uplift tables */
#pragma once
#include <cstdio>

/* wave force of plane i above its level into g.ph, g.mph (g.pv, g.mpv 0) and ha.P;
   -1 when no row acts */
int hat_tbl(int i, FILE *fp);
/* uplift of plane i into g.u, g.mu; -1 when it is not considered or does not act */
int yat_tbl(int i, FILE *fp);
