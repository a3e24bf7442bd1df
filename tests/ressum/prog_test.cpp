/* ressum as a whole program: the examples, missing files and refused input */
#include <filesystem>
#include <functional>
#include <map>

#include "tests/ressum/mat_util.h"

namespace fs = std::filesystem;

namespace {

using Ressum = TmpDir;

/* one pair, one section with a sand line: a run that ends normally */
void wr_valid()
{
  wr_xyz(3, 1, 1, 1, 0, 1);
  wr_chk({chk_blk(0, 0, 1.8, 1, 1.5, {"0,-11.000,700.000,300.000,0,0,0,0,0,0"})});
  wr_hsk({hsk_ln(0, 0, 0, 1.2, 1.5, 0)});
  wr_lines("QTVKKK.DAT", {"任意", "A", "1.3,1.2,0,0,0,0", "0,0,0,0,0,0", "壁 体 底 面", "", "砂 質 土 面", "", "", "",
                          "偏心傾斜荷重", "マウンド内", "", ""});
}

} // namespace

TEST_F(Ressum, ValidRunEndsNormally)
{
  wr_valid();
  /* the front end's files may end without a line end */
  std::string x = rd_file("QTVXYZ.DAT"), k = rd_file("QTVKKK.DAT");
  wr_file("QTVXYZ.DAT", x.substr(0, x.size() - 2));
  wr_file("QTVKKK.DAT", k.substr(0, k.size() - 2) + "ML"); /* its last label, empty before */
  run_res r = run_exe(RESSUM_EXE);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  EXPECT_EQ(rd_file("QTVMATOM.PDT"),
            crlf_lines({"検討結果のまとめ", "  26   4   1   9   7   3        T-01", "$0  B_MAT00.PFM", "$E"}));
  EXPECT_TRUE(fs::exists("B_MAT00.PFM"));
}

