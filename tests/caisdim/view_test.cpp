/* the chains of the three views: their intervals by footing code and their places */
#include "caisdim/outl.h"
#include "caisdim/view.h"
#include "tests/caisdim/kzm_fix.h"
#include "tests/util.h"

namespace {

void expect_chain(int c, const std::vector<double> &want)
{
  std::vector<double> got;
  ASSERT_TRUE(kzm_chain(0, c, got)) << "chain " << c;
  ASSERT_EQ(got.size(), want.size()) << "chain " << c;
  for (size_t i = 0; i < want.size(); i++)
    EXPECT_NEAR(got[i], want[i], 1e-12) << "chain " << c << " interval " << i;
}

} // namespace

/* the fixture: L 10 = 0.5 + 4.25 + 0.25 + 4.5 + 0.5, B 12 = 0.5 + 5.25 + 0.5 + 5.25 + 0.5,
   H 9, slab 0.75, footing 1.0 thick and 1.5 wide, its haunch 0.5, cell haunches 0.25 and 0.25 */
TEST(KzmView, ChainsByFootingCode)
{
  struct ccase {
    int ft;
    double e0, e1, e2, e3, f0, f2;
    bool has_b;
    double plan_b;
  };
  const ccase cs[] = {
      {1, 1.0, 0.5, 0.5, 1.0, 1.5, 1.5, true, 13.0},  /* f - g, g | g, f - g; 2f + L */
      {2, 1.5, 0, 0, 1.5, 1.5, 1.5, true, 13.0},      /* f, 0 | 0, f */
      {5, 0, 0, 0, 0, 0, 0, false, 0},                /* no footing, no plan chain B */
      {7, 0, 0, 0, 1.5, 0, 1.5, true, 11.5},          /* the far side only: L + f */
  };
  for (const ccase &c : cs) {
    SCOPED_TRACE(c.ft);
    fix_cais(2, c.ft);
    /* section A: 4 nu + 5 intervals */
    expect_chain(KC_SEC_A, {c.e0, c.e1, 0.5, 0.25, 3.75, 0.25, 0.25, 0.25, 4.0, 0.25, 0.5, c.e2, c.e3});
    expect_chain(KC_SEC_B, {0.5, 4.25, 0.25, 4.5, 0.5});
    expect_chain(KC_SEC_C, {c.f0, 10.0, c.f2});
    expect_chain(KC_SEC_D, {1.0, 0.5, 7.5});
    /* side A: 4 nv + 1 intervals */
    expect_chain(KC_SIDE_A, {0.5, 0.25, 4.75, 0.25, 0.5, 0.25, 4.75, 0.25, 0.5});
    expect_chain(KC_SIDE_B, {0.5, 5.25, 0.5, 5.25, 0.5});
    expect_chain(KC_SIDE_C, {12.0});
    expect_chain(KC_SIDE_D, {0.75, 0.25, 8.0});
    expect_chain(KC_SIDE_E, {9.0});
    expect_chain(KC_PLAN_A, {c.f0, 10.0, c.f2});
    std::vector<double> v;
    EXPECT_EQ(kzm_chain(0, KC_PLAN_B, v), c.has_b);
    if (c.has_b)
      expect_chain(KC_PLAN_B, {c.plan_b});
    expect_chain(KC_PLAN_C, {12.0});
  }
  /* a cellular block has no overall-height chain */
  fix_cais(3, 2);
  std::vector<double> v;
  EXPECT_FALSE(kzm_chain(0, KC_SIDE_E, v));
}

/* titles and chain places on a sheet laid out by hand: scale 100, section from
   (200, 2000) 13 x 9, side from (2000, 2000) 12 x 9, plan from (200, 5000) 13 x 12 */
