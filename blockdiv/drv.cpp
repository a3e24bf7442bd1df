/* drv.cpp: blockdiv driver, the sheets, their view and the wave-pressure height */
#include "blockdiv/drv.h"

#include <cmath>

#include "blockdiv/csv.h"
#include "blockdiv/dim.h"
#include "blockdiv/sheet.h"
#include "common/blk.h"
#include "common/cs_fit.h"
#include "common/cur.h"
#include "common/frame.h"
#include "common/hap.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "common/wav.h"
#include "common/zm_rot.h"
#include "common/zm_view.h"
#include "platform/plat.h"

static double rnd3(double v) { return rnd_val(v, 0.001, 0); }

/* an examined tide gets both sheets; the water line of its buoyancy sheet reads
   the wave unless it is the tide's own level */
static bool has_sheets(int k) { return tide_use[k] == 1; }
static bool reads_wave(int k) { return has_sheets(k) && gan_sw != 2; }

int bdv_drv()
{
  pre_ini();
  jkn_rd();
  blk_rd();
  knt_rd();
  blk_chk(); /* the parts of the planes, refused as gravcalc refuses them, before any sheet */
  blk_cw();
  cs_used(); /* a part against its outline first, as gravcalc: a plane's toes are read against that outline */
  blk_fit();
  hap_rd(hap_use()); /* only given crest distributions are used here */
  zm_turn(); /* each sheet reads it again: a bad one is refused before the first */
  crest = crest_in;
  /* a buoyancy sheet whose water line reads the wave draws the crest that
     gravcalc takes from the file: without it the computed wave would be drawn */
  for (int k = 0; k < 4; k++)
    if (hap_sw == 1 && reads_wave(k) && jkn_run(k, 0))
      hap_need(k, 0, jkn_tnm(k));
  bdv_wave_t wv[4] = {};
  for (int k = 0; k < 4; k++) /* a wave it cannot compute is refused before the first sheet, not after */
    if (reads_wave(k)) {
      bdv_wph(k);
      wv[k] = bdv_wave;
    }
  plat_tm tm = plat_now();
  int dt[6] = {tm.yy, tm.mon, tm.day, tm.hour, tm.min, tm.sec};
  for (int j = 0; j < 6; j++)
    run_dt[j] = dt[j];
  FILE *pdt = pdt_open("QTVBLKDV.PDT", "ブロック分割図、浮力部分分割図");
  for (int k = 0; k < 4; k++) {
    if (!has_sheets(k))
      continue;
    bdv_sheet(pdt, k, 0);
    bdv_wave = wv[k]; /* only the buoyancy sheet draws the wave */
    bdv_sheet(pdt, k, 1);
  }
  out_close(pdt);
  return 0;
}

int bdv_sheet(FILE *pdt, int k, int a)
{
  int turn = zm_turn(); /* read for every sheet */
  char nm[32];
  rp_sn(nm, sizeof nm, a == 0 ? "B_BLKDV%1d.PZK" : "B_FRKDV%1d.PZK", k);
  rp_zk(pdt, "$1", nm);
  FILE *fp = pzk_open(nm, 65);
  zk_frame(fp);
  fputs("L  400  300  400 6200 0 3\n", fp);
  fputs("K  325 6000  150  150   90 2\n", fp);
  rp_pr(fp, a == 0 ? "《 ブ ロ ッ ク 分 割 図 》  %s時\n" : "《 ブ ロ ッ ク 浮 力 部 分  分 割 図 》  %s時\n",
          jkn_tnm(k));
  zm_view.t = 70;
  bdv_t2 = 50;
  bdv_ext();
  bdv_scale();
  bdv_vext();
  bdv_tide(fp, a);
  zm_sect(fp);
  bdv_csv(fp, k, a);
  bdv_dimh(fp, 0);
  bdv_dimh(fp, 1);
  bdv_dimv(fp, 2);
  bdv_dimv(fp, 3);
  out_close(fp);
  if (turn == 1)
    zm_flip(nm, 100, 3900, 300, 5900);
  return 0;
}

int bdv_ext()
{
  bool any = false;
  for (int b = 0; b < 20; b++)
    any = any || blk_used(b);
  if (!any) /* the sheets would have no figure and no scale */
    err_end("ブロック分割図：検討面に載る壁体がありません。");
  zm_bbox_sec();
  zm_lvbox(); /* the elevation points get level lines: keep them on the figure */
  return 0;
}

