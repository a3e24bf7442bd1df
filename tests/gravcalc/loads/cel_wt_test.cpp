/* cellular-block tables: weight with the fill cut at the tide, below-tide weight */
#include <cmath>
#include <map>

#include "gravcalc/loads/cel_wt.h"
#include "tests/gravcalc/loads/kes_fix.h"

class CelWt : public KesFix {
protected:
  void SetUp() override
  {
    KesFix::SetUp();
    box(0, 3); /* 10 x 10 x 10 m, walls and one 10 m layer of fill on the base at -10 */
  }
  int run(int mode, double tide, const char *ch)
  {
    tide_lv[0] = tide;
    FILE *fp = fopen("ch.pdt", "w");
    int r = cel_wt(0, fp, mode);
    fclose(fp);
    EXPECT_EQ(rd_file("ch.pdt"), ch);
    return r;
  }
  static std::vector<std::string> names(const char *tbl)
  {
    std::vector<std::string> ln = tbl_lines(tbl), nm;
    for (size_t i = 8; i + 3 < ln.size(); i++)
      if (ln[i].rfind("    ├", 0) != 0)
        nm.push_back(cols(ln[i])[1]);
    return nm;
  }
};

TEST_F(CelWt, WeightWithTheTideInsideTheFill)
{
  /* tide 6 m above the base: the fill weighs 18 above it and 20 below it */
  EXPECT_EQ(run(0, -4.0, "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n"), 0);
  EXPECT_EQ(rd_file("BKVV_000.PFM"),
            crlf("BKVV_000.PFM\n23\n\n"
                 "     《A:試験函》\n"
                 "    ┌────────┬───────────┬─┬────┬────┬─────┐\n"
                 "    │  名        称  │ 形状寸法 (m)         │数│   Ｖ   │   γ   │    Ｗ    │\n"
                 "    │                │                      │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │\n"
                 "    ├────────┼───────────┼─┼────┼────┼─────┤\n"
                 "    │側 壁   縦断側  │ 0.50x10.00x10.000    │ 2│ 100.000│  24.000│  2400.000│\n"
                 "    │隔 壁   縦断側  │ 0.40x10.00x10.000    │ 1│  40.000│  24.000│   960.000│\n"
                 "    │側 壁   横断側  │ 8.60x 0.50x10.000    │ 2│  86.000│  24.000│  2064.000│\n"
                 "    │隔 壁   横断側  │ 8.60x 0.40x10.000    │ 1│  34.400│  24.000│   825.600│\n"
                 "    ├────────┼───────────┴─┼────┼────┼─────┤\n"
                 "    │    小  計      │                          │ 260.400│        │  6249.600│\n"
                 "    ├────────┼───────────┬─┼────┼────┼─────┤\n"
                 "    │中詰砂          │ 4.30x 4.30x 4.000    │ 4│ 295.840│  18.000│  5325.120│\n"
                 "    ├────────┼───────────┴─┼────┼────┼─────┤\n"
                 "    │    小  計      │                          │ 295.840│        │  5325.120│\n"
                 "    ├────────┼───────────┬─┼────┼────┼─────┤\n"
                 "    │中詰砂          │ 4.30x 4.30x 6.000    │ 4│ 443.760│  20.000│  8875.200│\n"
                 "    ├────────┼───────────┴─┼────┼────┼─────┤\n"
                 "    │    小  計      │                          │ 443.760│        │  8875.200│\n"
                 "    ├────────┼─────────────┼────┼────┼─────┤\n"
                 "    │    合  計      │                          │1000.000│        │ 20449.920│\n"
                 "    └────────┴─────────────┴────┴────┴─────┘\n"));
  cnt_ok("BKVM_000.PFM");
  std::vector<std::string> m = tbl_lines("BKVM_000.PFM");
  ASSERT_EQ(m.size(), 25u);
  EXPECT_EQ(m[3], "     《A:試験函》");
  EXPECT_EQ(m[17], "    │    小  計      │  5325.120│   7.000│  -2.000│   37275.840│  -10650.240│");
  EXPECT_EQ(m[23], "    │    合  計      │ 20449.920│*  7.000│* -5.087│  143149.440│ -104024.640│");
  const wt_rec &r = wt_res[0];
  EXPECT_NEAR(r.sv, 1000.0, 1e-9);
  EXPECT_NEAR(r.w, 20449.92, 1e-9);
  EXPECT_DOUBLE_EQ(r.xg, 7.0);
  EXPECT_DOUBLE_EQ(r.yg, -5.087);
  EXPECT_EQ(r.fw, 0.0); /* the weight mode leaves the below-tide set alone */
}

