/* the wave cases of the example caisson breakwater against reviewed golden files */
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/loads/hat_kt.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/run.h"
#include "gravcalc/work.h"
#include "tests/gravcalc/loads/ex_fix.h"
#include "platform/plat.h"
#include "tests/util.h"

namespace fs = std::filesystem;

static const std::string gold = std::string(EXAMPLES_DIR) + "/../tests/golden/caisson-breakwater/";

class Example : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    ex_load("caisson-breakwater");
    int dt[6] = {26, 12, 16, 10, 30, 0};
    std::memcpy(run_dt, dt, sizeof dt);
  }
  /* runs the wave case of the driver's numbering and lists the files written */
  void run(int tide, int pat, int chap)
  {
    before.clear();
    cur_tide = tide;
    cur_case = 0;
    cur_pat = pat;
    cur_k = pat;
    chap_no = chap;
    pat_no = pat + 1;
    for (const auto &e : fs::directory_iterator("."))
      before.push_back(e.path().filename().string());
    hat_kt();
  }
  std::vector<std::string> written()
  {
    std::vector<std::string> v;
    for (const auto &e : fs::directory_iterator(".")) {
      std::string n = e.path().filename().string();
      if (std::find(before.begin(), before.end(), n) == before.end() && n != "NAMI")
        v.push_back(n);
    }
    std::sort(v.begin(), v.end());
    return v;
  }
  void compare(const std::vector<std::string> &want)
  {
    EXPECT_EQ(written(), want);
    bool upd = std::getenv("GW_GOLDEN_UPDATE") != nullptr;
    for (const std::string &n : want) {
      std::string got = rd_file(n);
      if (n.size() > 4 && n.substr(n.size() - 4) == ".PDT")
        got = pdt_mask(got);
      if (upd)
        wr_file(gold + n, got);
      EXPECT_TRUE(got == rd_file(gold + n)) << n;
    }
  }
  std::vector<std::string> before;
};

TEST_F(Example, HighWaterCrestWithImpulsiveCoefficient)
{
  run(0, 0, 2);
  compare({"B_HAT00A.PFM", "B_HAT00B.PFM", "B_SH00.PZK", "B_YAT00A.PFM", "B_YAT00B.PFM", "QV001HAT.PDT"});
  /* what the later stages take over */
  EXPECT_DOUBLE_EQ(g[0].ph, 215.038);
  EXPECT_DOUBLE_EQ(g[0].mph, 308.89);
  EXPECT_DOUBLE_EQ(g[1].ph, 1091.58);
  EXPECT_DOUBLE_EQ(g[1].mph, 8369.911);
  EXPECT_EQ(g[1].pv, 0.0);
  EXPECT_DOUBLE_EQ(g[1].u, 439.784);
  EXPECT_DOUBLE_EQ(g[1].mu, 4691.176);
  EXPECT_DOUBLE_EQ(ha[1].P[1][0], 483.835);
}

TEST_F(Example, HighWaterTrough)
{
  run(0, 1, 2);
  compare({"B_HAT01A.PFM", "B_HAT01B.PFM", "B_YAT01A.PFM", "B_YAT01B.PFM", "QV011HAT.PDT"});
}

/* after the H.W.L. crest, as in a run: its alphaI is printed again (field 17) */
TEST_F(Example, LowWaterCrest)
{
  run(0, 0, 2);
  run(1, 0, 4);
  compare({"B_HAT10A.PFM", "B_HAT10B.PFM", "B_YAT10A.PFM", "B_YAT10B.PFM", "QV101HAT.PDT"});
}

TEST_F(Example, LowWaterTrough)
{
  run(1, 1, 4);
  compare({"B_HAT11A.PFM", "B_HAT11B.PFM", "B_YAT11A.PFM", "B_YAT11B.PFM", "QV111HAT.PDT"});
}

static const std::string gold_sl = std::string(EXAMPLES_DIR) + "/../tests/golden/sloping-top/";

/* a sloping top on the crown face, its foot at the caisson top +2.00 */
static void slope_on()
{
  slope_sw = 1;
  slope_p[0][0] = 1.0;
  slope_p[0][1] = 3.0;
  slope_p[1][0] = 2.0;
  slope_p[1][1] = 5.0;
}

