/* the drawing view: box, section outline, level lines and the tide mark */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/zm_view.h"
#include "tests/util.h"
#include "tests/zk_fix.h"

namespace {

using ZmView = ZkFix;

} // namespace

TEST_F(ZmView, TideMarkTurned)
{
  std::string got = out([](FILE *fp) { zm_wlmk(fp, 1000, 2000, M_PI / 2); });
  EXPECT_EQ(got, "L 1000 2000  950 2025 0 2\n"
                 "L  950 2025  950 1975 0 2\n"
                 "L  950 1975 1000 2000 0 2\n"
                 "L 1010 2075 1010 1925 0 2\n"
                 "L 1020 2050 1020 1950 0 2\n"
                 "L 1030 2025 1030 1975 0 2\n");
  EXPECT_EQ(got, wlmk90(1000, 2000));
  /* unturned: the triangle points down the sheet x */
  EXPECT_EQ(out([](FILE *fp) { zm_wlmk(fp, 500, 600, 0.0); }).substr(0, 26), "L  500  600  475  550 0 2\n");
}

TEST_F(ZmView, BoxTakesPartsOnPlanesTidesForcesAndPoints)
{
  blk[0].kind = 0; /* polygon, relative to its origin */
  blk[0].n[0] = 3;
  blk[0].x0 = 10, blk[0].y0 = -10;
  double px[3] = {0, 0, 4}, py[3] = {0, 3, 0};
  memcpy(blk[0].px, px, sizeof px), memcpy(blk[0].py, py, sizeof py);
  blk[1].kind = 1; /* rectangle: corners 10..13 as they stand */
  blk[1].px[10] = 20, blk[1].py[10] = -9, blk[1].px[12] = 22, blk[1].py[12] = -8;
  blk[2].kind = 0; /* on no plane: ignored */
  blk[2].n[0] = 1, blk[2].px[0] = 100, blk[2].py[0] = 100;
  knt[0].on[0] = knt[0].on[1] = 1;
  knt[1].on[2] = 1; /* plane 1 not in use (nknt 1) */
  tide_use[1] = 1, tide_lv[1] = 2.5;
  tide_use[2] = 2, tide_lv[2] = 9.0; /* not examined */
  ext_n[3][1] = 1; /* set 7: not the current one, still taken */
  ext_f[0][7].x = 30, ext_f[0][7].y = 4;
  dimp_n[4] = 2, dimp_y[4][0] = -15, dimp_y[4][1] = 3;

  zm_bbox_sec();
  EXPECT_EQ(zm_view.xmin, 0.0); /* rectangle corner 11 is (0, 0) */
  EXPECT_EQ(zm_view.xmax, 22.0);
  EXPECT_EQ(zm_view.ymin, -10.0);
  EXPECT_EQ(zm_view.ymax, 2.5);
  zm_bbox(0);
  EXPECT_EQ(zm_view.xmax, 30.0);
  EXPECT_EQ(zm_view.ymax, 4.0);
  zm_lvbox();
  EXPECT_EQ(zm_view.ymin, -15.0);
  EXPECT_EQ(zm_view.ymax, 4.0);
}

TEST_F(ZmView, SectionOutlinePairsAndLetters)
{
  zm_view.xmin = 0, zm_view.ymin = -10, zm_view.s = 100, zm_view.xr = 3000, zm_view.yr = 5000;
  /* X(y) = 3000 - 100 (y + 10), Y(x) = 5000 - 100 x */
  blk[3].kind = 2; /* caisson: 3-point outline, one cell, an odd count of pair points */
  blk[3].nout = 3, blk[3].n[0] = 1, blk[3].npts = 3 + 6 + 3;
  float ox[12] = {0, 0, 4, 1, 1, 2, 3, 3, 2, 0.5, 0.5, 3}, oy[12] = {-10, -6, -10, -9, -7, -7, -7, -9, -9, -8, -7, 0};
  memcpy(blk[3].ox, ox, sizeof ox), memcpy(blk[3].oy, oy, sizeof oy);
  blk[3].lbl_pos[0] = 2, blk[3].lbl_pos[1] = -8;
  blk_ord[3] = 27; /* letters wrap after Z */
  knt[0].on[3] = 1;
  std::string want = L(3000, 5000, 2600, 5000, 0, 3) + L(2600, 5000, 3000, 4600, 0, 3) +
                     L(3000, 4600, 3000, 5000, 0, 3); /* outline closed */
  int cx[6] = {1, 1, 2, 3, 3, 2}, cy[6] = {-9, -7, -7, -7, -9, -9};
  for (int j = 0; j < 5; j++) /* the cell as an open polyline */
    want += L(3000 - 100 * (cy[j] + 10), 5000 - 100 * cx[j], 3000 - 100 * (cy[j + 1] + 10), 5000 - 100 * cx[j + 1], 0, 3);
  want += L(2800, 4950, 2700, 4950, 1, 3); /* points 9-10; point 11 has no partner */
  want += K(2800 + 35, 4800 + 17, 70, 90, "B");
  EXPECT_EQ(out([](FILE *fp) { zm_sect(fp); }), want);
}

