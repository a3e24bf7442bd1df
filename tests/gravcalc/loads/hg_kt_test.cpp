/* the fishing-port path of the wave stage: the example's cases against reviewed
   copies, and what one case must not leave to the next */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "common/blk.h"
#include "common/cur.h"
#include "common/hap.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/loads/hat_kt.h"
#include "gravcalc/loads/hg_kt.h"
#include "gravcalc/work.h"
#include "tests/gravcalc/loads/ex_fix.h"
#include "tests/util.h"

namespace fs = std::filesystem;

static double r3(double v) { return rnd_val(v, 0.001, 0); }

static const std::string ex_dir = std::string(EXAMPLES_DIR) + "/fishing-port-breakwater";
static const std::string gold = std::string(EXAMPLES_DIR) + "/../tests/golden/fishing-port-breakwater/";

/* the wave stage's own files */
static bool hat_file(const std::string &n)
{
  return n.rfind("B_HAT", 0) == 0 || n.rfind("B_YAT", 0) == 0 ||
         (n.size() == 12 && n.rfind("QV", 0) == 0 && n.compare(4, 8, "1HAT.PDT") == 0);
}

/* the example loaded in process, one case of the wave stage at a time */
class FpCase : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    ex_load("fishing-port-breakwater");
  }
  void run(int tide, int cs, int pat)
  {
    cur_tide = tide;
    cur_case = cs;
    cur_pat = pat;
    cur_k = pat + 2 * cs;
    chap_no = 2;
    pat_no = pat + 1;
    hat_kt();
  }
  std::string yat(int tide, int k, char pl)
  {
    char nm[32];
    snprintf(nm, sizeof nm, "B_YAT%d%d%c.PFM", tide, k, pl);
    return rd_file(nm);
  }
};

/* the breaking crest's coefficient line must not reach the trough's uplift table */
TEST_F(FpCase, TroughDoesNotKeepTheCrestCoefficientLine)
{
  run(1, 0, 0);
  EXPECT_EQ(ha[0].puln, 1.0);
  EXPECT_DOUBLE_EQ(ha[0].puc, 3.0);
  EXPECT_NE(yat(1, 0, 'A').find("      pu =  3.000 x 10.100 =  30.300  (kN/m$U2$Z)\r\n"), std::string::npos);
  run(1, 0, 1);
  for (int i = 0; i < nknt; i++) {
    EXPECT_EQ(ha[i].puln, 0.0);
    EXPECT_EQ(ha[i].puc, 0.0);
  }
  EXPECT_EQ(yat(1, 1, 'B').find("pu ="), std::string::npos);
}

/* the absorbing block keeps its own pu and prints no coefficient line */
TEST_F(FpCase, AbsorbingBlockHasNoCoefficientLine)
{
  slp_sw[0] = 1;
  run(1, 0, 0);
  EXPECT_EQ(hg_type, 4);
  EXPECT_EQ(ha[0].puln, 0.0);
  EXPECT_DOUBLE_EQ(ha[0].pu, hg_pu);
  EXPECT_EQ(yat(1, 0, 'A').find("pu ="), std::string::npos);
  std::string s = rd_file("QV101HAT.PDT");
  EXPECT_NE(s.find("$1  QTV_YG9.PFM\r\n00  2-1\r\n"), std::string::npos);
}

/* a rock-founded wall: the no-uplift page, no table, no uplift left from a case before */
TEST_F(FpCase, RockFoundedWallTakesNoUplift)
{
  run(0, 0, 0);
  ASSERT_GT(g[1].u, 0.0);
  fs::remove("B_YAT00A.PFM");
  gan_sw = 1;
  run(0, 0, 0);
  EXPECT_EQ(g[0].u, 0.0);
  EXPECT_EQ(g[1].u, 0.0);
  EXPECT_EQ(g[1].mu, 0.0);
  EXPECT_FALSE(fs::exists("B_YAT00A.PFM"));
  std::string s = rd_file("QV001HAT.PDT");
  EXPECT_NE(s.find("$1  QTV_YG4.PFM\r\n00  2-1\r\n$E\r\n"), std::string::npos);
  EXPECT_GT(g[1].ph, 0.0);
}