/* the crest takes the sloping-top tables and forces; the trough after it goes back to
   the plain table and leaves no vertical force behind, for the totals would count it */
TEST_F(Example, SlopingTopCrestThenTrough)
{
  slope_on();
  run(0, 0, 2);
  EXPECT_EQ(written(), (std::vector<std::string>{"B_HAT00A.PFM", "B_HAT00B.PFM", "B_SH00.PZK", "B_YAT00A.PFM",
                                                 "B_YAT00B.PFM", "QV001HAT.PDT"}));
  EXPECT_TRUE(pdt_mask(rd_file("QV001HAT.PDT")) == rd_file(gold_sl + "QV001HAT.PDT"));
  EXPECT_TRUE(rd_file("B_HAT00B.PFM") == rd_file(gold_sl + "B_HAT00B.PFM"));
  /* plane b: 634.616 upright + 148.872 horizontal; vertical 99.248 at 14.043 */
  EXPECT_DOUBLE_EQ(g[1].ph, 634.616 + 148.872);
  EXPECT_DOUBLE_EQ(g[1].mph, 3967.619 + 2000.244);
  EXPECT_DOUBLE_EQ(g[1].pv, 99.248);
  EXPECT_DOUBLE_EQ(g[1].mpv, 1393.74);
  EXPECT_DOUBLE_EQ(g[1].u, 439.784); /* the uplift is unchanged */
  EXPECT_EQ(ha[1].nseg, 3);          /* split at the slope's foot +2.00 */
  EXPECT_DOUBLE_EQ(ha[1].z[0][1], 2.0);
  run(0, 1, 2);
  EXPECT_EQ(g[1].pv, 0.0);
  EXPECT_EQ(g[1].mpv, 0.0);
  EXPECT_EQ(rd_file("B_HAT01B.PFM"), rd_file(gold + "B_HAT01B.PFM"));
  /* nor does an earthquake case after the crest */
  run(0, 0, 2);
  ASSERT_GT(g[1].pv, 0.0);
  cur_case = 1;
  cur_k = 2;
  hat_kt();
  EXPECT_EQ(g[1].pv, 0.0);
  EXPECT_EQ(g[1].mpv, 0.0);
}

/* the slope's foot at other levels of the example crest: inside a segment (a new point
   of the distribution), on the L.W.L. point, at the crown (every row on the upright face).
   Planes a +2.00 (x 15) and b -10.00 (x 16). Hand values, rounded as the table rounds:
   - foot +0.50, H.W.L.: pressure at the foot 82.006 - 18.205/11.8 x 1.3 = 80.000; dc -1.3
     gives lambda-V0 1.1 - 14.3/113.784 = 0.974, raised to 1.1, less 45/113.784: 0.705;
     theta atan(4.5/2), sin^2 0.835052, sin cos 0.371134; lambda-SL0 0.929 -> 1.000.
     b: slope rows 100.109, 131.210 (5 to 1.8) and 53.304, 52.000 (1.8 to 0.5): P1 336.623
     at 12.648; upright 420.000 at 7.000 and 334.955 at 3.500: P2 754.955 at 5.447;
     horizontal 281.098 (M 3555.328), vertical 124.932 at 16 - (1 + 2/4.5 x 2.148) =
     14.045 (M 1754.670), upright 0.705 x 754.955 = 532.243 (M 2899.128).
     a lies inside the slope: 215.038 at 1.436 only; vertical arm 15 - (1 + 2/4.5 x 2.936)
     = 12.695.
   - foot +0.50, L.W.L.: the foot splits the segment from the crown to the tide (84.944);
     dc +0.5, lambda-V0 1.150 kept, lambda-V 0.738.
   - foot +0.00, L.W.L.: on the tide point, no new point; lambda-V0 exactly 1.1, 0.687.
   - foot +5.00 at the crown, H.W.L.: no slope rows, P1 0 and its arm 0; lambda-V0 1.409,
     1.014 capped to 1.000; the vertical arm 16 - (1 + (-10 - 5)) = 30 carries no force. */
