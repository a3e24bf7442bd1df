/* caisson below-tide table: tide states, footing shapes and the worked values */
#include <cmath>

#include "gravcalc/loads/kes_fr.h"
#include "gravcalc/loads/kes_wt.h"
#include "tests/gravcalc/loads/kes_fix.h"

class KesFr : public KesFix {
protected:
  /* the box standing on a trapezoidal footing on the side of its origin:
     base -10, footing top -9.2, haunch top -8.6, crown 0 */
  void SetUp() override
  {
    KesFix::SetUp();
    box(0, 2);
    blk[0].sub = 4;
    blk[0].cs_dim[0][2] = 0.8; /* tf */
    blk[0].cs_dim[1][1] = 1.5; /* Bf */
    blk[0].cs_dim[3][2] = 0.6; /* hf */
    w0 = 10.0;
  }
  int run(double tide)
  {
    tide_lv[0] = tide;
    FILE *fp = fopen("ch.pdt", "w");
    int r = kes_fr(0, fp);
    fclose(fp);
    EXPECT_EQ(rd_file("ch.pdt"), "$0  FRVV_000.PFM\n");
    return r;
  }
  /* shown rows of the first sub-table, by name */
  std::vector<std::string> names()
  {
    std::vector<std::string> ln = tbl_lines("FRVV_000.PFM"), nm;
    for (size_t i = 8; i < ln.size() && ln[i].rfind("   ├", 0) != 0; i++)
      nm.push_back(cols(ln[i])[1]);
    return nm;
  }
};

TEST_F(KesFr, TideInTheFootingHaunchWorkedByHand)
{
  /* T = -8.9: the tide cuts the haunch 0.3 below its top.  Per metre, w0 = 10:
     body 10 x 1.1 = 110 at (2 + 1.5 + 5, -10 + 0.55);
     footing 1.5 x 0.8 = 12 at (2 + 0.75, -9.6);
     wet haunch 0.3 high: of the trapezoid's top width 1.5 the dry part takes
     1.5 * 0.3/0.6 = 0.75, leaving a triangle 0.75 wide (F = 1.125 at
     2 + 2/3 * 0.75 = 2.5, -10 + 0.8 + 0.1 = -9.1) and a rectangle 0.75 x 0.3
     (F = 2.25 at 2 + 1.5 - 0.375 = 3.125, -10 + 0.8 + 0.15 = -9.05);
     moments rounded to 0.001 with ties to even (2.8125 -> 2.812). */
  EXPECT_EQ(run(-8.9), 0);
  EXPECT_EQ(rd_file("FRVV_000.PFM"),
            crlf("FRVV_000.PFM\n24\n\n"
                 "     《A:試験函》 \n"
                 "   ┌─────┬─────────────┬─┬─────┐\n"
                 "   │ 名    称 │  形状寸法 (m)            │数│  重  量  │\n"
                 "   │          │                          │  │ Ｗ (kN/m)│\n"
                 "   ├─────┼─────────────┼─┼─────┤\n"
                 "   │ケーソン  │10.000x 1.100x10.000      │ 1│   110.000│\n"
                 "   │ﾌｰﾁﾝｸﾞ    │ 1.500x 0.800x10.000      │ 1│    12.000│\n"
                 "   │ﾌｰﾁﾝｸﾞﾊﾝﾁ1│ 0.750x 0.300x10.000x1/2  │ 1│     1.125│\n"
                 "   │ﾌｰﾁﾝｸﾞﾊﾝﾁ2│ 0.750x 0.300x10.000      │ 1│     2.250│\n"
                 "   ├─────┼─────────────┴─┼─────┤\n"
                 "   │     計   │                              │   125.375│\n"
                 "   └─────┴───────────────┴─────┘\n"
                 "   ┌─────┬─────┬────┬────┬──────┬──────┐\n"
                 "   │ 名    称 │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │\n"
                 "   │          │ Ｗ (kN/m)│ ｘ (m) │ ｙ (m) │  (kN･m/m)  │  (kN･m/m)  │\n"
                 "   ├─────┼─────┼────┼────┼──────┼──────┤\n"
                 "   │ケーソン  │   110.000│   8.500│  -9.450│     935.000│   -1039.500│\n"
                 "   │ﾌｰﾁﾝｸﾞ    │    12.000│   2.750│  -9.600│      33.000│    -115.200│\n"
                 "   │ﾌｰﾁﾝｸﾞﾊﾝﾁ1│     1.125│   2.500│  -9.100│       2.812│     -10.238│\n"
                 "   │ﾌｰﾁﾝｸﾞﾊﾝﾁ2│     2.250│   3.125│  -9.050│       7.031│     -20.362│\n"
                 "   ├─────┼─────┼────┼────┼──────┼──────┤\n"
                 "   │     計   │   125.375│*  7.799│* -9.454│     977.843│   -1185.300│\n"
                 "   └─────┴─────┴────┴────┴──────┴──────┘\n"));
  const wt_rec &r = wt_res[0];
  EXPECT_DOUBLE_EQ(r.fw, 125.375); /* per metre: not divided by L */
  EXPECT_NEAR(r.sf[0], 977.843, 1e-9);
  EXPECT_NEAR(r.sf[1], -1185.3, 1e-9);
  EXPECT_DOUBLE_EQ(r.xf, 7.799);
  EXPECT_DOUBLE_EQ(r.yf, -9.454);
}