/* given distributions under the fishing-port standard: the head alone, the tables, "QTV_YAK" */
TEST_F(FpCase, GivenDistribution)
{
  hap_sw = 2;
  hap_in[0].n = 1;
  hap_in[0].z[0][0] = 4.0;
  hap_in[0].z[0][1] = -10.0;
  hap_in[0].p[0][0] = 30.0;
  hap_in[0].p[0][1] = 30.0;
  hap_in[0].pu = 25.0;
  hap_in[0].pu_sw = 0;
  run(0, 0, 0);
  EXPECT_DOUBLE_EQ(g[1].ph, 420.0); /* 30 x 14 */
  EXPECT_DOUBLE_EQ(g[1].u, 200.0);  /* 25 x 16 / 2 */
  EXPECT_EQ(crn_flg, 0);            /* +4.00 under the crest +5.00 */
  std::string s = pdt_mask(rd_file("QV001HAT.PDT"));
  EXPECT_EQ(s.substr(s.find("$1  QTV_HK00.PFM"), s.find("$R") - s.find("$1  QTV_HK00.PFM")),
            "$1  QTV_HK00.PFM\r\n00  2.波圧時\r\n01  2-1\r\n02  波の山\r\n03  〈H.W.L.時   +2.000m〉\r\n");
  EXPECT_NE(s.find("$1  QTV_YAK.PFM\r\n00  2-1\r\n"), std::string::npos);
}

/* an earthquake: the Westergaard depth by dw_sw, and nothing of the wave case before it */
TEST_F(FpCase, EarthquakeDepthAndNoWaveLeft)
{
  run(0, 0, 0);
  ASSERT_GT(g[1].u, 0.0);
  dw_sw = 1; /* to the wall base: H = 2.00 + 10.00 */
  run(0, 1, 0);
  EXPECT_DOUBLE_EQ(hg_h, 12.0);
  /* plane b, y 12.0: 7/6 x 0.1 x 10.1 x sqrt(12) x 12^1.5 = 1.178333 x 144 */
  EXPECT_DOUBLE_EQ(g[1].ph, r3(1.1666666666666667 * 0.1 * 10.1 * std::sqrt(12.0) * std::pow(12.0, 1.5)));
  EXPECT_DOUBLE_EQ(g[1].ph, 169.68);
  EXPECT_EQ(g[1].u, 0.0);
  EXPECT_EQ(g[1].mu, 0.0);
  EXPECT_EQ(ha[1].nseg, 0);
  EXPECT_NE(rd_file("QV021HAT.PDT").find("05  12.000\r\n"), std::string::npos);
  dw_sw = 2; /* a given level */
  dw_gl = -13.0;
  run(0, 1, 1);
  EXPECT_DOUBLE_EQ(hg_h, 15.0);
  EXPECT_NE(rd_file("QV031HAT.PDT").find("05  15.000\r\n"), std::string::npos);
}

/* the other formula types through the stage on the example's wall (crown +5.00, base -10.00,
   plane b at the base 16.00 wide, w0 10.1, H 4.40), force and uplift on plane b by hand:
   - waves along the wall, H.W.L.: p = w0 H = 44.440, eta 0.75 H = 3.300 reaches +5.30, cut at the
     crown with 0.30 x 44.44 / 4.4 = 3.030; linear to t - 0.25 H = +0.90, then uniform:
     0.5 x 3.03 x 4.1 = 6.212 (6.2115 to even) + 0.5 x 44.44 x 4.1 = 91.102 + 44.44 x 10.9 = 484.396;
   - dissipating works, H.W.L. at beta 45: p = 0.7 w0 H = 31.108 uniform over 15.00;
   - absorbing block, L.W.L. (breaking): p = 1.25 w0 H cos^2 15 = 51.829 over 15.00, pu = p;
   uplift 0.5 x 16 x pu with pu = w0 H = 44.440 for the first two */
