/* hg_wav.h: fishing-port wave pressure: formula type, crest and trough
   distributions and the uplift of each plane */
#pragma once
#include "gravcalc/loads/hk_wav.h"

/* the fishing-port wave values of the current case */
extern int hg_type;        /* 0 standing, 1 breaking, 2 along the wall, 3 dissipating works, 4 absorbing block */
extern double hg_wh, hg_l; /* wave height H, wave length L */
extern double hg_h, hg_d;  /* depth at the sea bed (earthquake: of the dynamic water pressure), over the mound */
extern double hg_dl0;      /* height of the pressure above the tide (type 0: delta0) */
extern double hg_p1, hg_p2, hg_pb, hg_pu, hg_pt;
extern double hg_ztop;     /* top of the crest pressure before the cut at the crown */

/* the inputs of one tide, gathered so the formulas read no other global */
struct hg_cnd {
  const char *tnm;         /* tide name, for messages */
  double tide, h13;        /* tide level, design wave height */
  double t;                /* period */
  int wl;                  /* 0: wave length computed */
  double l_in;             /* given wave length */
  double beta, a1, a2;     /* incidence angle (degrees), alpha 1, alpha 2 */
  double gl_h, gl_d;       /* sea bed, mound crown */
  double crest, base, w0;
  int shoha, soi;          /* wave-dissipating works, waves along the wall */
  int slp[2];              /* upright wave-absorbing block; partial breaking (0 considered) */
  int tani;                /* 1: the trough by the depth rule alone */
  int lo_sw;               /* 1: lower end given */
  double lo;
  int upl1, upl2, upl_pb, upl_abv;
  double upl_abv_h;
};

/* the formula type of pattern pat at depth d over the mound and wave height H */
int hg_typ(const hg_cnd &c, int pat, double d, double H);
/* the uplift mode of the current type: upl1 1 fixes it for types 0 (2) and 1 (1) */
int hg_upl(int upl1, int upl2);
/* depths; in a wave case also L, H and the type */
void hg_ini_c(const hg_cnd &c, int pat, int seis);
/* the crest or trough distribution (segments of d, top first); sets crn_flg */
void hg_yama_c(const hg_cnd &c, hk_dst &d);
void hg_tani_c(const hg_cnd &c, hk_dst &d);
/* the distribution on a plane at level zp, split there, with its uplift;
   puln/puc: the uplift line of the table (1.0 from the height above the tide) */
void hg_fill(const hg_cnd &c, int pat, const hk_dst &dist, double zp, hk_dst &d, double &puln, double &puc);
