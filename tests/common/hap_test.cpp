/* given wave-pressure file: groups by record, repeated records, checks and the missing file */
#include <fstream>
#include <string>
#include <vector>

#include "common/hap.h"
#include "common/jkn.h"
#include "tests/util.h"

struct Hap : TmpDir {
  void SetUp() override
  {
    TmpDir::SetUp();
    for (auto &h : hap_in)
      h = hap_rec{};
    hap_sw = 1;
  }
};

static void wr_hap(const std::vector<std::string> &l)
{
  std::vector<std::pair<int, std::string>> v;
  for (size_t i = 0; i < l.size(); ++i)
    v.push_back({(int)i + 1, l[i]});
  wr_cond("QTVHAP.CAL", l.size(), v);
}

TEST_F(Hap, GroupsFillTheirRecords)
{
  wr_hap({"99",
          "3", "2", "5.0,2.0,10.5,20.25", "2.0,-10.0,20.25,30.5", "18.5,1",
          "0", "1", "4.0,-10.0,12.0,12.0", "9.75,0",
          /* record 3 again with one segment: segment 1 keeps the values above */
          "3", "1", "6.0,1.0,11.0,21.0", "17.0,0"});
  hap_in[5].n = 4; /* a record no group names keeps its count */
  hap_in[5].pu = 2.5;
  ASSERT_EQ(hap_rd(true), 0);

  const hap_rec &h = hap_in[3];
  EXPECT_EQ(h.n, 1);
  EXPECT_EQ(h.z[0][0], 6.0);
  EXPECT_EQ(h.z[0][1], 1.0);
  EXPECT_EQ(h.p[0][0], 11.0);
  EXPECT_EQ(h.p[0][1], 21.0);
  EXPECT_EQ(h.z[1][0], 2.0);
  EXPECT_EQ(h.z[1][1], -10.0);
  EXPECT_EQ(h.p[1][0], 20.25);
  EXPECT_EQ(h.p[1][1], 30.5);
  EXPECT_EQ(h.pu, 17.0);
  EXPECT_EQ(h.pu_sw, 0);

  EXPECT_EQ(hap_in[0].n, 1);
  EXPECT_EQ(hap_in[0].z[0][1], -10.0);
  EXPECT_EQ(hap_in[0].p[0][0], 12.0);
  EXPECT_EQ(hap_in[0].pu, 9.75);

  EXPECT_EQ(hap_in[5].n, 4);
  EXPECT_EQ(hap_in[5].pu, 2.5);
  EXPECT_EQ(hap_in[5].z[0][0], 0.0);

  /* what the groups named, a count of 0 included, and nothing else */
  for (int r = 0; r < 8; ++r)
    EXPECT_EQ(hap_got[r], r == 0 || r == 3) << r;
  hap_need(0, 0, "H.W.L.");
  hap_need(1, 1, "L.W.L.");
  EXPECT_EXIT(hap_need(2, 1, "H.H.W.L."), ::testing::ExitedWithCode(1),
              U8(u8"^error: 条件設定ファイル \\(QTVHAP.CAL\\) に H.H.W.L.時 波の谷 の波圧分布がありません。\n$"));
  EXPECT_EXIT(hap_need(0, 1, "H.W.L."), ::testing::ExitedWithCode(1), U8(u8"H.W.L.時 波の谷 の"));
}

TEST_F(Hap, FirstLineOnlyClearsEveryDistribution)
{
  for (bool &g : hap_got)
    g = true; /* as an earlier file left them */
  for (auto &h : hap_in) {
    h.n = 2;
    h.z[7][1] = h.p[0][0] = 3.0;
    h.pu = 1.5;
  }
  wr_hap({"0"});
  hap_rd(true);
  for (bool g : hap_got)
    EXPECT_FALSE(g);
  for (const auto &h : hap_in) {
    EXPECT_EQ(h.z[7][1], 0.0);
    EXPECT_EQ(h.p[0][0], 0.0);
    EXPECT_EQ(h.n, 2); /* counts and uplift are not the loader's to clear */
    EXPECT_EQ(h.pu, 1.5);
  }
}

