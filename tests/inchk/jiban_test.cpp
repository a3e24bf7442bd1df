/* the pages of the ground, points, other forces, dimension points and given pressures */
#include <cstring>

#include "common/blk.h"
#include "common/hap.h"
#include "common/knt.h"
#include "inchk/jiban.h"
#include "tests/inchk/fix.h"

using Later = TmpDir;

static std::string sp(int n) { return std::string(n, ' '); }

/* section 0 of the ground: the same values, every kind */
static std::map<int, std::string> ground(const char *kind, const char *phi_eq)
{
  return {{36, "1"},    {47, kind},   {48, "18,10"}, {49, "17,9"}, {50, "2.5,1"}, {51, "3,1.5"},
          {52, "0.5"},  {53, "20"},   {54, "23"},    {55, "35"},   {56, "12.34"}, {57, phi_eq},
          {58, "1.5"},  {59, "20"},   {60, "0.7"},   {61, "30"},   {62, "19"},    {63, "15"},
          {64, "18"},   {65, "2"},    {66, "25"},    {198, "16,8"}, {287, "-12"}, {288, "-13"}};
}

static const std::string ds = "  ◇ 基礎の根入れ深さ                   DS1   2.500    DS2   1.000\n";
static const std::string dn_below = "  ◇ 基礎下の根入れ深さ                 DN1   3.000    DN2   1.500\n";
static const std::string dn = "  ◇ 基礎の根入れ深さ                   DN1   3.000    DN2   1.500\n";
static const std::string unit = "  ◇ 基礎の単位体積重量                 γa  18.000    γa' 10.000\n"
                                "  ◇ 基礎下の単位体積重量               γb  17.000    γb'  9.000\n"
                                "  ◇ 土かぶり用の単位体積重量           γc  16.000    γc'  8.000\n";
// The φ formula text is followed by φ on a line of its own, so eq must end in a newline.
static std::string sand(const std::string &eq)
{
  return "  ◇ 基礎の形状係数                     β    0.500\n"
         "  ◇ 平均Ｎ値                           Ｎ    12.3\n"
         "  ◇ φを求める式                       " + eq +
         "                                        φ   35.000\n"
         "  ◇ 支持力係数                         Ｎr  20.000    Ｎq  23.000\n";
}
static const std::string clay = "  ◇ 粘着力増加係数                     ｋ    1.500\n"
                                "  ◇ 基準面における土の粘着力           ｃ   20.000\n"
                                "  ◇ 粘着力基準高                            -12.000\n";
static const std::string scp = "  ◇ 置換率                             α    0.700\n"
                               "  ◇ 砂杭         内部摩擦角            φ   30.000\n"
                               "  ◇ 砂杭         単位体積重量          γs  19.000\n"
                               "  ◇ 砂杭         支持力係数            Ｎr  15.000    Ｎq  18.000\n"
                               "  ◇ 砂杭間粘性土 粘着力増加係数        ｋ    2.000\n"
                               "  ◇ 砂杭間粘性土 粘着力                ｃ   25.000\n"
                               "  ◇ 砂杭間粘性土 粘着力基準高               -13.000\n";

/* each kind its heading and its rows (a kind outside 1..5 is refused at load) */
TEST_F(Later, GroundOfEveryKind)
{
  // eq1 is the text for formula choice 1, which every case here uses.
  const std::string eq1 = "φ = sqrt(12･N)+15ﾟ（港湾）\n";
  // Kinds 2 and 4 add the lower depth to the sand rows; kind 2 then adds the clay rows and kind 4
  // the sand-pile rows. Kind 5 is sand pile alone and kind 3 clay alone.
  struct {
    const char *kind;
    std::string body;
  } cases[] = {
      {"1", "\n ◎ 砂質土地盤\n" + ds + unit + sand(eq1)},
      {"2", "\n ◎ 砂質土地盤＋粘性土地盤\n" + ds + dn_below + unit + sand(eq1) + clay},
      {"3", "\n ◎ 粘性土地盤\n" + dn + unit + clay},
      {"4", "\n ◎ 砂質土＋ＳＣＰ改良地盤\n" + ds + dn_below + unit + sand(eq1) + scp},
      {"5", "\n ◎ ＳＣＰ改良地盤\n" + ds + unit + scp},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.kind);
    jkn_fix(ground(c.kind, "1"));
    // Each chapter starts with a marker and two empty lines, lists the section count, and ends
    // with one empty line.
    EXPECT_EQ(cap(chk_jiban), "@-1\n\n\n【地盤条件】\n\n ◎ 検討断面数                          1\n" + c.body + "\n");
  }
}

