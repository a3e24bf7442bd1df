/* inchk as a whole program on the example folders */
#include <filesystem>
#include <set>

#include "tests/util.h"

namespace fs = std::filesystem;

class InchkExample : public TmpDir, public ::testing::WithParamInterface<const char *> {};

INSTANTIATE_TEST_SUITE_P(Examples, InchkExample, ::testing::Values("caisson-breakwater", "cellular-quay-wall"),
                         ex_tname);

/* every file the program writes equals its reviewed copy (header line masked) */
TEST_P(InchkExample, PagesAndReportDataFile)
{
  const std::string ex = EXAMPLES_DIR "/" + std::string(GetParam());
  const std::string gd = EXAMPLES_DIR "/../tests/golden/inchk/" + std::string(GetParam()) + "/";
  std::set<std::string> inputs;
  for (const auto &e : fs::directory_iterator(ex)) {
    fs::copy_file(e.path(), e.path().filename());
    inputs.insert(e.path().filename().string());
  }
  run_res r = run_exe(INCHK_EXE);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  inputs.insert("mode.flg");

  std::set<std::string> got, want;
  for (const auto &e : fs::directory_iterator("."))
    if (!inputs.count(e.path().filename().string()))
      got.insert(e.path().filename().string());
  for (const auto &e : fs::directory_iterator(gd))
    want.insert(e.path().filename().string());
  EXPECT_EQ(got, want);
  for (const std::string &nm : want) {
    SCOPED_TRACE(nm);
    EXPECT_TRUE(pdt_mask(rd_file(nm)) == pdt_mask(rd_file(gd + nm))) << "differs from the reviewed copy";
  }
  EXPECT_TRUE(fs::exists("CHKLST10.PFM")); /* eleven pages */
}

using InchkRun = TmpDir;

TEST_F(InchkRun, ScratchFileNotCreatableIsFatal)
{
  for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/caisson-breakwater"))
    fs::copy_file(e.path(), e.path().filename());
  fs::create_directory("CHKLIST.TMP");
  run_res r = run_exe(INCHK_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: ファイル (CHKLIST.TMP) が作成できません。\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  EXPECT_FALSE(fs::exists("QTVZINDT.PDT"));
}

/* the list would show a part that gravcalc refuses as if it were sound: the caisson
   marked 2 on plane b, the crown without vertices, plane b without parts or with a
   count its marks do not give, a fifth cell across the caisson where four widths
   are given, caisson members that do not make its body; refused before the list is begun (see parts_refused) */
TEST_F(InchkRun, PartsThatWouldWeighWhatTheyAreNotAreFatal)
{
  parts_refused(INCHK_EXE, EXAMPLES_DIR "/caisson-breakwater", "CHKLIST.TMP", false);
}

/* the caisson's footing on the far side (shapes 6 and 7, line 4 of QTVBLK.CAL), which
   gravcalc weighs and caisdim draws, is listed as such, not as none */
TEST_F(InchkRun, FootingOnTheFarSide)
{
  for (const auto &[sub, nm] : {std::pair{"6", "水平形状、反対側"}, std::pair{"7", "台形形状、反対側"}}) {
    SCOPED_TRACE(sub);
    for (const auto &e : fs::directory_iterator("."))
      fs::remove_all(e.path());
    for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/caisson-breakwater"))
      fs::copy_file(e.path(), e.path().filename());
    set_line("QTVBLK.CAL", 4, sub);
    /* the footing on the side of the origin goes from the outline, the body keeps its
       place from x 1.00 and so does the front toe of plane b */
    set_line("QTVBLK.CAL", 7, "1.000");
    set_line("QTVBLK.CAL", 35, "1.000,1.000,1.000,15.000,15.000,16.000,16.000,8.000,1.500,1.500");
    set_line("QTVBLK.CAL", 50, "-10.000,-4.000,2.000,2.000,-9.300,-9.300,-10.000,-10.000,2.000,-9.000");
    set_line("QTVKNT.CAL", 26, "1.000,-10.000");
    run_res r = run_exe(INCHK_EXE);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(rd_file("QTVZINDT.PDT").find(std::string("$1  QTR_BKS0.PFM\r\n00  Aブロック\r\n01  《ケーソン》\r\n02  ") +
                                           nm + "\r\n"),
              std::string::npos);
  }
}

/* a refused run leaves the pages and scratch files of the previous run as they were */
TEST_F(InchkRun, RefusedRunLeavesThePreviousRun)
{
  refusal_keeps(INCHK_EXE, EXAMPLES_DIR "/caisson-breakwater", {{"QTVBLK.CAL", 76, "0"}},
                U8(u8"条件設定ファイル (QTVBLK.CAL) の 76 行目：壁体 B の多角形の頂点数 0 が 3 未満です。"));
}

/* given pressures asked for but QTVHAP.CAL missing: refused as gravcalc refuses it,
   before any page; groups of no segment for the examined wave cases list empty
   distributions, and the wave cases marked on a tide not examined, which run nowhere,
   need no group and are not listed */
TEST_F(InchkRun, GivenPressuresWithoutTheirFile)
{
  for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/caisson-breakwater"))
    if (e.path().filename() != "QTVHAP.CAL")
      fs::copy_file(e.path(), e.path().filename());
  set_line("QTVJKN.CAL", 324, "1"); /* hap_sw */
  run_res r = run_exe(INCHK_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: 条件設定ファイル (QTVHAP.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  EXPECT_FALSE(fs::exists("CHKLIST.TMP"));
  EXPECT_FALSE(fs::exists("QTVZINDT.PDT"));

  wr_file("QTVHAP.CAL", crlf("0\n0\n0\n0.0,0\n1\n0\n0.0,0\n2\n0\n0.0,0\n3\n0\n0.0,0\n"));
  r = run_exe(INCHK_EXE);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  const std::string cols = "     ◇ 波圧強度\n"
                           "          No  作用レベル  作用レベル    波圧強度    波圧強度  \n"
                           "                 上限        下限         上限        下限    \n"
                           "     ◇ 揚圧力強度      全ての検討面で入力値を使用    0.000\n"
                           "\n";
  /* 4 lines of chapter head, 6 for each of the four wave cases */
  const std::string page = crlf("CHKLST14.PFM\n28\n\n\n【波圧強度】\n\n"
                                 "   ◎ H.W.L. 波の山\n" + cols + "   ◎ H.W.L. 波の谷\n" + cols +
                                 "   ◎ L.W.L. 波の山\n" + cols + "   ◎ L.W.L. 波の谷\n" + cols);
  EXPECT_EQ(rd_file("CHKLST14.PFM"), page);
  set_line("QTVJKN.CAL", 14, "1,1,2,2"); /* H.H.W.L. (tide_use 2) with both wave cases marked */
  r = run_exe(INCHK_EXE);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(rd_file("CHKLST14.PFM"), page);
  EXPECT_NE(rd_file("QTVZINDT.PDT").find("$0  CHKLST14.PFM\r\n$1  QTR_BKS0.PFM\r\n"), std::string::npos);
  EXPECT_NE(rd_file("CHKLST0.PFM").find(" ◎ 波圧強度                               入力値を使用\r\n"), std::string::npos);
}
