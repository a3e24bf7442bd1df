/* seismic dynamic water pressure: the formulas, the plane forms and the chapter */
#include "gravcalc/loads/ds_dyn.h"

#include <cmath>
#include <cstring>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/loads/hat_kt.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/work.h"
#include "tests/gravcalc/loads/chap_fix.h"
#include "tests/util.h"

/* p = 7/8 k w0 sqrt(H y), P = 7/6 k w0 sqrt(H) y^1.5, a = 0.4 y, M = a P,
   each rounded to 0.001 and used rounded; the figures are worked by hand */
struct wg_case {
  const char *what;
  double k, w0, H, y;
  double p, P, a, M;
};

static const wg_case wg_tbl[] = {
    /* 0.88375 sqrt 40 = 5.5893; 1.178333 x 3.16228 x 8 = 29.8098; 1.6 x 29.810 = 47.696 */
    {"worked case H 10, y 4", 0.1, 10.1, 10.0, 4.0, 5.589, 29.810, 1.600, 47.696},
    /* H.W.L. base plane of the breakwater: sqrt(198.24) = 14.0798; 4.09878 x 40.5343 */
    {"breakwater H.W.L.", 0.1, 10.1, 16.8, 11.8, 12.443, 195.770, 4.720, 924.034},
    /* L.W.L.: sqrt 150 = 12.2474; 1.178333 x sqrt 15 x 10^1.5 = 144.3158 */
    {"breakwater L.W.L.", 0.1, 10.1, 15.0, 10.0, 10.824, 144.316, 4.000, 577.264},
    /* quay wall, k 0.15: 3.84 x 171.16667 = 657.280, but 3.84 x 171.167 = 657.281 */
    {"M from the rounded P", 0.15, 10.1, 10.6, 9.6, 13.372, 171.167, 3.840, 657.281},
    /* 7/12 would give half: 33.139 */
    {"quay wall plane a", 0.15, 10.1, 10.6, 5.1, 9.747, 66.278, 2.040, 135.207},
    {"no depth", 0.1, 10.1, 0.0, 4.0, 0.0, 0.0, 1.600, 0.0},
};

TEST(DsWg, WestergaardTable)
{
  for (const wg_case &c : wg_tbl) {
    SCOPED_TRACE(c.what);
    ds_val v = ds_wg(c.k, c.w0, c.H, c.y);
    EXPECT_DOUBLE_EQ(v.p, c.p);
    EXPECT_DOUBLE_EQ(v.P, c.P);
    EXPECT_DOUBLE_EQ(v.a, c.a);
    EXPECT_DOUBLE_EQ(v.M, c.M);
  }
}

TEST(DsWg, DepthByItsSwitch)
{
  /* tide +1.8, sea bed -15, wall base -10, given level -12 */
  EXPECT_DOUBLE_EQ(ds_dep(0, 1.8, -15.0, -10.0, -12.0), 16.8);
  EXPECT_DOUBLE_EQ(ds_dep(1, 1.8, -15.0, -10.0, -12.0), 11.8);
  EXPECT_DOUBLE_EQ(ds_dep(2, 1.8, -15.0, -10.0, -12.0), 13.8);
  EXPECT_DOUBLE_EQ(ds_dep(7, 1.8, -15.0, -10.0, -12.0), 13.8);
}

