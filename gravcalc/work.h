/* work.h: per-plane work records and the crown flag through which the stages of one case hand over results */
#pragma once
#include <vector>

/* segments of a plane's distribution: the 8 a group of QTVHAP.CAL may give,
   and the one the split at the plane adds */
enum { HA_SEG = 9 };

/* wave-pressure distribution of a plane */
struct ha_rec {
  int nseg;            /* pressure segments (at most HA_SEG); 0 no pressure on the plane */
  int nabove;          /* segments above the plane level after the split at the plane */
  int kind[HA_SEG];    /* per segment: 3 linearly varying, 4 uniform */
  double z[HA_SEG][2]; /* top and bottom level of each segment */
  double p[HA_SEG][2]; /* pressure at top and bottom, kN/m2 */
  double x2[2][HA_SEG][2]; /* sloping top: row arms and row moments, indexed like P */
  double P[HA_SEG][2]; /* force of the top and bottom triangle (uniform segment: [0]) */
  double pu;           /* uplift intensity at the plane, kN/m2 */
  double zerow;        /* 1.0 when front and rear toe coincide */
  double puln;         /* fishing port: 0, 1.0 or 2.0; 1.0 adds the pu = c w0 line */
  double puc;          /* the coefficient c of that line */
};

/* forces (kN/m) and moments (kN.m/m) of a plane */
struct g_rec {
  double ph, mph;      /* wave force or dynamic water pressure */
  double pv, mpv;      /* vertical wave force on a sloping top */
  double u, mu;        /* uplift; negated by the totals in pattern 0 */
  double w, mw;        /* wall weight on the plane */
  double wh, mwh;      /* seismic inertia force */
  double fb, mfb;      /* buoyancy, positive when written */
  double r, rm;        /* resistance of the provisional backfill */
  int znt_on;          /* 1 when a provisional-backfill check ran in this case */
  double sv, sh, smv, smh; /* totals: V, H, resisting and overturning moment */
};

/* safety factors and base width of a plane */
struct f_rec {
  double fs, fo;       /* sliding and overturning */
  double b;            /* width of the wall base on the plane */
  double fs2, fo2;     /* the same with the provisional backfill */
};

/* other external forces of a plane, item j of the current set */
struct sg_rec {
  double v[10], x[10], mv[10]; /* V, its arm about the examination point, V.x */
  double h[10], y[10], mh[10]; /* H (negated in pattern 1), its arm above the plane, H.y */
};

/* provisional-backfill check of a plane, drawn by its sketch */
struct znt_rec {
  double tn;           /* slope of the failure line */
  double h1, h2;       /* backfill height, mound thickness */
  double d1, d2, d3, d4; /* base width, top width, mound width, where the failure line meets the face */
  double pa1, pa;      /* earth pressure of the full height, after the wedge reduction */
  double res;          /* resistance R */
  double y;            /* arm of R */
  int exit;            /* 0 failure line leaves through the slope face, 1 through the top */
  double spare[8];     /* the record keeps its size of 20 values */
};
static_assert(sizeof(znt_rec) == 20 * sizeof(double));

/* sloping-top force table of a plane */
struct hsm_rec {
  double p[2 * HA_SEG];  /* row pressure, kN/m2 */
  double dz[2 * HA_SEG]; /* row height */
  double P[2 * HA_SEG];  /* row force */
  double y[2 * HA_SEG];  /* row arm above the plane */
  double M[2 * HA_SEG];  /* row moment */
  int part[2 * HA_SEG];  /* 0 on the slope, 1 on the upright face */
  int kind[2 * HA_SEG];  /* 3 triangle row, 4 rectangle row */
  int nrow;              /* rows, at most two a segment */
  double Ps[2], ys[2], Ms[2]; /* force, arm and moment of slope part and upright part */
  double lP[2];        /* lambda-SL P1 and lambda-V P2 */
  double cmp[3], cy[3], cM[3]; /* horizontal and vertical slope component, upright force */
};

/* nknt + 1 records each; record i belongs to plane i */
extern std::vector<ha_rec> ha;
extern std::vector<g_rec> g;
extern std::vector<f_rec> f;
extern std::vector<sg_rec> sg;
extern std::vector<znt_rec> znt;
extern std::vector<hsm_rec> hsm;

/* 1 when the wave-pressure distribution of the current case reaches the
   crown (set by the given distributions and the fishing-port formulas) */
extern int crn_flg;

/* allocates the six arrays, every field zero; a failed allocation is fatal */
int mem_alc();
