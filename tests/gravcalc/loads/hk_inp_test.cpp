/* a given wave-pressure distribution on the planes: copy, split, uplift, crown flag */
#include "gravcalc/loads/hk_inp.h"

#include <cstring>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "gravcalc/loads/hat_tbl.h"
#include "gravcalc/work.h"
#include "tests/gravcalc/loads/chap_fix.h"
#include "tests/util.h"

/* 5.0 -> 2.0 rising 30 -> 60, uniform 60 down to -4.0, then 60 -> 48 down to -10.0 */
static hap_rec rec3(double pu, int pu_sw)
{
  hap_rec r{};
  r.n = 3;
  double z[3][2] = {{5.0, 2.0}, {2.0, -4.0}, {-4.0, -10.0}};
  double p[3][2] = {{30.0, 60.0}, {60.0, 60.0}, {60.0, 48.0}};
  std::memcpy(r.z, z, sizeof z);
  std::memcpy(r.p, p, sizeof p);
  r.pu = pu;
  r.pu_sw = pu_sw;
  return r;
}

TEST(HkInpD, CopiesKindsAndSplits)
{
  hk_dst d{};
  hk_inp_d(d, rec3(40.0, 0), -10.0);
  EXPECT_EQ(d.nseg, 3);
  EXPECT_EQ(d.nabove, 3);
  EXPECT_EQ(d.kind[0], 3);
  EXPECT_EQ(d.kind[1], 4); /* equal pressures: a uniform row */
  EXPECT_EQ(d.kind[2], 3);
  EXPECT_EQ(d.pu, 40.0);

  /* plane 0.0 inside the uniform segment: it splits there */
  hk_inp_d(d, rec3(40.0, 0), 0.0);
  EXPECT_EQ(d.nseg, 4);
  EXPECT_EQ(d.nabove, 2);
  EXPECT_EQ(d.z[1][1], 0.0);
  EXPECT_EQ(d.z[2][0], 0.0);
  EXPECT_EQ(d.p[2][0], 60.0);
  EXPECT_EQ(d.kind[2], 4);

  /* pressures within 1e-5 count as uniform, beyond as linear */
  hap_rec r = rec3(40.0, 0);
  r.p[1][1] = 60.000009;
  r.p[2][1] = 60.00002;
  hk_inp_d(d, r, -10.0);
  EXPECT_EQ(d.kind[1], 4);
  EXPECT_EQ(d.kind[2], 3);
}

struct pu_case {
  const char *what;
  double pu;
  int pu_sw;
  double zp;
  int nseg, nabove;
  double want;
};

static const pu_case pu_tbl[] = {
    {"as given, not rounded", 12.34567, 0, -10.0, 3, 3, 12.34567},
    {"pressure at the base plane", 40.0, 1, -10.0, 3, 3, 48.0},
    {"pressure at the split plane", 40.0, 1, 0.0, 4, 2, 60.0},
    /* 60 + (48 - 60) / (-6) x (-7 + 4) = 54 */
    {"interpolated at the split", 40.0, 1, -7.0, 4, 3, 54.0},
    {"at a segment joint", 40.0, 1, -4.0, 3, 2, 60.0},
    {"plane at the top: nothing, whatever pu_sw says", 40.0, 0, 5.0, 0, 0, 0.0},
    {"plane above the top", 40.0, 1, 6.0, 0, 0, 0.0},
    /* within 0.0001 below the top: no segment above it, and no segment -1 read */
    {"plane a hair under the top", 40.0, 1, 4.99995, 3, 0, 0.0},
};

TEST(HkInpD, UpliftIntensityTable)
{
  for (const pu_case &c : pu_tbl) {
    SCOPED_TRACE(c.what);
    hk_dst d{};
    hk_inp_d(d, rec3(c.pu, c.pu_sw), c.zp);
    EXPECT_EQ(d.nseg, c.nseg);
    EXPECT_EQ(d.nabove, c.nabove);
    EXPECT_DOUBLE_EQ(d.pu, c.want);
  }
}

TEST(HkInpD, RecordNoGroupNamed)
{
  hap_rec r{}; /* zero segments at level 0 */
  for (double zp : {-10.0, 0.0, 2.0}) {
    hk_dst d{};
    d.nseg = d.nabove = 5;
    hk_inp_d(d, r, zp);
    EXPECT_EQ(d.nseg, 0) << zp;
    EXPECT_EQ(d.nabove, 0) << zp;
    EXPECT_EQ(d.pu, 0.0) << zp;
  }
}