TEST(DsPl, FormsOfAPlane)
{
  /* tide 0, crown -1, plane -4, H 10: the full column less the 1 m above the crown:
     pc = 0.88375 sqrt 10 = 2.795, P2 = 1.178333 sqrt 10 = 3.726, a2 = 0.4 + 3 = 3.400,
     M2 = 3.4 x 3.726 = 12.668; 29.810 - 3.726 = 26.084, 47.696 - 12.668 = 35.028 */
  ds_pln r = ds_pl(0.1, 10.1, 10.0, 0.0, -1.0, -4.0);
  EXPECT_EQ(r.form, 3);
  EXPECT_DOUBLE_EQ(r.y, 4.0);
  EXPECT_DOUBLE_EQ(r.w1.P, 29.810);
  EXPECT_DOUBLE_EQ(r.w1.M, 47.696);
  EXPECT_DOUBLE_EQ(r.yc, 1.0);
  EXPECT_DOUBLE_EQ(r.w2.p, 2.795);
  EXPECT_DOUBLE_EQ(r.w2.P, 3.726);
  EXPECT_DOUBLE_EQ(r.w2.a, 3.400);
  EXPECT_DOUBLE_EQ(r.w2.M, 12.668);
  EXPECT_DOUBLE_EQ(r.ph, 29.810 - 3.726);
  EXPECT_DOUBLE_EQ(r.mph, 47.696 - 12.668);

  /* the crown exactly at the tide: the whole column acts */
  r = ds_pl(0.1, 10.1, 10.0, 0.0, 0.0, -4.0);
  EXPECT_EQ(r.form, 1);
  EXPECT_DOUBLE_EQ(r.ph, 29.810);
  EXPECT_DOUBLE_EQ(r.mph, 47.696);

  /* a plane at or above the tide takes nothing */
  for (double zp : {0.0, 0.000009, 2.0}) {
    r = ds_pl(0.1, 10.1, 10.0, 0.0, 5.0, zp);
    EXPECT_EQ(r.form, 2) << zp;
    EXPECT_EQ(r.ph, 0.0);
    EXPECT_EQ(r.mph, 0.0);
  }
  EXPECT_EQ(ds_pl(0.1, 10.1, 10.0, 0.0, 5.0, -0.00002).form, 1);
}

/* a chapter file open and three planes of a harbour seismic case at tide +-0.00 */
class DsChap : public ChapFix {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    planes(3);
    cur_tide = 1;
    cur_case = 1;
    cur_pat = 0;
    cur_k = 2;
    chap_no = 5;
    pat_no = 1;
    kijun = 1;
    std::strcpy(tide_nm[1], "L.W.L.");
    tide_lv[1] = 0.0;
    kh[0] = 0.1;
    w0 = 10.1;
    dw_sw = 0;
    gl_h = -10.0; /* H = 10 */
    base_lv = -10.0;
    crest = -1.0;
    double lv[3][2] = {{-4.0, -4.0}, {1.0, 0.0}, {-10.0, -10.0}};
    for (int i = 0; i < 3; i++)
      for (int j = 0; j < 2; j++)
        knt[i].pz[j] = lv[i][j];
  }
};

TEST_F(DsChap, CrownBelowTheTide)
{
  hk_h = 10.0;
  ds_head(fp);
  ds_dyn(fp);
  /* plane c, y 10: p1 = 0.88375 x 10 = 8.838 (8.8375), P1 = 1.178333 x 10^2 = 117.833,
     a1 = 4.000, M1 = 471.332; the 1 m above the crown as in the worked case:
     a2 = 0.4 + 9 = 9.400, M2 = 3.726 x 9.4 = 35.024 (35.0244) */
  std::string want =
      "$1  QTV_DS0.PFM     QTV_DS0.PZK\n"
      "00  5.地震時\n"
      "01  〈L.W.L.時   +0.000m〉\n"
      "02  5-1\n"
      "03   0.100\n"
      "04  10.100\n"
      "05  10.000\n"
      "06  港外側\n"
      "$1  QTV_DS4.PFM\n"
      "$0  QTV_DS3.PFM     QTV_DS3.PZK\n"
      "00  a点 <  -4.000m 面 >\n"
      "02   0.100\n03  10.100\n04  10.000\n05   4.000\n"
      "06    5.589\n07   29.810\n08    1.600\n09    47.696\n"
      "10   1.000\n11    2.795\n12    3.726\n13    3.400\n14    12.668\n"
      "15   26.084\n16    35.028\n17   3.000\n"
      "$0  QTV_DS2.PFM\n"
      "00  b点 <  +1.000m 面 >\n"
      "$0  QTV_DS3.PFM     QTV_DS3.PZK\n"
      "00  c点 < -10.000m 面 >\n"
      "02   0.100\n03  10.100\n04  10.000\n05  10.000\n"
      "06    8.838\n07  117.833\n08    4.000\n09   471.332\n"
      "10   1.000\n11    2.795\n12    3.726\n13    9.400\n14    35.024\n"
      "15  114.107\n16   436.308\n17   9.000\n";
  EXPECT_EQ(chap(), want);
  EXPECT_DOUBLE_EQ(g[0].ph, 26.084);
  EXPECT_DOUBLE_EQ(g[0].mph, 35.028);
  EXPECT_EQ(g[1].ph, 0.0);
  EXPECT_EQ(g[1].mph, 0.0);
  EXPECT_DOUBLE_EQ(g[2].ph, 117.833 - 3.726);
  EXPECT_DOUBLE_EQ(g[2].mph, 471.332 - 35.024);
}