TEST_F(Later, GroundFormulaOfPhi)
{
  const char *eq[] = {"φ = sqrt(12･N)+15ﾟ（港湾）\n",
                      "φ = sqrt(12･N)+20ﾟ（港湾）\n",
                      "φ = sqrt(12･N)+25ﾟ（港湾）\n",
                      "φ = sqrt(20･N)+15ﾟ（漁港）\n",
                      "φ = sqrt(15･N)+15ﾟ（道路･河川）\n",
                      "入力値を使用\n"};
  // Choice e selects eq[e - 1]; choice 6 prints that the input φ is used.
  for (int e = 1; e <= 6; ++e) {
    jkn_fix(ground("1", std::to_string(e).c_str()));
    EXPECT_NE(cap(chk_jiban).find(sand(eq[e - 1])), std::string::npos) << e;
  }
}

/* three sections, one a page; the later pages start without empty lines */
TEST_F(Later, GroundSectionsOnePerPage)
{
  std::map<int, std::string> f = ground("1", "1");
  f[36] = "3";
  f[67] = "3";
  f[87] = "5";
  jkn_fix(f);
  std::string s = cap(chk_jiban);
  std::vector<std::string> pg = pages(s);
  ASSERT_EQ(pg.size(), 3u);
  // Only the first page carries the chapter heading and the section count.
  EXPECT_EQ(pg[0].rfind("\n\n【地盤条件】\n\n ◎ 検討断面数                          3\n\n ◎ 砂質土地盤\n", 0), 0u);
  EXPECT_EQ(pg[1].rfind("\n ◎ 粘性土地盤\n", 0), 0u);
  EXPECT_EQ(pg[2].rfind("\n ◎ ＳＣＰ改良地盤\n", 0), 0u);
  // The output ends with two newlines: one closes the last section and one closes the chapter.
  EXPECT_EQ(s.substr(s.size() - 2), "\n\n");
  // A later page's marker is followed by a single empty line, not the two of the first page.
  EXPECT_NE(s.find("@-1\n\n ◎ 粘性土地盤\n"), std::string::npos);
}

static void points()
{
  jkn_fix({{38, "6"}, {350, "1"}, {351, "1,2,3,4"}});
  memset(knt, 0, sizeof knt);
  for (int b = 0; b < 20; ++b)
    blk_ord[b] = b;
  // Part 0 gets order 2 (C) and part 3 order 0 (A). Both lie on point a, and the expected "C A"
  // shows they are listed in index order, not letter order.
  blk_ord[0] = 2, blk_ord[3] = 0;
  knt[0].on[0] = knt[0].on[3] = 1;
  // zan values 1 to 5 each print a backfill rule. Point f's 7 lies outside that range, prints an
  // empty label, and still ends its line.
  const int zan[6] = {1, 2, 3, 4, 5, 7};
  for (int i = 0; i < 6; ++i) {
    knt_rec &k = knt[i];
    k.zan = zan[i];
    // Setting zp to 1..7 shows which zp each expected value comes from; the wedge rows print zp[0]
    // to zp[4].
    for (int j = 0; j < 7; ++j)
      k.zp[j] = j + 1;
    k.mound[0] = 8, k.mound[1] = 9;
    // px[0] and pz[0] give the point itself and px[1] and pz[1] its uplift point. x grows by one
    // per point, so each row is distinct.
    k.px[0] = 10 + i, k.px[1] = 0.5, k.pz[0] = -1, k.pz[1] = -2;
    k.front[0] = 0, k.front[1] = -10, k.rear[0] = 16, k.rear[1] = -10, k.mu = 0.6;
  }
  // rb 1 on point e (zan 5) prints 方塊; the end of the test clears it and gets 割石.
  knt[4].rb = 1;
}

/* points, related parts in index order, every backfill setting; a setting
   outside 1..5 still ends its line, so the sloping-top page stays its own */
