/* chk.cpp: input checks before the case loop and the progress display */
#include "gravcalc/chk.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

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
#include "gravcalc/limitstate/lim_rec.h"
#include "gravcalc/loads/ds_dyn.h"
#include "gravcalc/loads/hg_wav.h"
#include "gravcalc/loads/hk_shfig.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/loads/kes_wt.h"
#include "gravcalc/stability/jbk_sel.h"
#include "gravcalc/stability/zan.h"
#include "platform/plat.h"

/* a tide or slot runs load case c (0 the waves, 1 the earthquakes) when one of its
   two patterns runs; a slot examined for earthquakes only needs no wave */
static bool pair_on(int use, const int *sw, int c) { return jkn_on(use, sw, 2 * c) || jkn_on(use, sw, 2 * c + 1); }

static const char jkn_cal[] = "QTVJKN.CAL";

/* "条件設定ファイル (QTVJKN.CAL) の 21 行目と 24 行目：": the lines of the values
   to mend, in the order given; a line of 0 is none */
static std::string ln_at(const char *fn, int a, int b = 0, int c = 0)
{
  int v[3], n = 0;
  for (int x : {a, b, c})
    if (x > 0)
      v[n++] = x;
  if (n == 1)
    return rp_str("条件設定ファイル (%s) の %d 行目：", fn, v[0]);
  if (n == 2)
    return rp_str("条件設定ファイル (%s) の %d 行目と %d 行目：", fn, v[0], v[1]);
  return rp_str("条件設定ファイル (%s) の %d 行目、%d 行目と %d 行目：", fn, v[0], v[1], v[2]);
}

/* the lines of QTVJKN.CAL that give the wave inputs of one slot */
struct wv_ln {
  int tide, h13, hmax, t, l, gl_h, gl_hb, gl_d, gl_hd;
};

/* the wave inputs of one slot: an ordinary tide, a limit-state slot or a fatigue case,
   with the site values of the set in force */
struct wv_in {
  const char *nm;
  int use;       /* tide_use of the slot */
  const int *sw; /* its ken_sw row */
  double tide, h13, hmax, t, l, gl_hb;
  int saiha, wl, shog;
  double gl_h, gl_d;
  int shoha, soi;
  bool frm; /* the pressure comes from the formulas, not from given distributions */
  double gl_hd;
  wv_ln ln;
};

/* an ordinary tide; a slot of the ultimate and serviceability set; a fatigue case,
   whose sixteen values take two lines of eight */
static wv_ln ord_ln() { return {21, 20, 352, 23, 33, 24, 25, 27, 26}; }
static wv_ln set_ln(const gen_set &, int) { return {213, 215, 216, 217, 218, 224, 221, 226, 225}; }
static wv_ln set_ln(const genh_set &, int k)
{
  int o = k / 8;
  return {252 + o, 256 + o, 258 + o, 260 + o, 262 + o, 273, 268 + o, 275, 274};
}

/* a depth from the tide level of line lt and a bed or crown level of line lg */
static void dep_chk(const char *nm, const char *q, double v, int lt, int lg)
{
  if (!(v > 0.0))
    err_endf("%s%s時の水深 %s (%.3f m) が 0 以下のため波圧を計算できません。", ln_at(jkn_cal, lt, lg).c_str(), nm, q,
             v);
}

/* the formulas divide by L rounded, given or computed from T and h; with given
   distributions the stage still takes it, for the result list and the drawings */
static void len_chk(const wv_in &w)
{
  if (w.wl == 0) {
    if (!(w.t > 0.0))
      err_endf("%s%s時の周期 T (%.3f s) が 0 以下のため波圧を計算できません。", ln_at(jkn_cal, w.ln.t).c_str(), w.nm,
               w.t);
    dep_chk(w.nm, "h", w.tide - w.gl_h, w.ln.tide, w.ln.gl_h);
  }
  double l = wav_lr(w.wl, w.l, w.t, w.tide - w.gl_h, w.nm);
  if (l > 0.0)
    return;
  if (w.wl != 0)
    err_endf("%s%s時の波長 L (%.3f m) が 0 以下のため波圧を計算できません。", ln_at(jkn_cal, w.ln.l).c_str(), w.nm, l);
  err_endf("%s%s時の周期 T (%g s) から求めた波長 L (%.3f m) が 0 以下のため波圧を計算できません。",
           ln_at(jkn_cal, w.ln.tide, w.ln.t, w.ln.gl_h).c_str(), w.nm, w.t, l);
}

