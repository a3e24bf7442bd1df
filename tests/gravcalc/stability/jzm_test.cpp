/* the ground-reaction drawing: scales, the base figure and the sheet */
#include <cmath>
#include <cstring>
#include <string>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "common/zm_view.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/stability/jbs_dsp.h"
#include "gravcalc/stability/jzm.h"
#include "tests/zk_fix.h"

namespace {

/* one sand section: B1 12.833, DS1 2; reactions 130 and 70 over b' 10 */
class Jzm : public ZkFix {
protected:
  void SetUp() override
  {
    ZkFix::SetUp();
    gen_mode = 0;
    cur_tide = 0, cur_k = 0, cur_pat = 0;
    strcpy(tide_nm[0], "H.W.L.");
    strcpy(case_nm[0], "case");
    knt[0].pz[0] = -10;
    ndan = 1;
    jiban[0] = jib_rec{};
    jiban[0].kind = 1, jiban[0].ds[0] = 2;
    jb1_b[0] = 12.833, jb1_p1[0] = 175.849, jb1_p2[0] = 97.925;
    hsj_p1 = 130, hsj_p2 = 70, hsj_b = 10, hsj_bd = 10, hsj_x = 4, hsj_e = 1, hsj_th = 10;
    hsj_dist = 0, back_ang = 1, e_neg_ang = 0;
  }
};

/* the first lines of a file whose line starts with tag */
std::vector<std::string> lines_of(const std::string &f, char tag)
{
  std::vector<std::string> v;
  size_t p = 0;
  while (p < f.size()) {
    size_t e = f.find("\r\n", p);
    std::string l = f.substr(p, e - p);
    if (!l.empty() && l[0] == tag)
      v.push_back(l);
    p = e == std::string::npos ? f.size() : e + 2;
  }
  return v;
}

} // namespace

TEST_F(Jzm, ScalesOfASandSection)
{
  jzm_scale(0);
  /* 2840 / 12.833 against 2300 / 2 */
  EXPECT_NEAR(zm_view.s, 2840 / 12.833, 1e-9);
  EXPECT_NEAR(zm_view.s, 221.304, 0.0005);
  /* trunc(221.304 * 2 * 0.8) = 354 over 130; (4700 - 442.6) * 0.8 = 3405 over 175.849 is larger */
  EXPECT_DOUBLE_EQ(jzm_q, 354.0 / 130);
}

TEST_F(Jzm, DepthScaleKeepsTheFigureInTheFrame)
{
  struct {
    double W, D, s;
  } cs[] = {
      {5, 10, 230},         /* 2840/5 = 568 against 2300/10 */
      {12.833, 2, 221.304}, /* the width sets it */
      {0, 10, 230},         /* no width: the depth alone */
      {0, 0, 0},            /* nothing to scale by */
  };
  hsj_bd = hsj_x = hsj_e = 0; /* a point base: only the surface and the depth count */
  for (const auto &c : cs) {
    jb1_b[0] = c.W, jiban[0].ds[0] = c.D;
    jzm_scale(0);
    EXPECT_NEAR(zm_view.s, c.s, 0.0005) << c.W << " " << c.D;
  }
  /* no section: W = D = B 16 with the base centred on it; 2840 / 16 = 177.5 against
     5100 / 16 = 318.75 (the frame's depth bound of a surface does not apply) */
  hsj_b = 16, hsj_bd = 16, hsj_x = 8, hsj_e = 0, hsj_p1 = 200;
  jzm_scale(-1);
  EXPECT_NEAR(zm_view.s, 177.5, 1e-9);
  hsj_p1 = 0; /* no section and no reaction: no infinite scale */
  jzm_scale(-1);
  EXPECT_EQ(jzm_q, 0.0);
}

TEST_F(Jzm, BaseAndSurfaceOfASandSection)
{
  EXPECT_EQ(jzm_drw(), 0);
  std::string z = rd_file("B_JZM00A.PZK");
  std::vector<std::string> L = lines_of(z, 'L');
  /* frame 5; tanA = tan 30 deg (back_ang 1): xb = 405 + trunc(0.57735 * 2 * 221.304) = 660;
     B.y = 1800 + trunc(70 * 354/130) = 1990; C = (660 + 2213, 1800 + 354) */
  ASSERT_GT(L.size(), 12u);
  EXPECT_EQ(L[5], "L  660 1800  660 1990 0 2");
  EXPECT_EQ(L[6], "L  660 1990 2873 2154 0 2");
  EXPECT_EQ(L[7], "L 2873 2154 2873 1800 0 2");
  EXPECT_EQ(L[8], "L 2873 1800  660 1800 0 2");
  /* the surface 442 below, from 405, joined to the base ends */
  EXPECT_NE(z.find("L  405 2242  660 1800 0 2\r\n"), std::string::npos);
  std::string c = rd_file("QV009JZM.PDT");
  EXPECT_NE(c.find("$1                  B_JZM00A.PZK\r\n$E\r\n"), std::string::npos);
  ndan = 0; /* no section: one drawing named 0 at 500/p1 */
  jzm_drw();
  EXPECT_NE(rd_file("QV009JZM.PDT").find("B_JZM000.PZK"), std::string::npos);
  nknt = 0;
  EXPECT_EQ(jzm_drw(), -1);
}

