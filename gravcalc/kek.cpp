/* kek.cpp: the per-case result records */
#include "gravcalc/kek.h"

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "gravcalc/loads/hg_wav.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/stability/jbk_sel.h"
#include "gravcalc/stability/jbs_dsp.h"
#include "gravcalc/work.h"

// Keeps one result record per case for later listing. kek_clr zeroes all sixteen records and marks
// each with id -1, and kek_put then fills the record of the running case from the per-plane and
// bearing results. Records of cases that never run keep id -1.
kek_rec_t kek_rec[16];

void kek_clr()
{
  for (kek_rec_t &k : kek_rec)
    k = kek_rec_t{};
  for (kek_rec_t &k : kek_rec)
    k.id = -1;
}

void kek_put()
{
  // Here cur_k (0..3) and cur_tide (0..3) give slots 0..15; for example, tide 2 with cur_k 3 is
  // slot 11.
  int j = cur_k + 4 * cur_tide;
  kek_rec_t &k = kek_rec[j];
  // In the wave case, the seismic fields are stored as 0; in the seismic case, the wave fields
  // are.
  bool wav = cur_case == 0;
  k.id = j;
  k.hd = kijun == 1 ? hk_hmax : hg_wh;
  k.l = kijun == 1 ? hk_l : hg_l;
  k.t = wav_t[cur_tide];
  k.beta = beta[cur_tide];
  // A wl_sw of 0 means the length was computed from T, so lcal is 1.
  k.lcal = 1 - wl_sw[cur_tide];
  for (int i = 0; i < nknt; ++i) {
    const g_rec &gi = g[i];
    k.fs[i] = f[i].fs;
    k.fo[i] = f[i].fo;
    k.ph[i] = wav ? gi.ph : 0;
    k.mph[i] = wav ? gi.mph : 0;
    k.pv[i] = wav ? gi.pv : 0;
    k.mpv[i] = wav ? gi.mpv : 0;
    k.pw[i] = wav ? gi.u : 0;
    k.mpw[i] = wav ? gi.mu : 0;
    k.w[i] = gi.w;
    k.mw[i] = gi.mw;
    k.wh[i] = wav ? 0 : gi.wh;
    k.mwh[i] = wav ? 0 : gi.mwh;
    k.fw[i] = gi.fb;
    k.mfw[i] = gi.mfb;
    k.pdw[i] = wav ? 0 : gi.ph; /* in the seismic case ph holds the dynamic water pressure */
    k.mdw[i] = wav ? 0 : gi.mph;
    double pk = 0, pkh = 0, mpk = 0, mpkh = 0;
    // The ten other-force entries of the plane are summed.
    for (int m = 0; m < 10; ++m) {
      pk += sg[i].v[m];
      pkh += sg[i].h[m];
      mpk += sg[i].mv[m];
      mpkh += sg[i].mh[m];
    }
    k.pk[i] = pk;
    k.pkh[i] = pkh;
    k.mpk[i] = mpk;
    k.mpkh[i] = mpkh;
    k.fs2[i] = f[i].fs2;
    k.fo2[i] = f[i].fo2;
    k.r[i] = gi.r;
    k.rm[i] = gi.rm;
    k.znt_on[i] = gi.znt_on;
    k.mu[i] = knt[i].mu;
    k.sh[i] = gi.sh;
    k.sv[i] = gi.sv;
    k.smh[i] = gi.smh;
    k.smv[i] = gi.smv;
  }
  k.p1 = hsj_p1;
  k.p2 = hsj_p2;
  k.bd = hsj_bd;
  k.e = hsj_e;
  k.x = hsj_x;
  k.th = hsj_th;
  for (int j = 0; j < 5; j++) {
    k.jb1_b[j] = jb1_b[j], k.jb1_p1[j] = jb1_p1[j], k.jb1_p2[j] = jb1_p2[j];
    k.jb2_b[j] = jb2_b[j], k.jb2_p1[j] = jb2_p1[j], k.jb2_p2[j] = jb2_p2[j];
    k.jb1_qa[j] = jb1_qa[j], k.jb2_qa[j] = jb2_qa[j];
  }
}