TEST_F(CelWt, BelowTideWeightIsTheDisplacedWaterWhenUnitWeightsAgree)
{
  /* γ - γ' = fill[1] - fill[3] = w0: concrete and fill below the tide together
     displace B L tw of sea water, haunch members and deductions cancelling */
  w0 = 10.25;
  blk[0].gam[1] = 24.0 - 10.25;
  blk[0].fill[3][0] = 20.0 - 10.25;
  blk[0].cs_dim[3][0] = 0.3;
  for (double tw : {6.0, 10.0, 10.5, 0.25}) {
    SCOPED_TRACE(tw);
    EXPECT_EQ(run(1, -10.0 + tw, "$0  FRVV_000.PFM\n$0  FRVM_000.PFM\n"), 0);
    const double wet = std::min(tw, 10.0);
    EXPECT_NEAR(wt_res[0].fv, 10.0 * 10.0 * wet, 1e-6);
    EXPECT_NEAR(wt_res[0].fw, w0 * 10.0 * 10.0 * wet, 0.005); /* rows rounded one by one */
    EXPECT_DOUBLE_EQ(wt_res[0].xf, 7.0);
    EXPECT_NEAR(wt_res[0].yf, -10.0 + wet / 2, 0.001);
    cnt_ok("FRVV_000.PFM");
    cnt_ok("FRVM_000.PFM");
  }
  EXPECT_EQ(wt_res[0].w, 0.0); /* the below-tide mode leaves the weight set alone */
  std::vector<std::string> v = tbl_lines("FRVV_000.PFM");
  EXPECT_EQ(v[5], "    │  名        称  │ 形状寸法 (m)         │数│   Ｖ   │ γ－γ'│    Ｗ    │");
}

TEST_F(CelWt, BelowTideLeavesOutTheDryLayersAndCutsTheWetOne)
{
  blk[0].nfill = 2;
  strcpy(blk[0].fill_nm[0], "蓋コンクリート");
  blk[0].fill[0][0] = 2.0;
  blk[0].fill[1][0] = 23.0, blk[0].fill[3][0] = 13.0;
  strcpy(blk[0].fill_nm[1], "中詰砂");
  blk[0].fill[0][1] = 8.0;
  blk[0].fill[1][1] = 20.0, blk[0].fill[3][1] = 10.0;
  run(1, -5.0, "$0  FRVV_000.PFM\n$0  FRVM_000.PFM\n");
  cnt_ok("FRVV_000.PFM");
  std::vector<std::string> v = tbl_lines("FRVV_000.PFM");
  EXPECT_EQ(rd_file("FRVV_000.PFM").find("蓋コンクリート"), std::string::npos);
  EXPECT_NE(rd_file("FRVV_000.PFM").find("    │中詰砂          │ 4.30x 4.30x 5.000    │ 4│ 369.800│  10.000│  3698.000│"),
            std::string::npos);
  /* walls (γ - γ' = 10) 5 m high and the sand below the tide */
  EXPECT_NEAR(wt_res[0].fw, 10.0 * (260.4 / 2) + 10.0 * 369.8, 1e-9);

  /* the weight mode weighs the lid dry and the sand on both sides of the tide */
  run(0, -5.0, "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n");
  cnt_ok("BKVV_000.PFM");
  EXPECT_EQ(names("BKVV_000.PFM"),
            (std::vector<std::string>{"側 壁   縦断側  ", "隔 壁   縦断側  ", "側 壁   横断側  ", "隔 壁   横断側  ",
                                      "    小  計      ", "蓋コンクリート  ", "    小  計      ", "中詰砂          ",
                                      "    小  計      ", "中詰砂          ", "    小  計      "}));
}

