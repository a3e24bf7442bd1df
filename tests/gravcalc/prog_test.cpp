/* gravcalc as a whole program in a scratch working folder */
#include <filesystem>
#include <set>
#include <vector>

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

/* the parts of the planes and the members of the caisson as blockdiv and inchk
   refuse them, before KENTOH, the first file of a run (see parts_refused) */
TEST_F(Gravcalc, PartsThatWouldWeighWhatTheyAreNotAreFatal)
{
  parts_refused(GRAVCALC_EXE, EXAMPLES_DIR "/caisson-breakwater", "KENTOH", true);
}

/* a run the input check refuses leaves the previous run's files as they were: the
   deep-mixing export is not emptied, KENTOH keeps the naming of the previous run
   (planes by number here, were it written) */
TEST_F(Gravcalc, RefusedRunLeavesThePreviousRun)
{
  refusal_keeps(GRAVCALC_EXE, EXAMPLES_DIR "/caisson-breakwater",
                {{"QTVJKN.CAL", 361, "1"}, {"QTVJKN.CAL", 23, "0.00,10.00,0.00,0.00,0.00,0.00,0.00,0.00"}},
                U8(u8"条件設定ファイル (QTVJKN.CAL) の 23 行目：H.W.L.時の周期 T (0.000 s) が 0 以下のため波圧を計算できません。"));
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

namespace {

/* a copy of the caisson breakwater with the edits, in a fresh folder; returns its files */
std::set<std::string> sw_copy(const std::vector<cal_ln> &ed, const char *ex = EXAMPLES_DIR "/caisson-breakwater")
{
  for (const auto &e : std::filesystem::directory_iterator("."))
    std::filesystem::remove_all(e.path());
  std::filesystem::copy(ex, ".");
  for (const cal_ln &e : ed)
    set_line(e.file, e.line, e.text);
  std::set<std::string> s;
  for (const auto &e : std::filesystem::directory_iterator("."))
    s.insert(e.path().filename().string());
  return s;
}

} // namespace

/* A switch value beyond those every reader takes alike is refused at load, by every
   program that reads the file, before a file of the run: the calculation would take it
   one way and the chapter, the check list or another program the other. */
TEST_F(Gravcalc, SwitchesReadTwoWaysAreRefused)
{
  const char *jkn = "QTVJKN.CAL";
  const struct {
    std::vector<cal_ln> ed;
    const char8_t *msg;
  } cs[] = {
      {{{jkn, 6, "0"}}, u8"6 行目：設計基準 の値 0 が範囲 1～2"},
      {{{jkn, 7, "1,0,2,2,2,2,2,2"}}, u8"7 行目：潮位の使用（L.W.L.） の値 0 が範囲 1～2"},
      {{{jkn, 7, "1,1,3,2,2,2,2,2"}}, u8"7 行目：潮位の使用（H.H.W.L.） の値 3 が範囲 1～2"},
      {{{jkn, 9, "0"}}, u8"9 行目：消波工の有無 の値 0 が範囲 1～3"},
      {{{jkn, 11, "0"}}, u8"11 行目：岩着構造物 の値 0 が範囲 1～2"},
      {{{jkn, 32, "0,2,0,0,0,0,0,0"}}, u8"32 行目：波長ＳＷ（L.W.L.） の値 2 が範囲 0～1"},
      {{{jkn, 34, "2,0,0,0,0,0,0,0"}}, u8"34 行目：衝撃砕波力の考慮（H.W.L.） の値 2 が範囲 0～1"},
      {{{jkn, 34, "1,-1,0,0,0,0,0,0"}}, u8"34 行目：衝撃砕波力の考慮（L.W.L.） の値 -1 が範囲 0～1"},
      {{{jkn, 203, "2"}}, u8"203 行目：限界状態時外力 の値 2 が範囲 0～1"},
      {{{jkn, 219, "0,0,2,0,0,0,0,0"}}, u8"219 行目：波長ＳＷ（使用限界 H.W.L.） の値 2 が範囲 0～1"},
      {{{jkn, 220, "1,0,-1,0,0,0,0,0"}}, u8"220 行目：衝撃砕波力の考慮（使用限界 H.W.L.） の値 -1 が範囲 0～1"},
      {{{jkn, 231, "0"}}, u8"231 行目：岩着構造物（終局／使用限界） の値 0 が範囲 1～2"},
      {{{jkn, 264, "0,0,0,0,2,0,0,0"}}, u8"264 行目：波長ＳＷ（疲労ケース 5） の値 2 が範囲 0～1"},
      {{{jkn, 266, "0,0,0,2,0,0,0,0"}}, u8"266 行目：衝撃砕波力の考慮（疲労ケース 4） の値 2 が範囲 0～1"},
      {{{jkn, 280, "3"}}, u8"280 行目：岩着構造物（疲労限界） の値 3 が範囲 1～2"},
      {{{jkn, 57, "0"}}, u8"57 行目：地盤 1 のφを求める式 の値 0 が範囲 1～6"},
      {{{jkn, 67, "6"}}, u8"67 行目：地盤 2 の地盤種別 の値 6 が範囲 1～5"},
      {{{jkn, 320, "3,0,0,0"}}, u8"320 行目：揚圧力その２ の値 3 が範囲 0～2"},
      {{{jkn, 320, "0,0,2,0"}}, u8"320 行目：裏込め土圧（支持力計算） の値 2 が範囲 0～1"},
      {{{jkn, 321, "2,0,0,0"}}, u8"321 行目：偏心量 e<0 の場合の分散角 の値 2 が範囲 0～1"},
      {{{jkn, 321, "0,2,0,0"}}, u8"321 行目：背面側分散角 の値 2 が範囲 0～1"},
      {{{jkn, 6, "2"}, {jkn, 322, "2,0,0,0.00"}}, u8"322 行目：直立消波ブロック波圧式 の値 2 が範囲 0～1"},
      {{{jkn, 6, "2"}, {jkn, 322, "0,0,2,0.00"}}, u8"322 行目：設計潮位より上の検討面の揚圧力 の値 2 が範囲 0～1"},
      {{{jkn, 6, "2"}, {jkn, 764, "2"}}, u8"764 行目：波圧式での「波の谷」検討 の値 2 が範囲 0～1"},
      {{{jkn, 324, "2"}}, u8"324 行目：波圧強度 の値 2 が範囲 0～1"},
      {{{jkn, 350, "2"}}, u8"350 行目：上部斜面堤波圧式 の値 2 が範囲 0～1"},
      {{{jkn, 358, "2,0.00"}}, u8"358 行目：波圧作用下端高 の値 2 が範囲 0～1"},
      {{{"QTVBLK.CAL", 4, "0"}}, u8"4 行目：フーチング形状 の値 0 が範囲 1～7"},
  };
  for (const auto &c : cs) {
    const cal_ln &last = c.ed.back();
    for (const char *exe : {GRAVCALC_EXE, INCHK_EXE}) {
      SCOPED_TRACE(std::string(exe) + " " + last.file + " line " + std::to_string(last.line) + ": " + last.text);
      std::set<std::string> had = sw_copy(c.ed);
      run_res r = run_exe(exe);
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.err, U8(u8"error: 条件設定ファイル (") + last.file + U8(u8") の ") + U8(c.msg) + U8(u8" を外れています。\n"));
      EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
      for (const auto &e : std::filesystem::directory_iterator(".")) {
        std::string nm = e.path().filename().string();
        EXPECT_TRUE(had.count(nm) || nm == "mode.flg") << nm;
      }
    }
  }
}

