/* wt_res.cpp: the per-part weight results the weight calculators fill and the weight stage tabulates */
#include "gravcalc/loads/wt_res.h"

wt_rec wt_res[20];