TEST_F(KesFr, TideBoundaries)
{
  const double y0 = -10, tf = 0.8, hf = 0.6, H = 10;
  /* at the crown: the tide cuts the body at its top, the whole caisson is wet */
  run(5.0);
  std::string wet = rd_file("FRVV_000.PFM");
  run(y0 + H);
  EXPECT_EQ(rd_file("FRVV_000.PFM"), wet);
  /* body + footing + the full triangle of the haunch */
  EXPECT_NEAR(wt_res[0].fw, 10 * (10 * H + 1.5 * tf + 1.5 * hf / 2), 1e-9);
  cnt_ok("FRVV_000.PFM");
  EXPECT_EQ(names(), (std::vector<std::string>{"ケーソン  ", "ﾌｰﾁﾝｸﾞ    ", "ﾌｰﾁﾝｸﾞﾊﾝﾁ "}));

  /* at the haunch top: cut there with nothing dry, the rectangle shows width 0 */
  run(y0 + tf + hf);
  cnt_ok("FRVV_000.PFM");
  EXPECT_EQ(names(), (std::vector<std::string>{"ケーソン  ", "ﾌｰﾁﾝｸﾞ    ", "ﾌｰﾁﾝｸﾞﾊﾝﾁ1", "ﾌｰﾁﾝｸﾞﾊﾝﾁ2"}));
  EXPECT_EQ(tbl_lines("FRVV_000.PFM")[11], "   │ﾌｰﾁﾝｸﾞﾊﾝﾁ2│ 0.000x 0.600x10.000      │ 1│     0.000│");
  EXPECT_NEAR(wt_res[0].fw, 10 * (10 * (tf + hf) + 1.5 * tf + 1.5 * hf / 2), 1e-9);

  /* at the footing top: body and footing only */
  run(y0 + tf);
  cnt_ok("FRVV_000.PFM");
  EXPECT_EQ(names(), (std::vector<std::string>{"ケーソン  ", "ﾌｰﾁﾝｸﾞ    "}));
  EXPECT_EQ(std::stoi(tbl_lines("FRVV_000.PFM")[1]), 2 * 2 + 16);
  EXPECT_NEAR(wt_res[0].fw, 10 * (10 * tf + 1.5 * tf), 1e-9);

  /* at the base and below: the two-line table, no buoyancy */
  for (double t : {y0, y0 - 3}) {
    wt_res[0].fw = 99;
    EXPECT_EQ(run(t), -1);
    EXPECT_EQ(wt_res[0].fw, 0.0);
    EXPECT_EQ(rd_file("FRVV_000.PFM"), crlf("FRVV_000.PFM\n2\n\n     《A:試験函》 浮力は作用しない\n"));
  }
}

TEST_F(KesFr, WholeTriangleOfAShapeFourHaunchSitsWhereTheWeightTableHasIt)
{
  run(-5.0); /* the tide cuts the body: the haunch is wholly wet */
  std::vector<std::string> ln = tbl_lines("FRVV_000.PFM");
  ASSERT_EQ(ln.size(), 24u);
  EXPECT_EQ(ln[20], "   │ﾌｰﾁﾝｸﾞﾊﾝﾁ │     4.500│   3.000│  -9.000│      13.500│     -40.500│");
  FILE *fp = fopen("ch.pdt", "w");
  kes_wt(0, fp);
  fclose(fp);
  bool seen = false;
  for (const std::string &s : tbl_lines("BKVM_000.PFM"))
    if (s.rfind("    │フーチングハンチ│", 0) == 0) {
      EXPECT_EQ(cols(s)[3], "   3.000"); /* x0 + 2 Bf / 3 */
      seen = true;
    }
  EXPECT_TRUE(seen);
}