TEST_F(Later, PointsPartsAndBackfill)
{
  points();
  std::string s = cap(chk_knt);
  std::vector<std::string> pg = pages(s);
  // The four pages are the point list, the related parts, the backfill rules and the sloping-top
  // points.
  ASSERT_EQ(pg.size(), 4u);
  std::string p0 = "\n\n【検討点】\n\n";
  for (int i = 0; i < 6; ++i)
    p0 += (i == 0 ? std::string(" ◎ 検討点一覧            ") : sp(26)) + char('a' + i) + "点   検討点    (  " +
          std::to_string(10 + i) + ".000,  -1.000)    μ 0.60\n"
          "                                前趾点    (   0.000, -10.000)\n"
          "                                後趾点    (  16.000, -10.000)\n"
          "                                負圧検討点(   0.500,  -2.000)\n"
          "\n";
  EXPECT_EQ(pg[0], p0 + "\n");
  EXPECT_EQ(pg[1], "\n ◎ 関連ﾌﾞﾛｯｸ             a点   C A\n" + sp(26) + "b点  \n" + sp(26) + "c点  \n" + sp(26) +
                       "d点  \n" + sp(26) + "e点  \n" + sp(26) + "f点  \n");
  const std::string v = sp(33);
  const std::string wedge = v + "天 端 高 (標高)     1.000\n" + v + "底 面 幅            2.000\n" + v +
                            "天 端 幅            3.000\n" + v + "単位体積重量γ      4.000\n" + v +
                            "単位体積重量γ'     5.000\n";
  // zan 2 adds zp[5] and zp[6] as friction angles, and zan 3 adds the mound width and thickness.
  // zan 4 prints zp[0] to zp[5] as block sizes and friction instead of the wedge.
  EXPECT_EQ(pg[2], "\n ◎ 暫定裏込の検討        a点  検討しない\n" +
                       sp(26) + "b点  漁港基準\n" + wedge + v + "内部摩擦角          6.000\n" + v +
                       "壁面摩擦角          7.000\n\n" +
                       sp(26) + "c点  港湾基準ａ\n" + wedge + v + "マウンド位置の幅    8.000\n" + v +
                       "マウンド厚さ        9.000\n" +
                       sp(26) + "d点  港湾基準ｂ\n" + v + "方塊幅              1.000\n" + v + "方塊高さ            2.000\n" +
                       v + "方塊個数            3.000\n" + v + "単位体積重量γ      4.000\n" + v +
                       "単位体積重量γ'     5.000\n" + v + "摩擦係数            6.000\n" +
                       sp(26) + "e点  港湾基準ｃ\n" + wedge + v + "割石 or 方塊         方塊\n" +
                       sp(26) + "f点  \n");
  EXPECT_EQ(pg[3], "\n ◎ 上部斜面部構成点                 始点(   1.000,   2.000)\n"
                   "                                     終点(   3.000,   4.000)\n"
                   "\n");
  knt[4].rb = 0;
  EXPECT_NE(cap(chk_knt).find(v + "割石 or 方塊         割石\n"), std::string::npos);
}

TEST_F(Later, NoSlopingTopNoFourthPage)
{
  points();
  // With slope_sw cleared, the fourth page is not written, and the output ends after point f's
  // line and one empty line.
  slope_sw = 0;
  std::string s = cap(chk_knt);
  EXPECT_EQ(pages(s).size(), 3u);
  EXPECT_EQ(s.substr(s.size() - 7), "f点  \n\n");
}

