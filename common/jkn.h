/* jkn.h: general design data of the basic condition file QTVJKN.CAL and its loader */
#pragma once
#include "common/rpt.h" /* dt_fl (line 2) and run_dt (lines 3-4) live there */

/* Tide slots of the per-tide arrays: 0 H.W.L., 1 L.W.L., 2 H.H.W.L., 3 the
   arbitrary tide; slots 4 to 7 are in the file and kept, but never examined.
   Case columns of ken_sw: 0 wave crest, 1 wave trough, 2 earthquake from the
   seaward side, 3 from the landward side (the order of cur_k). */

/* ground under one examination cross-section */
struct jib_rec {
  int kind;          /* 1 sand, 2 sand over clay, 3 clay, 4 sand over SCP, 5 SCP */
  double ga[2];      /* mound unit weights in air, submerged */
  double gb[2];      /* ground below the mound, in air, submerged */
  double ds[2];      /* embedment depths DS1, DS2 of the foundation */
  double dn[2];      /* embedment depths DN1, DN2 below the foundation */
  double beta;       /* shape factor of the foundation */
  double nr[2];      /* bearing-capacity factors Nr, Nq */
  double phi;        /* given friction angle */
  double n_avg;      /* mean N value */
  int phi_eq;        /* formula of phi from N; 6 the given phi */
  double k;          /* increase of cohesion per metre */
  double c0;         /* cohesion at the reference level */
  double as;         /* replacement ratio of the sand piles */
  double phi_s;      /* friction angle of the sand piles */
  double g_s;        /* unit weight of the sand piles */
  double nr_s[2];    /* Nr, Nq of the sand piles */
  double k_s;        /* increase of cohesion of the clay between the piles */
  double c_s;        /* cohesion of the clay between the piles */
  double gc[2];      /* overburden unit weights gc, gc' */
  double zc;         /* reference level of the cohesion */
  double zc_s;       /* the same for the clay between the piles */
};

/* one other external force, per metre of wall */
struct gai_item {
  char name[24];     /* at most 20 bytes of name */
  double v, h;       /* vertical and horizontal force, kN/m */
  double x, y;       /* point of application */
};

/* ultimate and serviceability condition set: slots 0..7 */
struct gen_set {
  int tide_use[8];
  int ken_sw[8][4];
  double tide_lv[8];
  int saiha_sw[8];
  double h13[8], hmax[8], wav_t[8], wav_l[8];
  int wl_sw[8], shog_sw[8];
  double gl_hb[8], alp1[8], alp2[8];
  double beta[8];
  double gl_h, gl_hd, gl_d, bm;
  double lam[8][3];  /* lambda 1..3 per slot */
  int opt[3];        /* the set's shoha_sw, soi_sw, gan_sw */
};

/* fatigue condition set: up to 16 cases */
struct genh_set {
  int hdr;           /* kept, never used */
  int ncase;         /* number of fatigue cases, 0..16 */
  int tide_use[16];
  int ken_sw[16][4];
  double tide_lv[16];
  int saiha_sw[16];
  double h13[16], hmax[16], wav_t[16], wav_l[16];
  int wl_sw[16], shog_sw[16];
  double gl_hb[16], alp1[16], alp2[16];
  double beta[16];
  double gl_h, gl_hd, gl_d, bm;
  double lam[16][3];
  int opt[3];
};

/* limits of the fixed arrays, checked at load */
enum { JKN_LINES = 764, NDAN_MAX = 5, NKNT_MAX = 15, EXT_MAX = 10, DIMP_MAX = 50, GENH_MAX = 16 };

