/* hat_tbl.h: the per-plane wave force and uplift tables */
#pragma once
#include <cstdio>

#include "common/rpt.h"

/* wave force of plane i above its level into g.ph, g.mph (g.pv, g.mpv 0) and ha.P;
   -1 when no row acts */
int hat_tbl(int i, FILE *fp);
/* uplift of plane i into g.u, g.mu; -1 when it is not considered or does not act */
int yat_tbl(int i, FILE *fp);

/* one row of a wave force table: a triangle of a linear segment (m 0 top, 1 bottom)
   or the rectangle of a uniform segment (m 0) */
struct hat_row {
  int kind;               /* 3 triangle, 4 rectangle */
  double p, dz, P, y, M;  /* pressure, height, force, arm above the plane, moment */
};
/* row m of segment j of plane i, each value rounded before the next uses it */
hat_row hat_rowc(int i, int j, int m);
/* the four heading lines and the line of row no */
void hat_head(pfm_t &t);
void hat_line(pfm_t &t, int no, const hat_row &r);
