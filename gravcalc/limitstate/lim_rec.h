/* lim_rec.h: the case records handed to the caisson detail design, their
   capture files, and the limit-state passes that fill them */
#pragma once
#include <cstdio>

#include "gravcalc/work.h"

/* one limit-state case, in the order the detail-design side expects */
struct lim_rec {
  int kind;     /* 0 ultimate, 1 serviceability, 2 their calm case, 3 fatigue, 4 fatigue calm */
  int tide;     /* 0 H.W.L., 1 L.W.L.; 0 in the fatigue records */
  int phase;    /* 0 wave crest, 1 wave trough; 0 in calm records */
  double tide_lv, h13, hmax, hd, t, l, h, hp, d, hb;
  double beta;
  double lam[3];
  double eta;
  double alp[3];
  double p1, p2, p3, pn, pu;
  int code;     /* fishing-port pressure-formula type */
  double dl0, pb, p, p1t, p2t;
  double frc[12]; /* last plane: ph, mph, u, mu, w, mw, fb, mfb, sv, sh, smv, smh */
  double b, x, e;
  double q[2];  /* reactions at the front and the rear edge of the base */
  double bd;
  int dist;
  int npt;
  double pp[2 * HA_SEG], pz[2 * HA_SEG]; /* pressure polyline: pressure, elevation */
  double pu_e;
  double px[2];
};

/* one case of the ordinary run: the same without beta and lam, and with the
   case indices in place of kind, tide and phase */
struct khn_rec_t {
  int tide;     /* cur_tide */
  int case_;    /* cur_case */
  int pat;      /* cur_pat */
  double tide_lv, h13, hmax, hd, t, l, h, hp, d, hb;
  double eta;
  double alp[3];
  double p1, p2, p3, pn, pu;
  int code;
  double dl0, pb, p, p1t, p2t;
  double frc[12];
  double b, x, e;
  double q[2];
  double bd;
  int dist;
  int npt;
  double pp[2 * HA_SEG], pz[2 * HA_SEG];
  double pu_e;
  double px[2];
};

enum { KHN_MAX = 16, GEN_MAX = 16, GENH_RMAX = 48 };

extern khn_rec_t khn_grk[KHN_MAX];
extern int khn_n;
extern lim_rec gen_grk[GEN_MAX];
extern int gen_n;
extern lim_rec gen_grkh[GENH_RMAX];
extern int genh_n;
/* fatigue case index (0..15) of each gen_grkh record, -1 for the calm record;
   kept here because no file carries it and the fatigue tables pick by it */
extern int genh_kix[GENH_RMAX];

/* H1/3 and Hmax of each slot of the limit-state set in force; 0 in calm passes */
extern double lim_h13[4], lim_hmax[4];
/* names of the ultimate and serviceability slots, for the tide names and the input check */
extern const char *const lim_tnm[4];
/* the name of fatigue case k (0-based): "疲労限界 No.k+1" */
const char *genh_tnm(int k);

/* capture of the current case into its array and the open grk_fp */
int khn_rec();
int gen_rec();
int genh_rec();

/* GEN_GRK.CSV and GEN_GRKH.CSV from the records in memory */
int gen_csv();
int genh_csv();

/* index of the first caisson (kind 2) that stands on some examination plane, -1 without one */
int khn_part();

/* "<data path>.KSN": ordinary version after the case loop, limit-state version after the passes */
int ksn_khn();
int ksn_gen();

/* clears the stage results between limit-state cases */
int gen_clr();

/* the limit-state passes after the ordinary run; returns 0 */
int gen_pass();
