/* kntzm.h: the examination-condition drawing of the run */
#pragma once
#include <cstdio>

/* writes QTVKNTZM.PDT and B_KNTZM.PZK; returns 0 */
int kntzm_drw();

/* layout and scale of the figure (zm_scale) and the point table (kntzm_cols) */
int kntzm_lay();
int zm_scale();
int kntzm_cols();
/* pitch and text size of the point-table columns, set by kntzm_cols */
extern int kntzm_pitch, kntzm_tsz;

/* point columns with the point marks, and the tide table */
int zm_kntp(FILE *fp);
int zm_tidt(FILE *fp);
