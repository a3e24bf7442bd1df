/* the deep-mixing export: the load records of the last plane and the case summary */
#include "gravcalc/sin.h"

#include <algorithm>
#include <cstring>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/loads/ds_dyn.h"
#include "gravcalc/loads/hat_tbl.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/loads/rm_frc.h"
#include "gravcalc/run.h"
#include "gravcalc/stability/hsj_kt.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/work.h"
#include "platform/plat.h"
#include "tests/gravcalc/loads/chap_fix.h"
#include "tests/util.h"

namespace {

const char *Z8 = "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0\n";
const char *ZL = "0.0000,0.0000,0.0000,0.0000,0.0000,0.0000\n";

/* two planes, the export file open on a scratch file, L.W.L. wave crest */
class Sin : public ChapFix {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    planes(2);
    hsm.assign(3, hsm_rec{});
    cur_tide = 1, cur_case = 0, cur_pat = 0, cur_k = 0;
    hap_sw = 0;
    w0 = 10.1;
    sin_fp = plat_open("T.SIN", "wt");
  }
  void TearDown() override
  {
    if (sin_fp)
      fclose(sin_fp);
    sin_fp = nullptr;
    ChapFix::TearDown();
  }
  std::string out()
  {
    fclose(sin_fp);
    sin_fp = nullptr;
    return rd_file("T.SIN");
  }
  void seg(int i, int j, int kind, double zt, double zb, double pt, double pb)
  {
    ha_rec &h = ha[i];
    h.kind[j] = kind;
    h.z[j][0] = zt, h.z[j][1] = zb;
    h.p[j][0] = pt, h.p[j][1] = pb;
    h.nseg = h.nabove = j + 1;
  }
};

} // namespace

TEST_F(Sin, WaveForceRowsOfTheLastPlaneAsPrinted)
{
  /* plane a carries a row but is not the last plane: no record of it */
  seg(0, 0, 4, 5.0, 4.0, 30.0, 30.0);
  knt[0].pz[0] = 4.0;
  /* plane b at -2: a linear segment 20 -> 50 over +5..0 and a uniform 50 over 0..-2.
     1/2 20 5 = 50 at 5 - 5/3 + 2 = 5.333; 1/2 50 5 = 125 at 5 - 10/3 + 2 = 3.667;
     50 x 2 = 100 at -1 + 2 = 1 */
  seg(1, 0, 3, 5.0, 0.0, 20.0, 50.0);
  seg(1, 1, 4, 0.0, -2.0, 50.0, 50.0);
  knt[1].pz[0] = -2.0;
  hat_tbl(0, fp);
  hat_tbl(1, fp);
  EXPECT_EQ(out(), crlf("1,1,0\n50.0000,125.0000,100.0000,0.0000,0.0000,0.0000,0.0000,0.0000\n"
                        "5.3330,3.6670,1.0000,0.0000,0.0000,0.0000,0.0000,0.0000\n"));
}

TEST_F(Sin, NoRowAndUpliftOfTheLastPlane)
{
  /* no row: the literal lines */
  knt[1].pz[0] = -2.0;
  hat_tbl(1, fp);
  /* uplift acting: front 0, rear 12, pu 20: 1/2 12 20 = 120, arm 2 - 12/3 = -2 */
  knt[1].front[0] = 0.0, knt[1].rear[0] = 12.0, knt[1].px[0] = 2.0;
  ha[1].pu = 20.0;
  yat_tbl(1, fp);
  /* not considered (front and rear toe coincide) */
  ha[1].zerow = 1.0;
  yat_tbl(1, fp);
  EXPECT_EQ(out(), crlf(std::string("1,1,0\n") + Z8 + Z8 + "2,1,0,120.0000,-2.0000\n2,1,0,0.0000,0.0000\n"));
}

