/* the input files of ressum: splitting, case pairs, ground lines, eccentric load and labels */
#include <array>
#include <cstring>

#include "common/frame.h"
#include "ressum/mat.h"
#include "tests/ressum/mat_util.h"

class MatRd : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    err_cap = "Message";
  }
};

TEST_F(MatRd, CsvSplitFieldsQuotesAndLimits)
{
  const std::string f31 = "1" + std::string(30, '0'); /* 1e30 in 31 characters */
  std::string f25, f26;
  for (int i = 1; i <= 25; ++i)
    f25 += (i > 1 ? "," : "") + std::to_string(i);
  f26 = f25 + ",26";
  struct {
    std::string line;
    std::vector<double> want; /* the rest of the 25 values read 0 */
  } cs[] = {
      {"   0,   2,   1,   1.800", {0, 2, 1, 1.8}},
      {"\"12\",\" 3.5\",-2.25", {12, 3.5, -2.25}}, /* quotes are skipped */
      {"1.5,", {1.5, 0}},                           /* a trailing comma adds a field */
      {"1,,3", {1, 0, 3}},                          /* an empty field reads 0 */
      {"", {0}},
      {f31 + ",7", {1e30, 7}}, /* 31 characters are read whole */
      {f25, {}},
      {"1, ,\"\"", {1, 0, 0}}, /* a field of blanks, or of quotes alone, is empty */
  };
  for (int i = 1; i <= 25; ++i)
    cs[6].want.push_back(i);
  for (auto &c : cs) {
    SCOPED_TRACE(c.line);
    double out[CSV_MAX];
    for (double &v : out)
      v = 99.0; /* what an earlier line left */
    EXPECT_EQ(csv_split(c.line.c_str(), out), 0);
    for (int i = 0; i < CSV_MAX; ++i)
      EXPECT_DOUBLE_EQ(out[i], i < (int)c.want.size() ? c.want[i] : 0.0) << "field " << i + 1;
  }
  double out[CSV_MAX];
  EXPECT_EXIT(csv_split(("2," + f31 + "5").c_str(), out, "QTVCHK.DAT", 7), ::testing::ExitedWithCode(1),
              U8(u8"Message: データファイル \\(QTVCHK.DAT\\) の 7 行目：値「") + f31 + "5" +
                  U8(u8"」が 31 文字を超えています。"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  EXPECT_EXIT(csv_split(f26.c_str(), out, "QTVHSK.DAT", 3), ::testing::ExitedWithCode(1),
              U8(u8"Message: データファイル \\(QTVHSK.DAT\\) の 3 行目：項目数 26 が 25 を超えています。"));
  /* a field that is not empty is wholly a number, quotes aside; its text as it stands */
  struct {
    const char *line, *fld;
  } bad[] = {
      {"\"CB-N01\",1", "CB-N01"}, {"1.5,1.2x", "1.2x"}, {"0,abc,1", "abc"}, {"2.5 3", "2.5 3"},
      {"234.4O", "234.4O"},         {"1,-", "-"},         {"1e,0", "1e"},
  };
  for (auto &b : bad) {
    SCOPED_TRACE(b.line);
    EXPECT_EXIT(csv_split(b.line, out, "QTVCHK.DAT", 7), ::testing::ExitedWithCode(1),
                ::testing::Eq(U8(u8"Message: ファイル (QTVCHK.DAT) の 7 行目の数値が正しくありません。(") + b.fld + ")\n"));
  }
}

/* case blocks of QTVCHK.DAT into pairs: two cases of one tide share a pair */
TEST_F(MatRd, CasesPairByTide)
{
  struct {
    const char *what;
    std::vector<std::pair<int, int>> cases;         /* tide, k */
    std::vector<std::array<int, 3>> pairs;          /* tide, k of slot 0, k of slot 1 */
  } cs[] = {
      {"crest and seismic seaward", {{0, 0}, {0, 2}}, {{0, 0, 2}}},
      {"three cases of a tide", {{0, 0}, {0, 1}, {0, 2}}, {{0, 0, 1}, {0, 2, -1}}},
      {"the next tide starts a pair", {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 3}}, {{0, 0, 1}, {0, 2, -1}, {1, 1, 3}}},
      {"one case per tide", {{0, 3}, {2, 0}, {3, 2}}, {{0, 3, -1}, {2, 0, -1}, {3, 2, -1}}},
      {"four cases of two tides", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}},
       {{0, 0, 1}, {0, 2, 3}, {1, 0, 1}, {1, 2, 3}}},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.what);
    wr_xyz(3, 2, 2, 0, 0, 0);
    mat_xyz();
    std::vector<std::vector<std::string>> blk;
    for (size_t i = 0; i < c.cases.size(); ++i)
      blk.push_back(chk_blk(c.cases[i].first, c.cases[i].second, 0.5 * c.cases[i].first, 2, 1.0 + i));
    wr_chk(blk);
    mat_chk();
    ASSERT_EQ(pr_n, (int)c.pairs.size());
    int i = 0; /* the block read into each slot, in file order */
    for (int p = 0; p < pr_n; ++p)
      for (const mat_rec &m : mtm[p]) {
        EXPECT_EQ(m.tide, c.pairs[p][0]);
        EXPECT_DOUBLE_EQ(m.tlv, 0.5 * c.pairs[p][0]);
        EXPECT_EQ(m.k[0], c.pairs[p][1]);
        EXPECT_EQ(m.k[1], c.pairs[p][2]);
      }
    for (int p = 0; p < pr_n; ++p)
      for (int sl = 0; sl < (c.pairs[p][2] == -1 ? 1 : 2); ++sl, ++i)
        for (const mat_rec &m : mtm[p]) { /* every section carries the block */
          EXPECT_DOUBLE_EQ(m.fs[sl][1], 2.0 + i);
          EXPECT_DOUBLE_EQ(m.fsa[sl][1], 1.2);
          EXPECT_DOUBLE_EQ(m.fo[sl][1], 2.5 + i);
          EXPECT_DOUBLE_EQ(m.foa[sl][1], 1.3);
          EXPECT_DOUBLE_EQ(m.pz[1], 2.5);
          EXPECT_DOUBLE_EQ(m.sp[sl][0], 100.0 + (sl == 0 ? c.pairs[p][1] : c.pairs[p][2]));
          EXPECT_DOUBLE_EQ(m.sqa[sl][0], 500.0);
          EXPECT_STREQ(m.snm[0], "壁 体 底 面");
          EXPECT_EQ(m.nsf, 1);
        }
  }
  /* no case: gravcalc writes one at least, so the file was emptied or cut */
  wr_chk({});
  EXPECT_EXIT(mat_chk(), ::testing::ExitedWithCode(1),
              U8(u8"^Message: 計算結果ファイル\\[QTVCHK.DAT\\]に計算結果がありません\n$"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

/* eight pairs fit; the head line of a ninth is refused */
TEST_F(MatRd, NinthPairIsFatal)
{
  wr_xyz(3, 1, 1, 0, 0, 0);
  mat_xyz();
  std::vector<std::vector<std::string>> blk;
  for (int i = 0; i < 8; ++i)
    blk.push_back(chk_blk(i % 2, 0, 0.0, 1, 1.0)); /* a tide change after each case */
  wr_chk(blk);
  mat_chk();
  EXPECT_EQ(pr_n, 8);
  blk.push_back(chk_blk(0, 0, 0.0, 1, 1.0));
  wr_chk(blk);
  /* head, then 8 blocks of 4 lines: the ninth head line is line 34 */
  EXPECT_EXIT(mat_chk(), ::testing::ExitedWithCode(1),
              U8(u8"^Message: データファイル \\(QTVCHK.DAT\\) の 34 行目：ケースの組が 8 組を超えています。\n$"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

/* ground codes 0-4 to surfaces: the triple of surface n goes to index n of record s */
TEST_F(MatRd, GroundCodesToSurfaces)
{
  struct {
    int code, nsf;
    const char *nm1, *nm2;
    int t1, t2; /* triple of surface 1 and 2: 0 sand, 1 clay, 2 improved, -1 none */
  } cs[] = {
      {0, 2, "砂 質 土 面", "", 0, -1}, {1, 3, "砂 質 土 面", "粘 性 土 面", 0, 1},
      {2, 2, "粘 性 土 面", "", 1, -1}, {3, 3, "砂 質 土 面", "改良地盤面", 0, 2},
      {4, 2, "改良地盤面", "", 2, -1}, {5, 2, "改良地盤面", "", 2, -1}, /* any other code: improved ground */
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.code);
    wr_xyz(3, 3, 1, 2, 0, 0); /* three sections, ground lines for two */
    mat_xyz();
    /* triple t of a line: level -11 - t, qa 701 + t (+10 in slot 1), P 301 + t (+10 in slot 1) */
    auto gl = [&](int add) {
      return fmt("%d,-11.000,%8.3f,%8.3f,-12.000,%8.3f,%8.3f,-13.000,%8.3f,%8.3f", c.code, 701.0 + add, 301.0 + add,
                 702.0 + add, 302.0 + add, 703.0 + add, 303.0 + add);
    };
    wr_chk({chk_blk(0, 0, 1.0, 1, 1.0, {gl(0), "0,-20.000,900.000,400.000,0,0,0,0,0,0"}),
            chk_blk(0, 1, 1.0, 1, 1.0, {gl(10), "0,-20.000,910.000,410.000,0,0,0,0,0,0"})});
    mat_chk();
    ASSERT_EQ(pr_n, 1);
    const mat_rec &m = mtm[0][0];
    EXPECT_EQ(m.nsf, c.nsf);
    EXPECT_STREQ(m.snm[0], "壁 体 底 面");
    EXPECT_STREQ(m.snm[1], c.nm1);
    EXPECT_STREQ(m.snm[2], c.nm2);
    for (int sl = 0; sl < 2; ++sl) {
      EXPECT_DOUBLE_EQ(m.sp[sl][0], 100.0 + sl); /* the wall base is kept */
      EXPECT_DOUBLE_EQ(m.sqa[sl][0], 500.0);
      EXPECT_DOUBLE_EQ(m.sqa[sl][1], 701.0 + c.t1 + 10 * sl);
      EXPECT_DOUBLE_EQ(m.sp[sl][1], 301.0 + c.t1 + 10 * sl);
      EXPECT_DOUBLE_EQ(m.sqa[sl][2], c.t2 < 0 ? 0.0 : 701.0 + c.t2 + 10 * sl);
      EXPECT_DOUBLE_EQ(m.sp[sl][2], c.t2 < 0 ? 0.0 : 301.0 + c.t2 + 10 * sl);
    }
    EXPECT_DOUBLE_EQ(m.sfv[0], -10.0);
    EXPECT_DOUBLE_EQ(m.sfv[1], -11.0 - c.t1);
    /* the second line goes to section B, the third section has the wall base only */
    EXPECT_EQ(mtm[0][1].nsf, 2);
    EXPECT_STREQ(mtm[0][1].snm[1], "砂 質 土 面");
    EXPECT_DOUBLE_EQ(mtm[0][1].sp[1][1], 410.0);
    EXPECT_DOUBLE_EQ(mtm[0][1].sqa[0][1], 900.0);
    EXPECT_DOUBLE_EQ(mtm[0][1].sp[0][0], 100.0);
    EXPECT_EQ(mtm[0][2].nsf, 1);
    EXPECT_DOUBLE_EQ(mtm[0][2].sp[1][0], 101.0);
  }
}

/* the eccentric inclined load by column choice, the 0.0001 rule and the section-0 copy */
TEST_F(MatRd, EccentricLoadColumns)
{
  struct {
    const char *what;
    int ptn;
    std::vector<std::string> ln;
    double ef0, efa0, ef1, efa1; /* of both sections */
    int eon;
    const char *enm;
  } cs[] = {
      {"ptn 0: F field 14, Fa field 13", 0, {hsk_ln(0, 0, 0, 1.2, 1.5, 9.0)}, 1.5, 1.2, 0, 0, 1, "偏心傾斜荷重"},
      {"ptn 0: F below 0.0001", 0, {hsk_ln(0, 0, 0, 1.2, 0.00009, 9.0)}, 0, 0, 0, 0, 0, "偏心傾斜荷重"},
      {"ptn 0: Fa below 0.0001", 0, {hsk_ln(0, 0, 0, 0.0, 1.5, 9.0)}, 0, 0, 0, 0, 0, "偏心傾斜荷重"},
      {"ptn 0: F at 0.0001", 0, {hsk_ln(0, 0, 0, 1.2, 0.0001, 9.0)}, 0.0001, 1.2, 0, 0, 0, "偏心傾斜荷重"},
      {"ptn 1: F field 16, Fa 1.0", 1, {hsk_ln(0, 0, 0, 1.2, 1.5, 2.25)}, 2.25, 1.0, 0, 0, 1, "偏心傾斜荷重"},
      {"ptn 1: |F| below 0.0001", 1, {hsk_ln(0, 0, 0, 1.2, 1.5, -0.00009)}, 0, 0, 0, 0, 0, "偏心傾斜荷重"},
      {"ptn 1: negative F", 1, {hsk_ln(0, 0, 0, 1.2, 1.5, -0.5)}, -0.5, 1.0, 0, 0, 0, "偏心傾斜荷重"},
      {"slot 1 only", 0, {hsk_ln(0, 2, 0, 1.0, 1.1, 0)}, 0, 0, 1.1, 1.0, 2, "偏心傾斜荷重"},
      {"both slots", 0, {hsk_ln(0, 2, 0, 1.0, 1.1, 0), hsk_ln(0, 0, 0, 1.2, 1.5, 0)}, 1.5, 1.2, 1.1, 1.0, 3,
       "偏心傾斜荷重"},
      {"section 1 only: section 0 is copied over it", 0, {hsk_ln(0, 0, 1, 1.2, 1.5, 0)}, 0, 0, 0, 0, 0, ""},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.what);
    wr_xyz(3, 2, 1, 0, c.ptn, (int)c.ln.size());
    mat_xyz();
    wr_chk({chk_blk(0, 0, 1.0, 1, 1.0), chk_blk(0, 2, 1.0, 1, 1.0), chk_blk(1, 1, 0.0, 1, 1.0)});
    mat_chk();
    wr_hsk(c.ln);
    mat_hsk();
    for (const mat_rec &m : mtm[0]) {
      EXPECT_DOUBLE_EQ(m.ef[0], c.ef0);
      EXPECT_DOUBLE_EQ(m.efa[0], c.efa0);
      EXPECT_DOUBLE_EQ(m.ef[1], c.ef1);
      EXPECT_DOUBLE_EQ(m.efa[1], c.efa1);
      EXPECT_EQ(m.eon, c.eon);
      EXPECT_STREQ(m.enm, c.enm);
    }
    EXPECT_EQ(mtm[1][0].eon, 0);
  }
}

TEST_F(MatRd, EccentricLoadOfNoCaseIsFatal)
{
  wr_xyz(3, 2, 1, 0, 0, 2);
  mat_xyz();
  wr_chk({chk_blk(0, 0, 1.0, 1, 1.0), chk_blk(1, 1, 0.0, 1, 1.0)});
  mat_chk();
  wr_hsk({hsk_ln(1, 1, 0, 1.2, 1.5, 0), hsk_ln(1, 0, 0, 1.2, 1.5, 0)}); /* L.W.L. crest was not computed */
  EXPECT_EXIT(mat_hsk(), ::testing::ExitedWithCode(1),
              U8(u8"^Message: 計算結果データと偏心傾斜荷重データが矛盾しています。\n$"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  wr_hsk({hsk_ln(1, 1, 2, 1.2, 1.5, 0)}); /* two sections: A and B */
  hsk_n = 1; /* as QTVXYZ.DAT would count it */
  EXPECT_EXIT(mat_hsk(), ::testing::ExitedWithCode(1),
              U8(u8"^Message: データファイル \\(QTVHSK.DAT\\) の 3 行目：断面番号 の値 2 が範囲 0～1 を外れています。\n$"));
}

/* QTVKKK.DAT: slip factors per slot and the ten labels replacing the names */
TEST_F(MatRd, SlipFactorsAndLabels)
{
  wr_xyz(3, 2, 1, 1, 0, 0);
  mat_xyz();
  wr_chk({chk_blk(0, 0, 1.0, 1, 1.0, {"0,-11.000,700.000,300.000,0,0,0,0,0,0"}), chk_blk(3, 2, 0.5, 1, 1.0, {"0,-11.000,700.000,300.000,0,0,0,0,0,0"})});
  mat_chk();
  ASSERT_EQ(pr_n, 2);
  /* 20 bytes: seven characters fit into 15 bytes, the eighth would be split */
  const std::string lng = "置換砂層上面の地盤線";
  /* blanks around a label are its own: only the line end goes */
  auto lab_of = [](int r, int i) { return i == 8 ? fmt(" L%d-%d  ", r, i) : fmt("L%d-%d", r, i); };
  std::vector<std::string> ln{"任意潮位の名前が長すぎる"}; /* 24 bytes, cut to 14 */
  for (int r = 0; r < 4; ++r) {
    ln.push_back("heading " + std::to_string(r));
    ln.push_back(fmt("%d.1,1.2,%d.3,1.3,%d.5,1.0", r, r, r));
    ln.push_back(fmt("0,0,%d.2,1.3,,", r)); /* slot 1: circular only, the rest empty */
    for (int i = 0; i < 10; ++i)
      ln.push_back(i == 7 && r == 3 ? lng : lab_of(r, i));
  }
  wr_lines("QTVKKK.DAT", ln);
  mat_kkk();
  EXPECT_STREQ(kkk_tnm, "任意潮位の名前");
  for (int r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    const mat_rec &m = mtm[r / 2][r % 2];
    const double f0[3] = {r + 0.1, r + 0.3, r + 0.5}, fa0[3] = {1.2, 1.3, 1.0};
    const double f1[3] = {0, r + 0.2, 0}, fa1[3] = {0, 1.3, 0};
    for (int k = 0; k < 3; ++k) {
      EXPECT_DOUBLE_EQ(m.slf[0][k], f0[k]);
      EXPECT_DOUBLE_EQ(m.slfa[0][k], fa0[k]);
      EXPECT_DOUBLE_EQ(m.slf[1][k], f1[k]);
      EXPECT_DOUBLE_EQ(m.slfa[1][k], fa1[k]);
    }
    const char *lab[10] = {m.snm[0], m.snm2[0], m.snm[1], m.snm2[1], m.snm[2],
                           m.snm2[2], m.enm, m.slnm[0], m.slnm[1], m.slnm[2]};
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(std::string(lab[i]), i == 7 && r == 3 ? lng.substr(0, 14) : lab_of(r, i)) << i;
  }
  /* one line short of 1 + 13 lines per pair and section */
  ln.pop_back();
  wr_lines("QTVKKK.DAT", ln);
  EXPECT_EXIT(mat_kkk(), ::testing::ExitedWithCode(1),
              U8(u8"^Message: データファイル \\(QTVKKK.DAT\\) の 53 行目がありません（52 行で終わっています）。\n$"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

/* KENTOH: absent, or its first four bytes of each line */
TEST_F(MatRd, PointNamingFromKentoh)
{
  mat_ken();
  EXPECT_EQ(ken_mode, 0);
  EXPECT_STREQ(ken_pfx, "");
  wr_file("KENTOH", "0       \r\nSec.    \r\n"); /* as gravcalc writes it */
  mat_ken();
  EXPECT_EQ(ken_mode, 0);
  EXPECT_STREQ(ken_pfx, "Sec.");
  wr_file("KENTOH", "100001\r\nSection\r\n");
  mat_ken();
  EXPECT_EQ(ken_mode, 1000);
  EXPECT_STREQ(ken_pfx, "Sect");
  wr_file("KENTOH", "1\r\n"); /* a missing line reads as empty */
  mat_ken();
  EXPECT_EQ(ken_mode, 1);
  EXPECT_STREQ(ken_pfx, "");
}
