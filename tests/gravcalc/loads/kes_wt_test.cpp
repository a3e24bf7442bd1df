/* caisson weight table: members, fill rows, haunch deductions, layout and line counts */
#include <cmath>

#include "tests/gravcalc/loads/kes_fix.h"
#include "gravcalc/loads/kes_wt.h"

class KesWt : public KesFix {
protected:
  /* runs kes_wt on part b with a chapter file, returns the chapter's text */
  std::string run(int b)
  {
    FILE *fp = fopen("ch.pdt", "w");
    kes_wt(b, fp);
    fclose(fp);
    return rd_file("ch.pdt");
  }
};

TEST_F(KesWt, BoxOfTwoByTwoCellsByHand)
{
  box(0, 2);
  std::string ch = run(0);
  EXPECT_EQ(ch, "$0  BKVV_000.PFM\n$0  BKVM_000.PFM\n");

  /* volumes of the members and the fill, from the drawing of the box */
  const double B = 10, L = 10, H = 10, t = 1, ts = 0.5, tp = 0.4, cw = 4.3, h = H - t;
  const double wi = B - 2 * ts - tp;
  const double vc = B * L * t + 2 * ts * L * h + tp * L * h + 2 * wi * ts * h + wi * tp * h;
  const double vf = 4 * cw * cw * h;
  const wt_rec &r = wt_res[0];
  EXPECT_NEAR(r.sv, B * L * H, 1e-6); /* concrete and fill fill the outer box */
  EXPECT_NEAR(r.sv, vc + vf, 1e-6);
  EXPECT_NEAR(r.w, 24 * vc + 20 * vf, 1e-6);
  EXPECT_NEAR(r.xg, 2.0 + B / 2, 1e-9); /* symmetric about the middle */
  const double my = 24 * B * L * t * (-10 + t / 2) + (24 * (vc - B * L * t) + 20 * vf) * (-10 + t + h / 2);
  EXPECT_NEAR(r.yg, my / r.w, 0.0005 + 1e-9);
  EXPECT_NEAR(r.swx, r.w * 7.0, 1e-6);

  cnt_ok("BKVV_000.PFM");
  cnt_ok("BKVM_000.PFM");
  EXPECT_EQ(rd_file("BKVV_000.PFM"),
            crlf("BKVV_000.PFM\n20\n\n"
                 "     《A:試験函》 重量の算定\n"
                 "    ┌────────┬───────────┬──┬─────┬────┬──────┐\n"
                 "    │  名        称  │ 形状寸法 (m)         │ 数 │    Ｖ    │   γ   │     Ｗ     │\n"
                 "    │                │                      │    │   (m$U3$Z)   │ (kN/m$U3$Z)│    (kN)    │\n"
                 "    ├────────┼───────────┼──┼─────┼────┼──────┤\n"
                 "    │底  版          │10.00x10.00x 1.000    │   1│   100.000│  24.000│    2400.000│\n"
                 "    │側  壁    縦断側│ 0.50x10.00x 9.000    │   2│    90.000│  24.000│    2160.000│\n"
                 "    │隔  壁    縦断側│ 0.40x10.00x 9.000    │   1│    36.000│  24.000│     864.000│\n"
                 "    │側  壁    横断側│ 8.60x 0.50x 9.000    │   2│    77.400│  24.000│    1857.600│\n"
                 "    │隔  壁    横断側│ 8.60x 0.40x 9.000    │   1│    30.960│  24.000│     743.040│\n"
                 "    ├────────┼───────────┴──┼─────┼────┼──────┤\n"
                 "    │    小  計      │                            │   334.360│        │    8024.640│\n"
                 "    ├────────┼───────────┬──┼─────┼────┼──────┤\n"
                 "    │中詰砂          │ 4.30x 4.30x 9.000    │   4│   665.640│  20.000│   13312.800│\n"
                 "    ├────────┼───────────┴──┼─────┼────┼──────┤\n"
                 "    │    小  計      │                            │   665.640│        │   13312.800│\n"
                 "    ├────────┼──────────────┼─────┼────┼──────┤\n"
                 "    │    合  計      │                            │  1000.000│        │   21337.440│\n"
                 "    └────────┴──────────────┴─────┴────┴──────┘\n"));
  std::vector<std::string> m = tbl_lines("BKVM_000.PFM");
  ASSERT_EQ(m.size(), 22u);
  EXPECT_EQ(m[3], "     《A:試験函》 重心の算定");
  EXPECT_EQ(m[8], "    │底  版          │    2400.000│   7.000│  -9.500│   16800.000│  -22800.000│");
  EXPECT_EQ(m[18], "    │    小  計      │   13312.800│*  7.000│* -4.500│   93189.600│  -59907.600│");
  EXPECT_EQ(m[20], "    │    合  計      │   21337.440│*  7.000│* -5.062│  149362.080│ -108018.480│");
}