/* Goda's coefficients as the crest takes them: alpha2 = min((hb - d) / 3hb (H / d)^2,
   2d / H) turns negative with a tide below the mound crown (d < 0) or hb shallower
   than d, and alpha3 = 1 - (h' / h)(1 - 1 / cosh(2 pi h / L)) with an upright base
   deep enough below the sea bed in front; either would lower p1, p3 or the uplift
   without a word. d = 0 gives alpha2 = 0. Made once every slot has passed wav_chk,
   so that h, hb and L are there to take */
static void goda_chk(const wv_in &w)
{
  if (kijun != 1 || !w.frm || !jkn_on(w.use, w.sw, 0))
    return;
  double d = w.tide - w.gl_d, hb = w.tide - w.gl_hb, h = w.tide - w.gl_h, hp = w.tide - w.gl_hd;
  if (d < 0.0)
    err_endf("%s%s時の潮位 (%.3f m) がｄでの地盤高 (%.3f m) より低く、α2 が負になります（d = %.3f m）。",
             ln_at(jkn_cal, w.ln.tide, w.ln.gl_d).c_str(), w.nm, w.tide, w.gl_d, d);
  if (hb < d)
    err_endf("%s%s時のｈbでの地盤高 (%.3f m) がｄでの地盤高 (%.3f m) より高く、α2 が負になります（hb = %.3f m < d = "
             "%.3f m）。",
             ln_at(jkn_cal, w.ln.gl_hb, w.ln.gl_d).c_str(), w.nm, w.gl_hb, w.gl_d, hb, d);
  double cc = 3.141592653589793 * h / wav_lr(w.wl, w.l, w.t, h, w.nm);
  double a3 = rnd_val(1.0 - (hp / h) * (1.0 - 1.0 / std::cosh(2.0 * cc)), 0.001, 0);
  if (a3 < 0.0)
    err_endf("%s%s時のｈ'での地盤高 (%.3f m) がｈでの地盤高 (%.3f m) より深く、α3 が負になります（α3 = %.3f）。",
             ln_at(jkn_cal, w.ln.gl_hd, w.ln.gl_h).c_str(), w.nm, w.gl_hd, w.gl_h, a3);
}

/* harbour standard: Hmax rounded divides alpha2; in the crest, alpha1 and alpha3
   divide by h, alpha2 by hb, the impulsive coefficient by d. A given distribution
   divides by none of them: its heights are only listed with the results, and the
   backfill check of blocks takes H / h no lower than 0.5 */
static void hk_req(const wv_in &w)
{
  if (!w.frm)
    return;
  if (!(w.h13 > 0.0))
    err_endf("%s%s時の有義波高 H1/3 (%.3f m) が 0 以下のため波圧を計算できません。", ln_at(jkn_cal, w.ln.h13).c_str(),
             w.nm, w.h13);
  double hm = hk_hm(w.saiha, w.h13, w.hmax);
  if (!(hm > 0.0) && w.saiha == 1) /* the height to mend is the one given */
    err_endf("%s%s時の有義波高 H1/3 (%g m) から求めた最高波高 Hmax (%.3f m) が 0 以下のため波圧を計算できません。",
             ln_at(jkn_cal, w.ln.h13).c_str(), w.nm, w.h13, hm);
  if (!(hm > 0.0))
    err_endf("%s%s時の最高波高 Hmax (%.3f m) が 0 以下のため波圧を計算できません。", ln_at(jkn_cal, w.ln.hmax).c_str(),
             w.nm, hm);
  if (!jkn_on(w.use, w.sw, 0)) /* the trough divides by none of the depths */
    return;
  dep_chk(w.nm, "h", w.tide - w.gl_h, w.ln.tide, w.ln.gl_h);
  dep_chk(w.nm, "hb", w.tide - w.gl_hb, w.ln.tide, w.ln.gl_hb);
  if (w.shog == 1)
    dep_chk(w.nm, "d", w.tide - w.gl_d, w.ln.tide, w.ln.gl_d);
}

/* fishing port: the standing wave divides by H and by tanh(2 pi h / L), waves along
   the wall by H; the type of each pattern as the stage will take it */
