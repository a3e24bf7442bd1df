/* gravcalc as a whole program in a scratch working folder */
#include <filesystem>

#include "tests/gravcalc/skj_want.h"
#include "tests/util.h"

using Gravcalc = TmpDir;

TEST_F(Gravcalc, MissingDataPathIsFatal)
{
  wr_file("mode.flg", "0000000000\r\n");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: データパスファイル (DT_PATH) がオープンできません。\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

TEST_F(Gravcalc, EmptyDataPathIsFatal)
{
  for (const char *dt : {"\r\nCB\r\n", ""}) { /* an empty first line, an empty file */
    wr_file("DT_PATH", dt);
    run_res r = run_exe(GRAVCALC_EXE);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, U8(u8"error: データパスファイル (DT_PATH) にデータパスがありません。\n"));
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    EXPECT_FALSE(std::filesystem::exists(".SIN"));
  }
}

/* the export file is made once the inputs have passed their checks */
TEST_F(Gravcalc, ExportFileNotCreatableIsFatal)
{
  std::filesystem::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
  wr_file("DT_PATH", "nodir\\CB\r\n");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: 深層混合システム用ファイル (nodir\\CB.SIN) がオープンできません。\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  EXPECT_FALSE(std::filesystem::exists("KENTOH"));
}

/* a run the input check refuses leaves the previous run's files as they were: the
   deep-mixing export is not emptied, KENTOH keeps the naming of the previous run
   (planes by number here, were it written) */
TEST_F(Gravcalc, RefusedRunLeavesThePreviousRun)
{
  refusal_keeps(GRAVCALC_EXE, EXAMPLES_DIR "/caisson-breakwater",
                {{"QTVJKN.CAL", 361, "1"}, {"QTVJKN.CAL", 23, "0.00,10.00,0.00,0.00,0.00,0.00,0.00,0.00"}},
                U8(u8"H.W.L.時の周期 T (0.000 s) が 0 以下のため波圧を計算できません。"));
}

/* the example breakwater: every enabled case runs and the run-wide files are written */
TEST_F(Gravcalc, ExampleBreakwaterRunsEveryCase)
{
  std::filesystem::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  EXPECT_EQ(rd_file("KENTOH"), "0       \r\nSec.    \r\n");
  EXPECT_TRUE(std::filesystem::exists("CBN01.SIN")); /* DT_PATH names it */
  EXPECT_TRUE(std::filesystem::exists("KHN_GRK.DAT"));

  std::string pdt = rd_file("QV000SKJ.PDT");
  size_t l1 = pdt.find("\r\n"), l2 = pdt.find("\r\n", l1 + 2);
  ASSERT_NE(l2, std::string::npos);
  EXPECT_EQ(pdt.substr(0, l1 + 2), crlf("入力条件\n"));
  EXPECT_EQ(pdt.substr(l1 + 2 + 24), crlf("        CB-N01\n$1  QTV_SKJ.PFM\n$E\n")); /* date masked */

  /* crest +5.00 given, base -10.00 the caisson base, two tides, kh 0.10, a
     sand section and a sand-over-SCP section */
  std::string want = skj_cb_table(true);
  EXPECT_EQ(rd_file("QTV_SKJ.PFM"), crlf(want));

  std::string err = U8(u8"処理FILE [CB-N01  ]\n業務名称 [北防波堤（ケーソン式混成堤）設計計算") + sp(28) + "]\n";
  const char8_t *cs[8] = {u8"H.W.L.時 波圧時,波の山", u8"H.W.L.時 波圧時,波の谷", u8"H.W.L.時 地震時,港外側",
                          u8"H.W.L.時 地震時,港内側", u8"L.W.L.時 波圧時,波の山", u8"L.W.L.時 波圧時,波の谷",
                          u8"L.W.L.時 地震時,港外側", u8"L.W.L.時 地震時,港内側"};
  for (const char8_t *c : cs)
    err += "  " + U8(c) + "\n" +
           U8(u8"波圧の算定                \n壁体重量及び浮力の算定    \nその他の外力の算定        \n"
              u8"壁体の安定検討            \n地盤支持力検討            \n外力総括図                \n"
              u8"地盤反力図                \n");
  err += U8(u8"END: 正常終了しました。\n");
  err += U8(u8"END: 限界状態用外力計算  正常終了しました。\n"); /* the passes show no progress */
  EXPECT_EQ(r.err, err);
}

TEST_F(Gravcalc, CaissonFileNotCreatableIsFatal)
{
  std::filesystem::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
  std::filesystem::create_directory("khn_grk.dat");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: ケーソン細部設計用ファイル (KHN_GRK.DAT) がオープンできません。\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  EXPECT_FALSE(std::filesystem::exists("QV000SKJ.PDT")); /* nothing of the report before it */
}