TEST_F(KesWt, HaunchDeductionsTakeBackWhatTheHaunchMembersAdd)
{
  box(0, 2);
  blk[0].cs_dim[3][0] = 0.3; /* hv */
  blk[0].cs_dim[3][1] = 0.3; /* hh */
  run(0);
  /* with hv = hh every haunch member is deducted from the fill once more:
     the volume stays that of the box, the weight gains (24 - 20) per m3 */
  const double vh = 16 * 0.3 * 0.3 * 9 / 2 + 2 * (4 * 7.4 * 0.3 * 0.3 / 2) + 16 * 0.3 * 0.3 * 0.3 / 3;
  EXPECT_NEAR(wt_res[0].sv, 1000.0, 1e-6);
  EXPECT_NEAR(wt_res[0].w, 21337.44 + 4 * vh, 1e-6);

  std::vector<std::string> v = tbl_lines("BKVV_000.PFM");
  cnt_ok("BKVV_000.PFM");
  cnt_ok("BKVM_000.PFM");
  std::vector<std::string> want = {
      "    │垂直ハンチ      │ 0.30x 0.30x 9.000x1/2│  16│     6.480│  24.000│     155.520│",
      "    │水平ハンチ横断側│ 7.40x 0.30x 0.300x1/2│   4│     1.332│  24.000│      31.968│",
      "    │水平ハンチ縦断側│ 0.30x 7.40x 0.300x1/2│   4│     1.332│  24.000│      31.968│",
      "    │隅角部ハンチ    │ 0.30x 0.30x 0.300x1/3│  16│     0.144│  24.000│       3.456│",
      "    ├────────┼───────────┴──┼─────┼────┼──────┤",
      "    │    小  計      │                            │   343.648│        │    8247.552│",
      "    ├────────┼───────────┬──┼─────┼────┼──────┤",
      "    │中詰砂          │ 4.30x 4.30x 9.000    │   4│   665.640│  20.000│   13312.800│",
      "    │    水平横ハンチ│ 3.70x 0.30x 0.300x1/2│   8│    -1.332│  20.000│     -26.640│",
      "    │    水平縦ハンチ│ 0.30x 3.70x 0.300x1/2│   8│    -1.332│  20.000│     -26.640│",
      "    │      垂直ハンチ│ 0.30x 0.30x 9.000x1/2│  16│    -6.480│  20.000│    -129.600│",
      "    │    隅角部ハンチ│ 0.30x 0.30x 0.300x1/3│  16│    -0.144│  20.000│      -2.880│",
      "    ├────────┼───────────┴──┼─────┼────┼──────┤",
      "    │    小  計      │                            │   656.352│        │   13127.040│",
      "    ├────────┼──────────────┼─────┼────┼──────┤",
      "    │    合  計      │                            │  1000.000│        │   21374.592│",
  };
  ASSERT_EQ(v.size(), 13u + want.size() + 1);
  for (size_t i = 0; i < want.size(); i++)
    EXPECT_EQ(v[13 + i], want[i]) << i;
}

