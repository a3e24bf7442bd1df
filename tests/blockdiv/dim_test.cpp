/* blockdiv level lines and dimension chains */
#include "blockdiv/dim.h"
#include "tests/blockdiv/bdv_fix.h"

namespace {

class BdvDim : public Bdv {
protected:
  void SetUp() override
  {
    Bdv::SetUp();
    /* X(y) = 3000 - trunc((y + 10) 100), Y(x) = 5000 - trunc(100 x) */
    zm_view.xmin = 0, zm_view.ymin = -10, zm_view.s = 100, zm_view.xr = 3000, zm_view.yr = 5000;
    bdv_vr.ymin = -10, bdv_vr.ymax = 2, bdv_vr.xmax = 10;
  }
  void grp(int g, std::initializer_list<double> v, bool x = true)
  {
    dimp_n[g] = (int)v.size();
    int j = 0;
    for (double d : v)
      (x ? dimp_x : dimp_y)[g][j++] = d;
  }
};

const std::string B12 = "            "; /* the label of other levels */

} // namespace

TEST_F(BdvDim, LevelLinesDogLegAndDroppedPoint)
{
  tide_use[0] = tide_use[1] = 1;
  tide_lv[0] = 1.5, tide_lv[1] = 0.0;
  crest = 3.5;
  bdv_vr.ymin = -8.0;
  grp(4, {1.50005, 1.25}, false); /* the first lies at H.W.L.: no line of its own */
  std::string got = out([](FILE *fp) { bdv_tide(fp, 0); });
  /* Y1 5150, Y2 5185, Y3 5220; Y4 tide 5220 + 840 + 150, other 5220 + 420; texts at
     (X' - 14, 5220 + 770); X: crest 1650, H.W.L. 1850, 1.25 1875 -> 1962, L.W.L. 2000 -> 2074, base 2800 */
  std::string want = L(1650, 5150, 1650, 5640, 0, 2) + K(1636, 5990, 70, 90, B12 + "  +3.500");
  want += L(1850, 5150, 1850, 6210, 0, 2) + K(1836, 5990, 70, 90, "Ｈ.Ｗ.Ｌ.     +1.500") + wlmk90(1850, 6100);
  want += L(1875, 5150, 1875, 5185, 0, 2) + L(1875, 5185, 1962, 5220, 0, 2) + L(1962, 5220, 1962, 5640, 0, 2) +
          K(1948, 5990, 70, 90, B12 + "  +1.250");
  want += L(2000, 5150, 2000, 5185, 0, 2) + L(2000, 5185, 2074, 5220, 0, 2) + L(2074, 5220, 2074, 6210, 0, 2) +
          K(2060, 5990, 70, 90, "Ｌ.Ｗ.Ｌ.     +0.000") + wlmk90(2074, 6100);
  want += L(2800, 5150, 2800, 5640, 0, 2) + K(2786, 5990, 70, 90, B12 + "  -8.000");
  EXPECT_EQ(got, want);
  EXPECT_EQ(B12 + "  +3.500", "              +3.500");
}

/* Three tides at one level all get a line; levels swap only when strictly
   higher, so the crest's swap with H.W.L. leaves L.W.L. and H.H.W.L. in
   front of it: crest, L.W.L., H.H.W.L., H.W.L., base.  An exchange on
   "not higher" would give crest, H.H.W.L., L.W.L., H.W.L. */
