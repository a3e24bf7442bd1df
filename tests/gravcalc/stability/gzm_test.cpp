/* the external-force and examination-condition drawings: scales, layout and the sheet */
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "common/zm_view.h"
#include "gravcalc/kek.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/stability/gzm.h"
#include "gravcalc/stability/kntzm.h"
#include "gravcalc/work.h"
#include "tests/zk_fix.h"

namespace {

class Gzm : public ZkFix {
protected:
  void SetUp() override
  {
    ZkFix::SetUp();
    memset(ken_sw, 0, sizeof ken_sw);
    gen_mode = 0;
    cur_tide = 0, cur_case = 0, cur_pat = 0, cur_k = 0;
    strcpy(tide_nm[0], "H.W.L.");
    for (int k = 0; k < 4; k++)
      strcpy(case_nm[k], "case");
    mem_alc();
  }
  void box(double x0, double x1, double y0, double y1)
  {
    zm_view.xmin = x0, zm_view.xmax = x1, zm_view.ymin = y0, zm_view.ymax = y1;
  }
};

/* every point of every command of a drawing file lies on the 4100 x 6500
   sheet; returns the number of commands */
int on_sheet(const std::string &file)
{
  std::vector<std::string> c = zk_cmds(file);
  for (const std::string &k : c) {
    EXPECT_TRUE(std::string("LYPKA").find(k[0]) != std::string::npos) << k;
    std::vector<int> p = zk_pts(k);
    for (size_t j = 0; j < p.size(); j += 2)
      EXPECT_TRUE(p[j] >= 0 && p[j] <= 4100 && p[j + 1] >= 0 && p[j + 1] <= 6500) << k;
  }
  return (int)c.size();
}

} // namespace

TEST_F(Gzm, ScaleStepsOfTheThreeDrawings)
{
  /* wave: pmax of the plane, pumax over every plane */
  nknt = 2;
  mem_alc();
  ha[0].nseg = 2, ha[0].p[0][0] = 40, ha[0].p[0][1] = 100, ha[0].p[1][0] = 90, ha[0].p[1][1] = 60;
  ha[0].pu = 30, ha[1].pu = 50;
  zm_view.w = 3795, zm_view.h = 3150;
  box(0, 10, -15, 5);
  gzm_pmax(0);
  EXPECT_EQ(zm_view.pmax, 100);
  EXPECT_EQ(zm_view.pumax, 50);
  gzm_scale(); /* a = 3795/15 = 253, b = 3150/22.5 = 140 */
  EXPECT_DOUBLE_EQ(zm_view.s, 140);
  EXPECT_DOUBLE_EQ(zm_view.ps, 7);
  /* slack 3795 - 1400 - 700 = 1695; 6100 - 847 - 560 - 700 */
  EXPECT_EQ(zm_view.y0, 3993);
  EXPECT_EQ(zm_view.yr, 3548);
  EXPECT_EQ(zm_view.ya, 2098);
  EXPECT_EQ(zm_view.xr, 3450);

  /* seismic: a = 3795/15 = 253, b = 3150/20 = 157.5, ps 19.6875, pressure room 984 */
  struct {
    int side, y0, yr, ya;
  } sm[2] = {{0, 3938, 3493, 1868}, {1, 2562, 4582, 5482}};
  for (const auto &c : sm) {
    zm_view.pmax = 50;
    gzm_dscale(c.side);
    EXPECT_DOUBLE_EQ(zm_view.s, 157.5);
    EXPECT_DOUBLE_EQ(zm_view.ps, 157.5 / 8);
    EXPECT_EQ(zm_view.y0, c.y0) << c.side;
    EXPECT_EQ(zm_view.yr, c.yr) << c.side;
    EXPECT_EQ(zm_view.ya, c.ya) << c.side;
    EXPECT_EQ(zm_view.xr, 3800);
  }

  /* examination condition: 3690/18 = 205 against 3000/19 = 157.895 */
  box(0, 18, -14, 5);
  kntzm_lay();
  EXPECT_NEAR(zm_view.s, 3000.0 / 19, 1e-9);
  EXPECT_EQ(zm_view.ya, 5676); /* c3 2842, sum 4852: 6100 - 848/2 */
  EXPECT_EQ(zm_view.yr, 4576);
  EXPECT_DOUBLE_EQ(zm_view.ymin, -14.0); /* the height set the scale: no room to share */

  /* a long low section: 3690/40 = 92.25 against 3000/15 = 200; the spare
     3000 - 15 * 92.25 = 1616.25 units, a third of them (538.75) below the base */
  box(0, 40, -10, 5);
  kntzm_lay();
  EXPECT_DOUBLE_EQ(zm_view.s, 92.25);
  EXPECT_NEAR(zm_view.ymin, -10 - 1616.25 / 3 / 92.25, 1e-9);
  EXPECT_EQ(zm_X(-10), 3800 - 538);
  EXPECT_EQ(zm_view.ya, 6100); /* c3 3690 fills the 5700 */
  EXPECT_EQ(zm_view.yr, 5000);
}

