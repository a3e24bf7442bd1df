/* chk_tbl.h: the limit-state tables of QTV_GEN.PDT, each drawn as its own sheet */
#pragma once
#include <cstdio>

/* ultimate and serviceability: crest and trough tables by standard, then the calm table */
int chk0_t1(FILE *fp);
int chk0_t2(FILE *fp);
int chk1_t1(FILE *fp);
int chk1_t2(FILE *fp);
int chk2_tbl(FILE *fp);

/* fatigue: case tables by standard, then the fatigue calm table */
int chkh_t1(FILE *fp);
int chkh_t2(FILE *fp);
int chk5_tbl(FILE *fp);