TEST_F(FpCase, OtherTypesOnTheWall)
{
  struct {
    int shoha, soi, slp0, tide;
    double beta;
    int type;
    double ph, u;
    const char *page;
  } cs[] = {
      {2, 1, 0, 0, 0.0, 2, 581.710, 355.520, "$0  QTV_HG3.PFM\r\n00  10.100\r\n01   4.400\r\n02   44.440\r\n"},
      {1, 2, 0, 0, 45.0, 3, 466.620, 355.520, "04  0.7\r\n05            \r\n06   31.108\r\n"},
      {2, 2, 1, 1, 15.0, 4, 777.435, 414.632, "03  15.000\r\n04   51.829\r\n"},
  };
  for (auto &k : cs) {
    SCOPED_TRACE(k.type);
    shoha_sw = k.shoha;
    soi_sw = k.soi;
    slp_sw[0] = k.slp0;
    beta[k.tide] = k.beta;
    run(k.tide, 0, 0);
    EXPECT_EQ(hg_type, k.type);
    EXPECT_NEAR(g[1].ph, k.ph, 1e-9);
    EXPECT_NEAR(g[1].u, k.u, 1e-9);
    char nm[32];
    snprintf(nm, sizeof nm, "QV%d01HAT.PDT", k.tide);
    EXPECT_NE(rd_file(nm).find(k.page), std::string::npos);
  }
  /* their trough: no formula page, no uplift page, but every plane still gets both tables */
  shoha_sw = 2;
  soi_sw = 1;
  slp_sw[0] = 0;
  run(0, 0, 1);
  EXPECT_EQ(g[1].ph, 0.0);
  EXPECT_EQ(g[1].u, 0.0);
  std::string s = rd_file("QV011HAT.PDT");
  EXPECT_EQ(s.find("QTV_HG0.PFM\r\n00    4.400\r\n$R  6\r\n"), s.find("QTV_HG0.PFM"));
  EXPECT_EQ(s.find("QTV_YG"), std::string::npos);
  EXPECT_NE(s.find("$0  B_HAT01B.PFM\r\n$R  6\r\n$0  QTV_YAT.PFM\r\n99  [2]\r\n$0  B_YAT01A.PFM\r\n$0  B_YAT01B.PFM\r\n"),
            std::string::npos);
}

/* a tide examined only for earthquakes needs no wave: H 0 and no period are no fault there;
   plane b, H 17.0, y 12.0: 7/6 x 0.1 x 10.1 x sqrt(17) x 12^1.5 = 201.960 */
TEST_F(FpCase, EarthquakeNeedsNoWave)
{
  h13[0] = 0.0;
  wav_t[0] = 0.0;
  run(0, 1, 0);
  EXPECT_DOUBLE_EQ(hg_h, 17.0);
  EXPECT_DOUBLE_EQ(g[1].ph, 201.96);
  EXPECT_DOUBLE_EQ(g[1].mph, 969.408); /* arm 0.4 x 12 */
}

using FpRun = TmpDir;

/* the whole program on the example: every wave and seismic chapter and table as reviewed */
TEST_F(FpRun, ChaptersOfEveryCase)
{
  for (const auto &e : fs::directory_iterator(ex_dir))
    fs::copy(e.path(), fs::path(".") / e.path().filename());
  run_res r = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  bool upd = std::getenv("GW_GOLDEN_UPDATE") != nullptr;
  int n = 0;
  for (const auto &e : fs::directory_iterator(".")) {
    std::string nm = e.path().filename().string();
    if (!hat_file(nm))
      continue;
    SCOPED_TRACE(nm);
    std::string got = rd_file(nm);
    if (nm.size() > 4 && nm.substr(nm.size() - 4) == ".PDT")
      got = pdt_mask(got);
    if (upd)
      wr_file(gold + nm, got);
    ASSERT_TRUE(fs::exists(gold + nm)) << "no reviewed copy";
    EXPECT_TRUE(got == rd_file(gold + nm)) << "differs from the reviewed copy";
    n++;
  }
  int want = 0;
  for (const auto &e : fs::directory_iterator(gold))
    want += hat_file(e.path().filename().string());
  EXPECT_EQ(n, want);
  EXPECT_GT(n, 0);
}

/* a standing wave without height: the formulas would divide by it */
TEST_F(FpRun, ZeroWaveHeightIsFatal)
{
  for (const auto &e : fs::directory_iterator(ex_dir))
    fs::copy(e.path(), fs::path(".") / e.path().filename());
  std::string j = rd_file("QTVJKN.CAL");
  size_t a = 0;
  for (int l = 1; l < 20; l++)
    a = j.find('\n', a) + 1;
  j.replace(a, j.find('\r', a) - a, "0.00,4.40,0.00,0.00,0.00,0.00,0.00,0.00");
  wr_file("QTVJKN.CAL", j);
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find(U8(u8"条件設定ファイル (QTVJKN.CAL) の 20 行目：H.W.L.時の波高 H (0.000 m) が 0 以下のため波圧を計算できません。")), std::string::npos) << r.err;
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}
