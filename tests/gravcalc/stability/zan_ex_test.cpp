/* the provisional-backfill checks in whole runs: the examples' sketches on their sheet,
   the kinds 2, 4 and 5 on the cellular quay wall with the planes of backfill-kinds/, and
   a plane whose horizontal forces cancel */
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/util.h"
#include "tests/zk_cmd.h"

namespace fs = std::filesystem;

namespace {

const std::string EX = EXAMPLES_DIR "/cellular-quay-wall";
const std::string FIX = EXAMPLES_DIR "/../tests/gravcalc/stability/backfill-kinds";
const std::string GOLD = EXAMPLES_DIR "/../tests/golden/backfill-kinds";

using edits = std::vector<std::pair<int, std::string>>;

/* the wave chapters of stability with their backfill tables and sketches */
bool bf_pick(const std::string &nm)
{
  if (nm.size() == 12 && nm.rfind("QV", 0) == 0 && nm.compare(8, 4, ".PDT") == 0)
    return (nm[3] == '0' || nm[3] == '1') && nm.compare(4, 4, "5ANT") == 0;
  return nm.rfind("B_ANU", 0) == 0 || nm.rfind("B_ZZZ", 0) == 0;
}

class BfEx : public TmpDir {
protected:
  /* the quay wall in folder sub with the fixture's planes (plane a kind 5, plane b kind 2),
     line 320 of QTVJKN.CAL (the backfill switches) as given, and more plane lines */
  void run(const std::string &sub, const std::string &l320, const edits &knt = {})
  {
    fs::create_directory(fs::path(dir) / sub);
    fs::current_path(fs::path(dir) / sub);
    for (const auto &e : fs::directory_iterator(EX))
      fs::copy_file(e.path(), e.path().filename());
    for (const auto &e : fs::directory_iterator(FIX))
      fs::copy_file(e.path(), e.path().filename(), fs::copy_options::overwrite_existing);
    set_line("QTVJKN.CAL", 320, l320);
    for (const auto &k : knt)
      set_line("QTVKNT.CAL", k.first, k.second);
    run_res r = run_exe(GRAVCALC_EXE);
    ASSERT_EQ(r.code, 0) << r.err;
  }
};

} // namespace

TEST_F(BfEx, EverySketchOfTheExamplesOnTheSheet)
{
  for (const char *ex : {"caisson-breakwater", "fishing-port-breakwater", "cellular-quay-wall", ""}) {
    SCOPED_TRACE(*ex ? ex : "backfill-kinds");
    if (*ex) {
      fs::path d = fs::path(dir) / ex;
      fs::create_directory(d);
      fs::current_path(d);
      for (const auto &e : fs::directory_iterator(std::string(EXAMPLES_DIR) + "/" + ex))
        fs::copy_file(e.path(), e.path().filename());
      ASSERT_EQ(run_exe(GRAVCALC_EXE).code, 0);
    } else {
      run("kinds", "0,0,1,0");
    }
    int n = 0;
    for (const auto &e : fs::directory_iterator(".")) {
      std::string nm = e.path().filename().string();
      if (nm.rfind("B_ZZZ", 0) != 0)
        continue;
      n++;
      EXPECT_EQ(zk_off(rd_file(nm)), std::vector<std::string>{}) << nm;
    }
    /* the quay wall's trial wedge at both crests; kind 2 in all four wave cases */
    EXPECT_EQ(n, std::string(ex) == "cellular-quay-wall" ? 2 : *ex ? 0 : 4);
    fs::current_path(dir);
  }
}

/* the chapters, the kind-2 tables and sketches, reviewed by hand (see the commit) */
TEST_F(BfEx, KindsTwoAndFiveAgainstReviewedCopies)
{
  run("kinds", "0,0,1,0");
  golden_chk(GOLD, bf_pick);
}

/* bf_sw 1: the bearing chapter at the wall base (plane b, kind 2) works with ΣMR + Rm at
   the crest and ΣMD + Rm in the trough (fields 00 and 01, "%10.3f"), Rm = R y with
   y = (0.5 + 8) / 3 = 2.833 */
TEST_F(BfEx, BackfillSwitchReachesTheBearingChapter)
{
  struct {
    const char *file, *off, *on;
  } want[] = {
      {"QV007HSJ.PDT", "00    2478.094", "00    6296.783"}, /* + 3818.689 (R 1347.931) */
      {"QV017HSJ.PDT", "01    1088.991", "01    1282.887"}, /* + 193.896 (R 68.442) */
      {"QV107HSJ.PDT", "00    2744.275", "00    6799.647"}, /* + 4055.372 (R 1431.476) */
      {"QV117HSJ.PDT", "01    1119.494", "01    1330.711"}, /* + 211.217 (R 74.556) */
  };
  run("off", "0,0,0,0");
  run("on", "0,0,1,0");
  for (const auto &w : want) {
    SCOPED_TRACE(w.file);
    std::string off = rd_file(dir + "/off/" + w.file), on = rd_file(dir + "/on/" + w.file);
    EXPECT_NE(off.find(std::string("\n") + w.off + "\r\n"), std::string::npos);
    EXPECT_NE(on.find(std::string("\n") + w.on + "\r\n"), std::string::npos);
  }
}

/* plane a as a row of blocks (kind 4): b 2.0, hb 1.5, n 2, γ' 13, f 0.6:
   W = 2 (2.0) (1.5) 13 = 78.000, R = 0.6 W = 46.800;
   Fs = (0.5 (517.746) + 46.8) / 46.855 = 6.5238 (H.W.L.), (0.5 (603.355) + 46.8) / 57.682
   = 6.0414 (L.W.L.), cut to 6.523 and 6.041; the header is kind 4's, the first check */