/* every refused input: the message names the file, the line and the value */
TEST_F(Ressum, RefusedInputIsFatal)
{
  struct {
    const char *what;
    std::function<void()> brk;
    const char8_t *msg;
  } cs[] = {
      {"QTVXYZ.DAT missing", [] { fs::remove("QTVXYZ.DAT"); },
       u8"Tovarnデータファイル [QTVXYZ.DAT] がオープンできません"},
      {"QTVCHK.DAT missing", [] { fs::remove("QTVCHK.DAT"); }, u8"計算結果ファイル[QTVCHK.DAT]がオープンできません"},
      {"QTVHSK.DAT missing", [] { fs::remove("QTVHSK.DAT"); },
       u8"偏心傾斜荷重データファイル [QTVHSK.DAT] がオープンできません"},
      {"QTVKKK.DAT missing", [] { fs::remove("QTVKKK.DAT"); },
       u8"「まとめ」データファイル [QTVKKK.DAT] がオープンできません"},
      {"no sections", [] { wr_xyz(3, 0, 1, 0, 0, 1); },
       u8"データファイル (QTVXYZ.DAT) の 2 行目：断面数 の値 0 が範囲 1～26 を外れています。"},
      {"27 sections", [] { wr_xyz(3, 27, 1, 0, 0, 1); },
       u8"データファイル (QTVXYZ.DAT) の 2 行目：断面数 の値 27 が範囲 1～26 を外れています。"},
      {"no points", [] { wr_xyz(3, 1, 0, 1, 0, 1); },
       u8"データファイル (QTVXYZ.DAT) の 3 行目：検討点数 の値 0 が範囲 1～15 を外れています。"},
      {"16 points", [] { wr_xyz(3, 1, 16, 1, 0, 1); },
       u8"データファイル (QTVXYZ.DAT) の 3 行目：検討点数 の値 16 が範囲 1～15 を外れています。"},
      {"more ground lines than sections", [] { wr_xyz(3, 1, 1, 2, 0, 1); },
       u8"データファイル (QTVXYZ.DAT) の 4 行目：地盤データ数 の値 2 が範囲 0～1 を外れています。"},
      {"negative ground lines", [] { wr_xyz(3, 1, 1, -1, 0, 1); },
       u8"データファイル (QTVXYZ.DAT) の 4 行目：地盤データ数 の値 -1 が範囲 0～1 を外れています。"},
      {"negative eccentric lines", [] { wr_xyz(3, 1, 1, 1, 0, -1); },
       u8"データファイル (QTVXYZ.DAT) の 13 行目：偏心傾斜荷重データ数 の値 -1 が 0 未満です。"},
      {"QTVXYZ.DAT of 12 lines", [] { wr_lines("QTVXYZ.DAT", {"3", "1", "1", "1", "0", "T", "26", "4", "1", "9", "7", "3"}); },
       u8"データファイル (QTVXYZ.DAT) の 13 行目がありません（12 行で終わっています）。"},
      {"tide 4", [] { wr_chk({chk_blk(4, 0, 1.8, 1, 1.5, {"0,0,0,0,0,0,0,0,0,0"})}); },
       u8"データファイル (QTVCHK.DAT) の 2 行目：潮位番号 の値 4 が範囲 0～3 を外れています。"},
      {"case -1", [] { wr_chk({chk_blk(0, -1, 1.8, 1, 1.5, {"0,0,0,0,0,0,0,0,0,0"})}); },
       u8"データファイル (QTVCHK.DAT) の 2 行目：ケース番号 の値 -1 が範囲 0～3 を外れています。"},
      {"block cut short", [] { wr_chk({chk_blk(0, 0, 1.8, 1, 1.5)}); },
       u8"データファイル (QTVCHK.DAT) の 6 行目がありません（5 行で終わっています）。"},
      /* a summary of nothing, or results said to disagree with the eccentric-load lines */
      {"QTVCHK.DAT empty", [] { wr_file("QTVCHK.DAT", ""); }, u8"計算結果ファイル[QTVCHK.DAT]に計算結果がありません"},
      {"QTVCHK.DAT of its head line alone", [] { wr_chk({}); },
       u8"計算結果ファイル[QTVCHK.DAT]に計算結果がありません"},
      {"QTVCHK.DAT empty, no eccentric lines", [] {
         wr_xyz(3, 1, 1, 1, 0, 0);
         wr_chk({});
       },
       u8"計算結果ファイル[QTVCHK.DAT]に計算結果がありません"},
      {"field of 32 characters", [] { wr_chk({chk_blk(0, 0, 1.8, 1, 1.5, {"0,00000000000000000000000000000001.5"})}); },
       u8"データファイル (QTVCHK.DAT) の 6 行目：値「00000000000000000000000000000001.5」が 31 文字を超えています。"},
      /* QTVXYZ.DAT counts the lines of QTVHSK.DAT, whose head states them too */
      {"fewer eccentric lines than counted", [] { wr_xyz(3, 1, 1, 1, 0, 2); },
       u8"データファイル (QTVXYZ.DAT) の 13 行目：偏心傾斜荷重データ数 の値 2 が偏心傾斜荷重データファイル (QTVHSK.DAT) のデータ行数 1 と異なります。"},
      {"eccentric line of no case", [] { wr_hsk({hsk_ln(0, 1, 0, 1.2, 1.5, 0)}); },
       u8"計算結果データと偏心傾斜荷重データが矛盾しています。"},
      {"eccentric line of section B", [] { wr_hsk({hsk_ln(0, 0, 1, 1.2, 1.5, 0)}); },
       u8"データファイル (QTVHSK.DAT) の 3 行目：断面番号 の値 1 が範囲 0～0 を外れています。"},
      {"QTVKKK.DAT short", [] { wr_lines("QTVKKK.DAT", {"任意", "A", "1.3,1.2,0,0,0,0"}); },
       u8"データファイル (QTVKKK.DAT) の 4 行目がありません（3 行で終わっています）。"},
      {"page not writable", [] { fs::create_directory("B_MAT00.PFM"); },
       u8"ファイル (B_MAT00.PFM) が作成できません。"},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.what);
    for (const auto &e : fs::directory_iterator("."))
      fs::remove_all(e.path());
    wr_valid();
    wr_file("mode.flg", "0\r\n");
    c.brk();
    run_res r = run_exe(RESSUM_EXE);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "Message: " + U8(c.msg) + "\n");
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  }
}