/* the crown above the tide, landward, planes named by prefix: the first table
   stays on the page; a plane exactly at the tide takes nothing */
TEST_F(DsChap, CrownAboveTheTideLandwardByPrefix)
{
  crest = 5.0;
  cur_pat = 1;
  cur_k = 3;
  pat_no = 2;
  kentoh_n = 1;
  hk_h = 10.0;
  ds_head(fp);
  ds_dyn(fp);
  std::string s = chap();
  EXPECT_NE(s.find("06  港内側\n$0  QTV_DS4.PFM\n$0  QTV_DS1.PFM     QTV_DS1.PZK\n00  Sec.1 <  -4.000m 面 >\n"
                   "02   0.100\n03  10.100\n04  10.000\n05   4.000\n06    5.589\n07   29.810\n08    1.600\n"
                   "09    47.696\n$0  QTV_DS2.PFM\n00  Sec.2 <  +0.000m 面 >\n$0  QTV_DS1.PFM"),
            std::string::npos)
      << s;
  EXPECT_EQ(s.find("10  "), std::string::npos);
  EXPECT_DOUBLE_EQ(g[0].ph, 29.810);
  EXPECT_EQ(g[1].ph, 0.0);
  EXPECT_DOUBLE_EQ(g[2].ph, 117.833);
  EXPECT_DOUBLE_EQ(g[2].mph, 471.332);
}

/* plane 0 above the tide: the first table stays on the page whatever follows */
TEST_F(DsChap, FirstPlaneDecidesThePage)
{
  knt[0].pz[0] = 2.0;
  hk_h = 10.0;
  ds_dyn(fp);
  EXPECT_EQ(chap().substr(0, 33), "$0  QTV_DS4.PFM\n$0  QTV_DS2.PFM\n0");
}

/* the stage entry: depth by dw_sw, no wave distribution, no uplift, no vertical force */
TEST_F(DsChap, SeismicCaseOfTheStage)
{
  crest = 5.0;
  for (int i = 0; i < 3; i++) {
    g[i] = g_rec{};
    g[i].u = g[i].mu = g[i].pv = g[i].mpv = 99.0;
    ha[i].nseg = ha[i].nabove = 2;
    ha[i].pu = 7.0;
  }
  struct {
    int sw;
    double H;
  } dep[] = {{0, 10.0}, {1, 10.0}, {2, 4.0}};
  gl_h = -10.0;
  base_lv = -12.0; /* not the sea bed: dw_sw 1 must take the wall base */
  dep[1].H = 12.0;
  dw_gl = -4.0;
  for (auto d : dep) {
    dw_sw = d.sw;
    hat_kow(fp);
    EXPECT_DOUBLE_EQ(hk_h, d.H) << d.sw;
  }
  /* dw_sw 2, H 4 at plane a (y 4): 0.88375 x 4 = 3.535, 1.178333 x 2 x 8 = 18.853 */
  EXPECT_DOUBLE_EQ(g[0].ph, 18.853);
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(g[i].u, 0.0);
    EXPECT_EQ(g[i].mu, 0.0);
    EXPECT_EQ(g[i].pv, 0.0);
    EXPECT_EQ(g[i].mpv, 0.0);
    EXPECT_EQ(ha[i].nseg, 0);
    EXPECT_EQ(ha[i].nabove, 0);
    EXPECT_EQ(ha[i].pu, 0.0);
  }
}

/* a depth below zero would print nan: refused when some plane is under the tide */
TEST_F(DsChap, NegativeDepth)
{
  hk_h = -1.0;
  std::remove("mode.flg");
  EXPECT_EXIT(ds_dyn(fp), testing::ExitedWithCode(1),
              U8(u8"error: 動水圧の水深が負になります（L.W.L.時  H = -1.000 m）。"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");

  /* every plane at or above the tide: nothing to compute, nothing refused */
  for (int i = 0; i < 3; i++)
    knt[i].pz[0] = 0.0;
  ds_dyn(fp);
  EXPECT_EQ(g[2].ph, 0.0);

  /* no depth at all is no pressure */
  knt[2].pz[0] = -10.0;
  hk_h = 0.0;
  ds_dyn(fp);
  EXPECT_EQ(g[2].ph, 0.0);
  EXPECT_EQ(g[2].mph, 0.0);
}
