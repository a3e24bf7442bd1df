/* waves along the wall under a low crown: a crown at or below t - 0.25H sees the uniform p only */
#include <cstdio>
#include <string>
#include <vector>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "gravcalc/loads/hat_kt.h"
#include "gravcalc/loads/hg_wav.h"
#include "gravcalc/work.h"
#include "tests/gravcalc/loads/ex_fix.h"
#include "tests/util.h"

/* tide +6.00, H 3.0, w0 10.1: p = 30.300, z_top = +8.25, q = 0.750, t - q = +5.25; base -7.00 */
static hg_cnd soi_cnd(double crest)
{
  hg_cnd c{};
  c.tnm = "H.W.L.";
  c.tide = 6.0;
  c.h13 = 3.0;
  c.t = 9.0;
  c.gl_h = -15.0;
  c.gl_d = -8.5;
  c.crest = crest;
  c.base = -7.0;
  c.w0 = 10.1;
  c.shoha = 2;
  c.soi = 1;
  return c;
}

struct seg_t {
  int kind;
  double zt, zb, pt, pb;
};

TEST(HgSoiCrown, SegmentsByCrownLevel)
{
  struct {
    double crest;
    int crn;
    std::vector<seg_t> segs;
  } cs[] = {
      {4.5, 1, {{4, 4.5, -7.0, 30.3, 30.3}}},   /* below t - q: uniform from the crown */
      {5.25, 1, {{4, 5.25, -7.0, 30.3, 30.3}}}, /* at t - q: no slope of zero height */
      /* just above: the slope keeps its 1 mm, (8.25 - 5.251) x 30.3 / 3 = 30.290 */
      {5.251, 1, {{3, 5.251, 5.25, 30.29, 30.3}, {4, 5.25, -7.0, 30.3, 30.3}}},
      {9.0, 0, {{3, 8.25, 5.25, 0.0, 30.3}, {4, 5.25, -7.0, 30.3, 30.3}}}, /* over the top: uncut */
  };
  for (auto &k : cs) {
    SCOPED_TRACE(k.crest);
    hg_cnd c = soi_cnd(k.crest);
    hk_dst d{};
    hg_ini_c(c, 0, 0);
    hg_yama_c(c, d);
    EXPECT_EQ(hg_type, 2);
    EXPECT_DOUBLE_EQ(hg_p1, 30.3);
    EXPECT_EQ(crn_flg, k.crn);
    ASSERT_EQ(d.nseg, (int)k.segs.size());
    for (int j = 0; j < d.nseg; j++) {
      EXPECT_EQ(d.kind[j], k.segs[j].kind);
      EXPECT_NEAR(d.z[j][0], k.segs[j].zt, 1e-9);
      EXPECT_NEAR(d.z[j][1], k.segs[j].zb, 1e-9);
      EXPECT_NEAR(d.p[j][0], k.segs[j].pt, 1e-9);
      EXPECT_NEAR(d.p[j][1], k.segs[j].pb, 1e-9);
    }
  }
}

/* the fishing-port example with waves along the wall at H.W.L. +6.00, H 3.0, the crown at +4.50
   and planes +3.00, +2.00, 0.00 and the base -7.00 */
class SoiLowCrown : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    ex_load("fishing-port-breakwater");
    soi_sw = 1;
    tide_lv[0] = 6.0;
    h13[0] = 3.0;
    crest = 4.5;
    base_lv = -7.0;
    const double pz[4] = {3.0, 2.0, 0.0, -7.0};
    knt_rec a = knt[0];
    nknt = 4;
    for (int i = 0; i < nknt; i++) {
      knt[i] = a;
      knt[i].pz[0] = knt[i].pz[1] = pz[i];
      knt[i].front[1] = knt[i].rear[1] = pz[i];
    }
    mem_alc();
    cur_tide = 0;
    cur_case = 0;
    cur_pat = 0;
    cur_k = 0;
    chap_no = 2;
    pat_no = 1;
  }
};