static void hg_req(const wv_in &w)
{
  if (!w.frm)
    return;
  hg_cnd c{};
  c.shoha = w.shoha, c.soi = w.soi, c.tani = tani_sw;
  c.slp[0] = slp_sw[0], c.slp[1] = slp_sw[1];
  for (int p = 0; p < 2; ++p) {
    if (!jkn_on(w.use, w.sw, p))
      continue;
    int ty = hg_typ(c, p, w.tide - w.gl_d, w.h13);
    if ((ty == 0 || ty == 2) && !(w.h13 > 0.0))
      err_endf("%s%s時の波高 H (%.3f m) が 0 以下のため波圧を計算できません。", ln_at(jkn_cal, w.ln.h13).c_str(), w.nm,
               w.h13);
    if (ty == 0)
      dep_chk(w.nm, "h", w.tide - w.gl_h, w.ln.tide, w.ln.gl_h);
  }
}

/* the impulsive-pressure chart is drawn from NAMI in the crest chapter: a damaged
   file is refused before the first chapter, read as the drawing reads it */
static void nami_chk(const wv_in &w)
{
  static bool done = false;
  if (done || kijun != 1 || !w.frm || w.shog != 1 || !jkn_on(w.use, w.sw, 0))
    return;
  sh_crv crv[11];
  sh_read(crv);
  done = true;
}

static void wav_chk(const wv_in &w)
{
  nami_chk(w);
  len_chk(w);
  if (kijun == 1)
    hk_req(w);
  else
    hg_req(w);
}

/* the level lines of entry k of a limit-state set: eight values a line */

typedef void (*wv_chk)(const wv_in &w);

/* entry k of a limit-state set over slot s: the passes take no given distribution */
template <class S> static void set_chk(wv_chk chk, const char *nm, const S &in, int k)
{
  if (!pair_on(in.tide_use[k], in.ken_sw[k], 0))
    return;
  chk({nm, in.tide_use[k], in.ken_sw[k], in.tide_lv[k], in.h13[k], in.hmax[k], in.wav_t[k], in.wav_l[k], in.gl_hb[k],
       in.saiha_sw[k], in.wl_sw[k], in.shog_sw[k], in.gl_h, in.gl_d, in.opt[0], in.opt[1], true, in.gl_hd,
       set_ln(in, k)});
}

/* chk on every slot whose wave cases run, before any chapter is written */
static void wav_all(wv_chk chk)
{
  for (int t = 0; t < 4; ++t)
    if (pair_on(tide_use[t], ken_sw[t], 0))
      chk({tide_nm[t], tide_use[t], ken_sw[t], tide_lv[t], h13[t], hmax[t], wav_t[t], wav_l[t], gl_hb[t], saiha_sw[t],
           wl_sw[t], shog_sw[t], gl_h, gl_d, shoha_sw, soi_sw, hap_sw == 0, gl_hd, ord_ln()});
  if (gen_sw == 0 || khn_part() < 0) /* no limit-state passes */
    return;
  for (int s = 0; s < 4; ++s)
    set_chk(chk, lim_tnm[s], gen_in, s);
  for (int k = 0; k < genh_in.ncase; ++k)
    set_chk(chk, genh_tnm(k), genh_in, k);
}

/* given pressures: every wave case of the ordinary run takes the distribution of
   its tide and pattern (the limit-state passes compute theirs) */
static void hap_chk()
{
  if (hap_sw == 0)
    return;
  for (int t = 0; t < 4; ++t)
    for (int p = 0; p < 2; ++p)
      if (jkn_run(t, p))
        hap_need(t, p, tide_nm[t]);
}

/* lines 40-46 hold the required factors, one kind a line */
static std::string sf_at(int k) { return ln_at(jkn_cal, 40 + k); }

/* the bearing formulas of the ordinary run divide by the required factor of each
   ground kind and take the root of N; only sections and columns that are checked.
   Sliding, overturning and the toe pressure are judged on every case: a sliding or
   overturning factor of 0 or less would pass any wall, and an allowable toe pressure
   of 0 or less would fail every wall (p1 <= qa never holds for a wall that bears on
   its base), a verdict of the input and not of the wall */
