/* sin.h: the deep-mixing export file, the loads at the wall base per case */
#pragma once

struct hsm_rec;

/* per tide and case index: x and level of the examination point of the last
   plane, b', the inclination, p1 and the submerged unit weight of the mound;
   zero for a case not computed */
extern double sin_sum[4][4][6];

/* The record writers describe the last plane and write nothing outside the
   ordinary run (or without an open export file). */

/* type 1: the n rows of the wave force table, forces P, arms y and moments M
   as printed, in table order */
void sin_hat(int n, const double *P, const double *y, const double *M);
/* type 2: the uplift and its arm as the uplift table prints them */
void sin_upl(double u, double x);
/* type 3: the full water column P1 at arm y1, the part above the crown P2 at y2 */
void sin_dyn(double P1, double P2, double y1, double y2);
/* type 4: the sloping-top forces; s null when no segment lies above the plane */
void sin_slope(const hsm_rec *s);

/* keeps the summary values of the case just computed */
void sin_put();
/* the sixteen summary lines, after the case loop */
void sin_end();
