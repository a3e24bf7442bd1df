/* the wall-weight stage: weights, inertia and buoyancy of a polygon part on its planes */
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/loads/blk_kt.h"
#include "gravcalc/loads/frv_blk.h"
#include "gravcalc/loads/wt_res.h"
#include "gravcalc/work.h"
#include "tests/util.h"

namespace {

/* area and centroid of a closed outline, from the shoelace formula */
struct shp {
  double a, x, y;
};
shp shoelace(const std::vector<double> &X, const std::vector<double> &Y)
{
  double a = 0, sx = 0, sy = 0;
  size_t n = X.size();
  for (size_t i = 0; i < n; i++) {
    size_t j = (i + 1) % n;
    double c = X[i] * Y[j] - X[j] * Y[i];
    a += c / 2, sx += (X[i] + X[j]) * c, sy += (Y[i] + Y[j]) * c;
  }
  return {fabs(a), sx / (6 * a), sy / (6 * a)};
}

const double GAM = 22.6, GAMS = 12.6, GSAT = 23.0, KH = 0.1, TIDE = 0.5;

/* The crown-like part: clockwise (2,-4) (2,2) (4,2) (6,-1) (6,-4), split by
   the tide at 0.5 where the sloped face is at x = 5. */
const std::vector<double> UX = {2, 2, 4, 5}, UY = {0.5, 2, 2, 0.5};               /* above */
const std::vector<double> LX = {2, 2, 5, 6, 6}, LY = {-4, 0.5, 0.5, -1, -4};      /* below */

class Stage : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    memset(blk, 0, sizeof blk);
    memset(knt, 0, sizeof knt);
    for (int b = 0; b < 20; b++)
      blk[b].kind = -1, blk_ord[b] = b;
    blk_rec &k = blk[0];
    k.kind = 0;
    strcpy(k.name, "CROWN");
    k.x0 = 2, k.y0 = -4;
    double px[] = {0, 0, 2, 4, 4}, py[] = {0, 6, 6, 3, 0};
    k.n[0] = 5;
    for (int v = 0; v < 5; v++)
      k.px[v] = px[v], k.py[v] = py[v];
    k.gam[0] = GAM, k.gam[1] = GAMS, k.gam[2] = GSAT;
    nknt = 2;
    /* plane a at the base, plane b above the water */
    knt[0].nblk = 1, knt[0].on[0] = 1;
    knt[0].px[0] = 6, knt[0].px[1] = 2, knt[0].pz[0] = knt[0].pz[1] = -4;
    knt[1].nblk = 1, knt[1].on[0] = 1;
    knt[1].px[0] = 6, knt[1].px[1] = 2, knt[1].pz[0] = knt[1].pz[1] = 1.0;
    mem_alc();
    tide_lv[0] = TIDE;
    kh[0] = KH;
    w0 = 10.1;
    gan_sw = 2;
    kentoh_n = 0;
    crest = 2;
    crn_flg = 0;
    gen_mode = 0;
    cur_tide = 0, chap_no = 2, pat_no = 1;
    strcpy(tide_nm[0], "H.W.L.");
    strcpy(case_nm[0], "波圧時,波の山");
    strcpy(case_nm[1], "波圧時,波の谷");
    strcpy(case_nm[2], "地震時,港外側");
    strcpy(case_nm[3], "地震時,港内側");
  }
  void run(int cse, int pat)
  {
    cur_case = cse, cur_pat = pat, cur_k = pat + 2 * cse;
    blk_kt();
  }
  /* the expected weight: area x unit weight above and below the tide */
  shp weight()
  {
    shp u = shoelace(UX, UY), l = shoelace(LX, LY);
    double w = u.a * GAM + l.a * GSAT;
    return {w, (u.a * GAM * u.x + l.a * GSAT * l.x) / w, (u.a * GAM * u.y + l.a * GSAT * l.y) / w};
  }
};

bool fs_exists(const char *nm) { return std::filesystem::exists(nm); }

/* each element weight and moment is rounded to 0.001 before summing */
const double TOL = 0.01;

} // namespace