int bdv_scale()
{
  zm_view_t &v = zm_view;
  int m = (v.t / 2) * 16 + 150;
  double W = 5700 - m - 800, H = 2600;
  double dx = v.xmax - v.xmin, dy = v.ymax - v.ymin;
  if (!(dx > 0.0) || !(dy > 0.0))
    err_endf("ブロック分割図：図の幅または高さが 0 です。(%.3f, %.3f)", dx, dy);
  v.s = W / dx < H / dy ? W / dx : H / dy;
  v.ymin -= (H - dy * v.s) / 3 / v.s; /* a third of the spare room below the figure */
  int g = (5700 - zk_int(dx * v.s) - m - 800) / 2;
  v.yr = 6100 - g - m - 200;
  v.xr = 3600;
  return 0;
}

int bdv_vext()
{
  bdv_vr.xmin = bdv_vr.ymin = 999.999;
  bdv_vr.xmax = bdv_vr.ymax = -999.999;
  for (int b = 0; b < 20; b++) {
    if (!blk_used(b))
      continue;
    int p = 0, q = 0;
    blk_vrng(b, &p, &q);
    for (int j = p; j < q; j++) {
      double x, y;
      blk_vtx(b, j, &x, &y);
      bdv_vr.ymax = fmax(bdv_vr.ymax, y);
      bdv_vr.ymin = fmin(bdv_vr.ymin, y);
      bdv_vr.xmax = fmax(bdv_vr.xmax, x);
      bdv_vr.xmin = fmin(bdv_vr.xmin, x);
    }
  }
  return 0;
}

/* wave type of the fishing-port formulas */
static int wph_type(double d, double H)
{
  int ty;
  if (shoha_sw == 1)
    ty = 3;
  else if (soi_sw == 1)
    ty = 2;
  else if (fabs(d - 2 * H) < 0.0001)
    ty = 1;
  else if (2 * H < d)
    ty = 0;
  else
    ty = 1;
  if (ty == 1 && slp_sw[0] == 1)
    ty = 4;
  if (ty == 1 && shoha_sw == 3)
    ty = 3;
  return ty;
}

/* type 0: the wave length as the fishing-port stage takes it */
static double wph_len(int k, double h)
{
  if (h <= 0.0)
    err_endf("%s時の水深 (%.3f m) が正でないため、波圧作用高が求められません。", jkn_tnm(k), h);
  double L = wav_lr(wl_sw[k], wav_l[k], wav_t[k], h, jkn_tnm(k));
  if (L <= 0.0)
    err_endf("%s時の波長 (%.3f m) が正でないため、波圧作用高が求められません。", jkn_tnm(k), L);
  return L;
}

/* wh and crn from a given crest distribution */
static void wph_given(const hap_rec &g)
{
  bdv_wave_t &w = bdv_wave;
  double z0 = g.z[0][0], p0 = g.p[0][0];
  if (fabs(crest - z0) < 0.0001) {
    w.crn = p0 > 0.0001 ? 1 : 0;
    w.wh = w.crn ? crest : z0;
  } else if (crest > z0) {
    w.crn = 0;
    w.wh = z0;
  } else {
    w.crn = 1;
    w.wh = crest;
  }
}

int bdv_wph(int k)
{
  bdv_wave_t &w = bdv_wave;
  double tl = tide_lv[k];
  w.d = tl - gl_d;
  w.h = tl - gl_h;
  w.H = h13[k];
  w.L = 0.0;
  w.eta = 0.0;
  w.type = wph_type(w.d, w.H);
  const hap_rec &g = hap_in[2 * k];
  if (hap_sw == 1 && g.n > 0) { /* replaces the wave; a record without segments does not */
    wph_given(g);
    return 0;
  }
  if (!(w.H > 0.0)) { /* a tide examined for earthquakes only: no wave, the pressure ends at the tide */
    w.crn = 0;
    w.wh = tl;
    return 0;
  }
  double top;
  switch (w.type) {
  case 0:
    w.L = wph_len(k, w.h);
    w.eta = rnd3(M_PI * w.H * w.H / w.L / tanh(2 * M_PI * w.h / w.L));
    top = tl + w.H + w.eta;
    break;
  case 2:
    w.eta = rnd3(0.75 * w.H);
    top = tl + w.eta;
    break;
  case 3:
    w.eta = w.H;
    top = tl + w.eta;
    break;
  default: /* 1 and 4 */
    w.eta = rnd3(1.25 * w.H);
    top = tl + w.eta;
    break;
  }
  w.crn = top > crest ? 1 : 0;
  w.wh = w.crn ? crest : top;
  return 0;
}
