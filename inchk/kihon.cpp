/* kihon.cpp: the four pages of the basic conditions of the check list */
#include "inchk/kihon.h"

#include "common/jkn.h"
#include "common/rpt.h"
#include "inchk/lbl.h"

// Writes the first page: the work name, the design standard (kijun 1 the harbour standard, any
// other value the fishing-port one), the grid of examination switches, the safety factors and the
// single settings. Each setting prints a fixed text for 0 and, for most, the given value
// otherwise.
static void kh_page1(FILE *fp)
{
  fputs("【基本条件-１】\n\n", fp);
  rp_pr(fp, " ◎ 業務名称 [%-64s]\n", gyomu);
  chk_lbl(fp, " ◎ 設計基準                               ", kijun == 1, "港湾基準\n", "漁港基準\n");
  fputs("\n", fp);
  fputs(" ◎ 検討ＳＷ  1:検討する          波 圧 時        地 震 時\n", fp);
  fputs("              0:検討しない     波の山  波の谷  港外側  港内側\n", fp);
  // Row t prints ken_sw[t]; its four values follow the header order: wave crest, wave trough,
  // seaward side in earthquake, harbour side in earthquake. A stored 1 prints 1 and a stored 2
  // prints 0.
  static const char *row[4] = {
      "  ◇ H.W.L.                       %1lld       %1lld       %1lld       %1lld\n",
      "  ◇ L.W.L.                       %1lld       %1lld       %1lld       %1lld\n",
      "  ◇ H.H.W.L.                     %1lld       %1lld       %1lld       %1lld\n",
      "  ◇ 任意潮位                     %1lld       %1lld       %1lld       %1lld\n"};
  /* the file says 1 examine, 2 not; the list 1 and 0; wide, so that any value read still has a difference */
  for (int t = 0; t < 4; ++t)
    rp_pr(fp, row[t], 2LL - ken_sw[t][0], 2LL - ken_sw[t][1], 2LL - ken_sw[t][2], 2LL - ken_sw[t][3]);
  rp_pr(fp, "     任意潮位名称                 [%s]\n", tide_nm4);
  fputs("\n", fp);

  fputs(" ◎ 安 全 率                              波圧時    地震時\n", fp);
  // Row k prints sf_req[k][0] under the wave-pressure column and sf_req[k][1] under the earthquake
  // column. The allowable toe-pressure row uses %6.2f, which leaves room for one more digit.
  static const char *sf[7] = {
      "  ◇ 滑    動                              %5.2f     %5.2f\n",
      "  ◇ 転    倒                              %5.2f     %5.2f\n",
      "  ◇ 支 持 力(砂質土)                      %5.2f     %5.2f\n",
      "  ◇ 支 持 力(粘性土)                      %5.2f     %5.2f\n",
      "  ◇ 支 持 力(SCP地盤)                     %5.2f     %5.2f\n",
      "  ◇ 許容端趾圧                           %6.2f    %6.2f\n",
      "  ◇ 偏心傾斜荷重                          %5.2f     %5.2f\n"};
  for (int k = 0; k < 7; ++k)
    rp_pr(fp, sf[k], sf_req[k][0], sf_req[k][1]);
  fputs("\n", fp);

  rp_pr(fp, " ◎ 水の単位体積重量                       %8.2f\n", w0);
  fputs("\n", fp);
  // Only the first element of kh is shown as the design seismic coefficient.
  rp_pr(fp, " ◎ 設計震度                               %8.2f\n", kh[0]);
  fputs("\n", fp);
  chk_lbl(fp, " ◎ 限界状態時外力                         ", gen_sw == 0, "考慮しない", "考慮する");
  fputs("\n", fp);
  fputs(" ◎ 動水圧　水深Ｈにおける地盤高           ", fp);
  // There are three ways: 0 uses the wall front, 1 uses the wall bottom, and any other value
  // prints the given level dw_gl with its sign.
  if (dw_sw == 0)
    fputs("壁体前面位置を使用(水深ｈの位置)", fp);
  else if (dw_sw == 1)
    fputs("壁体底面位置を使用", fp);
  else
    rp_pr(fp, "入力位置を使用  %+8.3f", dw_gl);
  fputs("\n", fp);
  chk_lbl(fp, " ◎ 波圧強度                               ", hap_sw == 0, "計算値を使用", "入力値を使用");
  fputs("\n", fp);
  fputs(" ◎ 波圧作用下端高                         ", fp);
  // In this setting and the next two, 0 means automatic and any other value prints the given
  // height or width. The heights carry a sign; the width does not.
  if (hap_lo_sw == 0)
    fputs("自動(壁体底面)", fp);
  else
    rp_pr(fp, "入力位置を使用 %+8.3f m", hap_lo);
  fputs("\n", fp);
  fputs(" ◎ 反力計算時底面幅                       ", fp);
  if (rct_b_sw == 0)
    fputs("自動(壁体底面幅)", fp);
  else
    rp_pr(fp, "入力幅を使用 %8.3f m", rct_b);
  fputs("\n", fp);
  fputs(" ◎ 天端高表示                             ", fp);
  if (crest_sw == 0)
    fputs("自動設定", fp);
  else
    rp_pr(fp, "入力位置を使用 %+8.3f m", crest_in);
  fputs("\n", fp);
}

