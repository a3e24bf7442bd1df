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
#include "platform/plat.h"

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
  return 0;
}

static const char *stg_txt[8] = {
    "波圧の算定                ", "壁体重量及び浮力の算定    ", "その他の外力の算定        ",
    "壁体の安定検討            ", "地盤支持力検討            ", "外力総括図                ",
    "地盤反力図                ", "ケーソン、セルラー寸法図  ",
};

static void __attribute__((format(printf, 1, 2))) prg_f(const char *fmt, ...)
{
  va_list ap, cp;
  va_start(ap, fmt);
  va_copy(cp, ap);
  int n = vsnprintf(nullptr, 0, fmt, cp);
  va_end(cp);
  std::string s(n > 0 ? n : 0, '\0');
  vsnprintf(s.data(), s.size() + 1, fmt, ap);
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