TEST_F(KesFr, FootingShapesPlaceTheRows)
{
  /* tide -8.9: dh = 0.3, hw = 0.3, B = 10, Bf = 1.5, hf = 0.6, x0 = 2.
     tide -8.8: dh = 0.2, hw = 0.4, the body 10 x 1.2; the triangle of a trapezoidal
     footing is 1.5 - 1.5 x 0.2 / 0.6 = 1.0 wide and the rectangle 0.5:
       4: triangle at 2 x 1.0 / 3 = 0.667, rectangle at 1.5 - 0.25 = 1.25
       7: triangle at 10 + 0.5 + 1.0 / 3 = 10.833, rectangle at 10 + 0.25 = 10.25 */
  struct {
    int sub;
    std::vector<std::string> x; /* x of the shown rows */
    double fw, tide = -8.9;
  } tc[] = {
      {1, {"   8.500", "   8.500", "   8.500", "   8.500"}, 110 + 24 + 2 * (0.3 * 0.3 * 10 / 2) + 2 * 0.9},
      {2, {"   8.500", "   8.500", "   8.500", "   8.500"}, 110 + 24 + 2 * 1.125 + 2 * 2.25},
      {3, {"   8.500", "   2.750", "   3.100", "   3.350"}, 110 + 12 + 0.45 + 0.9},
      {6, {"   7.000", "  12.750", "  12.400", "  12.150"}, 110 + 12 + 0.45 + 0.9},
      {7, {"   7.000", "  12.750", "  13.000", "  12.375"}, 110 + 12 + 1.125 + 2.25},
      {5, {"   7.000"}, 110},
      {4, {"   8.500", "   2.750", "   2.667", "   3.250"}, 120 + 12 + 1.0 * 0.4 * 10 / 2 + 0.5 * 0.4 * 10, -8.8},
      {7, {"   7.000", "  12.750", "  12.833", "  12.250"}, 120 + 12 + 1.0 * 0.4 * 10 / 2 + 0.5 * 0.4 * 10, -8.8},
  };
  for (auto &c : tc) {
    SCOPED_TRACE(c.sub * 100 + c.tide);
    blk[0].sub = (short)c.sub;
    run(c.tide);
    cnt_ok("FRVV_000.PFM");
    std::vector<std::string> ln = tbl_lines("FRVV_000.PFM");
    size_t k = c.x.size();
    ASSERT_EQ(ln.size(), 2 * k + 18);
    for (size_t i = 0; i < k; i++)
      EXPECT_EQ(cols(ln[8 + k + 7 + i])[3], c.x[i]) << i;
    EXPECT_NEAR(wt_res[0].fw, c.fw, 1e-9);
  }
}

TEST_F(KesFr, TrapezoidalHaunchOfNoHeightHasNoSize)
{
  blk[0].sub = 2;
  blk[0].cs_dim[3][2] = 0.0;
  run(-5.0);
  EXPECT_TRUE(std::isfinite(wt_res[0].fw));
  EXPECT_NEAR(wt_res[0].fw, 10 * (10 * 5 + 2 * 1.5 * 0.8), 1e-9);
  EXPECT_TRUE(std::isfinite(wt_res[0].xf) && std::isfinite(wt_res[0].yf));
  EXPECT_EQ(rd_file("FRVV_000.PFM").find("nan"), std::string::npos);
}

TEST_F(KesFr, RaisedTideCountsTheWholeCaisson)
{
  /* the below-tide step may lift the tide to crest + 10 for a rock-founded wall */
  run(10.0);
  const double all = wt_res[0].fw;
  run(0.0);
  EXPECT_EQ(wt_res[0].fw, all);
  cur_tide = 1;
  tide_lv[1] = -9.5;
  FILE *fp = fopen("ch.pdt", "w");
  kes_fr(0, fp);
  fclose(fp);
  EXPECT_EQ(rd_file("ch.pdt"), "$0  FRVV_100.PFM\n"); /* named by the current tide */
  EXPECT_NEAR(wt_res[0].fw, 10 * (10 * 0.5 + 1.5 * 0.5), 1e-9);
}
