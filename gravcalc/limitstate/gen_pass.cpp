/* gen_pass.cpp: the limit-state passes after the ordinary run and the reset between their cases */
#include <cstring>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "gravcalc/case.h"
#include "gravcalc/limitstate/chk_tbl.h"
#include "gravcalc/limitstate/lim_io.h"
#include "gravcalc/limitstate/lim_rec.h"
#include "gravcalc/loads/blk_kt.h"
#include "gravcalc/loads/gai_kt.h"
#include "gravcalc/loads/hat_kt.h"
#include "gravcalc/loads/hg_wav.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/run.h"
#include "gravcalc/stability/ant_kt.h"
#include "gravcalc/stability/hsj_kt.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/stability/jbk_sel.h"
#include "gravcalc/stability/jbs_dsp.h"
#include "gravcalc/work.h"
#include "platform/plat.h"

int gen_clr()
{
  hk_hmax = hk_l = hk_h = hk_hb = hk_hp = hk_d = 0.0;
  hk_eta = hk_a1 = hk_a2 = hk_a3 = hk_p1 = hk_p2 = hk_p3 = hk_pu = hk_pn = 0.0;
  memset(hk_imp, 0, sizeof hk_imp);
  hg_type = 0;
  crn_flg = 0; /* the next case's buoyancy line must not follow this case's crown */
  hg_wh = hg_l = hg_h = hg_d = hg_dl0 = hg_p1 = hg_p2 = hg_pb = hg_pt = hg_pu = 0.0;
  for (int i = 0; i < nknt; i++) {
    ha_rec &a = ha[i];
    a.nseg = a.nabove = 0;
    a.pu = 0.0;
    memset(a.kind, 0, sizeof a.kind);
    memset(a.z, 0, sizeof a.z);
    memset(a.p, 0, sizeof a.p);
    memset(a.P, 0, sizeof a.P);
    g_rec &r = g[i];
    r.ph = r.mph = r.u = r.mu = r.w = r.mw = r.wh = r.mwh = r.fb = r.mfb = 0.0;
    r.sv = r.sh = r.smv = r.smh = 0.0;
    r.pv = r.mpv = 0.0; /* a calm case runs no wave stage: a sloping top's force would stay in its totals */
    f[i].fs = f[i].fo = f[i].b = 0.0;
    for (int j = 0; j < 3; j++)
      sg[i].v[j] = sg[i].x[j] = sg[i].mv[j] = sg[i].h[j] = sg[i].y[j] = sg[i].mh[j] = 0.0;
  }
  hsj_p1 = hsj_p2 = hsj_bd = hsj_x = hsj_e = hsj_th = 0.0;
  hsj_dist = 0;
  for (int j = 0; j < 5; j++)
    jb1_b[j] = jb1_p1[j] = jb1_p2[j] = jb2_b[j] = jb2_p1[j] = jb2_p2[j] = jb1_qa[j] = jb2_qa[j] = 0.0;
  return 0;
}

/* the fields of one slot that every limit-state set carries, from entry k */
template <class S> static void slot_cp(const S &in, int s, int k)
{
  tide_lv[s] = in.tide_lv[k];
  saiha_sw[s] = in.saiha_sw[k];
  h13[s] = in.h13[k];
  if (kijun == 1)
    hmax[s] = in.hmax[k];
  wav_t[s] = in.wav_t[k];
  wav_l[s] = in.wav_l[k];
  wl_sw[s] = in.wl_sw[k];
  shog_sw[s] = in.shog_sw[k];
  gl_hb[s] = in.gl_hb[k];
  alp1[s] = in.alp1[k];
  alp2[s] = in.alp2[k];
  lim_h13[s] = in.h13[k];
  lim_hmax[s] = in.hmax[k];
}

template <class S> static void site_cp(const S &in)
{
  gl_h = in.gl_h, gl_hd = in.gl_hd, gl_d = in.gl_d, bm = in.bm;
  shoha_sw = in.opt[0], soi_sw = in.opt[1], gan_sw = in.opt[2];
}

static int (*cap)(); /* gen_rec or genh_rec */

