/* hk_rep.h: the harbour wave-pressure and uplift chapter heads */
#pragma once
#include <cstdio>

int hk_head(FILE *fp);  /* chapter head, wave length and wave height */
int hk_rep(FILE *fp);   /* coefficients and pressures of the computed distribution */
int yk_rep(FILE *fp);   /* head of the uplift tables */