TEST_F(Stage, PolygonSplitByTheTideOnBothPatterns)
{
  shp e = weight();
  for (int pat = 0; pat < 2; pat++) {
    SCOPED_TRACE(pat);
    run(0, pat);
    EXPECT_NEAR(wt_res[0].w, e.a, TOL);
    EXPECT_NEAR(wt_res[0].xg, e.x, 0.001);
    EXPECT_NEAR(wt_res[0].yg, e.y, 0.001);
    double xp = pat == 0 ? 6 : 2, arm = pat == 0 ? xp - e.x : e.x - xp;
    EXPECT_NEAR(g[0].w, e.a, TOL);
    EXPECT_NEAR(g[0].mw, e.a * arm, 0.001 * e.a); /* arm rounded to 0.001 */
    EXPECT_NEAR(g[1].w, e.a, TOL); /* the part stands on both planes */

    shp l = shoelace(LX, LY); /* buoyancy: the part below the tide, gamma_sat - gamma' */
    double f = l.a * (GSAT - GAMS);
    EXPECT_NEAR(wt_res[0].fw, f, TOL);
    EXPECT_NEAR(wt_res[0].xf, l.x, 0.001);
    EXPECT_NEAR(g[0].fb, f, TOL);
    EXPECT_NEAR(g[0].mfb, f * (pat == 0 ? xp - l.x : l.x - xp), 0.001 * f);
    EXPECT_EQ(g[1].fb, 0.0); /* plane b lies above the tide */
    EXPECT_EQ(g[1].mfb, 0.0);
  }
  std::string ch = rd_file("QV013BLK.PDT");
  EXPECT_EQ(ch.find("壁体重量　[H.W.L.  ]波圧時,波の谷\r\n"), 0u);
  EXPECT_NE(ch.find("$1  QTV_BWT.PFM\r\n00  2-1-3.壁体重量の算定\r\n$0  QTV_BWT.PFM\r\n00   [1] 各ブロックの重量、重心\r\n$R  "), std::string::npos);
  EXPECT_NE(ch.find("00   [3] 各ブロックの潮位以下の重量、重心"), std::string::npos);
  EXPECT_NE(ch.find("00   [4] 浮力及びモーメント"), std::string::npos);
  EXPECT_EQ(ch.find("慣性力"), std::string::npos);
  EXPECT_EQ(ch.substr(ch.size() - 4), "$E\r\n");

  std::string up = rd_file("B_FRV01B.PFM"); /* plane b: no buoyancy */
  EXPECT_EQ(up, crlf("B_FRV01B.PFM\n4\n\n\n     b点 <  +1.000m 面 >\n      この検討面で浮力は作用しない\n"));
  std::string bv = rd_file("B_BKV01A.PFM");
  EXPECT_EQ(bv.substr(0, bv.find("┌")), crlf("B_BKV01A.PFM\n10\n\n     a点 <  -4.000m 面 >\n    "));
}

TEST_F(Stage, SeismicInertiaAndHeadings)
{
  shp e = weight();
  run(1, 0);
  EXPECT_NEAR(g[0].wh, e.a * KH, TOL);
  EXPECT_NEAR(g[0].mwh, e.a * KH * (e.y + 4), 0.001 * e.a * KH); /* arm above the plane, no pattern sign */
  EXPECT_NEAR(g[1].mwh, e.a * KH * (e.y - 1), 0.001 * e.a * KH);
  std::string ch = rd_file("QV023BLK.PDT");
  EXPECT_NE(ch.find("00  2-1-2.壁体重量の算定"), std::string::npos);
  EXPECT_NE(ch.find("00   [3] 慣性力及びモーメント\r\n$0  B_BKH02A.PFM"), std::string::npos);
  EXPECT_NE(ch.find("00   [4] 各ブロックの潮位以下の重量、重心"), std::string::npos);
  EXPECT_NE(ch.find("00   [5] 浮力及びモーメント"), std::string::npos);
  /* by hand, element by element: above the tide 2 x 1.5 x 22.6 = 67.8 at y 1.25
     and 1/2 x 1 x 1.5 x 22.6 = 16.95 at y 1.0; below it 3 x 4.5 x 23 = 310.5
     at y -1.75, 1/2 x 1 x 1.5 x 23 = 17.25 at y -0.5 and 1 x 3 x 23 = 69 at
     y -2.5: W = 481.5, sum W y = -622.8, yG = -1.293; Wh = 48.15, y = -1.293 + 4
     = 2.707 above plane a, Mh = 48.15 x 2.707 = 130.342 */
  std::string bh = rd_file("B_BKH02A.PFM");
  EXPECT_NE(bh.find("    │ A│CROWN           │   481.500│ 0.100│    48.150│   2.707│     130.342│\r\n"),
            std::string::npos)
      << bh;
  EXPECT_NE(bh.find("    │        計          │                  │    48.150│        │     130.342│\r\n"),
            std::string::npos);
}