TEST_F(Example, SlopingTopFootLevels)
{
  struct pl_exp {
    int nrow, nslope;
    double hor, mhor, ver, yver, mver, upr, mupr;
  };
  struct {
    double z1, z2, x2;
    int tide;
    double lv;
    pl_exp pa, pb;
  } cs[] = {
    {0.5, 5.0, 3.0, 0, 0.705,
     {2, 2, 179.568, 257.86, 79.808, 12.695, 1013.163, 0.0, 0.0},
     {6, 4, 281.098, 3555.328, 124.932, 14.045, 1754.67, 532.243, 2899.128}},
    {0.5, 5.0, 3.0, 1, 0.738,
     {2, 2, 163.69, 233.258, 72.751, 12.7, 923.938, 0.0, 0.0},
     {6, 2, 263.951, 3323.935, 117.311, 14.07, 1650.566, 621.1, 3376.3}},
    {0.0, 5.0, 3.0, 1, 0.687,
     {2, 2, 168.986, 240.805, 67.594, 12.63, 853.712, 0.0, 0.0},
     {4, 2, 309.809, 3814.059, 123.923, 14.076, 1744.34, 548.439, 2838.172}},
    {5.0, 7.0, 3.0, 0, 1.0,
     {2, 0, 0.0, 0.0, 0.0, 17.0, 0.0, 215.038, 308.795},
     {4, 0, 0.0, 0.0, 0.0, 30.0, 0.0, 1091.58, 8370.235}},
  };
  for (const auto &k : cs) {
    SCOPED_TRACE(k.z1 + 10 * k.tide);
    slope_sw = 1;
    slope_p[0][0] = 1.0;
    slope_p[0][1] = k.x2;
    slope_p[1][0] = k.z1;
    slope_p[1][1] = k.z2;
    run(k.tide, 0, 2 + 2 * k.tide);
    EXPECT_DOUBLE_EQ(lam_v, k.lv);
    EXPECT_DOUBLE_EQ(lam_sl, 1.0);
    const pl_exp *e[2] = {&k.pa, &k.pb};
    for (int i = 0; i < 2; i++) {
      const hsm_rec &s = hsm[i];
      ASSERT_EQ(s.nrow, e[i]->nrow) << i;
      int ns = 0;
      for (int r = 0; r < s.nrow; r++)
        ns += s.part[r] == 0;
      EXPECT_EQ(ns, e[i]->nslope) << i;
      EXPECT_DOUBLE_EQ(s.cy[1], e[i]->yver) << i;
      EXPECT_DOUBLE_EQ(g[i].ph, e[i]->upr + e[i]->hor) << i;
      EXPECT_DOUBLE_EQ(g[i].mph, e[i]->mupr + e[i]->mhor) << i;
      EXPECT_DOUBLE_EQ(g[i].pv, e[i]->ver) << i;
      EXPECT_DOUBLE_EQ(g[i].mpv, e[i]->mver) << i;
    }
  }
}

/* the example's QTVHAP.CAL names no record: given pressures act nowhere */
TEST_F(Example, EmptyGivenRecordLeavesNoLoad)
{
  run(0, 0, 2);
  hap_sw = 1;
  run(0, 0, 2);
  EXPECT_EQ(g[1].ph, 0.0);
  EXPECT_EQ(g[1].u, 0.0);
}

TEST_F(Example, CrownFlagOfAnEarlierCaseIsCleared)
{
  crn_flg = 1; /* left by a case whose pressure reached the crown */
  run(0, 0, 2);
  EXPECT_EQ(crn_flg, 0); /* the harbour formulas never set it */
}

TEST_F(Example, LimitStatePassWritesDummies)
{
  gen_mode = 1;
  dmy_keep();
  run(0, 0, 2);
  gen_mode = 0;
  EXPECT_EQ(written(), (std::vector<std::string>{"B_DUMMY.PFM", "B_DUMMY.PZK", "QV_PDT.DMY"}));
  std::string s = rd_file("QV_PDT.DMY");
  EXPECT_NE(s.find("$0  QTV_SH00.PFM    B_SH00.PZK\r\n"), std::string::npos);
  EXPECT_NE(s.find("$0  B_DUMMY.PFM\r\n$0  B_DUMMY.PFM\r\n$1  QTV_YK00.PFM"), std::string::npos);
}