struct crn_case {
  const char *what;
  double top, ptop, crest;
  int want;
};

static const crn_case crn_tbl[] = {
    {"starts at the crown with pressure", 5.0, 30.0, 5.0, 1},
    {"starts at the crown without pressure", 5.0, 0.0, 5.0, 0},
    {"pressure of 0.0001 is none", 5.0, 0.0001, 5.0, 0},
    {"0.1 m above the crown, no pressure at its top", 5.1, 0.0, 5.0, 1},
    {"within the tolerance of the crown", 5.00005, 0.0, 5.0, 0},
    {"below the crown", 4.0, 30.0, 5.0, 0},
};

TEST(HkCrn, CrownRule)
{
  for (const crn_case &c : crn_tbl) {
    SCOPED_TRACE(c.what);
    hap_rec r = rec3(0.0, 0);
    r.z[0][0] = c.top;
    r.p[0][0] = c.ptop;
    EXPECT_EQ(hk_crn(r, c.crest), c.want);
  }
}

/* the record of the current tide and pattern onto the planes, then the force tables */
class HkInp : public ChapFix {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    planes(3);
    std::memset(hap_in, 0, sizeof hap_in);
    cur_tide = 1;
    cur_case = 0;
    cur_pat = 1;
    cur_k = 1;
    hap_sw = 1;
    crest = 5.0;
    double lv[3] = {-10.0, 0.0, 5.0};
    for (int i = 0; i < 3; i++)
      knt[i].pz[1] = lv[i];
    hap_in[3] = rec3(40.0, 0); /* L.W.L. trough: record 2 x 1 + 1 */
    hap_in[2] = rec3(99.0, 1);
    hap_in[2].z[0][0] = 3.0;
  }
};

TEST_F(HkInp, RowsOfTheGivenDistribution)
{
  crn_flg = 0;
  hk_inp();
  EXPECT_EQ(crn_flg, 1);
  for (int i = 0; i < 3; i++)
    hat_tbl(i, fp);
  /* plane -10: 1/2 30 x 3 = 45 at 5 - 1 + 10 = 14; 1/2 60 x 3 = 90 at 13;
     60 x 6 = 360 at 9; 1/2 60 x 6 = 180 at 4; 1/2 48 x 6 = 144 at 2 */
  EXPECT_EQ(ha[0].P[0][0], 45.0);
  EXPECT_EQ(ha[0].P[0][1], 90.0);
  EXPECT_EQ(ha[0].P[1][0], 360.0);
  EXPECT_EQ(ha[0].P[2][0], 180.0);
  EXPECT_EQ(ha[0].P[2][1], 144.0);
  EXPECT_DOUBLE_EQ(g[0].ph, 819.0);
  EXPECT_DOUBLE_EQ(g[0].mph, 45 * 14 + 90 * 13 + 360 * 9 + 180 * 4 + 144 * 2); /* 6048 */
  /* plane 0: 45 at 4, 90 at 3, 60 x 2 = 120 at 1 */
  EXPECT_DOUBLE_EQ(g[1].ph, 255.0);
  EXPECT_DOUBLE_EQ(g[1].mph, 570.0);
  EXPECT_DOUBLE_EQ(ha[1].pu, 40.0);
  EXPECT_EQ(g[2].ph, 0.0);
  EXPECT_EQ(ha[2].nseg, 0);
  std::string s = rd_file("B_HAT11A.PFM");
  EXPECT_NE(s.find("│ 3│        60.000 x  6.000 │   360.000│   9.000│    3240.000│"), std::string::npos);
  EXPECT_NE(s.find("│ 合 計                      │   819.000│        │    6048.000│"), std::string::npos);
  EXPECT_NE(chap().find("99  [1]\n"), std::string::npos);

  /* the crest record of the same tide: starts at 3.0 below the crown, pressure at the plane */
  cur_pat = 0;
  cur_k = 0;
  for (int i = 0; i < 3; i++)
    knt[i].pz[0] = knt[i].pz[1];
  hk_inp();
  EXPECT_EQ(crn_flg, 0);
  EXPECT_DOUBLE_EQ(ha[1].pu, 60.0);
  EXPECT_EQ(ha[1].nseg, 4);
  /* the segment 3.0 -> 2.0 keeps its record pressures 30 -> 60: not cut anywhere */
  EXPECT_EQ(ha[1].p[0][0], 30.0);
}