TEST_F(Sin, DynamicWaterPressureBySituation)
{
  /* H 10, k 0.1, w0 10.1, tide 0: a column y = 4 gives 7/6 0.1 10.1 sqrt(10) 8 = 29.810
     at 0.4 y = 1.6; y = 10 gives 117.833 at 4.0 and the metre above a crown at -1
     7/6 0.1 10.1 sqrt(10) 1 = 3.726 at 0.4 + 9 = 9.4 */
  struct {
    const char *what;
    double crest, zp;
    const char *want;
  } tbl[] = {
      {"plane above the tide", 5.0, 1.0, "3,1,2,0.0000,0.0000,0.0000,0.0000\n"},
      {"plane at the tide", 5.0, 0.0, "3,1,2,0.0000,0.0000,0.0000,0.0000\n"},
      {"crown above the tide", 5.0, -4.0, "3,1,2,29.8100,0.0000,1.6000,0.0000\n"},
      {"crown at the tide", 0.0, -4.0, "3,1,2,29.8100,0.0000,1.6000,0.0000\n"},
      {"crown below the tide", -1.0, -10.0, "3,1,2,117.8330,3.7260,4.0000,9.4000\n"},
  };
  cur_case = 1, cur_pat = 0, cur_k = 2;
  tide_lv[1] = 0.0, kh[0] = 0.1, hk_h = 10.0;
  std::strcpy(tide_nm[1], "L.W.L.");
  std::string want;
  for (const auto &c : tbl) {
    crest = c.crest;
    knt[0].pz[0] = 5.0;
    knt[1].pz[0] = c.zp;
    ds_dyn(fp);
    want += c.want;
  }
  EXPECT_EQ(out(), crlf(want));
}

TEST_F(Sin, SlopingTopForcesInTheirSlots)
{
  hsm_rec s{};
  s.cmp[0] = 60.192, s.cmp[1] = 45.144, s.cmp[2] = 132.0;
  s.cy[0] = 4.0, s.cy[1] = -7.25, s.cy[2] = 1.545;
  sin_slope(&s);
  /* last plane without a segment above it: the zero form, from the stage */
  ha[1].nabove = 0;
  rm_frc(1);
  EXPECT_EQ(out(), crlf("4,1,0\n132.0000,60.1920,0.0,0.0,0.0,0.0,0.0,0.0\n"
                        "1.5450,4.0000,0.0,0.0,0.0,0.0,0.0,0.0\n45.1440,-7.2500\n"
                        "4,1,0\n" + std::string(Z8) + Z8 + "0.0,0.0\n"));
}

TEST_F(Sin, RowsBeyondEightJoinInTheLastSlot)
{
  /* rows P = 10, 20, ..., 100 at y = 1..10: rows 8 to 10 give 80 + 90 + 100 = 270 with
     M = 640 + 810 + 1000 = 2450, so y = 2450 / 270 = 9.0741 -> 9.074; the eight forces
     sum to 10 + ... + 70 + 270 = 550, the table's total */
  double P[10], y[10], M[10];
  for (int r = 0; r < 10; r++)
    P[r] = 10.0 * (r + 1), y[r] = r + 1, M[r] = P[r] * y[r];
  sin_hat(10, P, y, M);
  /* exactly eight rows are written as they are */
  sin_hat(8, P, y, M);
  EXPECT_EQ(out(), crlf("1,1,0\n10.0000,20.0000,30.0000,40.0000,50.0000,60.0000,70.0000,270.0000\n"
                        "1.0000,2.0000,3.0000,4.0000,5.0000,6.0000,7.0000,9.0740\n"
                        "1,1,0\n10.0000,20.0000,30.0000,40.0000,50.0000,60.0000,70.0000,80.0000\n"
                        "1.0000,2.0000,3.0000,4.0000,5.0000,6.0000,7.0000,8.0000\n"));
}

TEST_F(Sin, LimitStatePassesWriteNothing)
{
  seg(1, 0, 4, 5.0, 0.0, 30.0, 30.0);
  ha[1].pu = 20.0, knt[1].rear[0] = 10.0;
  for (int m : {1, 2}) {
    gen_mode = m;
    hat_tbl(1, fp);
    yat_tbl(1, fp);
    sin_dyn(1, 2, 3, 4);
    sin_slope(nullptr);
    sin_end();
  }
  EXPECT_EQ(out(), "");
}

