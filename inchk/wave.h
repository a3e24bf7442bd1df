/* wave.h: the wave-condition pages of the check list */
#pragma once
#include <cstdio>

void chk_wave(FILE *fp); /* harbour standard */
void chk_wgyo(FILE *fp); /* fishing-port standard */
void chk_wlim(FILE *fp); /* ultimate and serviceability limit states */
void chk_wfat(FILE *fp); /* fatigue limit state */