TEST_F(CelWt, UnequalCellsNameTheFirstPairOfEachSlice)
{
  /* cells of 4.0 and 4.6 across (walls 0.5, partition 0.4, x0 2.0): centres 0.5 + 2.0 = 2.5
     and 0.5 + 4.0 + 0.4 + 2.3 = 7.2; partition at 4.7; cross walls at the width-weighted
     (4.0 x 2.5 + 4.6 x 7.2) / 8.6 = 5.014.  Tide 6 m above the base cuts the 10 m fill.
     Walls (x0 added): 2400 at 7.0, 960 at 6.7, 2064 and 825.6 at 7.014;
     (16800 + 6432 + 14476.896 + 5790.758) / 6249.6 = 6.960 */
  blk[0].cs_w[0][0] = 4.0, blk[0].cs_w[0][1] = 4.6;
  run(0, -4.0, "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n");
  cnt_ok("BKVV_000.PFM");
  cnt_ok("BKVM_000.PFM");
  std::vector<std::pair<std::string, std::string>> got, want = {
      {"側 壁   縦断側  ", "   7.000"}, {"隔 壁   縦断側  ", "   6.700"}, {"側 壁   横断側  ", "   7.014"},
      {"隔 壁   横断側  ", "   7.014"}, {"    小  計      ", "   6.960"},
      {"中詰砂          ", "   4.500"}, {"                ", "   9.200"}, {"    小  計      ", "   7.014"},
      {"中詰砂          ", "   4.500"}, {"                ", "   9.200"}, {"    小  計      ", "   7.014"},
  };
  std::vector<std::string> m = tbl_lines("BKVM_000.PFM");
  for (size_t i = 8; i + 3 < m.size(); i++)
    if (cols(m[i]).size() == 8)
      got.push_back({cols(m[i])[1], cols(m[i])[3]});
  EXPECT_EQ(got, want);
  std::string v = rd_file("BKVV_000.PFM");
  EXPECT_NE(v.find("    │中詰砂          │ 4.00x 4.30x 4.000    │ 2│ 137.600│  18.000│  2476.800│"), std::string::npos);
  EXPECT_NE(v.find("    │                │ 4.60x 4.30x 6.000    │ 2│ 237.360│  20.000│  4747.200│"), std::string::npos);
}

TEST_F(CelWt, NoWaterOnTheBlock)
{
  for (double t : {-10.0, -12.0}) {
    wt_res[0].fw = 5;
    EXPECT_EQ(run(1, t, "$0  FRVV_000.PFM\n"), -1);
    EXPECT_EQ(wt_res[0].fw, 0.0);
    EXPECT_EQ(rd_file("FRVV_000.PFM"), crlf("FRVV_000.PFM\n2\n\n     《A:試験函》 浮力は作用しない\n"));
  }
  /* the weight mode does not depend on the tide reaching the block */
  EXPECT_EQ(run(0, -12.0, "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n"), 0);
  EXPECT_NEAR(wt_res[0].w, 6249.6 + 18.0 * 739.6, 1e-9);
}

