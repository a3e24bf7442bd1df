/* sheet.h: the state of the sheet being drawn: text size, vertex range and wave values */
#pragma once

extern int bdv_t2; /* text size of the element numbers */

/* smallest and largest x and y of the vertices of the parts drawn */
struct bdv_vr_t {
  double xmin, xmax, ymin, ymax;
};
extern bdv_vr_t bdv_vr;

/* wave values of the tide of the current buoyancy-part sheet (fishing-port formulas) */
struct bdv_wave_t {
  double d;   /* depth over the mound */
  double h;   /* depth in front of the wall */
  double L;   /* wave length (type 0 only) */
  double H;   /* wave height */
  int type;   /* 0..4 */
  double eta; /* rise of the pressure top */
  double wh;  /* wave-pressure height: the level up to which the pressure acts */
  int crn;    /* 1: wh cut at the crest */
};
extern bdv_wave_t bdv_wave;