TEST_F(Later, OtherForces)
{
  jkn_fix({{363, "0,2,0,0,0,0,0,1"}, {414, "土圧"}, {415, "12.5"}, {416, "-30"}, {417, "16"}, {418, "-4.25"},
           {419, "ABCDEFGHIJKLMNOPQRST"}, {420, "1"}, {421, "2"}, {422, "3"}, {423, "4"},
           {714, "X"}, {715, "100"}, {716, "0"}, {717, "-5"}, {718, "0.5"}});
  const std::string head = "\n                  名    称           鉛直力   水平力    位置Ｘ   位置Ｙ\n";
  const std::string none = "その他の外力は登録されていません\n";
  // The expected rows pad each name to 20 columns, with 土圧 taking four of them.
  EXPECT_EQ(cap(chk_gai), "@-1\n\n\n【その他の外力】\n\n"
                          " ◎ 常  時 (H.W.L.時)    " + none +
                          " ◎ 地震時 (H.W.L.時)    " + head +
                          sp(13) + "土圧" + sp(16) + "    12.500  -30.000    16.000   -4.250\n" +
                          sp(13) + "ABCDEFGHIJKLMNOPQRST" + "     1.000    2.000     3.000    4.000\n" +
                          " ◎ 常  時 (L.W.L.時)    " + none +
                          " ◎ 地震時 (L.W.L.時)    " + none +
                          " ◎ 常  時 (H.H.W.L.時)  " + none +
                          " ◎ 地震時 (H.H.W.L.時)  " + none +
                          " ◎ 常  時 (任意潮位時)  " + none +
                          " ◎ 地震時 (任意潮位時)  " + head +
                          sp(13) + "X" + sp(19) + "   100.000    0.000    -5.000    0.500\n" +
                          "\n");
}

/* a row without a left point starts with the right group's 16 blanks */
TEST_F(Later, DimensionPoints)
{
  jkn_fix({{177, "0,2"}, {183, "1,2.5"}, {193, "-3,4.25"}, {289, "1,0,0"}, {290, "5"}, {305, "6"}});
  EXPECT_EQ(cap(chk_dimpt), "@-1\n\n\n【寸法線用構成点】\n\n"
                            "       ◎ 上部用構成点                 ◎ 下部用構成点\n"
                            "           未登録                          Ｘ       Ｙ\n" +
                            sp(16) + "  1.000   -3.000\n" +
                            sp(16) + "  2.500    4.250\n"
                            "\n"
                            "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点\n"
                            "           Ｘ       Ｙ                     未登録\n"
                            "         5.000    6.000\n"
                            "\n"
                            "       ◎ 標高用構成点\n"
                            "           未登録     \n"
                            "\n");
}

TEST_F(Later, GivenPressures)
{
  // Every tide line has zero in its first two fields, so no case is on and only the heading is
  // written.
  jkn_fix({{12, "0,0,1,1"}, {13, "0,0,1,1"}, {14, "0,0,1,1"}, {15, "0,0,1,1"}});
  EXPECT_EQ(cap(chk_hap), "@-1\n\n\n【波圧強度】\n\n"); /* no wave case: headings only */

  jkn_fix({{7, "1,1,1,1,2,2,2,2"}, {12, "1,0,0,0"}, {15, "0,1,0,0"}, {349, "ARB"}});
  // hap_in is indexed by tide times two plus the case: 0 is the H.W.L. crest, 1 its trough and 7
  // the arbitrary-tide trough. The last field 1 prints that each face's pressure is used for
  // uplift.
  hap_in[0] = hap_rec{1, {{2.5, -10}}, {{50, 30.25}}, 0, 1};
  hap_in[1] = hap_rec{1, {{9, 9}}, {{9, 9}}, 9, 0}; /* its case is off */
  // This entry has two rows of levels and pressures, and the levels print with a sign. The final 0
  // makes the uplift row print the input value 12.5 for all faces.
  hap_in[7] = hap_rec{2, {{1, 0}, {0, -8}}, {{80, 60}, {60, 40}}, 12.5, 0};
  const std::string cols = "     ◇ 波圧強度\n"
                           "          No  作用レベル  作用レベル    波圧強度    波圧強度  \n"
                           "                 上限        下限         上限        下限    \n";
  EXPECT_EQ(cap(chk_hap), "@-1\n\n\n【波圧強度】\n\n"
                          "   ◎ H.W.L. 波の山\n" + cols +
                          "           1     +2.500     -10.000       50.000      30.250  \n"
                          "     ◇ 揚圧力強度      各検討面の波圧強度を使用\n"
                          "\n"
                          "   ◎ ARB 波の谷\n" + cols +
                          "           1     +1.000      +0.000       80.000      60.000  \n"
                          "           2     +0.000      -8.000       60.000      40.000  \n"
                          "     ◇ 揚圧力強度      全ての検討面で入力値を使用   12.500\n"
                          "\n");
}
