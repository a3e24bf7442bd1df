/* the four pages of the basic conditions */
#include "inchk/kihon.h"
#include "tests/inchk/fix.h"

using Kihon = TmpDir;

static std::string sp(int n) { return std::string(n, ' '); }

/* every switch of page 1 on its second choice; ken_sw 1, 2 and 0 of the file */
TEST_F(Kihon, FirstPageShowsTheSwitchesAsOneAndZero)
{
  jkn_fix({{5, "TEST"}, {6, "1"}, {12, "1,2,0,1"}, {13, "2,2,2,2"}, {14, "1,1,1,1"}, {15, "0,0,0,0"},
           {349, "ARB"}, {40, "1.2,1.0"}, {41, "1.25,1.1"}, {42, "2.5,1.5"}, {43, "2,1.25"},
           {44, "2.2,1.75"}, {45, "300,250"}, {46, "1.05,0.9"}, {31, "10.1"}, {30, "0.15"},
           {203, "1"}, {323, "2"}, {285, "-3.5"}, {324, "1"}, {358, "1,-12.25"}, {359, "1,12.5"},
           {357, "1"}, {286, "4.5"}});
  // There are four pages, each opened by a marker line.
  std::vector<std::string> pg = pages(cap(chk_kihon));
  ASSERT_EQ(pg.size(), 4u);
  EXPECT_EQ(pg[0], "\n\n"
                   "【基本条件-１】\n\n"
                   " ◎ 業務名称 [TEST" + sp(60) + "]\n"
                   " ◎ 設計基準                               港湾基準\n"
                   "\n"
                   " ◎ 検討ＳＷ  1:検討する          波 圧 時        地 震 時\n"
                   "              0:検討しない     波の山  波の谷  港外側  港内側\n"
                   "  ◇ H.W.L.                       1       0       2       1\n"
                   "  ◇ L.W.L.                       0       0       0       0\n"
                   "  ◇ H.H.W.L.                     1       1       1       1\n"
                   "  ◇ 任意潮位                     2       2       2       2\n"
                   "     任意潮位名称                 [ARB]\n"
                   "\n"
                   " ◎ 安 全 率                              波圧時    地震時\n"
                   "  ◇ 滑    動                               1.20      1.00\n"
                   "  ◇ 転    倒                               1.25      1.10\n"
                   "  ◇ 支 持 力(砂質土)                       2.50      1.50\n"
                   "  ◇ 支 持 力(粘性土)                       2.00      1.25\n"
                   "  ◇ 支 持 力(SCP地盤)                      2.20      1.75\n"
                   "  ◇ 許容端趾圧                           300.00    250.00\n"
                   "  ◇ 偏心傾斜荷重                           1.05      0.90\n"
                   "\n"
                   " ◎ 水の単位体積重量                          10.10\n"
                   "\n"
                   " ◎ 設計震度                                   0.15\n"
                   "\n"
                   " ◎ 限界状態時外力                         考慮する\n"
                   " ◎ 動水圧　水深Ｈにおける地盤高           入力位置を使用    -3.500\n"
                   " ◎ 波圧強度                               入力値を使用\n"
                   " ◎ 波圧作用下端高                         入力位置を使用  -12.250 m\n"
                   " ◎ 反力計算時底面幅                       入力幅を使用   12.500 m\n"
                   " ◎ 天端高表示                             入力位置を使用   +4.500 m\n");
}

TEST_F(Kihon, FirstPageFirstChoices)
{
  for (const char *dw : {"0", "1"}) {
    jkn_fix({{6, "2"}, {323, dw}});
    std::string p = pages(cap(chk_kihon))[0];
    EXPECT_NE(p.find(" ◎ 設計基準                               漁港基準\n\n"), std::string::npos);
    EXPECT_NE(p.find(std::string(" ◎ 動水圧　水深Ｈにおける地盤高           ") +
                     (dw[0] == '0' ? "壁体前面位置を使用(水深ｈの位置)\n" : "壁体底面位置を使用\n")),
              std::string::npos);
    EXPECT_NE(p.find(" ◎ 限界状態時外力                         考慮しない\n"
                     " ◎ 動水圧"),
              std::string::npos);
    EXPECT_NE(p.find(" ◎ 波圧強度                               計算値を使用\n"
                     " ◎ 波圧作用下端高                         自動(壁体底面)\n"
                     " ◎ 反力計算時底面幅                       自動(壁体底面幅)\n"
                     " ◎ 天端高表示                             自動設定\n"),
              std::string::npos);
  }
}