TEST_F(CelWt, MemberGroupsByFootingShapeAndTide)
{
  /* the rows of the member group and where its separator falls */
  const std::string sep = "    ├────────┼───────────┴─┼────┼────┼─────┤";
  struct {
    int sub;
    double hv, tide; /* mode 1 */
    std::vector<std::string> rows;
    const char *has = "";
  } tc[] = {
      /* shape 5 without haunch: the group closes on the last partition */
      {5, 0.0, 5.0, {"側 壁   縦断側  ", "隔 壁   縦断側  ", "側 壁   横断側  ", "隔 壁   横断側  ", "|"}},
      /* shape 5 with haunch: closes on the haunch */
      {5, 0.3, 5.0, {"側 壁   縦断側  ", "隔 壁   縦断側  ", "側 壁   横断側  ", "隔 壁   横断側  ", "垂直ﾊﾝﾁ         ", "|"}},
      /* horizontal footing on the origin side, tide at the haunch top: state 2 */
      /* (nothing dry: the rectangle of the haunch has width 0) */
      {3, 0.0, -9.25, {"側 壁   縦断側  ", "隔 壁   縦断側  ", "側 壁   横断側  ", "隔 壁   横断側  ",
                       "ﾌｰﾁﾝｸﾞ          ", "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     ", "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     ", "|"},
       "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     │ 0.00x10.00x 0.250    │ 1│   0.000│"},
      /* tide in the footing: no haunch rows */
      {3, 0.0, -9.7, {"側 壁   縦断側  ", "隔 壁   縦断側  ", "側 壁   横断側  ", "隔 壁   横断側  ",
                      "ﾌｰﾁﾝｸﾞ          ", "|"}},
      /* wholly wet: one haunch row under its plain name */
      {7, 0.0, 5.0, {"側 壁   縦断側  ", "隔 壁   縦断側  ", "側 壁   横断側  ", "隔 壁   横断側  ",
                     "ﾌｰﾁﾝｸﾞ          ", "ﾌｰﾁﾝｸﾞﾊﾝﾁ       ", "|"}},
  };
  for (auto &c : tc) {
    SCOPED_TRACE(c.sub * 100 + c.hv * 10 + c.tide);
    box(0, 3);
    blk[0].sub = (short)c.sub;
    blk[0].cs_dim[3][0] = c.hv;
    blk[0].cs_dim[0][2] = 0.5; /* tf */
    blk[0].cs_dim[1][1] = 1.0; /* Bf */
    blk[0].cs_dim[3][2] = 0.25; /* hf */
    run(1, c.tide, "$0  FRVV_000.PFM\n$0  FRVM_000.PFM\n");
    cnt_ok("FRVV_000.PFM");
    cnt_ok("FRVM_000.PFM");
    std::vector<std::string> v = tbl_lines("FRVV_000.PFM"), got;
    for (size_t i = 8; i < v.size() && v[i].find("    小  計      ") == std::string::npos; i++)
      got.push_back(v[i] == sep ? "|" : cols(v[i]).at(1));
    EXPECT_EQ(got, c.rows);
    EXPECT_NE(rd_file("FRVV_000.PFM").find(c.has), std::string::npos) << c.has;
  }
}

TEST_F(CelWt, FootingHaunchAtTheTideByHand)
{
  /* shape 3 (horizontal footing at the origin), tf 0.5, hf 0.4, Bf 1.0, tide
     0.7 above the base: 0.2 of the haunch is dry.  γ - γ' = 10, L = 10:
     triangle 0.2 x 0.2 / 2 x 10 = 0.2 m3 at x = (1 - 0.2) - 0.2/3, y = 0.5 + 0.2/3;
     rectangle 0.2 x 0.2 x 10 = 0.4 m3 at x = 1 - 0.1, y = 0.6 */
  blk[0].sub = 3;
  blk[0].cs_dim[0][2] = 0.5;
  blk[0].cs_dim[1][1] = 1.0;
  blk[0].cs_dim[3][2] = 0.4;
  run(1, -9.3, "$0  FRVV_000.PFM\n$0  FRVM_000.PFM\n");
  std::string v = rd_file("FRVV_000.PFM"), m = rd_file("FRVM_000.PFM");
  EXPECT_NE(v.find("    │ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     │ 0.20x10.00x 0.200x1/2│ 1│   0.200│  10.000│     2.000│"), std::string::npos);
  EXPECT_NE(v.find("    │ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     │ 0.20x10.00x 0.200    │ 1│   0.400│  10.000│     4.000│"), std::string::npos);
  EXPECT_NE(m.find("    │ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     │     2.000│   2.733│  -9.433│       5.466│     -18.866│"), std::string::npos);
  EXPECT_NE(m.find("    │ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     │     4.000│   2.900│  -9.400│      11.600│     -37.600│"), std::string::npos);
}