TEST_F(KesWt, KesonMovesOnlyTheCornerHaunchRows)
{
  box(0, 2);
  blk[0].cs_dim[3][0] = 0.3;
  blk[0].cs_dim[3][1] = 0.3;
  std::vector<std::string> v[2], m[2];
  double wy[2];
  for (int k = 0; k < 2; k++) {
    keson = k;
    run(0);
    v[k] = tbl_lines("BKVV_000.PFM");
    m[k] = tbl_lines("BKVM_000.PFM");
    wy[k] = wt_res[0].swy;
    EXPECT_NEAR(wt_res[0].xg, 7.0, 1e-9);
    EXPECT_NEAR(wt_res[0].w, 21374.592, 1e-6);
  }
  EXPECT_EQ(v[0], v[1]);
  EXPECT_NE(wy[0], wy[1]);
  ASSERT_EQ(m[0].size(), m[1].size());
  int corner = 0, sub = 0;
  for (size_t i = 0; i < m[0].size(); i++) {
    if (m[0][i] == m[1][i])
      continue;
    const std::string &s = m[0][i];
    if (s.rfind("    │隅角部ハンチ    │", 0) == 0 || s.rfind("    │    隅角部ハンチ│", 0) == 0) {
      corner++;
      /* y column: the slab top plus hh/3 or 3 hh/8, from the base at -10 */
      EXPECT_NEAR(std::stod(cols(m[0][i])[4]), -10 + 1 + 0.3 / 3, 1e-9) << s;
      EXPECT_NEAR(std::stod(cols(m[1][i])[4]), -10 + 1 + 3 * 0.3 / 8, 0.0005 + 1e-9) << m[1][i];
    } else if (s.rfind("    │    小  計      │", 0) == 0)
      sub++;
    else
      EXPECT_EQ(s.rfind("    │    合  計      │", 0), 0u) << s;
  }
  EXPECT_EQ(corner, 2); /* the member and the fill deduction */
  EXPECT_EQ(sub, 2);    /* members and the bottom layer */
}

TEST_F(KesWt, FootingShapes)
{
  struct {
    int sub, cnt;
    double a10, x9, x10, xc;
  } tc[] = {
      {1, 2, 0.6, 6.5, 6.5, 6.5},     {2, 2, 1.5, 6.5, 6.5, 6.5},       {3, 1, 0.6, 0.75, 1.3, 6.5},
      {4, 1, 1.5, 0.75, 1.0, 6.5},    {6, 1, 0.6, 10.75, 10.2, 5.0},    {7, 1, 1.5, 10.75, 10.5, 5.0},
  };
  for (auto &c : tc) {
    SCOPED_TRACE(c.sub);
    box(0, 2);
    blk[0].sub = (short)c.sub;
    blk[0].cs_dim[0][2] = 0.8; /* tf */
    blk[0].cs_dim[1][1] = 1.5; /* Bf */
    blk[0].cs_dim[3][2] = 0.6; /* hf */
    kes_mem mem[11];
    kes_avg avg;
    ASSERT_EQ(kes_buz(0, mem, &avg), 7);
    EXPECT_DOUBLE_EQ(mem[0].x, c.xc);
    EXPECT_STREQ(mem[5].name, "フーチング      ");
    EXPECT_STREQ(mem[6].name, "フーチングハンチ");
    EXPECT_EQ(mem[5].cnt, c.cnt);
    EXPECT_EQ(mem[6].cnt, c.cnt);
    EXPECT_EQ(mem[6].dv, 2);
    EXPECT_DOUBLE_EQ(mem[5].a, 1.5);
    EXPECT_DOUBLE_EQ(mem[6].a, c.a10);
    EXPECT_DOUBLE_EQ(mem[5].x, c.x9);
    EXPECT_NEAR(mem[6].x, c.x10, 1e-12);
    EXPECT_DOUBLE_EQ(mem[5].y, 0.4);
    EXPECT_NEAR(mem[6].y, 1.0, 1e-12);
  }
  box(0, 2); /* shape 5: no footing rows at all; with haunches 9 members */
  kes_mem mem[11];
  kes_avg avg;
  EXPECT_EQ(kes_buz(0, mem, &avg), 5);
  EXPECT_DOUBLE_EQ(mem[0].x, 5.0);
  blk[0].cs_dim[3][0] = 0.3;
  EXPECT_EQ(kes_buz(0, mem, &avg), 9);
  blk[0].sub = 1;
  EXPECT_EQ(kes_buz(0, mem, &avg), 11);
}