TEST_F(ZmView, LevelListOrderProximityAndDogLeg)
{
  zm_view.ymin = -15, zm_view.s = 100, zm_view.xr = 3800, zm_view.ya = 5000;
  /* X(level) = 3800 - 100 (level + 15) */
  tide_use[0] = tide_use[1] = tide_use[2] = 1;
  tide_lv[0] = 2.0, tide_lv[1] = 0.0, tide_lv[2] = 2.0; /* H.H.W.L. at H.W.L. */
  knt[0].pz[0] = -10.0;
  crest = 5.0;
  base_lv = -10.00005; /* at the plane: dropped */
  dimp_n[4] = 2, dimp_y[4][0] = 2.00005, dimp_y[4][1] = -12.0;
  std::string got = out([](FILE *fp) { gzm_tide(0, fp); });
  /* added: HWL 2, LWL 0, HHWL 2, a -10, crest 5, point -12; exchanging unless
     a > b turns the two equal tides over: crest, HHWL, HWL, LWL, a, -12 */
  ASSERT_EQ(zm_nlv, 6);
  const char *lb[6] = {"        ", "H.H.W.L.", "H.W.L.  ", "L.W.L.  ", " a点    ", "        "};
  double lv[6] = {5, 2, 2, 0, -10, -12};
  for (int j = 0; j < 6; j++) {
    EXPECT_STREQ(zm_lvl[j].lb, lb[j]) << j;
    EXPECT_EQ(zm_lvl[j].lv, lv[j]) << j;
  }
  /* Y1 5000, Y2 4965, Y3 4930, Y4 = 4930 - (18*70)/2 - 150 = 4150; text y 4930 - 35 - 150 */
  std::string want = L(1800, 5000, 1800, 4150, 0, 2) + K(1786, 4745, 70, 90, "          +5.000");
  want += L(2100, 5000, 2100, 4150, 0, 2) + K(2086, 4745, 70, 90, "H.H.W.L.  +2.000") + wlmk90(2100, 4855);
  /* H.W.L. at the same X: a dog-leg to 2100 + 112 */
  want += L(2100, 5000, 2100, 4965, 0, 2) + L(2100, 4965, 2212, 4930, 0, 2) + L(2212, 4930, 2212, 4150, 0, 2) +
          K(2198, 4745, 70, 90, "H.W.L.    +2.000") + wlmk90(2212, 4855);
  /* L.W.L. at 2300 is 88 past 2212: moved to 2324 */
  want += L(2300, 5000, 2300, 4965, 0, 2) + L(2300, 4965, 2324, 4930, 0, 2) + L(2324, 4930, 2324, 4150, 0, 2) +
          K(2310, 4745, 70, 90, "L.W.L.    +0.000") + wlmk90(2324, 4855);
  EXPECT_EQ(got.substr(0, want.size()), want);
}

TEST_F(ZmView, FarSideWithoutPlaneAndLabelWidth)
{
  zm_view.ymin = -15, zm_view.s = 100, zm_view.xr = 3800, zm_view.ya = 5000;
  tide_use[3] = 1, tide_lv[3] = 1.0;
  snprintf(tide_nm4, sizeof tide_nm4, "TIDE-9BYT"); /* lw 9 */
  crest = 1.0;
  base_lv = 1.00001; /* without a plane the base is not tested */
  std::string got = out([](FILE *fp) { zm_tide(-1, fp); });
  ASSERT_EQ(zm_nlv, 3);
  /* Y1 = 5000 - 700 - 150 = 4150, Y2 4185, Y3 4220; the equal-order pass moves the base first */
  EXPECT_STREQ(zm_lvl[0].lb, "         ");
  EXPECT_EQ(zm_lvl[0].lv, 1.00001);
  EXPECT_EQ(zm_lvl[1].flg, 2);
  EXPECT_STREQ(zm_lvl[2].lb, "TIDE-9BYT");
  /* X(1.00001) = 3800 - trunc(1600.001) = 2200; flag 2: Y4 = 4220 + 35*12 = 4640;
     text at (2200 - 14, 4220 + 35*17 = 4815) */
  std::string want = L(2200, 4150, 2200, 4185, 0, 2) + L(2200, 4185, 2200, 4220, 0, 2) +
                     L(2200, 4220, 2200, 4640, 0, 2) + K(2186, 4815, 70, 90, "           +1.000");
  EXPECT_EQ(got.substr(0, want.size()), want);
  /* the tide 224 further out by two dog-legs: Y4 = 4220 + 35*19 + 150 = 5035, mark at 5035 - 35 - 75 */
  EXPECT_NE(got.find(L(2424, 4220, 2424, 5035, 0, 2) + K(2410, 4815, 70, 90, "TIDE-9BYT  +1.000") +
                     wlmk90(2424, 4925)),
            std::string::npos);
}

/* the plane's label is cut to the label width: 8 bytes, or the arbitrary tide's name
   when longer; a lettered plane's " a点    " fills the 8 exactly */