TEST_F(CelWt, FootingShapesPlaceTheWetFootingRows)
{
  /* below-tide mode, tf 0.5, hf 0.4, Bf 1.0, B 10, x0 2.0; tide 0.8 above the base cuts the
     haunch with dh = 0.1 dry, hw = 0.3 wet.  Horizontal footings: triangle hf - dh = 0.3 wide,
     rectangle dh = 0.1; trapezoidal: triangle Bf - Bf dh / hf = 0.75, rectangle 0.25.
       1, 2: both sides, everything at the body's centre 1.0 + 5.0
       3: footing 0.5, triangle (1.0 - 0.1) - 0.3 / 3 = 0.8, rectangle 1.0 - 0.05 = 0.95
       4: footing 0.5, triangle 2 x 0.75 / 3 = 0.5, rectangle 1.0 - 0.125 = 0.875
       6: footing 10.5, triangle (10 + 0.1) + 0.3 / 3 = 10.2, rectangle 10 + 0.05 = 10.05
       7: footing 10.5, triangle 10 + 0.25 + 0.75 / 3 = 10.5, rectangle 10 + 0.125 = 10.125
     shapes 6 and 7 put the body at 5.0, no footing (5 or unknown) shows no footing row */
  struct {
    int sub;
    const char *cnt, *a6, *a7, *xb, *x5, *x6, *x7;
  } tc[] = {
      {1, " 2", " 0.30", " 0.10", "   8.000", "   8.000", "   8.000", "   8.000"},
      {2, " 2", " 0.75", " 0.25", "   8.000", "   8.000", "   8.000", "   8.000"},
      {3, " 1", " 0.30", " 0.10", "   8.000", "   2.500", "   2.800", "   2.950"},
      {4, " 1", " 0.75", " 0.25", "   8.000", "   2.500", "   2.500", "   2.875"},
      {6, " 1", " 0.30", " 0.10", "   7.000", "  12.500", "  12.200", "  12.050"},
      {7, " 1", " 0.75", " 0.25", "   7.000", "  12.500", "  12.500", "  12.125"},
      {5, nullptr, nullptr, nullptr, "   7.000", nullptr, nullptr, nullptr},
  };
  for (auto &c : tc) {
    SCOPED_TRACE(c.sub);
    box(0, 3);
    blk[0].sub = (short)c.sub;
    blk[0].cs_dim[0][2] = 0.5, blk[0].cs_dim[3][2] = 0.4, blk[0].cs_dim[1][1] = 1.0;
    run(1, -9.2, "$0  FRVV_000.PFM\n$0  FRVM_000.PFM\n");
    cnt_ok("FRVV_000.PFM");
    cnt_ok("FRVM_000.PFM");
    std::map<std::string, std::vector<std::string>> v, m;
    for (const std::string &s : tbl_lines("FRVV_000.PFM"))
      if (cols(s).size() == 8)
        v[cols(s)[1]] = cols(s);
    for (const std::string &s : tbl_lines("FRVM_000.PFM"))
      if (cols(s).size() == 8)
        m[cols(s)[1]] = cols(s);
    EXPECT_EQ(m["側 壁   縦断側  "][3], c.xb);
    const char *ft = "ﾌｰﾁﾝｸﾞ          ", *h1 = "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     ", *h2 = "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     ";
    if (!c.cnt) {
      EXPECT_EQ(v.count(ft) + v.count(h1) + v.count(h2), 0u);
      continue;
    }
    ASSERT_EQ(v.count(ft) + v.count(h1) + v.count(h2), 3u);
    EXPECT_EQ(v[ft][2], " 1.00x10.00x 0.500    ");
    EXPECT_EQ(v[h1][2], std::string(c.a6) + "x10.00x 0.300x1/2");
    EXPECT_EQ(v[h2][2], std::string(c.a7) + "x10.00x 0.300    ");
    for (const char *r : {ft, h1, h2})
      EXPECT_EQ(v[r][3], c.cnt) << r;
    EXPECT_EQ(m[ft][3], c.x5);
    EXPECT_EQ(m[h1][3], c.x6);
    EXPECT_EQ(m[h2][3], c.x7);
    EXPECT_EQ(m[h1][4], "  -9.400"); /* tf + hw / 3 */
    EXPECT_EQ(m[h2][4], "  -9.350"); /* tf + hw / 2 */
  }
}

