/* outline points, extents, layout and outline lines of the dimension sheets */
#include <cmath>

#include "caisdim/outl.h"
#include "tests/caisdim/kzm_fix.h"
#include "tests/util.h"

namespace {

struct pt {
  double x, y;
};

void expect_side(const std::vector<pt> &want)
{
  ASSERT_EQ(kzm_ns, (int)want.size());
  for (size_t i = 0; i < want.size(); i++) {
    EXPECT_NEAR(s_x[i], want[i].x, 1e-12) << "point " << i;
    EXPECT_NEAR(s_y[i], want[i].y, 1e-12) << "point " << i;
  }
}

} // namespace

/* one cell: the right part of the rectangle, the cell with its haunches, the left wall, the top corner */
TEST(KzmOutl, SideOneCell)
{
  fix_cais(2, 5);
  blk_rec &k = blk[0];
  k.n[1] = 1;
  k.cs_dim[2][0] = 10, k.cs_dim[0][0] = 8, k.cs_dim[0][1] = 0.5, k.cs_dim[2][1] = 0.4;
  k.cs_dim[3][0] = 0.2, k.cs_dim[3][1] = 0.3, k.cs_w[1][0] = 9.2;
  kzm_outl(0);
  expect_side({{0, 0}, {10, 0}, {10, 8}, {9.6, 8}, {9.6, 0.8}, {9.4, 0.5}, {0.6, 0.5}, {0.4, 0.8}, {0.4, 8}, {0, 8}});
}

/* two unequal cells: the right one (the last width) is drawn first */
TEST(KzmOutl, SideCellsFromTheRight)
{
  fix_cais(2, 5);
  blk_rec &k = blk[0];
  k.cs_dim[2][0] = 10, k.cs_dim[2][1] = 0.5, k.cs_dim[2][2] = 0.4, k.cs_dim[0][0] = 6, k.cs_dim[0][1] = 1;
  k.cs_dim[3][0] = 0.2, k.cs_dim[3][1] = 0.3;
  k.cs_w[1][0] = 3.0, k.cs_w[1][1] = 5.6; /* 0.5 + 3.0 + 0.4 + 5.6 + 0.5 */
  kzm_outl(0);
  /* right cell 3.9..9.5, partition 3.5..3.9, left cell 0.5..3.5 */
  expect_side({{0, 0}, {10, 0}, {10, 6}, {9.5, 6}, {9.5, 1.3}, {9.3, 1}, {4.1, 1}, {3.9, 1.3}, {3.9, 6},
               {3.5, 6}, {3.5, 1.3}, {3.3, 1}, {0.7, 1}, {0.5, 1.3}, {0.5, 6}, {0, 6}});
}

/* plan cells: eight corners each, rows then columns, corners cut by the haunch */
TEST(KzmOutl, PlanCellCorners)
{
  fix_cais(2, 5);
  kzm_outl(0);
  ASSERT_EQ(kzm_nh, 8 * 2 * 2 + 4);
  /* row 1, column 1: X = 0.5 + 4.25 + 0.25 = 5, Y = 0.5 + 5.25 + 0.5 = 6.25, cell 4.5 x 5.25, a 0.25 */
  int q = 8 * 2 * 1 + 4 + 8 * 1;
  const pt want[8] = {{5, 6.5}, {5.25, 6.25}, {9.25, 6.25}, {9.5, 6.5}, {9.5, 11.25}, {9.25, 11.5}, {5.25, 11.5}, {5, 11.25}};
  for (int m = 0; m < 8; m++) {
    EXPECT_NEAR(h_x[q + m], want[m].x, 1e-12) << m;
    EXPECT_NEAR(h_y[q + m], want[m].y, 1e-12) << m;
  }
}

/* footing points and lines by footing code; the plan is drawn at scale 100 from
   (1000, 5000) with its minima set to 0, so a plan point (x, y) lies at
   (1000 + 100 x, 5000 - 100 y); L 10, B 12, f 1.5, g 0.5 */