TEST_F(Hap, EmptyLinesAfterTheLastGroupEndTheFile)
{
  wr_hap({"0", "7", "0", "1.25,1", "", ""});
  hap_rd(true);
  EXPECT_EQ(hap_in[7].n, 0);
  EXPECT_EQ(hap_in[7].pu, 1.25);
  EXPECT_EQ(hap_in[7].pu_sw, 1);
  EXPECT_TRUE(hap_got[7]); /* no segment is the file's own word */
}

TEST_F(Hap, MissingFileIsFatalOnlyWhenNeeded)
{
  EXPECT_EXIT(hap_rd(true), ::testing::ExitedWithCode(1),
              U8(u8"error: 条件設定ファイル \\(QTVHAP.CAL\\) が見つかりません。\nインストールが正常に行われていない可能性があります。"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  remove("mode.flg");
  hap_sw = 0;
  hap_in[2].z[3][0] = 4.0;
  EXPECT_EQ(hap_rd(), 0);
  EXPECT_EQ(hap_in[2].z[3][0], 0.0);
  EXPECT_FALSE(std::ifstream("mode.flg").good());
  /* a program that does not use the distributions says so, whatever hap_sw holds:
     the file reads as one without groups */
  for (int sw : {0, 1, 2}) {
    hap_sw = sw;
    hap_in[2].z[3][0] = 4.0;
    hap_got[2] = true;
    EXPECT_EQ(hap_rd(false), 0);
    EXPECT_EQ(hap_in[2].z[3][0], 0.0);
    EXPECT_EQ(hap_in[2].n, 0);
    EXPECT_FALSE(hap_got[2]);
    EXPECT_FALSE(std::ifstream("mode.flg").good());
  }
}

TEST_F(Hap, BadRecordsAndShortGroupsAreFatal)
{
  struct bad_case {
    std::vector<std::string> l;
    std::string msg;
  };
  const bad_case cases[] = {
      {{"0", "8", "0", "0,0"}, U8(u8"\\(QTVHAP.CAL\\) の 2 行目：.* の値 8 が範囲 0～7")},
      {{"0", "-1", "0", "0,0"}, U8(u8"\\(QTVHAP.CAL\\) の 2 行目：.* の値 -1 が範囲 0～7")},
      {{"0", "1", "0", "0,0", "2", "9"}, U8(u8"\\(QTVHAP.CAL\\) の 6 行目：.* の値 9 が範囲 0～8")},
      {{"0", "1", "-2"}, U8(u8"\\(QTVHAP.CAL\\) の 3 行目：.* の値 -2 が範囲 0～8")},
      {{"0", "1", "2", "1,0,1,1"}, U8(u8"\\(QTVHAP.CAL\\) の 5 行目がありません")},
      {{"0", "1", "1", "1,0,1,1"}, U8(u8"\\(QTVHAP.CAL\\) の 5 行目がありません")},
      {{"0", "1"}, U8(u8"\\(QTVHAP.CAL\\) の 3 行目がありません")},
      /* blank lines end the file only after a whole group */
      {{"0", "1", "2", "1,0,1,1", "", " "}, U8(u8"\\(QTVHAP.CAL\\) の 5 行目がありません（4 行で終わっています）。")},
      {{"0", "1", "", ""}, U8(u8"\\(QTVHAP.CAL\\) の 3 行目がありません（2 行で終わっています）。")},
      {{"0", "1", "0", ""}, U8(u8"\\(QTVHAP.CAL\\) の 4 行目がありません（3 行で終わっています）。")},
      {{"0", "1", "1", "", "1,0,1,1", "0,0"}, U8(u8"\\(QTVHAP.CAL\\) の 4 行目の数値が正しくありません。\\(\\)")},
      /* every field wholly a number, where text used to leave the field as it was */
      {{"0", "", "1", "0", "0,0"}, U8(u8"\\(QTVHAP.CAL\\) の 2 行目の数値が正しくありません。\\(\\)")},
      {{"0", "A", "0", "0,0"}, U8(u8"\\(QTVHAP.CAL\\) の 2 行目の数値が正しくありません。\\(A\\)")},
      {{"0", "1.5", "0", "0,0"}, U8(u8"\\(QTVHAP.CAL\\) の 2 行目の数値が正しくありません。\\(1.5\\)")},
      {{"0", "1", "1", "1,0,1", "0,0"}, U8(u8"\\(QTVHAP.CAL\\) の 4 行目の数値が正しくありません。\\(\\)")},
      {{"0", "1", "1", "1,0,1,1x", "0,0"}, U8(u8"\\(QTVHAP.CAL\\) の 4 行目の数値が正しくありません。\\(1x\\)")},
      {{"0", "1", "0", "40.0"}, U8(u8"\\(QTVHAP.CAL\\) の 4 行目の数値が正しくありません。\\(\\)")}, /* uplift without its switch */
      {{"0", "1", "0", "40.0,0.5"}, U8(u8"\\(QTVHAP.CAL\\) の 4 行目の数値が正しくありません。\\(0.5\\)")},
      /* a segment runs down from its top */
      {{"0", "1", "2", "1,0,1,1", "-1,0,1,1", "0,0"},
       U8(u8"^error: 条件設定ファイル \\(QTVHAP.CAL\\) の 5 行目：2 番目の区間の上端 -1.000 m が下端 \\+0.000 m より下にあります。\n$")},
      {{"0", "1", "1", "-0.001,0,1,1", "0,0"}, U8(u8"の 4 行目：1 番目の区間の上端 -0.001 m が下端 \\+0.000 m より")},
      /* and below the segment before it: an overlap would count twice, segments out of
         order would leave a part of the wall without pressure */
      {{"0", "1", "2", "2,-1,1,1", "0,-2,1,1", "0,0"},
       U8(u8"^error: 条件設定ファイル \\(QTVHAP.CAL\\) の 5 行目：2 番目の区間の上端 \\+0.000 m が 4 行目の 1 番目の区間の下端 -1.000 m より上にあります。\n$")},
      {{"0", "1", "3", "4,2,1,1", "0,-2,1,1", "2,0,1,1", "0,0"},
       U8(u8"の 6 行目：3 番目の区間の上端 \\+2.000 m が 5 行目の 2 番目の区間の下端 -2.000 m より上にあります。")},
      {{"0", "1", "2", "2,-1,1,1", "-0.999,-2,1,1", "0,0"}, U8(u8"の 5 行目：2 番目の区間の上端 -0.999 m が 4 行目")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.msg);
    wr_hap(c.l);
    EXPECT_EXIT(hap_rd(true), ::testing::ExitedWithCode(1), c.msg);
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    remove("mode.flg");
  }
  /* the largest record and count pass */
  std::vector<std::string> l{"0", "7", "8"};
  for (int j = 0; j < 8; ++j)
    l.push_back(std::to_string(-j) + "," + std::to_string(-j - 1) + ",1,2");
  l.push_back("3.5,0");
  wr_hap(l);
  hap_rd(true);
  EXPECT_EQ(hap_in[7].n, 8);
  EXPECT_EQ(hap_in[7].z[7][0], -7.0);
  EXPECT_EQ(hap_in[7].pu, 3.5);
  /* a gap between segments is no pressure there; a top within 0.1 mm of the bottom before it joins it */
  wr_hap({"0", "4", "3", "3,1,5,9", "0,-1,9,9", "-0.99995,-2,9,9", "0,1"});
  hap_rd(true);
  EXPECT_EQ(hap_in[4].n, 3);
  EXPECT_EQ(hap_in[4].z[1][0], 0.0);
  /* a segment of no height is kept: its rows are 0 */
  wr_hap({"0", "2", "2", "1,1,5,9", "1,0,9,9", "0,1"});
  hap_rd(true);
  EXPECT_EQ(hap_in[2].n, 2);
  EXPECT_EQ(hap_in[2].z[0][1], 1.0);
}
