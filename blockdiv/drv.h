/* drv.h: blockdiv driver, the sheets, their view and the wave-pressure height */
#pragma once
#include <cstdio>

int bdv_drv();
int bdv_sheet(FILE *pdt, int k, int a); /* a 0 block division, 1 buoyancy part (its wave in bdv_wave) */
int bdv_ext();
int bdv_scale();
int bdv_vext();
int bdv_wph(int k);