/* every line of the four files, the inner ones as the last: a line other than
   its writer writes is refused, naming the file and the line, before the first
   page, so that the previous run's pages stay; the forms its writers may leave
   read as before, page for page */
TEST_F(Ressum, EveryLineReadAsWritten)
{
  const std::string gd = EXAMPLES_DIR "/../tests/golden/ressum/caisson-breakwater/in/";
  std::map<std::string, std::string> in, out; /* inputs, and the pages of a run on them */
  for (const std::string &d : {std::string(EXAMPLES_DIR "/caisson-breakwater/"), gd})
    for (const auto &e : fs::directory_iterator(d))
      if (e.path().filename() != "README.md")
        in[e.path().filename().string()] = rd_file(e.path().string());
  in["KENTOH"] = "0       \r\nSec.    \r\n";
  for (const auto &[nm, b] : in)
    wr_file(nm, b);
  run_res r0 = run_exe(RESSUM_EXE);
  ASSERT_EQ(r0.code, 0) << r0.err;
  for (const auto &e : fs::directory_iterator(".")) {
    std::string nm = e.path().filename().string();
    if (!in.count(nm) && nm != "mode.flg")
      out[nm] = rd_file(nm);
  }
  ASSERT_EQ(out.size(), 9u); /* QTVMATOM.PDT and 8 pages */
  auto set = [](std::string t) { return [t](const std::string &) { return t; }; };
  auto add = [](std::string t) { return [t](const std::string &l) { return l + t; }; };
  struct {
    const char *what, *fn;
    int ln;
    std::function<std::string(const std::string &)> ed; /* the line's new text from the old */
    const char8_t *msg; /* nullptr: the pages as before */
  } cs[] = {
      /* QTVCHK.DAT: gravcalc's file, every field written */
      {"comma decimal for a sliding factor", "QTVCHK.DAT", 5, set("   1,107,   1.200,   4.512,   1.200"),
       u8"データファイル (QTVCHK.DAT) の 5 行目：項目数 5 が 4 を超えています。"},
      {"ground line cut to 9 fields", "QTVCHK.DAT", 8,
       set("0, -11.500, 745.210, 321.874,   0.000,   0.000,   0.000,   0.000,   0.000"),
       u8"データファイル (QTVCHK.DAT) の 8 行目が途中で切れています（10 項目のはずが 9 項目です）。"},
      {"point line of one value", "QTVCHK.DAT", 12, set("   0.000"),
       u8"データファイル (QTVCHK.DAT) の 12 行目が途中で切れています（2 項目のはずが 1 項目です）。"},
      {"fraction in a ground code", "QTVCHK.DAT", 9,
       set("2.9, -11.500, 745.210, 321.874,   0.000,   0.000,   0.000, -14.000, 612.305, 268.140"),
       u8"ファイル (QTVCHK.DAT) の 9 行目の数値が正しくありません。(2.9)"},
      {"fraction in a case number", "QTVCHK.DAT", 10, set("   0, 1.5,   0,   1.800"),
       u8"ファイル (QTVCHK.DAT) の 10 行目の数値が正しくありません。(1.5)"},
      {"empty field", "QTVCHK.DAT", 7, set(" -10.000,, 500.000"),
       u8"ファイル (QTVCHK.DAT) の 7 行目の数値が正しくありません。()"},
      {"blank line between cases", "QTVCHK.DAT", 10, set(""), u8"データファイル (QTVCHK.DAT) の 10 行目が空行です。"},
      {"trailing comma", "QTVCHK.DAT", 5, add(","), nullptr},
      {"trailing blanks", "QTVCHK.DAT", 8, add("   "), nullptr},
      /* QTVHSK.DAT: completed by another program, an empty field reads 0 */
      {"comma decimal for F", "QTVHSK.DAT", 3,
       set("0,0,0,1.800,2712.400,1268.500,16.000,13.158,4.386,3.614,412.356,0.000,1.200,1,500,0.000,0.000,45"),
       u8"データファイル (QTVHSK.DAT) の 3 行目：項目数 18 が 17 を超えています。"},
      {"line without its angle", "QTVHSK.DAT", 4,
       set("0,1,0,1.800,3245.800,-612.300,16.000,16.000,7.214,0.786,298.730,106.995,1.200,2.935,0.000,0.000"),
       u8"データファイル (QTVHSK.DAT) の 4 行目が途中で切れています（17 項目のはずが 16 項目です）。"},
      {"fraction in a section", "QTVHSK.DAT", 5,
       set("0,2,0.5,1.800,3010.600,301.100,16.000,15.212,5.071,2.929,376.420,0.000,1.000,1.152,0.000,0.000,45"),
       u8"ファイル (QTVHSK.DAT) の 5 行目の数値が正しくありません。(0.5)"},
      {"empty fields and a trailing comma", "QTVHSK.DAT", 3,
       set("0,0,0,1.800,2712.400,1268.500,16.000,13.158,4.386,3.614,412.356,,1.200,1.846,,0.000,45,"), nullptr},
      /* QTVKKK.DAT: the front end's file, an empty field reads 0 */
      {"value line of four values", "QTVKKK.DAT", 3, set("1.452,1.200,1.386,1.300"),
       u8"データファイル (QTVKKK.DAT) の 3 行目が途中で切れています（6 項目のはずが 4 項目です）。"},
      {"comma decimal for a slip factor", "QTVKKK.DAT", 16, set("1.452,1.200,1,341,1.300,1.312,1.300"),
       u8"データファイル (QTVKKK.DAT) の 16 行目：項目数 7 が 6 を超えています。"},
      {"blank value line", "QTVKKK.DAT", 17, set(""), u8"データファイル (QTVKKK.DAT) の 17 行目が空行です。"},
      {"empty fields", "QTVKKK.DAT", 3, set("1.452,1.200,1.386,1.300,,"), nullptr},
      /* QTVXYZ.DAT: its counts for QTVCHK.DAT, whose head states gravcalc's */
      {"a plane more", "QTVXYZ.DAT", 3, set("3"),
       u8"データファイル (QTVXYZ.DAT) の 3 行目：検討点数 の値 3 が計算結果ファイル (QTVCHK.DAT) の 2 と異なります。"},
      {"a ground line less", "QTVXYZ.DAT", 4, set("1"),
       u8"データファイル (QTVXYZ.DAT) の 4 行目：地盤データ数 の値 1 が計算結果ファイル (QTVCHK.DAT) の 2 と異なります。"},
      {"fraction in a count", "QTVXYZ.DAT", 3, set("2.5"),
       u8"ファイル (QTVXYZ.DAT) の 3 行目の数値が正しくありません。(2.5)"},
      {"trailing comma on the counts", "QTVXYZ.DAT", 3, add(","), nullptr},
      {"trailing comma on the decimals", "QTVXYZ.DAT", 1, add(" ,"), nullptr},
      /* QTVXYZ.DAT counts the lines of QTVHSK.DAT as its head does: 0 would drop every
         eccentric-load row */
      {"no eccentric lines counted", "QTVXYZ.DAT", 13, set("0"),
       u8"データファイル (QTVXYZ.DAT) の 13 行目：偏心傾斜荷重データ数 の値 0 が偏心傾斜荷重データファイル (QTVHSK.DAT) のデータ行数 8 と異なります。"},
      {"an eccentric line more counted", "QTVXYZ.DAT", 13, set("9"),
       u8"データファイル (QTVXYZ.DAT) の 13 行目：偏心傾斜荷重データ数 の値 9 が偏心傾斜荷重データファイル (QTVHSK.DAT) のデータ行数 8 と異なります。"},
      {"a head that states 7 cases", "QTVHSK.DAT", 2, set("   0,   7,   1,  26,  12,  16,  10,  30,   0,\"CB-N01\""),
       u8"データファイル (QTVHSK.DAT) の 2 行目：ケース数 の値 7 が 3 行目からのデータ行数 8 と異なります。"},
      {"the last eccentric line dropped", "QTVHSK.DAT", 10, set(""),
       u8"データファイル (QTVHSK.DAT) の 2 行目：ケース数 の値 8 が 3 行目からのデータ行数 7 と異なります。"},
      {"an empty line after the last eccentric line", "QTVHSK.DAT", 10, add("\r\n"), nullptr},
      /* QTVKKK.DAT holds the value blocks of the pairs and sections of QTVCHK.DAT, no more */
      {"a block more", "QTVKKK.DAT", 105, [](const std::string &l) {
         std::string b = "\r\n1.000,1.000,1.000,1.000,1.000,1.000";
         return l + "\r\nA" + b + b + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
       },
       u8"データファイル (QTVKKK.DAT) の 106 行目：計算結果ファイル (QTVCHK.DAT) の 4 組 2 断面の値より後に行があります。"},
      {"empty lines after the last block", "QTVKKK.DAT", 105, add("\r\n\r\n  \r\n"), nullptr},
  };
  const std::string prev = "前回の結果\r\n"; /* what a page of the run before holds */
  for (auto &c : cs) {
    SCOPED_TRACE(c.what);
    for (const auto &e : fs::directory_iterator("."))
      fs::remove_all(e.path());
    for (const auto &[nm, b] : in)
      wr_file(nm, b);
    for (const auto &o : out)
      wr_file(o.first, prev);
    wr_file("mode.flg", "0\r\n");
    set_line(c.fn, c.ln, c.ed(get_line(c.fn, c.ln)));
    run_res r = run_exe(RESSUM_EXE);
    EXPECT_EQ(r.code, c.msg ? 1 : 0);
    EXPECT_EQ(r.err, c.msg ? "Message: " + U8(c.msg) + "\n" : "");
    EXPECT_EQ(rd_file("mode.flg"), c.msg ? "-1\r\n" : "0\r\n");
    int n = 0;
    for (const auto &e : fs::directory_iterator(".")) {
      std::string nm = e.path().filename().string();
      if (in.count(nm) || nm == "mode.flg")
        continue;
      ASSERT_TRUE(out.count(nm)) << nm;
      EXPECT_TRUE(rd_file(nm) == (c.msg ? prev : out[nm])) << nm;
      ++n;
    }
    EXPECT_EQ(n, (int)out.size());
  }
}