/* A short triangle under a steep resultant: the contact width 1.671 m (x 0.557) of a
   6.8 m base, e 2.843, theta 36.1, sand 2 m deep spread to 5.971 m. The wall centre
   lies 3.4 m from the toe, far past the drawn base; the scale covers it and the e
   label, which would sit on the x label, goes on past it in the same row. */
TEST_F(Jzm, WallCentreOfAShortTriangleStaysOnTheSheet)
{
  struct {
    int dist, back;
    const char *eline, *earr, *xlbl, *elbl, *surf;
  } cs[] = {
      /* toe at the left (pattern 1): tanA = tan(30 + 36.1 deg) = 2.256628, base from
         2 tanA = 4.513257 m, centre at 4.513257 + 3.4 = 7.913257 m, the widest point:
         s = 2840 / 7.913257 = 358.8914; base 405 + trunc(1619.76) = 2024 to
         2024 + trunc(599.71) = 2623; x line 2024 + trunc(199.90) = 2223; e line
         2024 + trunc(1220.23) = 3244 (4168 at the surface's scale); x label centred on
         2024..2223: 2123 - 157 = 1966 to 2281, e label at 2223 would overlap: 2281 + 35;
         surface at 1800 + trunc(717.78) = 2517, q = min(574 / 1045.146, 3185 / 312.487)
         = 0.549206, its left value 2517 + trunc(171.62) = 2688 */
      {4, 0, "L 3244 1800 3244 1450 0 2", "Y 3244 1520 2223 1520   35   17 2", "K 1966 1499", "K 2316 1499",
       "L  405 2517  405 2688 0 2"},
      /* toe at the right (pattern 0), back_ang 1: tanA = tan 30 deg, base from
         1.154701 m to 2.825701 m, x line at 2.825701 - 0.557 = 2.268701, e line at
         2.268701 - 3.4 = -0.574299, left of the spread: width 5.971 + 0.574299,
         s = 2840 / 6.545299 = 433.8992, figure edge 405 + trunc(249.19) = 654; base
         654 + trunc(501.02) = 1155 to 1155 + trunc(725.05) = 1880; x line
         1880 - trunc(241.68) = 1639; e line 1880 - trunc(1475.26) = 405; x label
         (1639 + 1880) / 2 - 157 = 1602 to 1917; e label at 1639 - 350 = 1289 to 1604
         would touch it: 1602 - 35 - 315 = 1252; the surface 1800 + trunc(867.80) = 2667
         down, joined from 654 to the base's left end */
      {1, 1, "L  405 1800  405 1450 0 2", "Y  405 1520 1639 1520   35   17 2", "K 1602 1499", "K 1252 1499",
       "L  654 2667 1155 1800 0 2"},
  };
  for (const auto &c : cs) {
    SCOPED_TRACE(c.dist);
    hsj_dist = c.dist, back_ang = c.back;
    hsj_p1 = 1045.146, hsj_p2 = 0, hsj_b = 6.8, hsj_bd = 1.671, hsj_x = 0.557, hsj_e = 2.843, hsj_th = 36.1;
    jb1_b[0] = 5.971, jb1_p1[0] = 312.487, jb1_p2[0] = 20;
    ASSERT_EQ(jzm_drw(), 0);
    std::string z = rd_file("B_JZM00A.PZK");
    for (const char *w : {c.eline, c.earr, c.surf})
      EXPECT_NE(z.find(std::string(w) + "\r\n"), std::string::npos) << w;
    EXPECT_NE(z.find(std::string(c.xlbl) + "   70   70    0 2\r\nx= 0.557m\r\n"), std::string::npos);
    EXPECT_NE(z.find(std::string(c.elbl) + "   70   70    0 2\r\ne= 2.843m\r\n"), std::string::npos);
    for (const std::string &k : zk_cmds(z)) {
      std::vector<int> p = zk_pts(k);
      for (size_t i = 0; i < p.size(); i += 2)
        EXPECT_TRUE(p[i] >= 100 && p[i] <= 4000 && p[i + 1] >= 300 && p[i + 1] <= 6200) << k;
    }
  }
}

