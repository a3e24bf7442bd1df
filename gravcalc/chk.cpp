/* chk.cpp: input checks before the case loop and the progress display */
#include "gravcalc/chk.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/limitstate/lim_rec.h"
#include "platform/plat.h"

/* a slot's wave cases run when it is examined and a crest or trough switch is on;
   a slot examined for earthquakes only needs no wave */
static bool wav_on(int use, const int *sw) { return use != 2 && (sw[0] == 1 || sw[1] == 1); }

/* the wave of one slot: the formulas divide by a given L and by H, so a value
   of 0 or less would put inf or nan into every later chapter */
static void wav_chk(const char *nm, double h, int saiha, double hm, int wl, double l)
{
  if (wl != 0 && !(l > 0.0))
    err_endf("%s時の波長 L (%.3f m) が 0 以下のため波圧を計算できません。", nm, l);
  if (kijun != 1) /* the fishing-port stage checks H by its formula type */
    return;
  if (!(h > 0.0))
    err_endf("%s時の有義波高 H1/3 (%.3f m) が 0 以下のため波圧を計算できません。", nm, h);
  if (saiha != 1 && !(hm > 0.0))
    err_endf("%s時の最高波高 Hmax (%.3f m) が 0 以下のため波圧を計算できません。", nm, hm);
}

/* entry k of a limit-state set */
template <class S> static void set_chk(const char *nm, const S &in, int k)
{
  if (wav_on(in.tide_use[k], in.ken_sw[k]))
    wav_chk(nm, in.h13[k], in.saiha_sw[k], in.hmax[k], in.wl_sw[k], in.wav_l[k]);
}

/* every slot whose wave cases run, before any chapter is written */
static void wav_all()
{
  for (int t = 0; t < 4; ++t)
    if (wav_on(tide_use[t], ken_sw[t]))
      wav_chk(tide_nm[t], h13[t], saiha_sw[t], hmax[t], wl_sw[t], wav_l[t]);
  if (gen_sw == 0 || khn_part() < 0) /* no limit-state passes */
    return;
  for (int s = 0; s < 4; ++s)
    set_chk(lim_tnm[s], gen_in, s);
  for (int k = 0; k < genh_in.ncase; ++k) {
    char nm[32];
    rp_sn(nm, sizeof nm, "疲労限界 No.%d", k + 1);
    set_chk(nm, genh_in, k);
  }
}

int inp_chk()
{
  if (kijun == 1 && fabs(base_lv - gl_hd) >= 0.00001) /* the harbour formulas take h' from the wall */
    err_end("ｈ'：直立壁底面の高さと、登録した壁体の底面高さが一致しません\n");
  for (int i = 0; i < nknt; ++i)
    for (int j = 0; j < 2; ++j)
      if (base_lv - 0.0001 > knt[i].pz[j])
        err_end("検討面が壁体底面より下にあるので波圧計算が出来ません。\n");
  /* the sloping-top factors come from the computed crest only: with given
     pressures a crest case would carry a wave force of 0 without a word */
  if (kijun == 1 && hap_sw != 0 && slope_sw == 1)
    for (int t = 0; t < 4; ++t)
      if (tide_use[t] != 2 && ken_sw[t][0] == 1)
        err_end("波圧分布を入力する場合は斜面ケーソンの波力を計算できません。");
  wav_all();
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