/* inputs that a stage would trip over after the first chapters are refused by the
   input check, before the first file and without a progress line, naming the file,
   the lines and the values to mend: the provisional backfill of the cellular quay
   wall's plane a (kind 3 as given, kinds 2 and 5 on the same lines, 2 with a
   friction angle of 30 degrees), a given reaction base width, and a damaged NAMI
   where a crest case draws the impulsive-pressure chart.  The valid variants run */
TEST_F(Gravcalc, InputsOfLateStopsAreRefusedFirst)
{
  const char *knt = "QTVKNT.CAL", *jkn = "QTVJKN.CAL";
  const char *cq = EXAMPLES_DIR "/cellular-quay-wall";
  const cal_ln k2 = {knt, 11, "2"}, phi30 = {knt, 17, "30.000"}, k5 = {knt, 11, "5"};
  const struct {
    std::vector<cal_ln> ed;
    const char8_t *msg; /* nullptr: runs */
  } cs[] = {
      {{{knt, 13, "-5.000"}}, u8"QTVKNT.CAL) の 13 行目：a点、暫定裏込め（種別 3）の底幅 Bb (-5.000 m) が 0 以下です。"},
      {{{knt, 7, "0,-3.500"}},
       u8"QTVKNT.CAL) の 7 行目と 12 行目：a点、暫定裏込め（種別 3）の天端高 (-1.000 m) が検討面 (+0.000 m) より上にありません。"},
      {{k2, {knt, 17, "90.000"}},
       u8"QTVKNT.CAL) の 17 行目と 18 行目：a点、暫定裏込め（種別 2）の内部摩擦角 φ (90.00°) と壁面摩擦角 δ (0.00°) "
       u8"では土圧係数が求まりません（H.W.L.時 波の山）。"},
      {{k2, {knt, 17, "0.000"}}, u8"QTVKNT.CAL) の 17 行目：a点、暫定裏込め（種別 2）の内部摩擦角 φ (0.000°) が 0 以下です。"},
      {{k2, phi30, {knt, 14, "40.000"}},
       u8"QTVKNT.CAL) の 13 行目と 14 行目：a点、暫定裏込め（種別 2）の底幅 Bb (5.000 m) と天端幅 Bt (40.000 m) から求めた幅 d "
       u8"(-0.706 m) が 0 以下です（H.W.L.時 波の山）。"},
      {{k2, phi30, {knt, 15, "0"}}, u8"QTVKNT.CAL) の 15 行目：a点、暫定裏込め（種別 2）の単位体積重量 γ (0.000) が 0 以下です。"},
      {{k5, {knt, 16, "-10.000"}},
       u8"QTVKNT.CAL) の 16 行目：a点、暫定裏込め（種別 5）の水中単位体積重量 γ' (-10.000) が 0 以下です。"},
      {{{jkn, 359, "1,0.00"}}, u8"QTVJKN.CAL) の 359 行目：地盤反力を求める壁体底面幅 b (0.000 m) が 0 以下です。"},
      {{k2, phi30}, nullptr},
      {{k2, phi30, {knt, 14, "5.000"}}, nullptr}, /* a top as wide as the base */
      {{k5}, nullptr},
      {{{jkn, 359, "1,5.00"}}, nullptr},
  };
  for (const auto &c : cs) {
    const cal_ln &last = c.ed.back();
    SCOPED_TRACE(std::string(last.file) + " line " + std::to_string(last.line) + ": " + last.text);
    std::set<std::string> had = sw_copy(c.ed, cq);
    run_res r = run_exe(GRAVCALC_EXE);
    if (!c.msg) {
      EXPECT_EQ(r.code, 0) << r.err;
      continue;
    }
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, U8(u8"error: 条件設定ファイル (") + U8(c.msg) + "\n");
    for (const auto &e : std::filesystem::directory_iterator("."))
      EXPECT_TRUE(had.count(e.path().filename().string()) || e.path().filename() == "mode.flg") << e.path();
  }
  sw_copy({});
  wr_file("NAMI", rd_file("NAMI").substr(0, 100));
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: 衝撃砕波圧係数図のデータファイル (NAMI) が壊れています。(曲線 1)\n"));
}

