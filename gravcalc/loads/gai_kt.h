/* gai_kt.h: other external forces, the force totals and the safety factors of every plane */
#pragma once
#include <cstdio>

/* the whole stage for the current case: signs, totals, factors and base
   widths of every plane, then the chapter QV%1d%1d4GAI.PDT; returns 0 when
   the chapter was written, -1 when the case has no other external force */
int gai_kt();
/* f.b: width of the wall at plane i, from the outline vertices at its level */
int base_wd(int i);
/* items into sg, totals into g, then fs_calc */
int gai_sum(int i);
/* f.fs = mu.SV/SH and f.fo = SMV/SMH, cut down to 0.001; 0 for a zero divisor */
int fs_calc(int i);
/* the chapter; -1 without a file when the case's set has no item */
int gai_pdt();
/* plane i's table, named in the open chapter */
int gai_tbl(int i, FILE *fp);
/* the item set the totals take: the case's own, or in the limit-state passes
   the wave-case set of H.W.L. or L.W.L. */
int gai_set();
