/* hk_wav.h: harbour-standard wave pressure: design wave, Goda's coefficients
   with the impulsive coefficient, crest and trough distributions, plane split */
#pragma once
#include "gravcalc/work.h"

/* the harbour wave values of the current case */
extern double hk_hmax, hk_l, hk_h, hk_hb, hk_hp, hk_d;
extern double hk_eta, hk_a1, hk_a2, hk_a3, hk_p1, hk_p2, hk_p3, hk_pu, hk_pn;
extern double hk_imp[11], hk_a2c[2];
/* slots of hk_imp */
enum { IM_AI, IM_AI0, IM_AI1, IM_D1, IM_D2, IM_D11, IM_D22, IM_AST, IM_BML, IM_HDH, IM_HD };

/* sloping-top values of the crest case */
extern double slope_zs, slope_dc, slope_thr, slope_th;
extern double lam_sl0, lam_sl1, lam_sl2, lam_sl, lam_v0, lam_v1, lam_v2, lam_v;

/* the inputs of one tide, gathered so the formulas read no other global */
struct hk_cnd {
  const char *tnm;        /* tide name, for messages */
  double tide, h13, hmax;
  int saiha;              /* 1: Hmax = 1.8 H1/3 */
  double t;               /* period */
  int wl;                 /* 0: wave length computed */
  double l_in;            /* given wave length */
  double beta;            /* incidence angle, degrees */
  double gl_h, gl_hb, gl_hd, gl_d;
  double lam[3];
  int shog;               /* 1: impulsive coefficient */
  double bm;
  int lo_sw;              /* 1: lower end given */
  double lo;
  int upl2;               /* uplift rule */
  double sp[2][2];        /* slope line: x1 x2 / z1 z2 */
  double crest, base;
};

/* a distribution as a polyline, top first: n segments, n + 1 points */
struct hk_pl {
  int n;
  double z[8], p[8];
};

/* the distribution of one plane, as the per-plane record holds it */
struct hk_dst {
  int nseg, nabove;
  int kind[HA_SEG];
  double z[HA_SEG][2], p[HA_SEG][2];
  double pu;
};

/* formulas over explicit inputs */
/* the design height Hmax the formulas take: 1.8 H1/3 (saiha 1) or the given one, rounded */
double hk_hm(int saiha, double h13, double hmax);
void hk_ini_c(const hk_cnd &c);
void hk_yama_c(const hk_cnd &c, int &slope, hk_pl &pl);  /* slope cleared when degenerate */
void hk_tani_c(const hk_cnd &c, hk_pl &pl);
void hk_locut(hk_pl &pl, double zc);                     /* given lower end */
double hk_ztop(const hk_cnd &c, int pat);                /* planes at or above carry nothing */
void hk_fill(hk_dst &d, const hk_pl &pl, int pat, double zp, double ztop, const hk_cnd &c);
void hk_cut_d(hk_dst &d, double zp);

/* the stage entries over the design data of the current tide */
int hk_ini();
int hk_yama();
int hk_tani();
int hk_cut(int i);
/* the distribution of plane i out of and back into its work record */
hk_dst hk_dget(int i);
void hk_dput(int i, const hk_dst &d);

/* the inputs of tide t from the design data */
hk_cnd hk_cnd_get(int t);