TEST(KzmOutl, FootingsByCode)
{
  struct fcase {
    int ft, npt;                       /* footing points */
    std::vector<std::pair<pt, pt>> ln; /* footing lines, in order */
  };
  const double L = 10, B = 12, f = 1.5, g = 0.5;
  const pt h0{0, 0}, h1{L, 0}, h2{L, B}, h3{0, B};
  const pt lo{-f, 0}, lt{-f, B}, ro{L + f, 0}, rt{L + f, B}, gl0{-g, 0}, glt{-g, B}, gr0{L + g, 0}, grt{L + g, B};
  const fcase cs[] = {
      {1, 8, {{h0, lo}, {lo, lt}, {lt, h3}, {h1, ro}, {ro, rt}, {rt, h2}, {gl0, glt}, {gr0, grt}}},
      {2, 4, {{h0, lo}, {lo, lt}, {lt, h3}, {h1, ro}, {ro, rt}, {rt, h2}}},
      {3, 4, {{h0, lo}, {lo, lt}, {lt, h3}, {gl0, glt}}},
      {4, 2, {{h0, lo}, {lo, lt}, {lt, h3}}},
      {6, 4, {{h1, ro}, {ro, rt}, {rt, h2}, {gr0, grt}}},
      {7, 2, {{h1, ro}, {ro, rt}, {rt, h2}}},
      {5, 0, {}},
  };
  for (const fcase &c : cs) {
    SCOPED_TRACE(c.ft);
    fix_cais(2, c.ft);
    kzm_outl(0);
    EXPECT_EQ(kzm_nh, 8 * 2 * 2 + 4 + c.npt);
    kzm_ext(0);
    kzm_s = 100;
    kv_sec.x0 = kv_side.x0 = 200, kv_sec.y0 = kv_side.y0 = 2000;
    kv_plan = {0, 0, 0, 0, 0, 0, 1000, 5000};
    std::vector<std::string> got = lines_of(capture([](FILE *fp) { kzm_draw(0, fp); }));
    /* section 4 + 2 cells x 5, side 16 + 1, plan 4 + 4 x 8, then the footing */
    ASSERT_EQ(got.size(), 4 + 10 + 17 + 4 + 32 + c.ln.size());
    for (size_t i = 0; i < c.ln.size(); i++) {
      const pt &a = c.ln[i].first, &b = c.ln[i].second;
      char want[64];
      snprintf(want, sizeof want, "L %4d %4d %4d %4d 0 2", (int)std::lround(1000 + 100 * a.x),
               (int)std::lround(5000 - 100 * a.y), (int)std::lround(1000 + 100 * b.x), (int)std::lround(5000 - 100 * b.y));
      EXPECT_EQ(got[got.size() - c.ln.size() + i], want) << "footing line " << i;
    }
  }
}

/* the section's extents are the single-precision values, not the decimal ones */
TEST(KzmOutl, SectionExtentsSinglePrecision)
{
  fix_cais(2, 5);
  blk_rec &k = blk[0];
  const float ox[4] = {0.1f, 0.1f, 10.3f, 10.3f}, oy[4] = {-9.7f, 0.3f, 0.3f, -9.7f};
  for (int i = 0; i < 4; i++)
    k.ox[i] = ox[i], k.oy[i] = oy[i];
  k.ox[4] = -50, k.oy[4] = -50; /* beyond nout: cell lines do not count */
  kzm_outl(0);
  kzm_ext(0);
  EXPECT_EQ(kv_sec.xmn, (double)0.1f);
  EXPECT_NE(kv_sec.xmn, 0.1);
  EXPECT_EQ(kv_sec.xmx, (double)10.3f);
  EXPECT_EQ(kv_sec.ymn, (double)-9.7f);
  EXPECT_EQ(kv_sec.w, (double)10.3f - (double)0.1f);
  /* side 12 x 9 from (0, 0); plan from the cells and the rectangle, no footing for code 5 */
  EXPECT_EQ(kv_side.w, 12);
  EXPECT_EQ(kv_side.h, 9);
  EXPECT_EQ(kv_plan.xmn, 0);
  EXPECT_EQ(kv_plan.w, 10);
  EXPECT_EQ(kv_plan.h, 12);
}

/* scale: the smaller of 3000 / (Wo + Ws) and 3800 / (Ho + Hh); origins truncated */
TEST(KzmOutl, Layout)
{
  struct lcase {
    double wo, ws, ho, hh;
    double s;
    int y_sec, x_side, y_plan;
  };
  const lcase cs[] = {
      /* 3000/22 = 136.364 < 3800/18: T(8 s) = 1090, T(12 s) = 1636, T(10 s) = 1363 */
      {12, 10, 8, 10, 3000.0 / 22, 1090 + 300 + 1000, 200 + 1636 + 300 + 100, 2390 + 300 + 1363 + 300},
      /* 3800/19 = 200 < 3000/10 = 300 */
      {4, 6, 10, 9, 200, 2000 + 1300, 200 + 800 + 400, 3300 + 300 + 1800 + 300},
      /* equal budgets: 3000/15 = 3800/19 = 200 */
      {5, 10, 4, 15, 200, 800 + 1300, 200 + 1000 + 400, 2100 + 300 + 3000 + 300},
  };
  for (const lcase &c : cs) {
    kv_sec = {}, kv_side = {}, kv_plan = {};
    kv_sec.w = c.wo, kv_side.w = c.ws, kv_sec.h = c.ho, kv_plan.h = c.hh;
    kzm_t = 50;
    kzm_lay();
    EXPECT_DOUBLE_EQ(kzm_s, c.s);
    EXPECT_EQ(kv_sec.x0, 200);
    EXPECT_EQ(kv_sec.y0, c.y_sec);
    EXPECT_EQ(kv_side.x0, c.x_side);
    EXPECT_EQ(kv_side.y0, c.y_sec);
    EXPECT_EQ(kv_plan.x0, 200);
    EXPECT_EQ(kv_plan.y0, c.y_plan);
  }
}