/* Sand 2 m over clay 1 m under a resultant of 28.5 deg (back_ang 0): tanA = tan 1.5 deg
   = 0.0261859, so both surfaces start almost under the base and their left values
   stack up. Widths 13 and 12 m: s = 2840 / 13 = 218.4615 (the base, 0.0786 to
   10.0786 m, and the upper surface, 0.0262 to 12.0262 m, lie within);
   q = min(trunc(349.5) / 130, trunc(174.77) / 105, trunc(3235.7) / 96) = 174 / 105. */
TEST_F(Jzm, ValuesOfCloseSurfacesDoNotCoverEachOther)
{
  jiban[0].kind = 2, jiban[0].ds[0] = 2, jiban[0].dn[0] = 1;
  back_ang = 0, hsj_th = 28.5;
  jb1_b[0] = 12, jb1_p1[0] = 105, jb1_p2[0] = 57;
  jb2_b[0] = 13, jb2_p1[0] = 96, jb2_p2[0] = 52;
  ASSERT_EQ(jzm_drw(), 0);
  std::string z = rd_file("B_JZM00A.PZK");
  /* upper surface at 1800 + trunc(436.92) = 2236 from 405 + trunc(5.72) = 410, its
     value 57 at 2236 + trunc(94.46) - 7 = 2323, x min(410, 422 - 105) - 35 = 282,
     reaching up 12 * 35 = 420 to 1903 */
  EXPECT_NE(z.find("K  282 2323   70   70   90 2\r\n57.000 kN/m\\U2\r\n"), std::string::npos);
  /* lower surface at 1800 + trunc(655.38) = 2455, value 52 at 2455 + trunc(86.17) - 7
     = 2534 up to 2114, at min(405, 410 - 105) - 35 = 270: within a text height of 282
     and reaching past 2323, so one text height further out */
  EXPECT_NE(z.find("K  200 2534   70   70   90 2\r\n52.000 kN/m\\U2\r\n"), std::string::npos);

  /* theta 35 deg: tanA = tan(-5 deg) = -0.0874887, the heel spreads inwards, so the base
     (from -0.262466 m) and the upper surface (from -0.087489 m) start left of the lower
     one: width 13.262466, s = 2840 / 13.262466 = 214.1381, the figure moved right to
     405 + trunc(56.20) = 461; base at 461 - 56 = 405, upper surface at 461 - 18 = 443;
     q = trunc(171.31) / 105. Upper value 57 at 2228 + trunc(92.83) - 7 = 2313,
     x min(443, 405 - 105) - 35 = 265 (195 to 265, up to 1893); lower value 52 at
     2442 + trunc(84.69) - 7 = 2519, x min(461, 443 - 105) - 35 = 303: one row out, 233,
     still covers 195..265, so it goes beyond the upper value, to 195 */
  hsj_th = 35;
  ASSERT_EQ(jzm_drw(), 0);
  z = rd_file("B_JZM00A.PZK");
  EXPECT_NE(z.find("K  265 2313   70   70   90 2\r\n57.000 kN/m\\U2\r\n"), std::string::npos);
  EXPECT_NE(z.find("K  195 2519   70   70   90 2\r\n52.000 kN/m\\U2\r\n"), std::string::npos);
}

/* A clay section (the first surface is the clay, its values in the second-surface
   fields) under a trapezoid with the larger value at the heel (code 3): the figure is
   mirrored, so p1 stands on the left, x, e and theta are measured from the left end and
   their texts sit to the right, and the width line hangs below the left value.
   tanA = tan(30 + 10 deg) = 0.839100, DN1 2; widths: surface 12.833 (the widest),
   base 1.678 to 11.678 m, so s = 2840 / 12.833 = 221.3044 (2300 / 2 is larger);
   q = min(trunc(354.09) / 130, trunc(3405.9) / 175.849) = 354 / 130 = 2.723077.
   Base 405 + trunc(371.39) = 776 to 776 + trunc(2213.04) = 2989, p1 130 down to
   1800 + trunc(354.0) = 2154 on the left, p2 70 to 1800 + trunc(190.6) = 1990. */