/* a calm case: no wave stage, the still water level alone */
static void calm_run()
{
  blk_kt();
  gai_kt();
  ant_kt();
  hsj_kt();
  cap();
  gen_clr();
}

static void wave_run()
{
  hat_kt();
  calm_run();
}

/* slot t with the incidence angle and the correction factors of its set entry */
static void slot_run(int t, double b, const double *lm)
{
  beta[t] = b;
  for (int j = 0; j < 3; j++)
    lam[j] = lm[j];
  case_tide(t, wave_run);
}

/* the calm cases of the slots whose tide_use is 1: the tide level alone */
static void calm_pass(const int (&use)[4])
{
  gen_mode = 2;
  for (int s = 0; s < 4; s++) {
    lim_h13[s] = lim_hmax[s] = 0.0;
    const int sw[4] = {1, 2, 2, 2};
    memcpy(ken_sw[s], sw, sizeof sw);
    tide_use[s] = use[s];
  }
  for (int t = 0; t < 4; t++)
    case_tide(t, calm_run);
}

/* slot t of the fatigue group running: its case */
static const char *fat_nm(int t) { return genh_tnm(4 * genh_grp + t); }

int gen_pass()
{
  e_neg_rct = 1;
  hap_sw = 0;
  gen_clr();
  gen_n = 0;
  gen_mode = 1;
  for (int s = 0; s < 4; s++)
    rp_sn(tide_nm[s], sizeof tide_nm[s], "%s", lim_tnm[s]);

  for (int s = 0; s < 4; s++) {
    tide_use[s] = gen_in.tide_use[s];
    ken_sw[s][0] = gen_in.ken_sw[s][0];
    ken_sw[s][1] = gen_in.ken_sw[s][1];
    ken_sw[s][2] = ken_sw[s][3] = 2; /* no heading, column or table takes a seismic record */
    slot_cp(gen_in, s, s);
  }
  site_cp(gen_in);

  grk_fp = lim_open("GEN_GRK.DAT");
  cap = gen_rec;
  for (int t = 0; t < 4; t++)
    slot_run(t, gen_in.beta[t], gen_in.lam[t]);
  calm_pass({1, 1, 2, 2});
  out_close(grk_fp);
  grk_fp = nullptr;
  gen_csv();

  FILE *pdt = lim_open("QTV_GEN.PDT");
  rp_pr(pdt, "限界状態時外力一覧\n");
  pdt_hdr(pdt);
  if (kijun == 1) {
    chk0_t1(pdt);
    chk1_t1(pdt);
  } else {
    chk0_t2(pdt);
    chk1_t2(pdt);
  }
  chk2_tbl(pdt);
  gen_clr();

  gen_mode = 1;
  genh_n = 0;
  grk_fp = lim_open("GEN_GRKH.DAT");
  site_cp(genh_in);
  cap = genh_rec;
  int ng = genh_in.ncase / 4 + (genh_in.ncase % 4 != 0 ? 1 : 0);
  for (genh_grp = 0; genh_grp < ng; genh_grp++) {
    for (int s = 0; s < 4; s++) {
      int k = 4 * genh_grp + s;
      bool on = k < genh_in.ncase;
      tide_use[s] = on ? genh_in.tide_use[k] : 2;
      ken_sw[s][0] = on ? genh_in.ken_sw[k][0] : 2;
      ken_sw[s][1] = on ? genh_in.ken_sw[k][1] : 2;
      ken_sw[s][2] = ken_sw[s][3] = 2;
      slot_cp(genh_in, s, k);
    }
    case_slot_nm(fat_nm);
    for (int t = 0; t < 4; t++) {
      int k = 4 * genh_grp + t;
      slot_run(t, genh_in.beta[k], genh_in.lam[k]);
    }
    case_slot_nm(nullptr);
  }
  calm_pass({1, 2, 2, 2}); /* at the level then in slot 0 */
  out_close(grk_fp);
  grk_fp = nullptr;
  genh_csv();
  if (kijun == 1)
    chkh_t1(pdt);
  else
    chkh_t2(pdt);
  chk5_tbl(pdt);
  rp_pr(pdt, "$E\n");
  out_close(pdt);
  ksn_gen();

  msg_box("限界状態用外力計算  正常終了しました。", "END");
  return 0;
}
