/* hk_shfig.h: the chart of the impulsive-pressure coefficient */
#pragma once

/* one curve of the chart file NAMI: points (a, b), a = 100 (h-d)/h, b = 200 BM/L */
struct sh_crv {
  int n;
  double a[1000], b[1000];
};

/* reads the eleven curves of NAMI; a missing or short file, a count outside
   0..1000 or a point value that is no finite number is fatal with a message
   naming NAMI */
void sh_read(sh_crv crv[11]);

/* writes the chart of the current tide with the point of the current case */
int sh_fig();