TEST_F(ZmView, PlaneLabelCutToTheLabelWidth)
{
  struct lb_case {
    int kentoh, i;
    const char *tide4; /* nullptr: no arbitrary tide */
    const char *want;
  };
  const lb_case cases[] = {
      {1, 14, nullptr, " Sec.15 "},     /* " Sec.15  " is 9 bytes */
      {1, 14, "TIDE-9BYT", " Sec.15  "}, /* the 9-byte tide name widens the labels */
      {1, 0, nullptr, " Sec.1  "},
      {0, 0, nullptr, " a点    "},
      {0, 2, "TIDE-9BYT", " c点     "},
  };
  for (const lb_case &c : cases) {
    SCOPED_TRACE(c.want);
    zm_view.ymin = -15, zm_view.s = 100, zm_view.xr = 3800, zm_view.ya = 5000;
    tide_use[3] = c.tide4 ? 1 : 2, tide_lv[3] = 1.0;
    snprintf(tide_nm4, sizeof tide_nm4, "%s", c.tide4 ? c.tide4 : "");
    kentoh_n = c.kentoh;
    nknt = c.i + 1;
    knt[c.i].pz[0] = -3.0;
    crest = 2.0, base_lv = -8.0;
    out([&](FILE *fp) { gzm_tide(c.i, fp); });
    int seen = 0;
    for (int j = 0; j < zm_nlv; j++)
      if (zm_lvl[j].flg == 0) {
        EXPECT_EQ(std::string(zm_lvl[j].lb), std::string(c.want));
        ++seen;
      }
    EXPECT_EQ(seen, 1);
  }
}

TEST_F(ZmView, CellLinesOnlyBetweenListedPoints)
{
  zm_view.xmin = 0, zm_view.ymin = -10, zm_view.s = 100, zm_view.xr = 3000, zm_view.yr = 5000;
  blk[0].kind = 3; /* cellular block: two cells named, the second one's lines half listed */
  blk[0].nout = 4, blk[0].n[0] = 2, blk[0].npts = 4 + 4 + 2;
  float ox[12] = {0, 0, 6, 6, 1, 1, 2, 2, 4, 4, 5, 5}, oy[12] = {-10, -6, -6, -10, -10, -6, -10, -6, -10, -6, -10, -6};
  memcpy(blk[0].ox, ox, sizeof ox), memcpy(blk[0].oy, oy, sizeof oy);
  blk[0].lbl_pos[0] = 3, blk[0].lbl_pos[1] = -8;
  knt[0].on[0] = 1;
  /* X(y) = 3000 - 100 (y + 10), Y(x) = 5000 - 100 x */
  std::string want = L(3000, 5000, 2600, 5000, 0, 3) + L(2600, 5000, 2600, 4400, 0, 3) +
                     L(2600, 4400, 3000, 4400, 0, 3) + L(3000, 4400, 3000, 5000, 0, 3);
  want += L(3000, 4900, 2600, 4900, 0, 3) + L(3000, 4800, 2600, 4800, 0, 3); /* cell 0: points 4-5, 6-7 */
  want += L(3000, 4600, 2600, 4600, 0, 3); /* cell 1: points 8-9; 10-11 are past npts */
  want += K(2800 + 35, 4700 + 17, 70, 90, "A");
  EXPECT_EQ(out([](FILE *fp) { zm_sect(fp); }), want);
}

TEST_F(ZmView, LabelWidthFromTheArbitraryTideName)
{
  zm_view.ymin = -15, zm_view.s = 100, zm_view.xr = 3800, zm_view.ya = 5000;
  tide_use[0] = tide_use[3] = 1, tide_lv[0] = 2.0, tide_lv[3] = 1.0;
  snprintf(tide_nm4, sizeof tide_nm4, "設計潮位ＡＢ"); /* 12 bytes: lw 12 */
  knt[0].pz[0] = -5.0, crest = 4.0, base_lv = -9.0;
  std::string got = out([](FILE *fp) { gzm_tide(0, fp); });
  ASSERT_EQ(zm_nlv, 5);
  EXPECT_STREQ(zm_lvl[1].lb, "H.W.L.      ");
  EXPECT_STREQ(zm_lvl[2].lb, "設計潮位ＡＢ");
  EXPECT_STREQ(zm_lvl[3].lb, " a点        ");
  /* Y4 = 4930 - (22*70)/2 - 150 = 4010: H.W.L. at X(2) = 2100 */
  EXPECT_NE(got.find(L(2100, 5000, 2100, 4010, 0, 2) + K(2086, 4745, 70, 90, "H.W.L.        +2.000")), std::string::npos);
  tide_use[3] = 0; /* listed among the levels, but only an examined tide sets the width */
  out([](FILE *fp) { gzm_tide(0, fp); });
  EXPECT_STREQ(zm_lvl[1].lb, "H.W.L.  ");
  EXPECT_STREQ(zm_lvl[2].lb, "設計潮位");
}