extern int jkn_hdr;           /* line 1: kept, never used */
extern char gyomu[64];        /* job name */
extern int kijun;             /* 1 harbour standard, other fishing-port standard */
extern int tide_use[8];       /* 2: the tide is not examined */
extern int saiha_sw[8];       /* 1: not affected by wave breaking (Hmax = 1.8 H1/3) */
extern int shoha_sw;          /* wave-dissipating works: 1 present, 2 absent */
extern int soi_sw;            /* 1: waves along the wall */
extern int gan_sw;            /* 1: founded on rock, 2 not */
extern int ken_sw[8][4];      /* per tide and case column: 1 examine */
extern double h13[8];         /* H1/3 (fishing port: H) */
extern double tide_lv[8];     /* design tide levels */
extern double beta[8];        /* wave incidence angle, degrees */
extern double wav_t[8];       /* wave period T */
extern double gl_h;           /* sea-bed level in front of the wall */
extern double gl_hb[8];       /* sea-bed level at the point of hb */
extern double gl_hd;          /* base of the upright section (h') */
extern double gl_d;           /* mound crown (d) */
extern double lam[3];         /* lambda 1, 2, 3 */
extern double alp1[8];        /* fishing-port alpha 1 */
extern double alp2[8];        /* fishing-port alpha 2 */
extern double kh[8];          /* seismic coefficient; slot 0 is used */
extern double w0;             /* unit weight of sea water */
extern int wl_sw[8];          /* 0 wave length computed, 1 given */
extern double wav_l[8];       /* given wave length */
extern int shog_sw[8];        /* 1: impulsive breaking pressure */
extern double bm;             /* berm width of the mound */
extern int ndan;              /* ground sections in use, 0..5 */
extern int jkn_l37;           /* kept, never used */
extern int nknt;              /* examination planes in use, 1..15 */
extern int ext_n[4][2];       /* other forces per tide and case (set s = 2 tide + case) */
extern double sf_req[7][2];   /* required safety factors per kind, [wave, seismic] */
extern jib_rec jiban[5];
extern gai_item ext_f[10][8]; /* item i of set s is ext_f[i][s] */
extern int dimp_n[5];         /* dimension-line points per group */
extern double dimp_x[5][50], dimp_y[5][50];
extern int gen_sw;            /* 1: limit-state external forces */
extern gen_set gen_in;
extern genh_set genh_in;
extern double dw_gl;          /* given level for the dynamic water pressure depth */
extern double crest_in;       /* crest level given by the front end */
extern int upl_sw2, upl_pb, bf_sw, bf_h1;
extern int e_neg_ang, back_ang, e_neg_rct, lay2_mth;
extern int slp_sw[2];         /* upright wave-absorbing blocks; partial breaking */
extern int upl_abv;
extern double upl_abv_h;
extern int dw_sw;             /* depth of the dynamic water pressure */
extern int hap_sw;            /* 0 computed wave pressure, other given distributions */
extern char tide_nm4[16];     /* name of the arbitrary tide */
extern int slope_sw;          /* 1: sloping-top caisson */
extern double slope_p[2][2];  /* row 0 the x values, row 1 the levels; [][0] start, [][1] end */
extern double hmax[8];        /* given Hmax */
extern double jkn_l353;       /* kept, never used */
extern int crest_sw;
extern int hap_lo_sw;
extern double hap_lo;
extern int rct_b_sw;
extern double rct_b;
extern int kentoh_n;          /* plane naming: 0 letters, other prefix and number */
extern int upl_sw1;
extern int tani_sw;

/* loads QTVJKN.CAL from the working folder; returns 0, a bad file is fatal */
int jkn_rd();

/* the name of tide slot t (0..3) as the sheets and messages give it: "H.W.L.",
   "L.W.L.", "H.H.W.L." or the arbitrary tide's name */
const char *jkn_tnm(int t);

/* case column k (0..3, the order of cur_k) of a slot runs when the slot is examined
   and the column's switch is on; use and sw are the slot's tide_use value and
   ken_sw row, of the design data or of a limit-state set */
bool jkn_on(int use, const int *sw, int k);

/* the same for tide slot t of the conditions in force, read at the call: the
   limit-state passes put their own sets there before they run the cases */
bool jkn_run(int t, int k);