TEST_F(KesWt, OneCellEachWayAndNoFill)
{
  box(0, 2);
  blk[0].n[0] = blk[0].n[1] = 1;
  blk[0].cs_w[0][0] = blk[0].cs_w[1][0] = 9.0;
  blk[0].nfill = 0;
  run(0);
  cnt_ok("BKVV_000.PFM");
  std::vector<std::string> v = tbl_lines("BKVV_000.PFM");
  /* the two partitions have count 0 and vanish; so does the last member row,
     which closes the group: no separator before the subtotal, which ends the table */
  ASSERT_EQ(v.size(), 2u + 6 + 3 + 1 + 3);
  EXPECT_NE(v[10].find("側  壁    横断側"), std::string::npos);
  EXPECT_EQ(v[11], "    │    小  計      │                            │   271.000│        │    6504.000│");
  EXPECT_EQ(v[12], "    ├────────┼──────────────┼─────┼────┼──────┤");
}

TEST_F(KesWt, UnequalCellsPlaceEveryRowByItsOwnCentre)
{
  /* three cells across of 2.0, 3.0 and 3.0 m between walls of 0.5 and partitions of 0.4
     (B = 9.8, no footing, origin x 2.0); haunches hv = hh = 0.25.  Cell centres from the
     side of the origin: 0.5 + 1.0 = 1.5; 0.5 + 2.0 + 0.4 + 1.5 = 4.4; 4.4 + 1.5 + 0.4 + 1.5 = 7.8.
       mean                    xm = 13.7 / 3                                   = 4.5667
       width-weighted          xw = (2 x 1.5 + 3 x 4.4 + 3 x 7.8) / 8 = 39.6 / 8 = 4.95
       inner-width-weighted    xi = (1.5 x 1.5 + 2.5 x 4.4 + 2.5 x 7.8) / 6.5   = 5.0385
       partitions at 2.7 and 6.1:  xp = 4.4
       cells of 2.0: 1.5;  cells of 3.0: (4.4 + 7.8) / 2 = 6.1 */
  box(0, 2);
  blk_rec &k = blk[0];
  k.n[0] = 3;
  k.cs_w[0][0] = 2.0, k.cs_w[0][1] = 3.0, k.cs_w[0][2] = 3.0;
  k.cs_dim[1][0] = 9.8;
  k.cs_dim[3][0] = k.cs_dim[3][1] = 0.25;
  kes_mem mem[11];
  kes_avg avg;
  ASSERT_EQ(kes_buz(0, mem, &avg), 9);
  EXPECT_NEAR(avg.xm, 13.7 / 3, 1e-12);
  EXPECT_NEAR(avg.xw, 4.95, 1e-12);
  EXPECT_NEAR(avg.xi, 32.75 / 6.5, 1e-12);
  EXPECT_NEAR(avg.xp, 4.4, 1e-12);

  run(0);
  cnt_ok("BKVV_000.PFM");
  cnt_ok("BKVM_000.PFM");
  /* name and x of every row of the centre table, x0 = 2.0 added */
  std::vector<std::pair<std::string, std::string>> want = {
      {"底  版          ", "   6.900"}, /* the body's centre 9.8 / 2 */
      {"側  壁    縦断側", "   6.900"},
      {"隔  壁    縦断側", "   6.400"}, /* xp */
      {"側  壁    横断側", "   6.950"}, /* xw */
      {"隔  壁    横断側", "   6.950"},
      {"垂直ハンチ      ", "   6.567"}, /* xm */
      {"水平ハンチ横断側", "   7.038"}, /* xi */
      {"水平ハンチ縦断側", "   6.567"},
      {"隅角部ハンチ    ", "   6.567"},
      {"    小  計      ", "*  6.809"},
      {"中詰砂          ", "   3.500"}, /* the pair of the 2.0 cells */
      {"                ", "   8.100"}, /* the pair of the 3.0 cells */
      {"    水平横ハンチ", "   3.500"}, /* by the group of its cells */
      {"                ", "   8.100"},
      {"    水平縦ハンチ", "   6.567"},
      {"      垂直ハンチ", "   6.567"},
      {"    隅角部ハンチ", "   6.567"},
      {"    小  計      ", "*  6.955"},
      {"    合  計      ", "*  6.894"},
  };
  std::vector<std::pair<std::string, std::string>> got;
  for (const std::string &s : tbl_lines("BKVM_000.PFM")) {
    std::vector<std::string> c = cols(s);
    if (c.size() == 8 && c[2].find("(kN)") == std::string::npos && c[2].find("重") == std::string::npos)
      got.push_back({c[1], c[3]});
  }
  EXPECT_EQ(got, want);
  /* the deductions by group: (width - 2 hv) x hv x hh / 2, twice per cell and cell along */
  std::string v = rd_file("BKVV_000.PFM");
  EXPECT_NE(v.find("    │    水平横ハンチ│ 1.50x 0.25x 0.250x1/2│   4│    -0.188│"), std::string::npos);
  EXPECT_NE(v.find("    │                │ 2.50x 0.25x 0.250x1/2│   8│    -0.625│"), std::string::npos);
  EXPECT_NE(v.find("    │    水平縦ハンチ│ 0.25x 3.80x 0.250x1/2│  12│    -1.425│"), std::string::npos);
}