/* upl_sw1 1 leaves out the second uplift rule; the height prints with %5.2f */
TEST_F(Kihon, SecondPageUpliftRules)
{
  const std::string head = "\n\n【基本条件-２】\n\n";
  const std::string sono1 = " ◎ 揚圧力その１(漁港基準)                     ";
  const std::string sono2 = " ◎ 揚圧力その２                               ";
  const std::string pb = " ◎ 重複波－部分砕波帯での揚圧力               ";
  const std::string abv = " ◎ 設計潮位より検討面が上にある場合の揚圧力   ";
  struct {
    const char *l320, *l322, *l362;
    std::string want;
  } cases[] = {
      {"1,1,0,0", "0,0,1,1.5", "1",
       sono1 + "重複波では前面波圧強度、\n" + sp(47) + "砕波ではpu式の値を使用\n" + pb + "pbの値を使用\n" + abv +
           "pu = d･w を使用\n" + sp(47) + "└→設計潮位より 1.50m 以上の\n" + sp(51) + "検討面で使用\n"},
      {"0,0,0,0", "0,0,0,0", "0",
       sono1 + "未定義\n" + sono2 + "底面ではpu、底面以外では波圧強度を使用\n" + pb + "p1からの比例計算値を使用\n" + abv +
           "pu又は波圧強度を使用\n"},
      {"1,0,0,0", "0,0,1,12.3", "2",
       sono1 + "未定義\n" + sono2 + "全ての検討面でpuの値を使用\n" + pb + "p1からの比例計算値を使用\n" + abv +
           "pu = d･w を使用\n" + sp(47) + "└→設計潮位より12.30m 以上の\n" + sp(51) + "検討面で使用\n"},
      {"2,0,0,0", "0,0,0,0", "0",
       sono1 + "未定義\n" + sono2 + "全ての検討面で波圧強度を使用\n" + pb + "p1からの比例計算値を使用\n" + abv +
           "pu又は波圧強度を使用\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.l320);
    jkn_fix({{320, c.l320}, {322, c.l322}, {362, c.l362}});
    EXPECT_EQ(pages(cap(chk_kihon))[1], head + c.want);
  }
}

TEST_F(Kihon, ThirdAndFourthPages)
{
  // With every line zero, pages 3 and 4 show the first wording of each rule.
  jkn_fix({});
  std::vector<std::string> pg = pages(cap(chk_kihon));
  // Page 3 holds four rules and page 4 two, and only page 4 ends with an empty line.
  EXPECT_EQ(pg[2], "\n\n【基本条件-３】\n\n"
                   " ◎ 偏心量 e<0 の場合の反力                    等分布とする\n"
                   " ◎ 偏心量 e<0 の場合の分散角                  30ﾟ+θ,30ﾟ-θ ( θ=tan-1(H/V) )\n"
                   " ◎ 背面側分散角                               30ﾟ-θ ( θ=tan-1(H/V) )\n"
                   " ◎ 2層目の地盤反力の計算方法                  1層目の地盤反力より求める\n");
  EXPECT_EQ(pg[3], "\n\n【基本条件-４】\n\n"
                   " ◎ 裏込め土圧                                 支持力計算で考慮しない\n"
                   " ◎ 裏込め土圧                                 γ/γ'の比率でh1を換算する\n"
                   "\n");
  jkn_fix({{320, "0,0,1,1"}, {321, "1,1,1,1"}});
  pg = pages(cap(chk_kihon));
  EXPECT_EQ(pg[2], "\n\n【基本条件-３】\n\n"
                   " ◎ 偏心量 e<0 の場合の反力                    偏心の方向を逆にする\n"
                   " ◎ 偏心量 e<0 の場合の分散角                  30ﾟ   ,30ﾟ    ( θ=0 )\n"
                   " ◎ 背面側分散角                               30ﾟ    ( θ=0 )\n"
                   " ◎ 2層目の地盤反力の計算方法                  壁体底面の地盤反力より求める\n");
  EXPECT_EQ(pg[3], "\n\n【基本条件-４】\n\n"
                   " ◎ 裏込め土圧                                 支持力計算で考慮する\n"
                   " ◎ 裏込め土圧                                 換算しない\n"
                   "\n");
  /* each page opens with the marker and two empty lines */
  EXPECT_EQ(cap(chk_kihon).rfind("@-1\n\n\n【基本条件-１】", 0), 0u);
}