TEST_F(BdvDim, EqualLevelsKeepTheirOrderUnlessSwappedPast)
{
  for (int j = 0; j < 3; j++)
    tide_use[j] = 1, tide_lv[j] = 1.0;
  crest = 3.5;
  bdv_vr.ymin = -8.0;
  std::string got = out([](FILE *fp) { bdv_tide(fp, 0); });
  /* X(1.0) 1900 for all three: 1900, then 1900 + 112 = 2012 and 2012 + 112 = 2124 */
  std::string want = L(1650, 5150, 1650, 5640, 0, 2) + K(1636, 5990, 70, 90, B12 + "  +3.500");
  want += L(1900, 5150, 1900, 6210, 0, 2) + K(1886, 5990, 70, 90, "Ｌ.Ｗ.Ｌ.     +1.000") + wlmk90(1900, 6100);
  want += L(1900, 5150, 1900, 5185, 0, 2) + L(1900, 5185, 2012, 5220, 0, 2) + L(2012, 5220, 2012, 6210, 0, 2) +
          K(1998, 5990, 70, 90, "Ｈ.Ｈ.Ｗ.Ｌ.  +1.000") + wlmk90(2012, 6100);
  want += L(1900, 5150, 1900, 5185, 0, 2) + L(1900, 5185, 2124, 5220, 0, 2) + L(2124, 5220, 2124, 6210, 0, 2) +
          K(2110, 5990, 70, 90, "Ｈ.Ｗ.Ｌ.     +1.000") + wlmk90(2124, 6100);
  want += L(2800, 5150, 2800, 5640, 0, 2) + K(2786, 5990, 70, 90, B12 + "  -8.000");
  EXPECT_EQ(got, want);
}

TEST_F(BdvDim, WavePressureHeightOnTheBuoyancySheetOnly)
{
  tide_use[0] = tide_use[2] = 1;
  tide_lv[0] = tide_lv[2] = 1.5; /* equal levels keep their order */
  crest = 3.5, bdv_vr.ymin = -8.0;
  gan_sw = 1, bdv_wave.crn = 0, bdv_wave.wh = 2.5;
  std::string sheet0 = out([](FILE *fp) { bdv_tide(fp, 0); });
  EXPECT_EQ(sheet0.find("波圧作用高"), std::string::npos);
  std::string sheet1 = out([](FILE *fp) { bdv_tide(fp, 1); });
  /* X(2.5) = 1750, 100 past the crest: dog-leg to 1762; Y4 = 5220 + 840 */
  EXPECT_NE(sheet1.find(L(1762, 5220, 1762, 6060, 0, 2) + K(1748, 5990, 70, 90, "波圧作用高    +2.500")),
            std::string::npos);
  ASSERT_EQ(zm_nlv, 5);
  EXPECT_STREQ(zm_lvl[2].lb, "Ｈ.Ｗ.Ｌ.   ");
  EXPECT_STREQ(zm_lvl[3].lb, "Ｈ.Ｈ.Ｗ.Ｌ.");
  bdv_wave.crn = 1; /* cut at the crest: no line */
  EXPECT_EQ(out([](FILE *fp) { bdv_tide(fp, 1); }).find("波圧作用高"), std::string::npos);
}

TEST_F(BdvDim, UpperChainWithOverall)
{
  grp(0, {1, 7, 8, 17});
  std::string got;
  EXPECT_EQ(0, [&] { int r; got = out([&](FILE *fp) { r = bdv_dimh(fp, 0); }); return r; }());
  /* Xd = X(2) - 150 = 1650, column A 1626; Y 4900, 4300, 4200, 3300; first limit 5050 */
  std::string want = L(1638, 4900, 1662, 4900, 0, 2);
  want += L(1638, 4300, 1662, 4300, 0, 2) + Y(1650, 4900, 1650, 4300) + K(1626, 4675, 60, 90, "6.000");
  /* 100 units: a plain line; text at 4250 + 75 below the limit 4675 - 150 */
  want += L(1638, 4200, 1662, 4200, 0, 2) + L(1650, 4300, 1650, 4200, 0, 2) + K(1626, 4325, 60, 90, "1.000");
  want += L(1638, 3300, 1662, 3300, 0, 2) + Y(1650, 4200, 1650, 3300) + K(1626, 3825, 60, 90, "9.000");
  /* overall 150 further out, at 1500 */
  want += L(1488, 4900, 1512, 4900, 0, 2) + L(1488, 3300, 1512, 3300, 0, 2) + Y(1500, 4900, 1500, 3300) +
          K(1476, 4190, 60, 90, "16.000");
  EXPECT_EQ(got, want);
  grp(0, {17, 8, 7, 1}); /* descending: drawn as ascending */
  EXPECT_EQ(out([](FILE *fp) { bdv_dimh(fp, 0); }), want);
}