TEST_F(BfEx, RowOfBlocks)
{
  run("blocks", "0,0,0,0",
      {{11, "4"}, {12, "2.000"}, {13, "1.500"}, {14, "2.000"}, {15, "23.000"}, {16, "13.000"}, {17, "0.600"}});
  for (const char *f : {"QV005ANT.PDT", "QV105ANT.PDT"}) {
    SCOPED_TRACE(f);
    bool hw = f[2] == '0';
    std::string want = crlf(std::string("$0  B_ANT") + (hw ? "00" : "10") +
                            "B.PFM\n$1  QTV_ANUK.PFM\n$0  QTV_ZNK0.PFM\n$0                  QTV_ZNK3.PZK\n"
                            "$0  QTV_ZNK8.PFM\n$0  QTV_ZNK9.PFM\n01  a点 <  -3.500m 面 >\n02  13.000\n"
                            "03  2.0\n04   2.000\n05   1.500\n06    78.000\n07  0.60\n12    46.800\n"
                            "13  0.500\n" +
                            (hw ? "14     517.746\n15      46.855\n16     6.523\n"
                                : "14     603.355\n15      57.682\n16     6.041\n") +
                            "17  ≧ 1.200 ... OK \n$0  QTV_ZAN1.PFM");
    EXPECT_NE(rd_file(f).find(want), std::string::npos);
  }
}

/* the caisson breakwater with a wave of 0.50 m at L.W.L. (the crest +1.35 stays below
   the crown plane a at +2.00) and four other forces on the crown at +3.50 that cancel,
   5.8 + 7.0 - 6.2 - 6.6: ΣH and ΣMD of plane a are rounding noise that prints as
   0.000 (-0.000 in the trough), and plane a has a kind-2 backfill.  The stability
   and backfill tables take the omission form, the factors are 0 in the result files,
   the result list and the summary, and the plane gets no external-force drawing. */
TEST_F(BfEx, CancellingForcesOnAPlaneGiveNoFactor)
{
  for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/caisson-breakwater"))
    fs::copy_file(e.path(), e.path().filename());
  set_line("QTVJKN.CAL", 20, "5.00,0.50,0.00,0.00,0.00,0.00,0.00,0.00");
  set_line("QTVJKN.CAL", 363, "1,1,5,1,0,0,0,0");
  const char *h[] = {"5.80", "7.00", "-6.20", "-6.60"};
  for (int j = 1; j <= 4; j++) { /* items 1 to 4 of the L.W.L. wave set */
    int l = 364 + 2 * 50 + 5 * j;
    set_line("QTVJKN.CAL", l, "H" + std::to_string(j));
    set_line("QTVJKN.CAL", l + 2, h[j - 1]);
    set_line("QTVJKN.CAL", l + 4, "3.50");
  }
  const char *zp[] = {"2", "3.000", "3.000", "1.000", "18.000", "10.000", "30.000", "15.000"};
  for (int l = 11; l <= 18; l++)
    set_line("QTVKNT.CAL", l, zp[l - 11]);
  run_res r = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  r = run_exe(RESSUM_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  std::string om = crlf("      水平力が作用しないので検討を省略する\n");
  for (const char *f : {"B_ANT10A.PFM", "B_ANT11A.PFM", "B_ANU10A.PFM", "B_ANU11A.PFM"}) {
    SCOPED_TRACE(f);
    std::string t = rd_file(f);
    ASSERT_GE(t.size(), om.size());
    EXPECT_EQ(t.substr(t.size() - om.size()), om);
  }
  /* plane a of L.W.L. is the second block's first factor line, after its case line and planes */
  std::string chk = rd_file("QTVCHK.DAT");
  for (const char *c : {"   1,   0,   0,   0.000\r\n  15.000,   2.000\r\n  16.000, -10.000\r\n",
                        "   1,   1,   0,   0.000\r\n   1.000,   2.000\r\n   0.000, -10.000\r\n"}) {
    size_t p = chk.find(c);
    ASSERT_NE(p, std::string::npos) << c;
    EXPECT_EQ(chk.compare(p + strlen(c), 37, "   0.000,   1.200,   0.000,   1.200\r\n"), 0) << c;
  }
  /* the result list: plane a's factors (its totals row at y 1705), and the crest's
     backfill factors below them (the trough's R makes a divisor there) */
  const std::string k0 = "K 3565 1705   75   75    0  2\r\n  0.000\r\nK 3847 1705   75   75    0  2\r\n  0.000\r\n";
  EXPECT_NE(rd_file("B_KEKKA4.PZK").find(k0), std::string::npos);
  EXPECT_NE(rd_file("B_KEKKA5.PZK").find(k0), std::string::npos);
  EXPECT_NE(rd_file("B_KEKKA4.PZK").find("K 3565 1800   75   75    0  2\r\n  0.000\r\n"
                                         "K 3847 1800   75   75    0  2\r\n  0.000\r\n"),
            std::string::npos);
  EXPECT_EQ(rd_file("QV106GZM.PDT").find("B_GZM10A"), std::string::npos);
  EXPECT_EQ(rd_file("QV116GZM.PDT").find("B_GZM11A"), std::string::npos);
  /* ressum's page of the L.W.L. wave cases: 0.000 in both columns */
  std::string m = rd_file("B_MAT04.PFM");
  EXPECT_NE(m.find("a点 ( +2.000m) │      0.000 ＜ 1.200    │      0.000 ＜ 1.200    │"), std::string::npos);
  /* nowhere a number of ten whole digits */
  std::regex big("[0-9]{10,}\\.[0-9]");
  for (const auto &e : fs::directory_iterator(".")) {
    std::string t = rd_file(e.path().filename().string());
    EXPECT_FALSE(std::regex_search(t, big)) << e.path().filename();
  }
}