TEST_F(Gzm, SeismicDepthFromTheWholeWall)
{
  kh[0] = 0.1, w0 = 10.1, hk_h = 11;
  tide_lv[0] = 1.0, base_lv = -10.0;
  gzm_dmax(); /* 0.875 * 0.1 * 10.1 * sqrt(11 * 11) = 9.72125 */
  EXPECT_DOUBLE_EQ(zm_view.pmax, 9.721);
  tide_lv[0] = -10.0;
  gzm_dmax();
  EXPECT_EQ(zm_view.pmax, 0.0);
}

TEST_F(Gzm, PointTableNarrowsPastTheSheet)
{
  tide_use[0] = 1;
  struct {
    int planes, sw1, pitch, tsz;
  } cs[] = {
      {8, 1, 80, 70},  /* 40 columns end at 3675 */
      {9, 1, 78, 68},  /* 45 would end at 4075: 3515 / 45 */
      {11, 0, 79, 69}, /* 44 of four would end at 3995 */
      {10, 0, 80, 70}, /* 40 of four */
  };
  for (const auto &c : cs) {
    nknt = c.planes;
    ken_sw[0][0] = 1, ken_sw[0][1] = c.sw1;
    kntzm_cols();
    EXPECT_EQ(kntzm_pitch, c.pitch) << c.planes;
    EXPECT_EQ(kntzm_tsz, c.tsz) << c.planes;
  }
}

TEST_F(Gzm, SeaBedBelowTheBaseStaysOnTheSheet)
{
  /* a wall 10 wide from -10 to +2, tide +1, a sea bed point 4 m below the base */
  blk[0].kind = 4;
  double cx[4] = {0, 10, 10, 0}, cy[4] = {-10, -10, 2, 2};
  memcpy(blk[0].cx, cx, sizeof cx), memcpy(blk[0].cy, cy, sizeof cy);
  blk[0].lbl_pos[0] = 5, blk[0].lbl_pos[1] = -4;
  knt[0].on[0] = 1, knt[0].pz[0] = knt[0].pz[1] = -10;
  tide_use[0] = 1, tide_lv[0] = 1.0;
  crest = 2, base_lv = -10;
  dimp_n[4] = 1, dimp_y[4][0] = -14;
  kh[0] = 0.1, w0 = 10.1, hk_h = 11;
  g[0].sh = 1.0;
  cur_case = 1, cur_k = 2;
  gzm_drw();
  std::string z = rd_file("B_GZM02A.PZK");
  EXPECT_GT(on_sheet(z), 20);
  /* the box reaches -14: s = 3150/16, so the sea bed's line starts at 3800 */
  EXPECT_NE(z.find("L 3800 "), std::string::npos);
  EXPECT_NE(z.find("K 3786 "), std::string::npos); /* its label, 2t/10 before the line */
}

