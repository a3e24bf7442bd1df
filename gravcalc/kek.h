/* kek.h: the per-case result records kept for the result list and the condition drawing */
#pragma once

struct kek_rec_t {
  int id;                     /* cur_k + 4 cur_tide; -1 the case was not computed */
  double hd, t, l, beta;      /* design wave height, period, wave length, incidence angle */
  int lcal;                   /* 1 the wave length was computed */
  double fs[15], fo[15];
  double ph[15], mph[15];     /* wave force (wave case) */
  double pv[15], mpv[15];     /* vertical force on a sloping top (wave case) */
  double pw[15], mpw[15];     /* uplift (wave case) */
  double w[15], mw[15];
  double wh[15], mwh[15];     /* seismic inertia (seismic case) */
  double fw[15], mfw[15];     /* buoyancy */
  double pdw[15], mdw[15];    /* dynamic water pressure (seismic case) */
  double pk[15], pkh[15], mpk[15], mpkh[15]; /* sums of the other external forces */
  double fs2[15], fo2[15];
  double r[15], rm[15];
  int znt_on[15];
  double mu[15];
  double sh[15], sv[15], smh[15], smv[15];
  double p1, p2, bd, e, x, th;                /* reactions at the wall base */
  double jb1_b[5], jb1_p1[5], jb1_p2[5];      /* per ground section: first surface */
  double jb2_b[5], jb2_p1[5], jb2_p2[5];      /* second surface */
  double jb1_qa[5], jb2_qa[5];                /* allowable bearing capacities */
};

extern kek_rec_t kek_rec[16];

/* every record as not computed */
void kek_clr();
/* the record of the current case from the per-plane results */
void kek_put();
