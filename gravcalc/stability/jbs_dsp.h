/* jbs_dsp.h: the base reaction spread through the mound to the ground surfaces */
#pragma once
#include <cstdio>

/* per ground section, overwritten by the sections a case processes */
extern double jb1_b[5], jb1_p1[5], jb1_p2[5]; /* first surface: B1, p1', p2' */
extern double jb2_b[5], jb2_p1[5], jb2_p2[5]; /* second surface: B2, p1'', p2'' */

/* the part of a layer between top and bot above the tide (air) and below it
   (sub): 0 all submerged, 1 partly, 2 all in air */
int jbs_wet(double top, double bot, double &air, double &sub);

/* first surface, every kind; a clay section (kind 3) takes DN1, DN2 as its
   DS1, DS2 from here on and has its results copied to the second surface */
int jbs_dsp(FILE *fp, int a, int j);
/* second surface from the first-surface reaction */
int jbs_dsp2(FILE *fp, int a, int j);
/* second surface straight from the base reaction */
int jbs_dsp2b(FILE *fp, int a, int j);