static void brg_chk()
{
  static const char *const cnm[2] = {"波圧", "地震"};
  static const char *const knm[3] = {"砂質土地盤", "粘性土地盤", "ＳＣＰ地盤"};
  if (nknt <= 0)
    return;
  bool col[2] = {false, false};
  for (int t = 0; t < 4; ++t)
    for (int c = 0; c < 2; ++c)
      col[c] = col[c] || pair_on(tide_use[t], ken_sw[t], c);
  for (int c = 0; c < 2; ++c) {
    if (col[c] && !(sf_req[0][c] > 0.0))
      err_endf("%s%s時の滑動の安全率 (%.3f) が 0 以下のため安定検討ができません。", sf_at(0).c_str(), cnm[c],
               sf_req[0][c]);
    if (col[c] && !(sf_req[1][c] > 0.0))
      err_endf("%s%s時の転倒の安全率 (%.3f) が 0 以下のため安定検討ができません。", sf_at(1).c_str(), cnm[c],
               sf_req[1][c]);
    if (col[c] && !(sf_req[5][c] > 0.0))
      err_endf("%s%s時の許容支持力 qa (%.3f kN/m2) が 0 以下のため支持力を照査できません。", sf_at(5).c_str(), cnm[c],
               sf_req[5][c]);
  }
  for (int j = 0; j < ndan; ++j) {
    const jib_rec &jb = jiban[j];
    if (jbk_use(jb.kind, 0) && jb.phi_eq != 6 && jb.n_avg < 0.0)
      err_endf("%s地盤断面 %c の平均Ｎ値 (%.3f) が負のため内部摩擦角 φ を計算できません。",
               ln_at(jkn_cal, 56 + 20 * j).c_str(), 'A' + j, jb.n_avg);
    for (int c = 0; c < 2; ++c)
      for (int k = 0; k < 3; ++k)
        if (col[c] && jbk_use(jb.kind, k) && !(sf_req[2 + k][c] > 0.0))
          err_endf("%s%s時の支持力(%s)の安全率 (%.3f) が 0 以下のため支持力を計算できません。", sf_at(2 + k).c_str(),
                   cnm[c], knm[k], sf_req[2 + k][c]);
  }
}

/* the depth runs from the tide of line 21 down to the bed of line 24, the wall base
   (of the parts, no line of this file) or the level of line 285, as line 323 says */
static std::string dyn_at() { return ln_at(jkn_cal, 21, dw_sw == 0 ? 24 : dw_sw == 1 ? 0 : 285); }

/* the dynamic water pressure takes the root of its depth: below zero, with a plane
   under the tide, the seismic case would stop the run after the first chapters */
static void dyn_chk()
{
  for (int t = 0; t < 4; ++t) {
    if (!pair_on(tide_use[t], ken_sw[t], 1))
      continue;
    double H = ds_dep(dw_sw, tide_lv[t], gl_h, base_lv, dw_gl);
    if (!(H < 0.0))
      continue;
    for (int p = 0; p < 2; ++p)
      for (int i = 0; i < nknt && jkn_run(t, 2 + p); ++i)
        if (tide_lv[t] - knt[i].pz[p] >= 1e-5)
          err_endf("%s動水圧の水深が負になります（%s時  H = %.3f m）。", dyn_at().c_str(), tide_nm[t], H);
  }
}

/* the refusals below name the lines of QTVBLK.CAL by a part's kind line: 14 lines
   on, the length L of a caisson or cellular block, 11 to 13 on, b, h and L of a
   given weight; a volume table's sizes are the third line of its group */
static const char blk_cal[] = "QTVBLK.CAL";

/* a part on a plane weighs W / L a metre, and a given weight gives its unit weight
   as W / (b h L): at a size of 0 or less the part would weigh nothing, or less,
   and the run would pass */