TEST_F(Jzm, MirroredClaySection)
{
  jiban[0].kind = 3, jiban[0].ds[0] = 2, jiban[0].dn[0] = 2; /* the bearing stage copied DN over DS */
  jb1_b[0] = jb1_p1[0] = jb1_p2[0] = 0;                     /* not read for clay */
  jb2_b[0] = 12.833, jb2_p1[0] = 175.849, jb2_p2[0] = 97.925;
  hsj_dist = 3;
  ASSERT_EQ(jzm_drw(), 0);
  std::string z = rd_file("B_JZM00A.PZK");
  const char *want[] = {
      "L  776 1800  776 2154 0 2", "L  776 2154 2989 1990 0 2", "L 2989 1990 2989 1800 0 2",
      /* p1 left of the base at 776 - 35, p2 right of it at 2989 + 105 */
      "K  741 2147   70   70   90 2\r\n130.000 kN/m\\U2", "K 3094 1983   70   70   90 2\r\n70.000 kN/m\\U2",
      /* x from the left end: 776 + trunc(885.2) = 1661, label (1661 + 776) / 2 - 157 */
      "L 1661 1800 1661 1450 0 2", "Y 1661 1520  776 1520   35   17 2", "K 1061 1499   70   70    0 2\r\nx= 4.000m",
      /* e: 776 + trunc(1106.5) = 1882, its label at x's line */
      "L 1882 1800 1882 1450 0 2", "Y 1882 1520 1661 1520   35   17 2", "K 1661 1499   70   70    0 2\r\ne= 1.000m",
      /* theta leans the other way: tail 1661 + trunc(tan 10 deg * 210) = 1698,
         R = (1661 + trunc(24.31), 1800 - trunc(137.87)) = (1685, 1663), text at R + 35 */
      "Y 1698 1590 1661 1800   35   17 1", "P 1685 1663 1661 1800 1661 1660 2", "K 1720 1698   70   70    0 2",
      /* the clay surface 1800 + trunc(442.6) = 2242 from 405, joined to the base's left end;
         175.849 on the left: 2242 + trunc(478.85) = 2720 */
      "L  405 2242  405 2720 0 2", "L  405 2242  776 1800 0 2", "K  370 2713   70   70   90 2\r\n175.849 kN/m\\U2",
      /* the width line 2t below the left value: 2720 + 140, extension from 2720 + 35 */
      "L  405 2755  405 2895 0 2",
      /* the surface level -10 - 2 */
      "L 3450 2242 3800 2242 0 2", "K 3485 2221   70   70    0 2\r\n -12.000"};
  for (const char *w : want)
    EXPECT_NE(z.find(std::string(w) + "\r\n"), std::string::npos) << w;
}

/* Sand over clay, mirrored, with a base value so large that the base sets q: the first
   surface's reaction is short and the clay lies close below it. p1 600, DS1 2, surfaces
   12.833 and 12.833 + 1.416455·DN1 wide (the widest), s = 2840 / that;
   q = trunc(2s·0.8) / 600. The width line of the first surface goes halfway to the
   clay when the gap from its left value is under 112, else 1.2t below that value. */
TEST_F(Jzm, WidthOfASurfaceCloseAboveTheNext)
{
  struct {
    double dn, b2;
    const char *dim, *txt, *ext;
  } cs[] = {
      /* DN1 1.0: s = 2840 / 14.249 = 199.3122, q = 318 / 600 = 0.53; surface at
         1800 + trunc(398.62) = 2198 from 405 + trunc(167.24) = 572 to 572 + trunc(2557.77)
         = 3129; left value 2198 + trunc(93.20) = 2291, clay at 2198 + trunc(199.31) = 2397:
         gap 106, the line at (2291 + 2397) / 2 = 2344, the text left of the right end
         3129 - 280 - 70, the extension down to 2397 - 14 */
      {1.0, 14.249, "Y  572 2344 3129 2344   35   17 2", "K 2779 2330   70   70    0 2",
       "L  572 2305  572 2383 0 2"},
      /* DN1 1.2: s = 2840 / 14.533 = 195.4173, q = 312 / 600 = 0.52; surface at
         1800 + trunc(390.83) = 2190 from 405 + trunc(196.77) = 601 to 601 + trunc(2507.79)
         = 3108; left value 2190 + trunc(91.44) = 2281, clay at 2190 + trunc(234.50) = 2424:
         gap 143, the line at 2281 + 84 = 2365, the text centred (601 + 3108) / 2 - 140,
         7 above it, the extension from 2281 + 14 to 2365 + 14 */
      {1.2, 14.533, "Y  601 2365 3108 2365   35   17 2", "K 1714 2358   70   70    0 2",
       "L  601 2295  601 2379 0 2"},
  };
  jiban[0].kind = 2, jiban[0].ds[0] = 2;
  hsj_dist = 3, hsj_p1 = 600;
  for (const auto &c : cs) {
    SCOPED_TRACE(c.dn);
    jiban[0].dn[0] = c.dn;
    jb2_b[0] = c.b2, jb2_p1[0] = 150, jb2_p2[0] = 90;
    ASSERT_EQ(jzm_drw(), 0);
    std::string z = rd_file("B_JZM00A.PZK");
    EXPECT_NE(z.find(std::string(c.dim) + "\r\n"), std::string::npos) << c.dim;
    EXPECT_NE(z.find(std::string(c.txt) + "\r\n12.833 m\r\n"), std::string::npos) << c.txt;
    EXPECT_NE(z.find(std::string(c.ext) + "\r\n"), std::string::npos) << c.ext;
  }
}
