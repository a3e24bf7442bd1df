/* hg_kt.h: the fishing-port path of the wave-pressure stage */
#pragma once
#include <cstdio>

#include "gravcalc/loads/hg_wav.h"

/* the fishing-port wave or seismic case into the open chapter */
int hat_gyo(FILE *fp);

/* the stage entries over the design data of the current case */
int hg_ini();
int hg_yama();
int hg_tani();

/* the inputs of tide t from the design data */
hg_cnd hg_cnd_get(int t);