TEST_F(KesWt, WeightlessGroupShowsItsCentreAtZero)
{
  /* an empty top layer (unit weight 0): its subtotal has no weight to divide by */
  box(0, 2);
  blk[0].nfill = 2;
  strcpy(blk[0].fill_nm[1], blk[0].fill_nm[0]);
  blk[0].fill[0][1] = 8.0, blk[0].fill[1][1] = 20.0;
  strcpy(blk[0].fill_nm[0], "空");
  blk[0].fill[0][0] = 1.0, blk[0].fill[1][0] = 0.0;
  run(0);
  std::vector<std::string> m = tbl_lines("BKVM_000.PFM");
  ASSERT_EQ(m.size(), 26u);
  /* from the crown 10 m above the base at -10: the empty layer 10..9, the sand 9..1,
     4 cells of 4.3 x 4.3, 591.68 m3 x 20 = 11833.6 kN at x 2 + 5 */
  EXPECT_EQ(m[16], "    │空              │       0.000│   7.000│  -0.500│       0.000│       0.000│");
  EXPECT_EQ(m[18], "    │    小  計      │       0.000│*  0.000│*  0.000│       0.000│       0.000│");
  EXPECT_EQ(m[20], "    │中詰砂          │   11833.600│   7.000│  -5.000│   82835.200│  -59168.000│");
}

TEST_F(KesWt, CellGroupsAndPairs)
{
  std::vector<double> gv, gb, pa, pb;
  std::vector<int> gc, cb, pc;
  int n, nb, np;
  const double w[] = {4.0, 5.0, 4.0, 4.0, 4.0000001};
  val_grp(w, 5, gv, gc, &n);
  EXPECT_EQ(n, 3); /* equal only when exactly equal */
  EXPECT_EQ(gv, (std::vector<double>{4.0, 5.0, 4.0000001}));
  EXPECT_EQ(gc, (std::vector<int>{3, 1, 1}));
  val_grp(w + 1, 0, gv, gc, &n);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(gv[0], 5.0);
  EXPECT_EQ(gc[0], 1);

  const double l[] = {6.0, 7.0, 6.0};
  val_grp(w, 2, gv, gc, &n);
  val_grp(l, 3, gb, cb, &nb);
  grp_prod(gv, gc, n, gb, cb, nb, pa, pb, pc, &np);
  EXPECT_EQ(np, 4);
  EXPECT_EQ(pa, (std::vector<double>{4.0, 5.0, 4.0, 5.0})); /* A fastest */
  EXPECT_EQ(pb, (std::vector<double>{6.0, 6.0, 7.0, 7.0}));
  EXPECT_EQ(pc, (std::vector<int>{2, 2, 1, 1}));
}