/* the summary lines from the ground reactions of the case */
class SinSum : public Sin {
protected:
  void SetUp() override
  {
    Sin::SetUp();
    nknt = 1;
    mem_alc();
    rct_b_sw = 0, rct_b = 0, e_neg_rct = 1, gan_sw = 2, ndan = 0, kentoh_n = 0;
    sf_req[5][0] = 500, sf_req[5][1] = 600;
    case_fix(6);
    std::memset(sin_sum, 0, sizeof sin_sum);
    knt[0].px[0] = 18.0, knt[0].pz[0] = -12.0;
    knt[0].px[1] = 8.0, knt[0].pz[1] = -12.5;
    jiban[0].ga[0] = 20.0, jiban[0].ga[1] = 10.0;
  }
  void run(int t, int pat, double mr, double md, double sv, double sh)
  {
    cur_tide = t, cur_pat = pat, cur_k = pat;
    g[0].smv = mr, g[0].smh = md, g[0].sv = sv, g[0].sh = sh;
    f[0].b = 10.0;
    testing::internal::CaptureStderr();
    hsj_kt();
    testing::internal::GetCapturedStderr();
    sin_put();
  }
  std::string lines(const std::vector<std::pair<int, std::string>> &set)
  {
    std::string s;
    for (int n = 1; n <= 16; n++) {
      auto it = std::find_if(set.begin(), set.end(), [n](const auto &p) { return p.first == n; });
      s += it == set.end() ? ZL : it->second;
    }
    return crlf(s);
  }
};

TEST_F(SinSum, OnlyTheFirstCaseComputed)
{
  /* x = (6000 - 1500) / 1000 = 4.5, e = 0.5 < 10/6: trapezoid, b' = B = 10,
     p1 = 1.3 x 100 = 130; theta = atan(0.3) = 16.699 -> 16.7 */
  run(0, 0, 6000, 1500, 1000, 300);
  sin_end();
  EXPECT_EQ(out(), lines({{1, "18.0000,-12.0000,10.0000,16.7000,130.0000,10.0000\n"}}));
}

TEST_F(SinSum, TriangleAndANegativeReactionAfterIt)
{
  /* x = 2, e = 3 > 10/6: triangle, b' = 3x = 6, p1 = 1000 / 2 x 2/3 = 333.3333 up to 333.334 */
  run(1, 1, 3000, 1000, 1000, 300);
  /* x = -0.5: p1 = 1000 / -0.5 x 2/3 = -1333.334, b' = 3x = -1.5; theta 0, not the 16.7 of the case before */
  run(2, 0, -500, 0, 1000, 300);
  sin_end();
  EXPECT_EQ(out(), lines({{6, "8.0000,-12.5000,6.0000,16.7000,333.3340,10.0000\n"},
                          {9, "18.0000,-12.0000,-1.5000,0.0000,-1333.3340,10.0000\n"}}));
}

/* the whole run of each example against its reviewed export file */
namespace {
bool sin_file(const std::string &nm) { return nm.size() > 4 && nm.substr(nm.size() - 4) == ".SIN"; }
class SinGolden : public TmpDir, public ::testing::WithParamInterface<const char *> {};
} // namespace

INSTANTIATE_TEST_SUITE_P(Examples, SinGolden,
                         ::testing::Values("caisson-breakwater", "cellular-quay-wall", "fishing-port-breakwater"),
                         [](const auto &i) {
                           std::string n = i.param;
                           n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
                           return n;
                         });

TEST_P(SinGolden, ExampleExportFile)
{
  golden_cmp(GRAVCALC_EXE, EXAMPLES_DIR "/" + std::string(GetParam()),
             EXAMPLES_DIR "/../tests/golden/deep-mixing/" + std::string(GetParam()), sin_file);
}
