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

/* need: a missing file is fatal (gravcalc with given pressures); otherwise
   it reads as a file without distributions */
int hap_rd(bool need);