/* p = 30.300 uniform from +4.50: P = 30.3 dz, y = dz / 2, M = y P rounded half to even at 0.001:
   +3.00  1.5 x 30.3 =  45.450,  0.750 x  45.45 =   34.0875 ->   34.088
   +2.00  2.5 x 30.3 =  75.750,  1.250 x  75.75 =   94.6875 ->   94.688
    0.00  4.5 x 30.3 = 136.350,  2.250 x 136.35 =  306.7875 ->  306.788
   -7.00 11.5 x 30.3 = 348.450,  5.750 x 348.45 = 2003.5875 -> 2003.588 */
TEST_F(SoiLowCrown, WaveTablesAndTotalsByHand)
{
  hat_kt();
  EXPECT_EQ(hg_type, 2);
  EXPECT_EQ(crn_flg, 1);
  const double ph[4] = {45.450, 75.750, 136.350, 348.450};
  const double mph[4] = {34.088, 94.688, 306.788, 2003.588};
  const char *row[4] = {
      "    │ 1│        30.300 x  1.500 │    45.450│   0.750│      34.088│\r\n",
      "    │ 1│        30.300 x  2.500 │    75.750│   1.250│      94.688│\r\n",
      "    │ 1│        30.300 x  4.500 │   136.350│   2.250│     306.788│\r\n",
      "    │ 1│        30.300 x 11.500 │   348.450│   5.750│    2003.588│\r\n",
  };
  for (int i = 0; i < nknt; i++) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(g[i].ph, ph[i], 1e-9);
    EXPECT_NEAR(g[i].mph, mph[i], 1e-9);
    char nm[32];
    snprintf(nm, sizeof nm, "B_HAT00%c.PFM", 'A' + i);
    std::string t = rd_file(nm);
    std::string head = std::string(nm) + "\r\n10\r\n"; /* one row: 1 + 9 lines */
    EXPECT_EQ(t.substr(0, head.size()), head);
    EXPECT_NE(t.find(row[i]), std::string::npos);
    EXPECT_NE(t.find(rp_str("    │ 合 計                      │%10.3f│        │%12.3f│\r\n", ph[i], mph[i])),
              std::string::npos);
    EXPECT_EQ(t.find('-', t.find("┌")), std::string::npos); /* no height or force below zero */
  }
}

/* a crown 1 mm above t - q keeps the slope: its two rows of 1 mm, then p from +5.25 to the plane;
   plane +3.00: 0.5 x 30.290 x 0.001 = 0.015, arm 5.251 - 0.001/3 - 3 = 2.251 (2.2506667), 0.034;
   0.5 x 30.3 x 0.001 = 0.015 (0.01515), arm 5.251 - 0.002/3 - 3 = 2.250, 0.034 (0.03375);
   30.3 x 2.25 = 68.175, arm 1.125, 76.697 (76.696875): sums 68.205 and 76.765 */
TEST_F(SoiLowCrown, CrownJustAboveKeepsTheSlope)
{
  crest = 5.251;
  hat_kt();
  EXPECT_EQ(crn_flg, 1);
  std::string t = rd_file("B_HAT00A.PFM");
  EXPECT_EQ(t.substr(0, 18), "B_HAT00A.PFM\r\n12\r\n");
  EXPECT_NE(t.find("    │ 1│ 1/2 x  30.290 x  0.001 │     0.015│   2.251│       0.034│\r\n"), std::string::npos);
  EXPECT_NE(t.find("    │ 2│ 1/2 x  30.300 x  0.001 │     0.015│   2.250│       0.034│\r\n"), std::string::npos);
  EXPECT_NE(t.find("    │ 3│        30.300 x  2.250 │    68.175│   1.125│      76.697│\r\n"), std::string::npos);
  EXPECT_NEAR(g[0].ph, 68.205, 1e-9);
  EXPECT_NEAR(g[0].mph, 76.765, 1e-9);
}