using ExampleRun = TmpDir;

/* the whole program on the example: the wave stage's files of every wave case */
TEST_F(ExampleRun, WaveFilesOfEveryCase)
{
  for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/caisson-breakwater"))
    fs::copy(e.path(), fs::path(".") / e.path().filename());
  run_res r = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  int n = 0;
  for (const auto &e : fs::directory_iterator(gold)) {
    std::string nm = e.path().filename().string();
    std::string got = rd_file(nm), want = rd_file(e.path().string());
    if (nm.size() > 4 && nm.substr(nm.size() - 4) == ".PDT")
      got = pdt_mask(got);
    EXPECT_TRUE(got == want) << nm;
    n++;
  }
  EXPECT_EQ(n, 21);
  /* the seismic chapters carry their title and nothing of the wave path */
  std::string s = rd_file("QV121HAT.PDT");
  EXPECT_EQ(s.substr(0, s.find('\r')), "動 水 圧　[L.W.L.  ]地震時,港外側");
  EXPECT_EQ(s.substr(s.size() - 4), "$E\r\n");
}

/* the example breakwater with a sloping top from the caisson top at x 1.00 up the
   crown face to +5.00 at x 3.00 (QTVJKN.CAL lines 350 and 351) */
static void wr_sloping_example()
{
  for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/caisson-breakwater"))
    fs::copy(e.path(), fs::path(".") / e.path().filename());
  std::string s = rd_file("QTVJKN.CAL"), out;
  size_t a = 0;
  for (int n = 1; a < s.size(); n++) {
    size_t b = s.find("\r\n", a);
    if (b == std::string::npos)
      b = s.size();
    std::string ln = s.substr(a, b - a);
    if (n == 350)
      ln = "1";
    else if (n == 351)
      ln = "1.00,2.00,3.00,5.00";
    out += ln + "\r\n";
    a = b + 2;
  }
  wr_file("QTVJKN.CAL", out);
}

/* the whole program: the crest chapters and force tables of both tides */
TEST_F(ExampleRun, SlopingTopCrestFiles)
{
  wr_sloping_example();
  run_res r = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  bool upd = std::getenv("GW_GOLDEN_UPDATE") != nullptr;
  for (const char *nm : {"QV001HAT.PDT", "B_HAT00A.PFM", "B_HAT00B.PFM", "QV101HAT.PDT", "B_HAT10A.PFM",
                         "B_HAT10B.PFM"}) {
    std::string got = rd_file(nm);
    if (std::string(nm).find(".PDT") != std::string::npos)
      got = pdt_mask(got);
    if (upd)
      wr_file(gold_sl + nm, got);
    EXPECT_TRUE(got == rd_file(gold_sl + nm)) << nm;
  }
  /* the troughs and the uplift tables are those of the example without the slope */
  for (const char *nm : {"B_HAT01B.PFM", "B_HAT11A.PFM", "B_YAT00B.PFM", "B_YAT10A.PFM"})
    EXPECT_TRUE(rd_file(nm) == rd_file(gold + nm)) << nm;
}

/* the export of a sloping-top crest: the slope record stands in for the wave force rows
   (none of them is written), and the uplift follows it as in any wave case. Values from
   the reviewed table above: upright 876.541 x lambda-V = 634.616 at 6.252, horizontal slope
   component 148.872 at the slope force's 13.436, vertical 99.248 at 14.043; uplift
   1/2 x 54.973 x 16 = 439.784 at 2/3 x 16 = 10.667 (B_YAT00B) */
TEST_F(Example, SlopingTopCrestExportRecords)
{
  slope_on();
  sin_fp = plat_open("T.SIN", "wt");
  ASSERT_NE(sin_fp, nullptr);
  run(0, 0, 2);
  fclose(sin_fp);
  sin_fp = nullptr;
  EXPECT_EQ(rd_file("T.SIN"), crlf("4,0,0\n634.6160,148.8720,0.0,0.0,0.0,0.0,0.0,0.0\n"
                                   "6.2520,13.4360,0.0,0.0,0.0,0.0,0.0,0.0\n99.2480,14.0430\n"
                                   "2,0,0,439.7840,10.6670\n"));
}