/* values every reader takes alike stay accepted, as do the switches no program reads:
   slots 4 to 7, the wave switches of a tide not examined, the ground sections beyond
   those in use, the limit-state sets of a run without them and the fishing-port
   switches under the harbour standard */
TEST_F(Gravcalc, SwitchesReadOneWayRun)
{
  const char *jkn = "QTVJKN.CAL";
  const std::vector<cal_ln> cs[] = {
      {{jkn, 7, "1,1,2,2,0,3,-1,9"}, {jkn, 32, "0,0,5,-2,7,7,7,7"}, {jkn, 34, "1,0,3,-4,7,7,7,7"},
       {jkn, 320, "2,3,1,4"}, {jkn, 321, "1,1,5,6"}, {jkn, 322, "3,7,4,0.00"}, {jkn, 323, "2"}, {jkn, 357, "3"},
       {jkn, 361, "2"}, {jkn, 362, "5"}, {jkn, 764, "4"}, {jkn, 10, "0"}, {jkn, 12, "1,0,1,3"}, {jkn, 87, "9"}, {jkn, 97, "0"}},
      {{jkn, 203, "0"}, {jkn, 219, "7,7,7,7,7,7,7,7"}, {jkn, 220, "-3,-3,-3,-3,-3,-3,-3,-3"}, {jkn, 231, "9"},
       {jkn, 264, "5,5,5,5,5,5,5,5"}, {jkn, 280, "0"}, {jkn, 358, "1,-10.00"}},
  };
  for (const auto &ed : cs)
    for (const char *exe : {GRAVCALC_EXE, INCHK_EXE}) {
      SCOPED_TRACE(std::string(exe) + " line " + std::to_string(ed[0].line));
      sw_copy(ed);
      run_res r = run_exe(exe);
      EXPECT_EQ(r.code, 0) << r.err;
      EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
    }
}