static void prt_chk()
{
  blk_chk();
  blk_cw();
  cs_used();
  int seq[20];
  int n = blk_seq(seq);
  for (int j = 0; j < n; ++j) {
    int b = seq[j];
    if (!blk_used(b))
      continue;
    const blk_rec &k = blk[b];
    char c = (char)('A' + blk_ord[b]);
    if (k.kind == 2 || k.kind == 3)
      kes_chk(b); /* the weight stage's own refusal, before the first chapter */
    if (k.kind == 4 && !(k.w_in[1] > 0.0 && k.w_in[2] > 0.0 && k.w_in[3] > 0.0))
      err_endf("条件設定ファイル (%s) の %d～%d 行目：壁体 %c の寸法 b, h, L (%.3f, %.3f, %.3f m) に 0 以下の値があるため"
               "単位体積重量を計算できません。",
               blk_cal, blk_ln[b] + 11, blk_ln[b] + 13, c, k.w_in[1], k.w_in[2], k.w_in[3]);
    if (k.kind == 8 && !(blk_tbl[k.vt_idx[0]].geo[2] > 0.0))
      err_endf("%s壁体 %c の体積表の長さ L (%.3f m) が 0 以下のため重量を計算できません。",
               ln_at(blk_cal, blk_tln[k.vt_idx[0]] + 2).c_str(), c, blk_tbl[k.vt_idx[0]].geo[2]);
  }
}

/* ---- the provisional backfill of the stability chapter, by its lines in QTVKNT.CAL ---- */

static const char knt_cal[] = "QTVKNT.CAL";

/* line n (1 the first) of plane i's eighteen in QTVKNT.CAL: 7 its levels, 12 to 18 the backfill */
static int kl(int i, int n) { return 18 * i + n; }

/* "a点、暫定裏込め（種別 2）" */
static std::string zan_who(int i)
{
  char nm[32];
  return rp_str("%s、暫定裏込め（種別 %d）", knt_pnm(nm, sizeof nm, i), knt[i].zan);
}

/* a value of the plane's backfill that must be positive */
static void zan_pos(int i, int n, const char *what, const char *unit)
{
  double v = knt[i].zp[n - 12];
  if (!(v > 0.0))
    err_endf("%s%sの%s (%.3f%s) が 0 以下です。", ln_at(knt_cal, kl(i, n)).c_str(), zan_who(i).c_str(), what, v, unit);
}

/* the backfill rises from the plane to its top: its height h */
static void zan_top(int i)
{
  const knt_rec &k = knt[i];
  if (!(k.zp[0] - k.pz[0] > 0.0))
    err_endf("%s%sの天端高 (%+.3f m) が検討面 (%+.3f m) より上にありません。", ln_at(knt_cal, kl(i, 7), kl(i, 12)).c_str(),
             zan_who(i).c_str(), k.zp[0], k.pz[0]);
}

/* kind 2 in the case of tide t and pattern p: the factors and the width d that the
   earth pressure divides by, from the angles and the widths (the height is positive
   once the levels and the unit weights are) */
static void zan_k2(int i, int t, int p)
{
  static const char *const pnm[2] = {"波の山", "波の谷"};
  const knt_rec &k = knt[i];
  zan_cf c = zan_coef(i, p == 0, tide_lv[t]);
  if (!(c.X > 0.0 && c.t > 0.0 && c.K > 0.0))
    err_endf("%s%sの内部摩擦角 φ (%.2f°) と壁面摩擦角 δ (%.2f°) では土圧係数が求まりません（%s時 %s）。",
             ln_at(knt_cal, kl(i, 17), kl(i, 18)).c_str(), zan_who(i).c_str(), k.zp[5], k.zp[6], tide_nm[t], pnm[p]);
  if (!(c.d > 0.0))
    err_endf("%s%sの底幅 Bb (%.3f m) と天端幅 Bt (%.3f m) から求めた幅 d (%.3f m) が 0 以下です（%s時 %s）。",
             ln_at(knt_cal, kl(i, 13), kl(i, 14)).c_str(), zan_who(i).c_str(), k.zp[1], k.zp[2], c.d, tide_nm[t],
             pnm[p]);
}

/* kind 5 weighs the heap against the wave over the water depth at the wall */
static void zan_k5(int i, int t)
{
  double hw = tide_lv[t] - base_lv;
  if (!(hw > 0.0))
    err_endf("%s%s時の潮位 (%+.3f m) が壁体底面 (%+.3f m) より上になく、%sの水深 h (%.3f m) が 0 以下です。",
             ln_at(jkn_cal, 21).c_str(), tide_nm[t], tide_lv[t], base_lv, zan_who(i).c_str(), hw);
}

/* every backfill the stability chapter checks: kind 2 in the crest and the
   trough, kinds 3 and 5 in the crest (kind 4 divides by nothing) */
