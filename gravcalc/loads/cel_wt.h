/* cel_wt.h: cellular-block weight (mode 0) and below-tide weight (mode 1) tables */
#pragma once
#include <cstdio>

/* mode 0: BKVV_, BKVM_ and the weight set of wt_res of block b;
   mode 1: FRVV_, FRVM_ and the below-tide set; -1 when no water reaches the block */
int cel_wt(int b, FILE *fp, int mode);
