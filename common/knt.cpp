/* knt.cpp: loader of the examination planes, qtvknt.cal */
#include "common/knt.h"

knt_rec knt[15];
int nknt;

int knt_rd() { return 0; }
