/* wave.cpp: the wave-condition pages of the check list */
#include "inchk/wave.h"

#include "common/jkn.h"
#include "common/rpt.h"
#include "inchk/lbl.h"

// Written in place of a cell whose value does not apply: a tide not examined, or whichever of
// period and wave length is not in use.
static const char nil[] = "    ─────"; /* the cell of a value not in use */
// The column header of the per-tide pages, in the order of slot index 0 to 3.
static const char tide_hd[] =
    "                            Ｈ.Ｗ.Ｌ      Ｌ.Ｗ.Ｌ   Ｈ.Ｈ.Ｗ.Ｌ     任意潮位  \n";

/* the four columns of a page: the per-tide arrays of the design data or of
   the limit-state set; use, when given, blanks the tides not examined */
struct wcol {
  // When set, only a slot whose flag is 1 is shown; when left null, every slot is shown.
  const int *use;
  const double *lv, *h13, *hmax, *wav_t, *wav_l, *gl_hb, *beta, *alp1, *alp2;
  // Switches that choose the text of a cell; wl also decides which of period and length is
  // blanked.
  const int *saiha, *wl, *shog;
  // Holds three correction factors per slot. tide_cols leaves it null, so the λ rows are used only
  // by the limit-state table, which sets it.
  const double (*lam)[3];
};

enum wrow {
  R_LV, R_SAIHA, R_H13, R_HMAX, R_WLSW, R_T, R_L, R_HB, R_SHOG, R_BETA, R_ALP1, R_ALP2, R_LAM1, R_LAM2, R_LAM3
};

// Writes one cell of slot s. The cell is blank whenever use rules the slot out, whatever the row;
// otherwise it is a %12.3f number after two spaces, or a fixed text chosen by a switch.
static void cell(FILE *fp, const wcol &c, int s, wrow r)
{
  if (c.use && c.use[s] != 1) {
    fputs(nil, fp);
    return;
  }
  switch (r) {
  case R_LV: rp_pr(fp, "  %12.3f", c.lv[s]); break;
  // A saiha value of 1 prints "not affected" and any other value prints "affected"; the shock and
  // wave-length switches test 0 instead.
  case R_SAIHA: fputs(c.saiha[s] == 1 ? "      受けない" : "        受ける", fp); break;
  case R_H13: rp_pr(fp, "  %12.3f", c.h13[s]); break;
  case R_HMAX: rp_pr(fp, "  %12.3f", c.hmax[s]); break;
  case R_WLSW: fputs(c.wl[s] == 0 ? "    計算値使用" : "    入力値使用", fp); break;
  case R_T: /* the period of a given wave length is not used, and the reverse */
    // wl 1 means the length was given, so the period is blanked; wl 0 blanks the length instead.
    // Any other value shows both.
    if (c.wl[s] == 1)
      fputs(nil, fp);
    else
      rp_pr(fp, "  %12.3f", c.wav_t[s]);
    break;
  case R_L:
    if (c.wl[s] == 0)
      fputs(nil, fp);
    else
      rp_pr(fp, "  %12.3f", c.wav_l[s]);
    break;
  case R_HB: rp_pr(fp, "  %12.3f", c.gl_hb[s]); break;
  case R_SHOG: fputs(c.shog[s] == 0 ? "    考慮しない" : "    考慮する  ", fp); break;
  case R_BETA: rp_pr(fp, "  %12.3f", c.beta[s]); break;
  case R_ALP1: rp_pr(fp, "  %12.3f", c.alp1[s]); break;
  case R_ALP2: rp_pr(fp, "  %12.3f", c.alp2[s]); break;
  case R_LAM1: rp_pr(fp, "  %12.3f", c.lam[s][0]); break;
  case R_LAM2: rp_pr(fp, "  %12.3f", c.lam[s][1]); break;
  case R_LAM3: rp_pr(fp, "  %12.3f", c.lam[s][2]); break;
  }
}

struct wline {
  const char *lbl;
  wrow r;
};

// Writes n rows, each made of its label and four cells for slots 0 to 3. n must not exceed the
// length of l.
static void rows(FILE *fp, const wcol &c, const wline *l, int n)
{
  for (int i = 0; i < n; ++i) {
    fputs(l[i].lbl, fp);
    for (int s = 0; s < 4; ++s)
      cell(fp, c, s, l[i].r);
    fputs("\n", fp);
  }
}

// The design data by tide, with tide_use blanking the tides that are not examined; lam stays null.
static wcol tide_cols()
{
  wcol c{};
  c.use = tide_use, c.lv = tide_lv, c.h13 = h13, c.hmax = hmax, c.wav_t = wav_t, c.wav_l = wav_l;
  c.gl_hb = gl_hb, c.beta = beta, c.alp1 = alp1, c.alp2 = alp2;
  c.saiha = saiha_sw, c.wl = wl_sw, c.shog = shog_sw;
  return c;
}

