/* hk_inp.h: a given wave-pressure distribution onto the examination planes */
#pragma once
#include "common/hap.h"
#include "gravcalc/loads/hk_wav.h"

/* record r copied onto a plane at level zp, split there, with its uplift intensity */
void hk_inp_d(hk_dst &d, const hap_rec &r, double zp);
/* 1 when the given pressure reaches the crown */
int hk_crn(const hap_rec &r, double crest);
/* the record of the current tide and pattern onto every plane; sets crn_flg */
int hk_inp();
