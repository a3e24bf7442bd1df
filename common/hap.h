/* hap.h: given wave-pressure distributions of QTVHAP.CAL */
#pragma once

/* record r = 2 * tide + pattern */
struct hap_rec {
  int n;            /* segments */
  double z[8][2];   /* top and bottom level */
  double p[8][2];   /* pressure at top and bottom, kN/m2 */
  double pu;        /* uplift pressure */
  int pu_sw;        /* 0 uplift is pu, other the pressure at the plane */
};

extern hap_rec hap_in[8];
extern bool hap_got[8]; /* a group of the file named the record (its count may be 0) */

#include "common/jkn.h"

/* the run takes given distributions: hap_sw asks for them and a wave case of some
   tide runs (jkn_run); a run of earthquakes alone asks nothing of the file */
bool hap_use();

/* need: a missing file is fatal (the program uses the distributions);
   otherwise the distributions stay empty */
int hap_rd(bool need = hap_use());

/* a wave case of tide t (named tide) and pattern p (0 crest, 1 trough) takes record
   2 t + p: fatal when no group of the file named it */
void hap_need(int t, int p, const char *tide);