class KzmPlace : public ::testing::Test {
protected:
  std::vector<std::string> run(int kind, int ft)
  {
    fix_cais(kind, ft);
    kzm_outl(0);
    kzm_t = 50, kzm_s = 100;
    kv_sec = {0, 13, 0, 9, 13, 9, 200, 2000};
    kv_side = {0, 12, 0, 9, 12, 9, 2000, 2000};
    kv_plan = {0, 13, 0, 12, 13, 12, 200, 5000};
    return lines_of(capture([](FILE *fp) { kzm_view(0, fp); }));
  }
  static bool has(const std::vector<std::string> &l, const std::string &s)
  {
    for (const std::string &x : l)
      if (x == s)
        return true;
    return false;
  }
};

TEST_F(KzmPlace, TitlesAndChainPlaces)
{
  std::vector<std::string> l = run(2, 2);
  /* titles 80 x 80: T(W s) / 2 - 200 across, 5t + 100 or 6t + 100 below the origin */
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[0], "K  650 2350   80   80    0 2"); /* 200 + 1300 / 2 - 200 */
  EXPECT_EQ(l[1], "断  面  図");
  EXPECT_TRUE(has(l, "K 2400 2350   80   80    0 2")); /* 2000 + 1200 / 2 - 200 */
  EXPECT_TRUE(has(l, "K  650 5400   80   80    0 2"));
  /* section A below: extension lines 90..110 under the view, 13 m long with the footings */
  EXPECT_EQ(l[2], "L  200 2090  200 2110 0 2");
  EXPECT_EQ(l[3], "L 1500 2090 1500 2110 0 2"); /* 200 + T(13 x 100) */
  EXPECT_EQ(l[4], "L  200 2100 1500 2100 0 2");
  /* section B above, from the body face: 200 + T(1.5 s), baseline at 2000 - 900 - 100 */
  EXPECT_TRUE(has(l, "L  350 1010  350  990 0 2"));
  EXPECT_TRUE(has(l, "L  350 1000 1350 1000 0 2"));
  /* section C further up at 4.2 t, from the view's origin, extension lines from 4.0 t */
  EXPECT_TRUE(has(l, "L  200  890 1500  890 0 2"));
  EXPECT_TRUE(has(l, "L 1500  900 1500  880 0 2"));
  /* section D to the right at T(W s) + 2.4 t: 200 + 1300 + 120, 9 m up */
  EXPECT_TRUE(has(l, "L 1620 2000 1620 1100 0 2"));
  EXPECT_TRUE(has(l, "L 1610 2000 1630 2000 0 2"));
  /* side E: T(4.6 t) is 229, so the baseline lies 229 beyond the view */
  EXPECT_TRUE(has(l, "L 3429 2000 3429 1100 0 2"));
  EXPECT_TRUE(has(l, "L 3420 1100 3440 1100 0 2")); /* extension lines from 4.4 t = 220 */
  /* plan A at 2 t below, plan B at 4.2 t: 2 f + L = 13 m */
  EXPECT_TRUE(has(l, "L  200 5100 1500 5100 0 2"));
  EXPECT_TRUE(has(l, "L  200 5210 1500 5210 0 2"));
  EXPECT_TRUE(has(l, "L  200 5200  200 5220 0 2"));
  /* plan C right of the plan, 12 m up */
  EXPECT_TRUE(has(l, "L 1620 5000 1620 3800 0 2"));
}

TEST_F(KzmPlace, FarFootingAndCellularBlock)
{
  /* code 7: section B starts at the view's origin, plan B is L + f */
  std::vector<std::string> l = run(2, 7);
  EXPECT_TRUE(has(l, "L  200 1000 1200 1000 0 2"));
  EXPECT_TRUE(has(l, "L  200 5210 1350 5210 0 2"));
  /* a cellular block: no chain E beyond the side view */
  l = run(3, 5);
  for (const std::string &x : l)
    EXPECT_EQ(x.find("L 3429"), std::string::npos) << x;
  /* code 5: no plan chain B */
  EXPECT_FALSE(has(l, "L  200 5210 1200 5210 0 2"));
  for (const std::string &x : l)
    EXPECT_EQ(x.find(" 5210 "), std::string::npos) << x;
}
