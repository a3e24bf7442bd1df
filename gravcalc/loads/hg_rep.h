/* hg_rep.h: the fishing-port wave-pressure and uplift chapter pages */
#pragma once
#include <cstdio>

int hg_head(FILE *fp);  /* chapter head, wave length and wave height */
int hg_yrep(FILE *fp);  /* the crest formula page of the type */
int hg_trep(FILE *fp);  /* the trough formula page of the type */
int yg_rep(FILE *fp);   /* head of the uplift tables */
