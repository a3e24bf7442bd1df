/* hk_rep.h: the harbour wave-pressure and uplift chapter heads */
#pragma once
#include <cstdio>

/* the first lines of a wave chapter, with the tide line as the standard writes it */
void hk_top(FILE *fp, const char *tide);
/* the wave length: computed, with its depth and the period, or given */
void hk_wlen(FILE *fp, double l, double h);

int hk_head(FILE *fp);  /* chapter head, wave length and wave height */
int hk_rep(FILE *fp);   /* coefficients and pressures of the computed distribution */
int yk_rep(FILE *fp);   /* head of the uplift tables */