TEST_F(Stage, VerticesOnTheTideBelongToBothSides)
{
  /* tide at -1: the sloped face ends on it at (6, -1), so that crossing is
     appended beside the vertex itself; above it the trapezoid (2,-1) (2,2)
     (4,2) (6,-1) of area 9, below the rectangle 2..6 x -4..-1 of area 12 */
  tide_lv[0] = -1.0;
  run(0, 0);
  shp u = shoelace({2, 2, 4, 6}, {-1, 2, 2, -1}), l = shoelace({2, 2, 6, 6}, {-4, -1, -1, -4});
  ASSERT_NEAR(u.a, 9.0, 1e-12);
  ASSERT_NEAR(l.a, 12.0, 1e-12);
  double w = 9 * GAM + 12 * GSAT;
  EXPECT_NEAR(wt_res[0].w, w, 1e-9); /* every element weight ends in whole thousandths */
  EXPECT_NEAR(wt_res[0].xg, (9 * GAM * u.x + 12 * GSAT * l.x) / w, 0.0005);
  EXPECT_NEAR(wt_res[0].yg, (9 * GAM * u.y + 12 * GSAT * l.y) / w, 0.0005);
  EXPECT_NEAR(wt_res[0].fw, 12 * (GSAT - GAMS), 1e-9);
  EXPECT_NEAR(wt_res[0].xf, 4.0, 1e-9);
  EXPECT_NEAR(wt_res[0].yf, -2.5, 1e-9);
  /* two elements above (a rectangle and a triangle), one below */
  EXPECT_NE(rd_file("QV003BLK.PDT").find("$R  15\r\n$T  \r\n$0  QTV_BK00.PFM\r\n00  《A:CROWN》 \r\n01   γ   "),
            std::string::npos);
}

TEST_F(Stage, WaveStateIsNotTouchedInAWaveCase)
{
  g[0].wh = 7, g[0].mwh = 8;
  run(0, 0);
  EXPECT_EQ(g[0].wh, 7.0);
  EXPECT_EQ(g[0].mwh, 8.0);
}

TEST_F(Stage, RockFoundedWallFloatsEveryPlane)
{
  gan_sw = 1; /* without the crown flag: horizontal line in a seismic case */
  run(1, 0);
  shp l = shoelace(LX, LY);
  EXPECT_NEAR(g[1].fb, l.a * (GSAT - GAMS), TOL); /* plane b is computed as well */
}

TEST_F(Stage, CrownReachingWaveRaisesTheTideForTheBelowTideStepOnly)
{
  gan_sw = 1;
  crn_flg = 1;
  run(0, 0);
  EXPECT_EQ(tide_lv[0], TIDE); /* restored */
  shp all = shoelace({2, 2, 4, 6, 6}, {-4, 2, 2, -1, -4});
  EXPECT_NEAR(wt_res[0].fw, all.a * (GSAT - GAMS), TOL);
  EXPECT_NEAR(wt_res[0].xf, all.x, 0.001);
  shp e = weight(); /* the weight set still splits at the real tide */
  EXPECT_NEAR(wt_res[0].w, e.a, TOL);
}

TEST_F(Stage, WithoutTheCrownFlagTheBuoyancyStopsAtTheTide)
{
  gan_sw = 1;
  crn_flg = 0;
  run(1, 0);
  shp l = shoelace(LX, LY);
  EXPECT_NEAR(wt_res[0].fw, l.a * (GSAT - GAMS), TOL);
}

TEST_F(Stage, SlopedWaterLineFromTheWaveTopToTheTide)
{
  gan_sw = 0;
  ha[1].nseg = 1, ha[1].z[0][0] = 1.5;
  run(0, 0);
  /* line (2, 1.5) -> (5, 0.5): the outline below it */
  shp c = shoelace({2, 2, 5, 6, 6}, {-4, 1.5, 0.5, -1, -4});
  EXPECT_NEAR(wt_res[0].fw, c.a * (GSAT - GAMS), TOL);
  EXPECT_NEAR(wt_res[0].xf, c.x, 0.001);
  EXPECT_NEAR(wt_res[0].yf, c.y, 0.001);
}