static void zan_chk()
{
  for (int i = 0; i < nknt; ++i) {
    int z = knt[i].zan;
    bool run[2] = {false, false};
    for (int t = 0; t < 4; ++t)
      for (int p = 0; p < 2; ++p)
        run[p] = run[p] || jkn_run(t, p);
    if (!(z == 2 && (run[0] || run[1])) && !((z == 3 || z == 5) && run[0]))
      continue;
    zan_top(i);
    if (z != 5)
      zan_pos(i, 13, "底幅 Bb", " m");
    if (z == 2) {
      zan_pos(i, 15, "単位体積重量 γ", "");
      zan_pos(i, 17, "内部摩擦角 φ", "°");
    }
    zan_pos(i, 16, "水中単位体積重量 γ'", "");
    for (int t = 0; t < 4; ++t)
      for (int p = 0; p < 2; ++p)
        if (jkn_run(t, p) && z == 2)
          zan_k2(i, t, p);
        else if (jkn_run(t, p) && p == 0 && z == 5)
          zan_k5(i, t);
  }
}

/* a base width given for the ground reactions replaces the wall's in every case */
static void rct_chk()
{
  if (rct_b_sw != 0 && !(rct_b > 0.0))
    err_endf("%s地盤反力を求める壁体底面幅 b (%.3f m) が 0 以下です。", ln_at(jkn_cal, 359).c_str(), rct_b);
}

/* the limit-state passes take h' from their own sets (lines 225 and 274), each for the
   wave cases it runs, as the ordinary run takes line 26 */
template <class S> static void lim_hd(const S &in, int n, int ln, const char *nm)
{
  bool wave = false;
  for (int k = 0; k < n; ++k)
    wave = wave || pair_on(in.tide_use[k], in.ken_sw[k], 0);
  if (wave && fabs(base_lv - in.gl_hd) >= 0.00001)
    err_endf("%s%sの直立壁底面の高さ ｈ' (%.3f m) が登録した壁体の底面高さ (%.3f m) と一致しません。",
             ln_at(jkn_cal, ln).c_str(), nm, in.gl_hd, base_lv);
}

int inp_chk()
{
  if (kijun == 1 && fabs(base_lv - gl_hd) >= 0.00001) /* the harbour formulas take h' from the wall */
    err_end("ｈ'：直立壁底面の高さと、登録した壁体の底面高さが一致しません\n");
  if (kijun == 1 && gen_sw != 0 && khn_part() >= 0) {
    lim_hd(gen_in, 4, 225, "終局・使用限界状態");
    lim_hd(genh_in, genh_in.ncase, 274, "疲労限界状態");
  }
  for (int i = 0; i < nknt; ++i)
    for (int j = 0; j < 2; ++j)
      if (base_lv - 0.0001 > knt[i].pz[j])
        err_end("検討面が壁体底面より下にあるので波圧計算が出来ません。\n");
  /* the sloping-top factors come from the computed crest only: with given
     pressures a crest case would carry a wave force of 0 without a word */
  if (kijun == 1 && hap_sw != 0 && slope_sw == 1)
    for (int t = 0; t < 4; ++t)
      if (jkn_run(t, 0))
        err_end("波圧分布を入力する場合は斜面ケーソンの波力を計算できません。");
  hap_chk();
  wav_all(wav_chk);
  wav_all(goda_chk);
  brg_chk();
  dyn_chk();
  prt_chk();
  zan_chk();
  rct_chk();
  return 0;
}

static const char *stg_txt[8] = {
    "波圧の算定                ", "壁体重量及び浮力の算定    ", "その他の外力の算定        ",
    "壁体の安定検討            ", "地盤支持力検討            ", "外力総括図                ",
    "地盤反力図                ", "ケーソン、セルラー寸法図  ",
};

static void __attribute__((format(printf, 1, 2))) prg_f(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  std::string s = rp_vstr(fmt, ap);
  va_end(ap);
  prg_out(s.c_str());
}

int prg_disp(int a)
{
  if (a < 0) {
    prg_f("処理FILE [%-8s]", dt_fl);
    prg_f("業務名称 [%-64s]", gyomu);
  } else if (a == 0) {
    prg_f("  %s時 %s", tide_nm[cur_tide], case_nm[cur_k]);
  } else if (a <= 8) {
    prg_out(stg_txt[a - 1]);
  } else {
    prg_out("");
  }
  return 0;
}