TEST_F(CelWt, FillLayerBoundaryAtTheTideIsNotCut)
{
  /* a 2 m lid over 8 m of sand, the tide exactly at their boundary, 8 m above the base:
     the lid lies wholly above the tide, the sand wholly below; no slice of no height */
  blk[0].nfill = 2;
  strcpy(blk[0].fill_nm[0], "蓋コンクリート");
  blk[0].fill[0][0] = 2.0;
  blk[0].fill[1][0] = 23.0, blk[0].fill[2][0] = 22.6, blk[0].fill[3][0] = 13.0;
  strcpy(blk[0].fill_nm[1], "中詰砂");
  blk[0].fill[0][1] = 8.0;
  blk[0].fill[1][1] = 20.0, blk[0].fill[2][1] = 18.0, blk[0].fill[3][1] = 10.0;
  run(0, -2.0, "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n");
  cnt_ok("BKVV_000.PFM");
  std::string v = rd_file("BKVV_000.PFM");
  EXPECT_NE(v.find("    │蓋コンクリート  │ 4.30x 4.30x 2.000    │ 4│ 147.920│  22.600│  3342.992│"), std::string::npos);
  EXPECT_NE(v.find("    │中詰砂          │ 4.30x 4.30x 8.000    │ 4│ 591.680│  20.000│ 11833.600│"), std::string::npos);
  EXPECT_EQ(names("BKVV_000.PFM"),
            (std::vector<std::string>{"側 壁   縦断側  ", "隔 壁   縦断側  ", "側 壁   横断側  ", "隔 壁   横断側  ",
                                      "    小  計      ", "蓋コンクリート  ", "    小  計      ", "中詰砂          ",
                                      "    小  計      "}));
  run(1, -2.0, "$0  FRVV_000.PFM\n$0  FRVM_000.PFM\n");
  cnt_ok("FRVV_000.PFM");
  EXPECT_EQ(names("FRVV_000.PFM"),
            (std::vector<std::string>{"側 壁   縦断側  ", "隔 壁   縦断側  ", "側 壁   横断側  ", "隔 壁   横断側  ",
                                      "    小  計      ", "中詰砂          ", "    小  計      "}));
  EXPECT_NEAR(wt_res[0].fv, 260.4 * 0.8 + 591.68, 1e-9);
}

TEST_F(CelWt, TrapezoidalHaunchOfNoHeightHasNoSize)
{
  blk[0].sub = 4;
  blk[0].cs_dim[0][2] = 0.5;
  blk[0].cs_dim[1][1] = 1.0;
  for (int mode : {0, 1}) {
    run(mode, -5.0, mode ? "$0  FRVV_000.PFM\n$0  FRVM_000.PFM\n" : "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n");
    const wt_rec &r = wt_res[0];
    double w = mode ? r.fw : r.w, x = mode ? r.xf : r.xg;
    EXPECT_TRUE(std::isfinite(w) && std::isfinite(x)) << mode;
    EXPECT_EQ(rd_file(mode ? "FRVM_000.PFM" : "BKVM_000.PFM").find("nan"), std::string::npos);
  }
  /* below the tide: walls 5 m, the footing 1 x 10 x 0.5 and the sand, nothing for the haunch */
  EXPECT_NEAR(wt_res[0].fw, 10.0 * (260.4 / 2 + 5.0) + 9.9 * 369.8, 1e-9);
}

TEST_F(CelWt, BlockWithoutCellsIsRejected)
{
  blk[0].n[1] = 0; /* no cell along: the grouping and the centres have nothing to average */
  FILE *fp = fopen("ch.pdt", "w");
  EXPECT_EXIT(cel_wt(0, fp, 0), ::testing::ExitedWithCode(1), U8(u8"セルラーブロック .A:試験函. のセル数"));
  fclose(fp);
}