/* the examples with result files written by hand in gravcalc's formats */
class RessumEx : public TmpDir, public ::testing::WithParamInterface<const char *> {};
INSTANTIATE_TEST_SUITE_P(Examples, RessumEx, ::testing::Values("caisson-breakwater", "cellular-quay-wall"), ex_tname);

TEST_P(RessumEx, SummaryPagesMatchReviewedCopies)
{
  const std::string ex = EXAMPLES_DIR "/" + std::string(GetParam()) + "/";
  const std::string gd = EXAMPLES_DIR "/../tests/golden/ressum/" + std::string(GetParam()) + "/";
  for (const std::string &d : {ex, gd + "in/"})
    for (const auto &e : fs::directory_iterator(d))
      fs::copy_file(e.path(), e.path().filename());
  wr_file("KENTOH", "0       \r\nSec.    \r\n"); /* as gravcalc writes it */
  run_res r = run_exe(RESSUM_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  EXPECT_EQ(pdt_mask(rd_file("QTVMATOM.PDT")), pdt_mask(rd_file(gd + "QTVMATOM.PDT")));
  int pages = 0;
  for (const auto &e : fs::directory_iterator(".")) {
    std::string nm = e.path().filename().string();
    if (nm.rfind("B_MAT", 0) != 0)
      continue;
    SCOPED_TRACE(nm);
    ASSERT_TRUE(fs::exists(gd + nm)) << "no reviewed copy";
    EXPECT_TRUE(rd_file(nm) == rd_file(gd + nm)) << "differs from the reviewed copy";
    ++pages;
  }
  EXPECT_EQ(pages, 8); /* 4 pairs x 2 sections */
}

/* gravcalc, then ressum, on the example: the front end's files fit what gravcalc writes */
TEST_P(RessumEx, RunsAfterGravcalc)
{
  fs::copy(EXAMPLES_DIR "/" + std::string(GetParam()), ".");
  run_res g = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(g.code, 0) << g.err;
  if (!fs::exists("QTVCHK.DAT"))
    GTEST_SKIP() << "gravcalc does not write its result files yet";
  run_res r = run_exe(RESSUM_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  std::string pdt = rd_file("QTVMATOM.PDT");
  std::string want;
  for (int i = 0; i < 8; ++i)
    want += fmt("$0  B_MAT%02d.PFM\r\n", i);
  EXPECT_EQ(pdt.substr(pdt.find("\r\n$0") + 2), want + "$E\r\n");
  const char *head[4] = {"   〔Ｈ.Ｗ.Ｌ時", "   〔Ｈ.Ｗ.Ｌ時", "   〔Ｌ.Ｗ.Ｌ時", "   〔Ｌ.Ｗ.Ｌ時"};
  for (int i = 0; i < 8; ++i) {
    std::string pg = rd_file(fmt("B_MAT%02d.PFM", i));
    EXPECT_NE(pg.find(head[i / 2]), std::string::npos) << i;
    EXPECT_NE(pg.find(i % 2 ? "〕 B 断面" : "〕 A 断面"), std::string::npos) << i;
  }
}

/* every program on the large design of tools/mk_large.sh, ressum last: the front end's
   files it writes fit the design (four tides of four cases, so eight pairs, and five
   sections), each section taking the slip rows of its ground (A, C, E sand; B, D sand
   over improved ground) */
TEST_F(Ressum, LargeDesignRunsThroughEveryProgram)
{
  ASSERT_EQ(std::system("bash '" MK_LARGE "' . >/dev/null"), 0);
  for (const char *exe : {GRAVCALC_EXE, BLOCKDIV_EXE, CAISDIM_EXE, INCHK_EXE, RESSUM_EXE}) {
    SCOPED_TRACE(exe);
    run_res r = run_exe(exe);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  }
  std::string pdt = rd_file("QTVMATOM.PDT"), want;
  for (int i = 0; i < 40; ++i)
    want += fmt("$0  B_MAT%02d.PFM\r\n", i);
  EXPECT_EQ(pdt.substr(pdt.find("\r\n$0") + 2), want + "$E\r\n");
  const char *tide[4] = {"〔Ｈ.Ｗ.Ｌ時", "〔Ｌ.Ｗ.Ｌ時", "〔H.H.W.L 時", "〔M.S.L.時"};
  const char *sec[5] = {"〕 A 断面", "〕 B 断面", "〕 C 断面", "〕 D 断面", "〕 E 断面"};
  for (int i = 0; i < 40; ++i) { /* pair i / 5, section i % 5 */
    SCOPED_TRACE(i);
    std::string pg = rd_file(fmt("B_MAT%02d.PFM", i));
    EXPECT_NE(pg.find(tide[i / 10]), std::string::npos);
    EXPECT_NE(pg.find(sec[i % 5]), std::string::npos);
    EXPECT_NE(pg.find(i / 5 % 2 ? "地震時（港外側から作用）" : "波の山"), std::string::npos);
    EXPECT_NE(pg.find(i % 5 % 2 ? "│円形すべり│置換砂" : "│円形すべり│基礎地盤"), std::string::npos);
  }
}