// The shared head of the harbour and fishing-port pages, written after the marker and two blank
// lines.
static void tide_head(FILE *fp)
{
  fputs("@-2\n\n\n", fp);
  fputs("【波浪条件】\n\n", fp);
  fputs(" ◎ 潮位毎設定項目\n", fp);
  fputs(tide_hd, fp);
}

// The harbour-standard page: ten per-tide rows, then values common to all tides, including a
// single set of three λ factors.
void chk_wave(FILE *fp)
{
  static const wline l[] = {
      {"    潮  位            ", R_LV},   {"    砕波影響          ", R_SAIHA},
      {"    波高 Ｈ1/3        ", R_H13},  {"    波高 Ｈmax        ", R_HMAX},
      {"    波長ＳＷ          ", R_WLSW}, {"    周期   Ｔ         ", R_T},
      {"    波長   Ｌ         ", R_L},    {"    ｈbでの地盤高     ", R_HB},
      {"    衝撃砕波力の考慮  ", R_SHOG}, {"    入射角β          ", R_BETA}};
  tide_head(fp);
  // 10 is the number of entries in l, so the two must change together.
  rows(fp, tide_cols(), l, 10);
  fputs("\n", fp);
  fputs(" ◎ 潮位共通設定項目\n", fp);
  rp_pr(fp, "  ◇ ｈでの地盤高        %12.3f\n", gl_h);
  rp_pr(fp, "  ◇ ｈ'での地盤高       %12.3f\n", gl_hd);
  rp_pr(fp, "  ◇ ｄでの地盤高        %12.3f\n", gl_d);
  rp_pr(fp, "  ◇ 波圧の補正係数λ1   %12.3f\n", lam[0]);
  rp_pr(fp, "  ◇ 波圧の補正係数λ2   %12.3f\n", lam[1]);
  rp_pr(fp, "  ◇ 波圧の補正係数λ3   %12.3f\n", lam[2]);
  rp_pr(fp, "  ◇ ﾏｳﾝﾄﾞ前肩幅 ＢM     %12.3f\n", bm);
  chk_lbl(fp, "  ◇ 上部斜面堤波圧式        ", slope_sw == 0, "使用しない\n", "使用する\n");
}

void chk_wgyo(FILE *fp)
{
  static const wline l[] = {
      {"    潮  位            ", R_LV},   {"    波  高            ", R_H13},
      {"    波長ＳＷ          ", R_WLSW}, {"    周期   Ｔ         ", R_T},
      {"    波長   Ｌ         ", R_L},    {"    波圧式係数α1     ", R_ALP1},
      {"    波圧式係数α2     ", R_ALP2}, {"    入射角β          ", R_BETA}};
  tide_head(fp);
  rows(fp, tide_cols(), l, 8);
  fputs("\n", fp);
  fputs(" ◎ 潮位共通設定項目\n", fp);
  rp_pr(fp, "  ◇ ｈでの地盤高                            %8.3f\n", gl_h);
  rp_pr(fp, "  ◇ ｄでの地盤高                            %8.3f\n", gl_d);
  fputs("  ◇ 消波工の有無                            ", fp);
  // 1 prints "with", 2 prints "without", and any other value prints "used in the breaking zone".
  fputs(shoha_sw == 1 ? " あり\n" : shoha_sw == 2 ? " なし\n" : " 砕波領域で使用\n", fp);
  chk_lbl(fp, "  ◇ 沿い波？                                ", soi_sw == 1, " 沿い波\n", " 沿い波でない\n");
  chk_lbl(fp, "  ◇ 岩着構造物？                            ", gan_sw == 1, " 岩着\n", " 岩着でない\n");
  // slp_sw[1] is the partial breaking of standing waves and slp_sw[0] is the vertical block
  // formula; each prints its first text for 0.
  chk_lbl(fp, "  ◇ 重複波の部分砕波                        ", slp_sw[1] == 0, " 考慮する\n", " 考慮しない\n");
  chk_lbl(fp, "  ◇ 直立消波ブロック波圧式                  ", slp_sw[0] == 0, " 使用しない\n", " 使用する\n");
  fputs("  ◇ 消波工あり,沿い波,直立消波ブロック\n", fp);
  chk_lbl(fp, "     波圧式での「波の谷」検討                ", tani_sw == 0, " 計算キャンセル\n",
          " 重複波、砕波の負圧式使用\n");
}