TEST_F(Gzm, PlanesWithoutHorizontalForceAndEmptyBox)
{
  nknt = 3;
  mem_alc();
  /* only the second plane is drawn: the third's force prints as 0.000 (forces that cancel) */
  g[0].sh = 0.0, g[1].sh = -0.5, g[2].sh = 8.881784197001252e-16;
  gzm_drw();
  std::string c = rd_file("QV006GZM.PDT");
  EXPECT_NE(c.find("$1                  B_GZM00B.PZK\r\n$E\r\n"), std::string::npos);
  EXPECT_EQ(c.find("B_GZM00A"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("B_GZM00A.PZK"));
  EXPECT_FALSE(std::filesystem::exists("B_GZM00C.PZK"));
  /* no part, no tide, no force: the sheet keeps frame and title only */
  std::string z = rd_file("B_GZM00B.PZK");
  EXPECT_EQ(on_sheet(z), 6); /* frame, title strip line, title */
  EXPECT_EQ(z.substr(z.size() - 2), "\r\n");
}

/* the dynamic water pressure on both sides, with the crown above and below the
   tide: value leaders, the height dimension and its two extension lines, which
   start beside the base line and cross the dimension line on the side away from
   the pressure. Plane at -10, tide +1, kh 0.1, w0 10.1, h 11:
   p(z) = 0.88375 sqrt(11 (1 - z)); at the plane 0.88375 * 11 = 9.721 */
TEST_F(Gzm, DynamicPressureDimensionOnItsOwnSide)
{
  knt[0].pz[0] = -10;
  tide_lv[0] = 1.0, kh[0] = 0.1, w0 = 10.1, hk_h = 11;
  zm_view.xmin = 0, zm_view.ymin = -10, zm_view.xr = 3800;
  auto Yd = [](int a, int b, int c, int d) {
    char buf[64];
    snprintf(buf, sizeof buf, "Y %4d %4d %4d %4d   50   30 2\n", a, b, c, d);
    return std::string(buf);
  };
  struct {
    double crest, s;
    int side, y0;
    std::string head, tail;
  } cs[] = {
      /* crown +2 above the tide: s 262.5, ps 32.8125; Xt = 3800 - trunc(11 s) = 913;
         the base value 9.721 reaches trunc(318.97) = 318 from y0 */
      {2.0, 262.5, 0, 4800, L(3800, 4800, 913, 4800, 0, 1),
       L(3800, 5118, 3800, 4800, 0, 1) + L(3800, 5153, 3800, 5713, 0, 1) +
           K(3786, 5678, 70, 90, "  9.721 kN/m\\U2") + Yd(3800, 4751, 913, 4751) +
           K(2462, 4660, 70, 180, "11.000") + L(3800, 4786, 3800, 4716, 0, 1) +
           L(913, 4786, 913, 4716, 0, 1)},
      {2.0, 262.5, 1, 1700, L(3800, 1700, 913, 1700, 0, 1),
       L(3800, 1382, 3800, 1700, 0, 1) + L(3800, 1347, 3800, 787, 0, 1) +
           K(3786, 1277, 70, 90, "  9.721 kN/m\\U2") + Yd(3800, 1749, 913, 1749) +
           K(2462, 1770, 70, 180, "11.000") + L(3800, 1714, 3800, 1784, 0, 1) +
           L(913, 1714, 913, 1784, 0, 1)},
      /* crown +0.5 below the tide: s 3150/11, ps s/8; Xt = 3800 - trunc(3006.8) = 794;
         the crown value 0.88375 sqrt(5.5) = 2.073 reaches 74, the base 347 */
      {0.5, 3150.0 / 11, 0, 4800,
       L(3800, 4800, 794, 4800, 0, 1) + L(794, 4800, 794, 4874, 0, 1) +
           L(794, 4909, 794, 5469, 0, 1) + K(780, 5434, 70, 90, "  2.073 kN/m\\U2"),
       L(3800, 5147, 3800, 4800, 0, 1) + L(3800, 5182, 3800, 5742, 0, 1) +
           K(3786, 5707, 70, 90, "  9.721 kN/m\\U2") + Yd(3800, 4751, 794, 4751) +
           K(2402, 4660, 70, 180, "10.500") + L(3800, 4786, 3800, 4716, 0, 1) +
           L(794, 4786, 794, 4716, 0, 1)},
      {0.5, 3150.0 / 11, 1, 1700,
       L(3800, 1700, 794, 1700, 0, 1) + L(794, 1700, 794, 1626, 0, 1) +
           L(794, 1591, 794, 1031, 0, 1) + K(780, 1521, 70, 90, "  2.073 kN/m\\U2"),
       L(3800, 1353, 3800, 1700, 0, 1) + L(3800, 1318, 3800, 758, 0, 1) +
           K(3786, 1248, 70, 90, "  9.721 kN/m\\U2") + Yd(3800, 1749, 794, 1749) +
           K(2402, 1770, 70, 180, "10.500") + L(3800, 1714, 3800, 1784, 0, 1) +
           L(794, 1714, 794, 1784, 0, 1)},
  };
  for (const auto &c : cs) {
    crest = c.crest;
    zm_view.s = c.s, zm_view.ps = c.s / 8, zm_view.y0 = c.y0;
    std::string z = out([&](FILE *fp) { c.side == 0 ? gzm_dyn0(0, fp) : gzm_dyn1(0, fp); });
    EXPECT_EQ(z.substr(0, c.head.size()), c.head) << c.crest << " side " << c.side;
    ASSERT_GE(z.size(), c.tail.size());
    EXPECT_EQ(z.substr(z.size() - c.tail.size()), c.tail) << c.crest << " side " << c.side;
  }
}
