/* sheet.cpp: the state of the sheet being drawn: text size, vertex range and wave values */
#include "blockdiv/sheet.h"

int bdv_t2;
bdv_vr_t bdv_vr;
bdv_wave_t bdv_wave;

