/* hap.cpp: loader of the given wave-pressure distributions, QTVHAP.CAL */
#include "common/hap.h"

hap_rec hap_in[8];

int hap_rd() { return 0; }