TEST_F(Stage, SlopedWaterLineClipsRectanglesAsPolygons)
{
  blk_rec &r = blk[1]; /* a rectangle wholly below the tide, right of the line's end */
  r.kind = 1;
  strcpy(r.name, "RECT");
  r.x0 = 6, r.y0 = -4, r.px[0] = 1, r.py[0] = 4;
  double cx[] = {6, 6, 7, 7}, cy[] = {-4, 0, 0, -4};
  for (int v = 0; v < 4; v++)
    r.px[10 + v] = cx[v], r.py[10 + v] = cy[v];
  r.gam[0] = 20, r.gam[1] = 10, r.gam[2] = 20;
  knt[0].on[1] = 1, knt[0].nblk = 2;
  gan_sw = 0;
  ha[1].nseg = 1, ha[1].z[0][0] = 1.5;
  run(0, 0);
  EXPECT_NEAR(wt_res[1].fw, 4 * 10.0, 1e-9);
  EXPECT_NEAR(wt_res[1].xf, 6.5, 1e-9);
  EXPECT_FALSE(fs_exists("FRNI_001.PFM")); /* divided, not the rectangle table */
  std::string ch = rd_file("QV003BLK.PDT");
  size_t at = ch.find("00   [3] 各ブロックの潮位以下の重量、重心");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(ch.find("$R  11\r\n$T  \r\n$0  QTV_BK00.PFM\r\n00  《B:RECT》 \r\n01  γ-γ'", at),
            std::string::npos);
  gan_sw = 2; /* the tide line takes the rectangle table */
  run(0, 0);
  EXPECT_NEAR(wt_res[1].fw, 4 * 10.0, 1e-9);
  EXPECT_TRUE(fs_exists("FRNI_001.PFM"));
}

TEST_F(Stage, WithoutASlopedLineTheTideIsTheWaterLine)
{
  shp l = shoelace(LX, LY);
  gan_sw = 0;
  ha[1].nseg = 0; /* no wave distribution on the last plane */
  run(0, 0);
  EXPECT_NEAR(wt_res[0].fw, l.a * (GSAT - GAMS), TOL);
  ha[1].nseg = 1, ha[1].z[0][0] = 3.0; /* above every outline */
  run(0, 0);
  EXPECT_NEAR(wt_res[0].fw, l.a * (GSAT - GAMS), TOL);
  run(1, 0); /* a seismic case has no wave distribution of its own */
  EXPECT_NEAR(wt_res[0].fw, l.a * (GSAT - GAMS), TOL);
}

TEST_F(Stage, PartFarOffshoreKeepsItsWeight)
{
  blk[0].x0 += 150; /* beyond the old fixed -100..100 m line */
  knt[0].px[0] += 150;
  shp e = weight();
  shp l = shoelace(LX, LY);
  run(0, 0);
  EXPECT_NEAR(wt_res[0].w, e.a, TOL);
  EXPECT_NEAR(wt_res[0].xg, e.x + 150, 0.001);
  EXPECT_NEAR(wt_res[0].fw, l.a * (GSAT - GAMS), TOL);
}

TEST_F(Stage, UniformPolygonIsDividedOnce)
{
  blk[0].gam[2] = GAM + 0.00005;
  run(0, 0);
  shp a = shoelace({2, 2, 4, 6, 6}, {-4, 2, 2, -1, -4});
  EXPECT_NEAR(wt_res[0].w, a.a * GAM, TOL);
  std::string ch = rd_file("QV003BLK.PDT");
  /* the whole outline: a rectangle in the first strip, a triangle and a
     rectangle in the second: 3 elements, 2 * 3 + 9 printed lines */
  EXPECT_NE(ch.find("$R  15\r\n$T  \r\n$0  QTV_BK00.PFM\r\n00  《A:CROWN》 \r\n01   γ   \r\n"),
            std::string::npos);
}

TEST_F(Stage, LimitStatePassesWriteDummies)
{
  gen_mode = 1;
  dmy_keep();
  run(0, 0);
  EXPECT_NE(rd_file("QV_PDT.DMY").find("$0  B_DUMMY.PFM"), std::string::npos);
  EXPECT_EQ(rd_file("B_DUMMY.PFM").substr(0, 13), "B_DUMMY.PFM\r\n");
  EXPECT_NEAR(g[0].w, weight().a, TOL);
  gen_mode = 0;
}