TEST_F(BdvDim, LowerChainColumnSwitch)
{
  grp(1, {0, 0.5, 0.50005, 1.0, 1.5});
  /* Xd = X(-10) + 150 = 3150, columns 3126 and 3234; Y 5000, 4950, 4900, 4850 */
  std::string got = out([](FILE *fp) { bdv_dimh(fp, 1); });
  std::string want = L(3138, 5000, 3162, 5000, 0, 2);
  want += L(3138, 4950, 3162, 4950, 0, 2) + L(3150, 5000, 3150, 4950, 0, 2) + K(3126, 5050, 60, 90, "0.500");
  /* 4925 + 75 = 5000 not below 4900 - 30: the second column */
  want += L(3138, 4900, 3162, 4900, 0, 2) + L(3150, 4950, 3150, 4900, 0, 2) + K(3234, 5000, 60, 90, "0.500");
  /* both taken: moved along the first column to 4900 - 30 */
  want += L(3138, 4850, 3162, 4850, 0, 2) + L(3150, 4900, 3150, 4850, 0, 2) + K(3126, 4870, 60, 90, "0.500");
  want += L(3288, 5000, 3312, 5000, 0, 2) + L(3288, 4850, 3312, 4850, 0, 2) + Y(3300, 5000, 3300, 4850) +
          K(3276, 5000, 60, 90, "1.500");
  EXPECT_EQ(got, want);
}

TEST_F(BdvDim, ChainsWithNothingOrOneSegment)
{
  int r = 0;
  grp(0, {3});
  EXPECT_EQ(out([&](FILE *fp) { r = bdv_dimh(fp, 0); }), "");
  EXPECT_EQ(r, -1);
  grp(0, {2, 2.00005, 2});
  EXPECT_EQ(out([&](FILE *fp) { r = bdv_dimh(fp, 0); }), "");
  EXPECT_EQ(r, -1);
  grp(0, {1, 7}); /* one segment: no overall */
  EXPECT_EQ(out([&](FILE *fp) { r = bdv_dimh(fp, 0); }),
            L(1638, 4900, 1662, 4900, 0, 2) + L(1638, 4300, 1662, 4300, 0, 2) + Y(1650, 4900, 1650, 4300) +
                K(1626, 4675, 60, 90, "6.000"));
  EXPECT_EQ(r, 0);
}

TEST_F(BdvDim, ElevationChains)
{
  grp(2, {-8, -3, 2}, false);
  grp(3, {2, -8}, false);
  /* g 2: Yd = Y(10) - 250 = 3750, rows 3774 and 3666; X 2800, 2300, 1800; first limit 2950 */
  std::string want = L(2800, 3738, 2800, 3762, 0, 2);
  want += L(2300, 3738, 2300, 3762, 0, 2) + Y(2800, 3750, 2300, 3750) + K(2625, 3774, 60, 180, "5.000");
  want += L(1800, 3738, 1800, 3762, 0, 2) + Y(2300, 3750, 1800, 3750) + K(2125, 3774, 60, 180, "5.000");
  EXPECT_EQ(out([](FILE *fp) { bdv_dimv(fp, 2); }), want);
  /* g 3 at 3550, descending given; one segment, no overall */
  EXPECT_EQ(out([](FILE *fp) { bdv_dimv(fp, 3); }),
            L(2800, 3538, 2800, 3562, 0, 2) + L(1800, 3538, 1800, 3562, 0, 2) + Y(2800, 3550, 1800, 3550) +
                K(2300 + 90, 3574, 60, 180, "10.000"));
  int r = 0;
  grp(2, {1, 1}, false);
  EXPECT_EQ(out([&](FILE *fp) { r = bdv_dimv(fp, 2); }), "");
  EXPECT_EQ(r, 0);
  grp(2, {1}, false);
  EXPECT_EQ(out([&](FILE *fp) { r = bdv_dimv(fp, 2); }), "");
  EXPECT_EQ(r, -1);
}