TEST_F(KesWt, FiftyThreeRowsGrowTheTable)
{
  /* three cells across in two sizes, four along in two sizes, six layers,
     haunches and footings: 12 member rows, 5 x 6 layer rows, 11 bottom rows */
  blk_rec &k = blk[3];
  k.kind = 2, k.sub = 1;
  strcpy(k.name, "大型ケーソン");
  k.x0 = 0.0, k.y0 = -14.0;
  k.gam[0] = 24.5;
  k.n[0] = 3, k.n[1] = 4;
  k.cs_dim[0][0] = 15.0, k.cs_dim[0][1] = 0.8, k.cs_dim[0][2] = 0.7;
  k.cs_dim[1][0] = 12.0, k.cs_dim[1][1] = 1.0, k.cs_dim[1][2] = 0.5, k.cs_dim[1][3] = 0.25;
  k.cs_dim[2][0] = 20.0, k.cs_dim[2][1] = 0.5, k.cs_dim[2][2] = 0.25;
  k.cs_dim[3][0] = 0.3, k.cs_dim[3][1] = 0.3, k.cs_dim[3][2] = 0.6;
  const double cx[] = {3.4, 3.7, 3.4}, cy[] = {4.5, 4.625, 4.625, 4.5};
  for (int i = 0; i < 3; i++)
    k.cs_w[0][i] = cx[i];
  for (int j = 0; j < 4; j++)
    k.cs_w[1][j] = cy[j];
  const double d[] = {0.5, 1.0, 3.0, 3.0, 3.0, 3.7};
  k.nfill = 6;
  for (int l = 0; l < 6; l++) {
    snprintf(k.fill_nm[l], sizeof k.fill_nm[l], "第%d層中詰材ﾃｽﾄ%d用の名称", l + 1, l + 1);
    k.fill[0][l] = d[l];
    k.fill[1][l] = 19.0 + l * 0.25;
  }
  blk_ord[3] = 1;
  run(3);
  std::vector<std::string> v = tbl_lines("BKVV_003.PFM");
  cnt_ok("BKVV_003.PFM");
  cnt_ok("BKVM_003.PFM");
  EXPECT_EQ(std::stoi(v[1]), 8 + (10 + 2 + 2) + 5 * (4 + 2 + 2) + (4 + 4 + 1 + 2 + 2));
  EXPECT_EQ(v[3], "     《B:大型ケーソン》 重量の算定");
  /* the layer name is cut to 16 bytes without splitting "用" (bytes 16 and 17) */
  EXPECT_NE(rd_file("BKVV_003.PFM").find("    │第1層中詰材ﾃｽﾄ1 │"), std::string::npos);
  EXPECT_NE(rd_file("BKVV_003.PFM").find("    │第6層中詰材ﾃｽﾄ6 │"), std::string::npos);
  /* haunch members equal their deductions (hv = hh): the outer volume remains,
     body plus two footings plus two footing haunches */
  const double vol = 12.0 * 20 * 15 + 2 * 1.0 * 20 * 0.7 + 2 * 0.6 * 20 * 0.6 / 2;
  EXPECT_NEAR(wt_res[3].sv, vol, 53 * 0.0005);
}

TEST_F(KesWt, LimitStatePassWritesTheDummyTable)
{
  box(0, 2);
  gen_mode = 1;
  dmy_keep();
  EXPECT_EQ(run(0), "$0  B_DUMMY.PFM\n$0  B_DUMMY.PFM\n");
  EXPECT_EQ(tbl_lines("B_DUMMY.PFM")[0], "B_DUMMY.PFM");
}

TEST_F(KesWt, CellAsWideAsItsTwoHaunchesIsRejected)
{
  box(0, 2);
  blk[0].cs_dim[3][0] = 2.15; /* 2 hv = 4.3, the cell width */
  blk[0].cs_dim[3][1] = 0.3;
  FILE *fp = fopen("ch.pdt", "w");
  EXPECT_EXIT(kes_wt(0, fp), ::testing::ExitedWithCode(1), U8(u8"A:試験函"));
  fclose(fp);
}

TEST_F(KesWt, CellCountOutsideTheTableIsRejected)
{
  box(0, 2);
  blk[0].n[0] = 9;
  FILE *fp = fopen("ch.pdt", "w");
  EXPECT_EXIT(kes_wt(0, fp), ::testing::ExitedWithCode(1), U8(u8"ケーソン .A:試験函."));
  blk[0].n[0] = 0;
  EXPECT_EXIT(kes_wt(0, fp), ::testing::ExitedWithCode(1), U8(u8"ケーソン .A:試験函."));
  fclose(fp);
}