// The limit-state page from gen_in. Slots 0 and 1 are the ultimate state at H.W.L. and L.W.L.,
// slots 2 and 3 the serviceability state, and every slot is shown.
void chk_wlim(FILE *fp)
{
  static const wline hb[] = {
      {"    潮  位            ", R_LV},   {"    砕波影響          ", R_SAIHA},
      {"    有義波高 H1/3     ", R_H13},  {"    最高波高 Hmax     ", R_HMAX},
      {"    波長ＳＷ          ", R_WLSW}, {"    周期   Ｔ         ", R_T},
      {"    波長   Ｌ         ", R_L},    {"    ｈbでの地盤高     ", R_HB},
      {"    衝撃砕波力の考慮  ", R_SHOG}, {"    補正係数λ1       ", R_LAM1},
      {"    補正係数λ2       ", R_LAM2}, {"    補正係数λ3       ", R_LAM3},
      {"    入射角β          ", R_BETA}};
  static const wline gyo[] = {
      {"    潮  位            ", R_LV},   {"    有義波高 H1/3     ", R_H13},
      {"    波長ＳＷ          ", R_WLSW}, {"    周期   Ｔ         ", R_T},
      {"    波長   Ｌ         ", R_L},    {"    波圧式係数α1     ", R_ALP1},
      {"    波圧式係数α2     ", R_ALP2}, {"    入射角β          ", R_BETA}};
  const gen_set &g = gen_in;
  wcol c{}; /* no use column: every slot is shown */
  c.lv = g.tide_lv, c.h13 = g.h13, c.hmax = g.hmax, c.wav_t = g.wav_t, c.wav_l = g.wav_l;
  c.gl_hb = g.gl_hb, c.beta = g.beta, c.alp1 = g.alp1, c.alp2 = g.alp2;
  c.saiha = g.saiha_sw, c.wl = g.wl_sw, c.shog = g.shog_sw, c.lam = g.lam;
  fputs("@-2\n\n\n", fp);
  fputs("【波浪条件：終局／使用限界時】\n", fp);
  fputs("                                終局限界状態                使用限界状態\n", fp);
  fputs("                            Ｈ.Ｗ.Ｌ      Ｌ.Ｗ.Ｌ      Ｈ.Ｗ.Ｌ      Ｌ.Ｗ.Ｌ \n", fp);
  // kijun 1 takes all 13 rows, with Hmax, hb, shock and λ. Any other value takes the eight
  // fishing-port rows, with α1 and α2.
  if (kijun == 1)
    rows(fp, c, hb, 13);
  else
    rows(fp, c, gyo, 8);
}

// The fatigue page from genh_in prints one line per case, from 0 to ncase-1, instead of four
// columns. With ncase 0, only the headings appear.
void chk_wfat(FILE *fp)
{
  const genh_set &g = genh_in;
  fputs("@-2\n\n\n", fp);
  fputs("【波浪条件：疲労限界時】\n\n", fp);
  rp_pr(fp, " ◎ 検討潮位            %7.3f (m) \n\n", g.tide_lv[0]); /* the first case stands for all */
  if (kijun == 1) {
    fputs("                    砕波 波長                          衝撃     \n", fp);
    fputs(" No   H1/3    Hmax  影響  SW    波長   周期  hb地盤高  砕波  λ1   λ2   λ3      β  \n", fp);
  } else {
    fputs("            波長                           \n", fp);
    fputs(" No     HD   SW    波長   周期    α1   α2     β  \n", fp);
  }
  for (int k = 0; k < g.ncase; ++k) {
    rp_pr(fp, " %2d", k + 1);
    rp_pr(fp, " %7.3f", g.h13[k]);
    if (kijun == 1) {
      rp_pr(fp, " %7.3f", g.hmax[k]);
      fputs(g.saiha_sw[k] == 1 ? " なし" : " あり", fp);
    }
    fputs(g.wl_sw[k] == 0 ? " 計算" : " 入力", fp);
    // The length comes before the period, as in the header. wl_sw 1 shows the length and dashes
    // the period, 0 does the reverse, and any other value dashes both.
    if (g.wl_sw[k] == 1)
      rp_pr(fp, " %7.3f", g.wav_l[k]);
    else
      fputs("  ───", fp);
    if (g.wl_sw[k] == 0)
      rp_pr(fp, " %6.3f", g.wav_t[k]);
    else
      fputs("  ── ", fp);
    if (kijun == 1) {
      rp_pr(fp, " %8.3f", g.gl_hb[k]);
      fputs(g.shog_sw[k] == 0 ? "  なし" : "  あり", fp);
      for (int i = 0; i < 3; ++i)
        rp_pr(fp, "  %4.2f", g.lam[k][i]);
      rp_pr(fp, "  %6.3f", g.beta[k]);
    } else {
      rp_pr(fp, "  %4.2f", g.alp1[k]);
      rp_pr(fp, "  %4.2f", g.alp2[k]);
      rp_pr(fp, "  %6.3f", g.beta[k]);
    }
    fputs("\n", fp);
  }
  fputs("\n", fp);
}
