/* the caisson and cellular-block parts of the two example folders, weighed by hand */
#include <filesystem>

#include "common/knt.h"
#include "gravcalc/loads/cel_wt.h"
#include "gravcalc/loads/kes_fr.h"
#include "gravcalc/loads/kes_wt.h"
#include "tests/gravcalc/loads/kes_fix.h"

namespace fs = std::filesystem;

class ExampleParts : public KesFix {
protected:
  /* loads the condition files of an example folder copied into the scratch folder */
  void load(const char *ex)
  {
    for (const char *f : {"QTVJKN.CAL", "QTVBLK.CAL", "QTVKNT.CAL"})
      fs::copy_file(fs::path(EXAMPLES_DIR) / ex / f, f);
    jkn_rd();
    blk_rd();
    knt_rd();
  }
  void run(int b, int kind, int tide, int mode)
  {
    cur_tide = tide;
    FILE *fp = fopen("ch.pdt", "w");
    if (kind == 2)
      mode == 0 ? kes_wt(b, fp) : kes_fr(b, fp);
    else
      cel_wt(b, fp, mode);
    fclose(fp);
  }
};

TEST_F(ExampleParts, CaissonBreakwater)
{
  load("caisson-breakwater");
  ASSERT_EQ(blk[0].kind, 2);
  run(0, 2, 0, 0);
  cnt_ok("BKVV_000.PFM");
  cnt_ok("BKVM_000.PFM");
  /* 14 x 20 x 12 m body on 1.0 x 0.7 m footings both sides; 4 x 5 cells of
     3.10 x 3.64; haunches hv = hh = 0.2 in the walls and out of the fill;
     lid 0.5 m (22.6) over 10.7 m of sand (20.0); reinforced concrete 24.0 */
  const double cells = 20 * 3.10 * 3.64, gross = cells * 11.2;
  const double vert = 0.2 * 0.2 / 2 * 80, hor = (12.4 - 1.6) * 0.2 * 0.2 / 2 * 10 + 0.2 * (18.2 - 2.0) * 0.2 / 2 * 8;
  const double corner = 0.213; /* 0.2^3 / 3 x 80 = 0.21333, rounded as its row */
  const double vc = 14 * 20 * 12 + 2 * 1.0 * 20 * 0.7 - gross + vert * 11.2 + hor + corner;
  const double lid = cells * 0.5 - vert * 0.5, sand = cells * 10.7 - vert * 10.7 - hor - corner;
  const wt_rec &r = wt_res[0];
  EXPECT_NEAR(r.sv, 14 * 20 * 12 + 28, 1e-6);
  EXPECT_NEAR(r.w, 24 * vc + 22.6 * lid + 20 * sand, 1e-6);
  EXPECT_NEAR(r.w, 71584.38, 1e-6);
  EXPECT_DOUBLE_EQ(r.xg, 8.0); /* symmetric about x 8.00 */

  /* buoyancy per metre at H.W.L. +1.80: body 14 x 11.8 and the two footings */
  run(0, 2, 0, 1);
  EXPECT_NEAR(r.fw, 10.1 * (14 * 11.8 + 2 * 0.7), 1e-9);
  EXPECT_DOUBLE_EQ(r.xf, 8.0);
  EXPECT_DOUBLE_EQ(r.yf, -4.147); /* (1668.52 x -4.1 + 14.14 x -9.65) / 1682.66 */
  run(0, 2, 1, 1); /* L.W.L. +0.00 */
  EXPECT_NEAR(r.fw, 10.1 * (14 * 10 + 2 * 0.7), 1e-9);
  cnt_ok("FRVV_100.PFM");
}

TEST_F(ExampleParts, CellularQuayWall)
{
  load("cellular-quay-wall");
  ASSERT_EQ(blk[0].kind, 3);
  ASSERT_EQ(blk[1].kind, 3);
  EXPECT_DOUBLE_EQ(tide_lv[0], 1.6);
  EXPECT_DOUBLE_EQ(w0, 10.1);

  /* lower block: 6.0 x 9.8 x 4.5 m, 2 x 3 cells of 2.45 x 2.80, vertical haunches
     0.15, footing 0.8 x 0.6 on the sea side with a 0.3 haunch; stone fill 20.0 */
  run(0, 3, 0, 0);
  cnt_ok("BKVV_000.PFM");
  cnt_ok("BKVM_000.PFM");
  const double cellsA = 6 * 2.45 * 2.80, haA = 0.15 * 0.15 / 2 * 24 * 4.5;
  const double vcA = 6 * 9.8 * 4.5 - cellsA * 4.5 + haA + 0.8 * 9.8 * 0.6 + 0.3 * 0.3 / 2 * 9.8;
  EXPECT_NEAR(wt_res[0].sv, 6 * 9.8 * 4.5 + 0.8 * 9.8 * 0.6 + 0.3 * 0.3 / 2 * 9.8, 1e-6);
  EXPECT_NEAR(wt_res[0].w, 24 * vcA + 20 * (cellsA * 4.5 - haA), 1e-6);
  EXPECT_NEAR(wt_res[0].w, 5737.86, 1e-6);
  /* wholly below H.W.L.: concrete with 24.0 - 13.9, stone with 20 - 10 */
  run(0, 3, 0, 1);
  cnt_ok("FRVV_000.PFM");
  cnt_ok("FRVM_000.PFM");
  EXPECT_NEAR(wt_res[0].fv, wt_res[0].sv, 1e-6);
  EXPECT_NEAR(wt_res[0].fw, 10.1 * vcA + 10 * (cellsA * 4.5 - haA), 0.005);

  /* upper block: 5.5 x 9.8 x 4.0 m, cells 2.20 x 2.80, no footing; lid 0.3 m of
     concrete (22.6) over 3.7 m of stone; L.W.L. +0.00 lies 3.5 m above its base */
  run(1, 3, 1, 0);
  cnt_ok("BKVV_101.PFM");
  const double cellsB = 6 * 2.20 * 2.80, hb = 0.15 * 0.15 / 2 * 24; /* haunch per metre of height */
  const double vcB = 5.5 * 9.8 * 4 - cellsB * 4 + hb * 4;
  EXPECT_NEAR(wt_res[1].sv, 5.5 * 9.8 * 4, 1e-6);
  EXPECT_NEAR(wt_res[1].w, 24 * vcB + 22.6 * (cellsB - hb) * 0.3 + 18 * (cellsB - hb) * 0.2 + 20 * (cellsB - hb) * 3.5,
              0.002);
  /* the stone layer in two groups, the dry part first */
  std::string v = rd_file("BKVV_101.PFM");
  size_t p1 = v.find("│中詰石          │ 2.20x 2.80x 0.200"), p2 = v.find("│中詰石          │ 2.20x 2.80x 3.500");
  EXPECT_NE(p1, std::string::npos);
  EXPECT_NE(p2, std::string::npos);
  EXPECT_LT(p1, p2);
  run(1, 3, 1, 1);
  cnt_ok("FRVV_101.PFM");
  EXPECT_NEAR(wt_res[1].fv, (5.5 * 9.8 - cellsB) * 3.5 + cellsB * 3.5, 1e-6);
  EXPECT_NEAR(wt_res[1].fw, 10.1 * (vcB * 3.5 / 4) + 10 * (cellsB - hb) * 3.5, 0.005);
  EXPECT_EQ(rd_file("FRVV_101.PFM").find("蓋コンクリート"), std::string::npos); /* the lid is dry */
}