/* a polygon of the 118 vertices the file allows is divided: the crown of the
   breakwater given as 115 strips 0.12 m wide with a top of teeth between +5.00 and
   +5.50 (230 elements, where the division stopped at 100 with "分割数オーバー").
   Its area 115 x 0.12 x 3.25 = 44.85 m2 weighs 1,013.610 kN/m at 22.6 */
TEST_F(Gravcalc, PolygonOfEveryVertexTheFileAllowsIsDivided)
{
  std::filesystem::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
  std::vector<double> X = {0.0}, Y = {0.0};
  for (int k = 0; k < 116; k++)
    X.push_back(k * 0.12), Y.push_back(k % 2 ? 3.5 : 3.0);
  X.push_back(115 * 0.12), Y.push_back(0.0);
  ASSERT_EQ(X.size(), 118u);
  set_line("QTVBLK.CAL", 76, "118");
  for (int l = 0; l < 12; l++) { /* X on lines 78..89, Y on 90..101, ten a line */
    std::string xs, ys;
    for (int v = 10 * l; v < 10 * l + 10 && v < 118; v++) {
      char b[32];
      snprintf(b, sizeof b, "%s%.3f", xs.empty() ? "" : ",", X[v]);
      xs += b;
      snprintf(b, sizeof b, "%s%.3f", ys.empty() ? "" : ",", Y[v]);
      ys += b;
    }
    set_line("QTVBLK.CAL", 78 + l, xs);
    set_line("QTVBLK.CAL", 90 + l, ys);
  }
  set_line("QTVKNT.CAL", 9, "14.800,2.000"); /* the crown now ends at 14.80, and plane a's rear toe with it */
  for (const char *exe : {GRAVCALC_EXE, BLOCKDIV_EXE}) {
    run_res r = run_exe(exe);
    EXPECT_EQ(r.code, 0) << exe << r.err;
    EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  }
  std::string blk = rd_file("QV003BLK.PDT");
  EXPECT_NE(blk.find("00  230"), std::string::npos); /* the last element of the crown */
  EXPECT_NE(blk.find("00   1013.610\r\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists("QTV_DV00.CSV"));
}

/* the result files take the last plane as the wall base: the breakwater's planes
   given base first and crown last are refused by every program that reads them,
   while planes above the base run in any order: the footing top -9.30 (the foot
   block standing on it), the crown plane +2.00, then the base */
static std::vector<std::string> split(const std::string &s, const std::string &sep)
{
  std::vector<std::string> v;
  for (size_t a = 0, b; a <= s.size(); a = b + sep.size()) {
    b = s.find(sep, a);
    if (b == std::string::npos)
      b = s.size();
    v.push_back(s.substr(a, b - a));
  }
  return v;
}

TEST_F(Gravcalc, LastPlaneIsTheWallBase)
{
  struct order {
    const char *what;
    std::vector<int> blk; /* the example's plane given as plane 0, 1, ...: 0 a, 1 b */
    const char8_t *msg;   /* nullptr: runs */
  };
  const order cs[] = {
      {"base first, crown last", {1, 0},
       u8"条件設定ファイル (QTVKNT.CAL) の 25 行目：最後の検討面 b点 の高さ +2.000 m が壁体底面の高さ -10.000 m と一致しません。"},
      {"footing top, crown, base", {1, 0, 1}, nullptr},
  };
  for (const order &c : cs) {
    SCOPED_TRACE(c.what);
    for (const auto &e : std::filesystem::directory_iterator("."))
      std::filesystem::remove(e.path());
    std::filesystem::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
    std::vector<std::string> l = split(rd_file("QTVKNT.CAL"), "\r\n"), in = l;
    std::vector<std::string> rb = split(in[285], ",");
    for (size_t i = 0; i < c.blk.size(); i++) {
      for (int k = 0; k < 18; k++)
        l[18 * i + k] = in[18 * c.blk[i] + k];
      l[270 + i] = in[270 + c.blk[i]];
      rb[i] = split(in[285], ",")[c.blk[i]];
    }
    if (c.blk.size() == 3) { /* plane a of the three: the footing top, the foot block from x 0.00 to 1.00 on it */
      l[2] = "1", l[3] = "0,0,1,0,0,0,0,0,0,0";
      l[6] = "-9.300,-9.300", l[7] = "0.000,-9.300", l[8] = "1.000,-9.300";
    }
    l[285] = rb[0];
    for (size_t i = 1; i < rb.size(); i++)
      l[285] += "," + rb[i];
    std::string s;
    for (size_t i = 0; i < l.size() && i < 286; i++)
      s += l[i] + "\r\n";
    wr_file("QTVKNT.CAL", s);
    set_line("QTVJKN.CAL", 38, std::to_string(c.blk.size()));
    for (const char *exe : {GRAVCALC_EXE, BLOCKDIV_EXE, INCHK_EXE}) {
      SCOPED_TRACE(exe);
      run_res r = run_exe(exe);
      if (!c.msg) {
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
        continue;
      }
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.err, "error: " + U8(c.msg) + "\n");
      EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
      EXPECT_FALSE(std::filesystem::exists("QV000SKJ.PDT") || std::filesystem::exists("QTVBLKDV.PDT") ||
                   std::filesystem::exists("CHKLIST.TMP"));
    }
  }
  /* the base is the foot of the parts on the planes: an armour block in front of the
     fishing-port wall, down to -10.50 and on no plane, leaves the base at -10.00 */
  for (const auto &e : std::filesystem::directory_iterator("."))
    std::filesystem::remove(e.path());
  std::filesystem::copy(EXAMPLES_DIR "/fishing-port-breakwater", ".");
  std::vector<std::string> b = split(rd_file("QTVBLK.CAL"), "\r\n");
  for (int k = 0; k < 37; k++) /* the foot block's group as the fifth part's */
    b[139 + k] = b[102 + k];
  const char *zeros = ",0.000,0.000,0.000,0.000,0.000,0.000";
  b[143] = "-3.000", b[144] = "-10.500", b[147] = "-1.500,-9.500";
  b[151] = std::string("3.000,0.000,0.000,0.000") + zeros;
  b[152] = std::string("-3.000,-3.000,0.000,0.000") + zeros;
  b[163] = std::string("2.000,0.000,0.000,0.000") + zeros;
  b[164] = std::string("-10.500,-8.500,-8.500,-10.500") + zeros;
  std::string s;
  for (size_t i = 0; i + 1 < b.size(); i++)
    s += b[i] + "\r\n";
  wr_file("QTVBLK.CAL", s);
  for (const char *exe : {GRAVCALC_EXE, BLOCKDIV_EXE, INCHK_EXE}) {
    run_res r = run_exe(exe);
    EXPECT_EQ(r.code, 0) << exe << r.err;
  }
}