static void kh_page2(FILE *fp)
{
  fputs("【基本条件-２】\n\n", fp);
  if (upl_sw1 == 1) { /* this rule replaces the second one */
    fputs(" ◎ 揚圧力その１(漁港基準)                     重複波では前面波圧強度、\n", fp);
    fputs("                                               砕波ではpu式の値を使用\n", fp);
  } else {
    fputs(" ◎ 揚圧力その１(漁港基準)                     未定義\n", fp);
    fputs(" ◎ 揚圧力その２                               ", fp);
    // This is read only when upl_sw1 is not 1: 0 uses pu on the bottom, 1 uses pu on every face,
    // and any other value uses wave pressure on every face.
    if (upl_sw2 == 0)
      fputs("底面ではpu、底面以外では波圧強度を使用\n", fp);
    else if (upl_sw2 == 1)
      fputs("全ての検討面でpuの値を使用\n", fp);
    else
      fputs("全ての検討面で波圧強度を使用\n", fp);
  }
  chk_lbl(fp, " ◎ 重複波－部分砕波帯での揚圧力               ", upl_pb == 0, "p1からの比例計算値を使用\n",
          "pbの値を使用\n");
  fputs(" ◎ 設計潮位より検討面が上にある場合の揚圧力   ", fp);
  // A nonzero upl_abv also prints upl_abv_h, the height above the design tide from which d·w is
  // used.
  if (upl_abv == 0) {
    fputs("pu又は波圧強度を使用\n", fp);
  } else {
    fputs("pu = d･w を使用\n", fp);
    rp_pr(fp, "                                               └→設計潮位より%5.2fm 以上の\n", upl_abv_h);
    fputs("                                                   検討面で使用\n", fp);
  }
}

// Each of the four choices prints its first text for 0 and its second text for any other value.
static void kh_page3(FILE *fp)
{
  fputs("【基本条件-３】\n\n", fp);
  chk_lbl(fp, " ◎ 偏心量 e<0 の場合の反力                    ", e_neg_rct == 0, "等分布とする\n",
          "偏心の方向を逆にする\n");
  chk_lbl(fp, " ◎ 偏心量 e<0 の場合の分散角                  ", e_neg_ang == 0,
          "30ﾟ+θ,30ﾟ-θ ( θ=tan-1(H/V) )\n", "30ﾟ   ,30ﾟ    ( θ=0 )\n");
  chk_lbl(fp, " ◎ 背面側分散角                               ", back_ang == 0, "30ﾟ-θ ( θ=tan-1(H/V) )\n",
          "30ﾟ    ( θ=0 )\n");
  chk_lbl(fp, " ◎ 2層目の地盤反力の計算方法                  ", lay2_mth == 0, "1層目の地盤反力より求める\n",
          "壁体底面の地盤反力より求める\n");
}

static void kh_page4(FILE *fp)
{
  fputs("【基本条件-４】\n\n", fp);
  /* the label stands twice: the second line is the conversion of h1 */
  chk_lbl(fp, " ◎ 裏込め土圧                                 ", bf_sw == 0, "支持力計算で考慮しない\n",
          "支持力計算で考慮する\n");
  chk_lbl(fp, " ◎ 裏込め土圧                                 ", bf_h1 == 0, "γ/γ'の比率でh1を換算する\n",
          "換算しない\n");
  fputs("\n", fp);
}

void chk_kihon(FILE *fp)
{
  // The array fixes the order of the pages, and each page is written after the marker and two
  // blank lines. A new page therefore needs its entry here.
  void (*page[4])(FILE *) = {kh_page1, kh_page2, kh_page3, kh_page4};
  for (auto pg : page) {
    fputs("@-1\n\n\n", fp);
    pg(fp);
  }
}
