/* fishing-port wave pressure: the type rule, the crest and trough forms and the
   uplift of a plane, against values worked out by hand from the formulas */
#include "gravcalc/loads/hg_wav.h"

#include <cmath>
#include <string>

#include "common/rnd.h"
#include "gravcalc/work.h"
#include "tests/util.h"

static double r3(double v) { return rnd_val(v, 0.001, 0); }

/* standing wave: tide +2.00, H 2.5, T 7.0 s, sea bed -8.00, mound and base -6.00,
   crown +4.00, alpha1 1.1, w0 10.1 (h 10.0, d 8.0 > 2H) */
static hg_cnd std_cnd()
{
  hg_cnd c{};
  c.tnm = "H.W.L.";
  c.tide = 2.0;
  c.h13 = 2.5;
  c.t = 7.0;
  c.beta = 0.0;
  c.a1 = 1.1;
  c.a2 = 1.0;
  c.gl_h = -8.0;
  c.gl_d = -6.0;
  c.crest = 4.0;
  c.base = -6.0;
  c.w0 = 10.1;
  c.shoha = 2;
  c.upl_abv_h = 1.0;
  return c;
}

/* breaking wave: tide 0.00, H 3.2, T 8.0 s, sea bed -7.00, mound and base -5.00
   (d 5.0 < 2H 6.4), crown +3.40, beta 20, alpha1 1.5 */
static hg_cnd brk_cnd()
{
  hg_cnd c = std_cnd();
  c.tnm = "L.W.L.";
  c.tide = 0.0;
  c.h13 = 3.2;
  c.t = 8.0;
  c.beta = 20.0;
  c.a1 = 1.5;
  c.a2 = 0.8;
  c.gl_h = -7.0;
  c.gl_d = -5.0;
  c.crest = 3.4;
  c.base = -5.0;
  return c;
}

struct sg_t {
  int kind;
  double zt, zb, pt, pb;
};

static void expect_segs(const hk_dst &d, const std::vector<sg_t> &want)
{
  ASSERT_EQ(d.nseg, (int)want.size());
  for (int j = 0; j < d.nseg; j++) {
    SCOPED_TRACE("segment " + std::to_string(j));
    EXPECT_EQ(d.kind[j], want[j].kind);
    EXPECT_NEAR(d.z[j][0], want[j].zt, 1e-9);
    EXPECT_NEAR(d.z[j][1], want[j].zb, 1e-9);
    EXPECT_NEAR(d.p[j][0], want[j].pt, 1e-9);
    EXPECT_NEAR(d.p[j][1], want[j].pb, 1e-9);
  }
}

/* the force on a plane below the whole distribution, row by row as the table rounds it */
static double sum_p(const hk_dst &d)
{
  double s = 0.0;
  for (int j = 0; j < d.nseg; j++) {
    double dz = d.z[j][0] - d.z[j][1];
    if (d.kind[j] == 4)
      s += r3(dz * d.p[j][0]);
    else
      s += r3(0.5 * d.p[j][0] * dz) + r3(0.5 * d.p[j][1] * dz);
  }
  return s;
}

static void run(const hg_cnd &c, int pat, hk_dst &d)
{
  d = hk_dst{};
  hg_ini_c(c, pat, 0);
  if (pat == 0)
    hg_yama_c(c, d);
  else
    hg_tani_c(c, d);
}

/* Sainflou with partial breaking, worked by hand:
   L 59.781 (dispersion relation), k = 2 pi 10 / L = 1.05106, tanh k 0.78207, cosh k 1.60510;
   delta0 = pi 6.25 / 59.781 / 0.78207 = 0.420; pb = 10.1 x 1.1 x 2.5 = 27.775;
   p2 = 25.25 / 1.60510 = 15.731; p1 = 2.92 / 12.92 x (101 + 15.731) = 26.382;
   pu = 25.25 / cosh(2 pi 8 / L) = 25.25 / 1.37483 = 18.366;
   z_top 4.92, z_A 3.25, z_B 0.75; P(z) = 26.382 - 10.651 (2 - z) / 10 */
TEST(HgYama, StandingWavePartialBreakingByHand)
{
  hg_cnd c = std_cnd();
  hk_dst d;
  run(c, 0, d);
  EXPECT_EQ(hg_type, 0);
  EXPECT_DOUBLE_EQ(hg_h, 10.0);
  EXPECT_DOUBLE_EQ(hg_d, 8.0);
  EXPECT_DOUBLE_EQ(hg_wh, 2.5);
  EXPECT_DOUBLE_EQ(hg_l, 59.781);
  double k = 2 * M_PI * 10.0 / 59.781;
  EXPECT_DOUBLE_EQ(hg_dl0, r3(M_PI * 6.25 / 59.781 / std::tanh(k)));
  EXPECT_DOUBLE_EQ(hg_dl0, 0.420);
  EXPECT_DOUBLE_EQ(hg_pb, 27.775);
  EXPECT_DOUBLE_EQ(hg_p2, r3(25.25 / std::cosh(k)));
  EXPECT_DOUBLE_EQ(hg_p2, 15.731);
  EXPECT_DOUBLE_EQ(hg_p1, r3(2.92 / 12.92 * (101.0 + 15.731)));
  EXPECT_DOUBLE_EQ(hg_p1, 26.382);
  EXPECT_DOUBLE_EQ(hg_pu, r3(25.25 / std::cosh(2 * M_PI * 8.0 / 59.781)));
  EXPECT_DOUBLE_EQ(hg_pu, 18.366);
  EXPECT_NEAR(hg_ztop, 4.92, 1e-12);
  EXPECT_EQ(crn_flg, 1); /* z_top 4.92 >= crown 4.00 */
  /* crown between z_A and z_top: four segments from the crown */
  EXPECT_DOUBLE_EQ(r3(26.382 * 0.92 / 2.92), 8.312);
  EXPECT_DOUBLE_EQ(r3(26.382 * 1.67 / 2.92), 15.088);
  EXPECT_DOUBLE_EQ(r3(26.382 - 10.651 * 0.125), 25.051);
  EXPECT_DOUBLE_EQ(r3(26.382 - 10.651 * 0.8), 17.861);
  expect_segs(d, {{3, 4.0, 3.25, 8.312, 15.088},
                  {4, 3.25, 2.0, 27.775, 27.775},
                  {4, 2.0, 0.75, 27.775, 27.775},
                  {3, 0.75, -6.0, 25.051, 17.861}});
  /* 3.117 + 5.658 + 2 x 34.719 + 84.547 + 60.281 */
  EXPECT_NEAR(sum_p(d), 223.041, 1e-9);
}

TEST(HgYama, StandingWaveWithoutPartialBreaking)
{
  hg_cnd c = std_cnd();
  c.slp[1] = 1;
  hk_dst d;
  run(c, 0, d);
  expect_segs(d, {{3, 4.0, 2.0, 8.312, 26.382}, {3, 2.0, -6.0, 26.382, 17.861}});
  EXPECT_EQ(crn_flg, 1);
  /* 8.312 + 26.382 + 105.528 + 71.444 */
  EXPECT_NEAR(sum_p(d), 211.666, 1e-9);
}

/* every crown position of the standing-wave crest, each boundary once:
   z_top 4.92, z_A 3.25, tide 2.00, z_B 0.75 */
TEST(HgYama, StandingWaveCrownPositions)
{
  const double ztop = 2.0 + (2.5 + 420 * 0.001); /* as the level is formed: t + (H + delta0) */
  auto up = [](double z) { return r3(26.382 * (4.92 - z) / 2.92); };
  auto sf = [](double z) { return r3(26.382 + (15.731 - 26.382) * (z - 2.0) / -10.0); };
  struct {
    int partial;
    double crest;
    int crn;
    std::vector<sg_t> want;
  } cs[] = {
      {0, 6.0, 0, {{3, ztop, 3.25, 0.0, 15.088}, {4, 3.25, 2.0, 27.775, 27.775}, {4, 2.0, 0.75, 27.775, 27.775}, {3, 0.75, -6.0, 25.051, 17.861}}},
      {0, ztop, 1, {{3, ztop, 3.25, 0.0, 15.088}, {4, 3.25, 2.0, 27.775, 27.775}, {4, 2.0, 0.75, 27.775, 27.775}, {3, 0.75, -6.0, 25.051, 17.861}}},
      {0, 3.25, 1, {{4, 3.25, 2.0, 27.775, 27.775}, {4, 2.0, 0.75, 27.775, 27.775}, {3, 0.75, -6.0, 25.051, 17.861}}},
      {0, 2.5, 1, {{4, 2.5, 2.0, 27.775, 27.775}, {4, 2.0, 0.75, 27.775, 27.775}, {3, 0.75, -6.0, 25.051, 17.861}}},
      {0, 2.0, 1, {{4, 2.0, 0.75, 27.775, 27.775}, {3, 0.75, -6.0, 25.051, 17.861}}},
      {0, 1.5, 1, {{4, 1.5, 0.75, 27.775, 27.775}, {3, 0.75, -6.0, 25.051, 17.861}}},
      {0, 0.75, 1, {{3, 0.75, -6.0, 25.051, 17.861}}},
      {0, 0.3456, 1, {{3, 0.346, -6.0, sf(0.3456), 17.861}}}, /* the top level rounded, P from the crown itself */
      {1, 6.0, 0, {{3, ztop, 2.0, 0.0, 26.382}, {3, 2.0, -6.0, 26.382, 17.861}}},
      {1, ztop, 1, {{3, ztop, 2.0, 0.0, 26.382}, {3, 2.0, -6.0, 26.382, 17.861}}},
      {1, 3.0, 1, {{3, 3.0, 2.0, up(3.0), 26.382}, {3, 2.0, -6.0, 26.382, 17.861}}},
      {1, 2.0, 1, {{3, 2.0, -6.0, 26.382, 17.861}}},
      {1, 1.0, 1, {{3, 1.0, -6.0, sf(1.0), 17.861}}},
  };
  for (auto &k : cs) {
    SCOPED_TRACE("partial " + std::to_string(k.partial) + " crown " + std::to_string(k.crest));
    hg_cnd c = std_cnd();
    c.slp[1] = k.partial;
    c.crest = k.crest;
    hk_dst d;
    run(c, 0, d);
    EXPECT_EQ(crn_flg, k.crn);
    expect_segs(d, k.want);
  }
  EXPECT_DOUBLE_EQ(up(3.0), 17.347);
  EXPECT_DOUBLE_EQ(sf(1.0), 25.317);
}

/* trough: p1' = (2.5 - 0.42) x 10.1 = 21.008, p2' 15.731, z_e = -0.08;
   Q(-6) = 21.008 - 5.277 x 5.92 / 7.92 = 17.064 */
TEST(HgTani, StandingWaveByHand)
{
  hg_cnd c = std_cnd();
  hk_dst d;
  run(c, 1, d);
  EXPECT_EQ(hg_type, 0);
  EXPECT_DOUBLE_EQ(hg_p1, 21.008);
  EXPECT_DOUBLE_EQ(hg_p2, 15.731);
  EXPECT_DOUBLE_EQ(hg_dl0, 0.420);
  EXPECT_DOUBLE_EQ(r3(21.008 + (15.731 - 21.008) * (-6.0 + 0.08) / (-8.0 + 0.08)), 17.064);
  EXPECT_DOUBLE_EQ(r3(hg_pu), 18.366);
  EXPECT_NE(hg_pu, 18.366); /* kept unrounded */
  EXPECT_EQ(crn_flg, 0);
  expect_segs(d, {{3, 2.0, 2.0 - 2.08, 0.0, 21.008}, {3, 2.0 - 2.08, -6.0, 21.008, 17.064}});
  /* 21.848 + 62.184 + 50.509 */
  EXPECT_NEAR(sum_p(d), 134.541, 1e-9);

  c.crest = 1.0; /* between z_e and the tide: (2 - 1) x 21.008 / 2.08 */
  run(c, 1, d);
  EXPECT_EQ(crn_flg, 1);
  expect_segs(d, {{3, 1.0, 2.0 - 2.08, r3(21.008 / 2.08), 21.008}, {3, 2.0 - 2.08, -6.0, 21.008, 17.064}});
  EXPECT_DOUBLE_EQ(d.p[0][0], 10.1);

  c.crest = -1.2345; /* below z_e: Q at the crown, not rounded */
  run(c, 1, d);
  EXPECT_EQ(crn_flg, 1);
  double qc = 21.008 + (15.731 - 21.008) * (-1.2345 + 0.08) / (-8.0 + 0.08);
  EXPECT_NE(qc, r3(qc));
  expect_segs(d, {{3, -1.2345, -6.0, qc, 17.064}});
}

/* breaking wave: L 61.373; p = 10.1 x 1.5 x 3.2 x cos^2 20 = 42.809; eta = 1.25 x 3.2 = 4.000
   reaches above the crown +3.40; pu = 1.25 x 10.1 x 3.2 = 40.400; base 42.809 x 8.4 = 359.596 */
TEST(HgYama, BreakingWaveByHand)
{
  hg_cnd c = brk_cnd();
  hk_dst d;
  run(c, 0, d);
  EXPECT_EQ(hg_type, 1);
  EXPECT_DOUBLE_EQ(hg_l, 61.373);
  double cb = std::cos(20.0 * M_PI / 180.0);
  EXPECT_DOUBLE_EQ(hg_p1, r3(10.1 * 1.5 * 3.2 * cb * cb));
  EXPECT_DOUBLE_EQ(hg_p1, 42.809);
  EXPECT_DOUBLE_EQ(hg_dl0, 4.0);
  EXPECT_DOUBLE_EQ(hg_pu, 40.4);
  EXPECT_EQ(crn_flg, 1);
  expect_segs(d, {{4, 3.4, -5.0, 42.809, 42.809}});
  EXPECT_NEAR(sum_p(d), 359.596, 1e-9);

  c.crest = 4.0; /* exactly at t + eta: not cut */
  run(c, 0, d);
  EXPECT_EQ(crn_flg, 0);
  EXPECT_DOUBLE_EQ(d.z[0][0], 4.0);

  c.beta = 45.0; /* alpha2 from 45 degrees on */
  run(c, 0, d);
  EXPECT_DOUBLE_EQ(hg_p1, r3(10.1 * 0.8 * 3.2));
}

/* trough: p' = 0.5 x 10.1 x 3.2 = 16.160, e 1.600, D 5.0 */
TEST(HgTani, BreakingWaveByHand)
{
  hg_cnd c = brk_cnd();
  hk_dst d;
  run(c, 1, d);
  EXPECT_EQ(hg_type, 1);
  EXPECT_DOUBLE_EQ(hg_pt, 16.16);
  EXPECT_DOUBLE_EQ(hg_pu, 16.16);
  EXPECT_EQ(crn_flg, 0);
  expect_segs(d, {{3, 0.0, -1.6, 0.0, 16.16}, {4, -1.6, -5.0, 16.16, 16.16}});
  /* 12.928 + 54.944 */
  EXPECT_NEAR(sum_p(d), 67.872, 1e-9);

  struct {
    double crest, base;
    int crn;
    std::vector<sg_t> want;
  } cs[] = {
      {-0.4, -5.0, 1, {{3, -0.4, -1.6, r3(0.4 * 16.16 / 1.6), 16.16}, {4, -1.6, -5.0, 16.16, 16.16}}},
      {0.0, -5.0, 1, {{4, 0.0, -5.0, 16.16, 16.16}}},  /* crown at the tide: uniform from it */
      {-1.6, -5.0, 1, {{4, -1.6, -5.0, 16.16, 16.16}}}, /* crown at z_e */
      {1.0, -1.2, 0, {{3, 0.0, -1.2, 0.0, r3(16.16 * 1.2 / 1.6)}}}, /* e > D: one line to the base */
      {-0.5, -1.2, 1, {{3, -0.5, -1.2, r3(0.5 * 16.16 / 1.6), r3(16.16 * 1.2 / 1.6)}}},
  };
  for (auto &k : cs) {
    SCOPED_TRACE("crown " + std::to_string(k.crest) + " base " + std::to_string(k.base));
    c.crest = k.crest;
    c.base = k.base;
    run(c, 1, d);
    EXPECT_EQ(crn_flg, k.crn);
    expect_segs(d, k.want);
  }
}

/* waves along the wall, dissipating works and the absorbing block on the breaking case */
TEST(HgYama, OtherTypesByHand)
{
  hg_cnd c = brk_cnd();
  hk_dst d;
  double cb = std::cos(20.0 * M_PI / 180.0);

  c.soi = 1; /* type 2: p = w0 H = 32.32, eta 2.4 under the crown, q 0.8 */
  run(c, 0, d);
  EXPECT_EQ(hg_type, 2);
  EXPECT_DOUBLE_EQ(hg_p1, 32.32);
  EXPECT_DOUBLE_EQ(hg_pu, 32.32);
  EXPECT_DOUBLE_EQ(hg_dl0, 2.4);
  EXPECT_EQ(crn_flg, 0);
  expect_segs(d, {{3, 2.4, -0.8, 0.0, 32.32}, {4, -0.8, -5.0, 32.32, 32.32}});
  c.crest = 1.0; /* cut: (2.4 - 1.0) x 32.32 / 3.2 */
  run(c, 0, d);
  EXPECT_EQ(crn_flg, 1);
  expect_segs(d, {{3, 1.0, -0.8, r3(1.4 * 32.32 / 3.2), 32.32}, {4, -0.8, -5.0, 32.32, 32.32}});
  c.gl_h = -0.5; /* sea bed above t - q: one line, its bottom taken at the sea bed */
  run(c, 0, d);
  expect_segs(d, {{3, 1.0, -5.0, r3(1.4 * 32.32 / 3.2), r3(2.9 * 32.32 / 3.2)}});

  c = brk_cnd();
  c.shoha = 1; /* type 3: w0 H cos beta, eta H */
  run(c, 0, d);
  EXPECT_EQ(hg_type, 3);
  EXPECT_DOUBLE_EQ(hg_p1, r3(10.1 * 3.2 * cb));
  EXPECT_DOUBLE_EQ(hg_dl0, 3.2);
  EXPECT_DOUBLE_EQ(hg_pu, 32.32);
  EXPECT_EQ(crn_flg, 0);
  expect_segs(d, {{4, 3.2, -5.0, hg_p1, hg_p1}});
  c.beta = 45.0;
  run(c, 0, d);
  EXPECT_DOUBLE_EQ(hg_p1, r3(0.7 * 10.1 * 3.2));
  c.h13 = 3.2345; /* eta of type 3 is H itself */
  run(c, 0, d);
  EXPECT_DOUBLE_EQ(hg_dl0, 3.2345);
  EXPECT_DOUBLE_EQ(hg_ztop, 3.2345);

  c = brk_cnd();
  c.slp[0] = 1; /* type 4: 1.25 w0 H cos^2 beta, its own pu */
  run(c, 0, d);
  EXPECT_EQ(hg_type, 4);
  EXPECT_DOUBLE_EQ(hg_p1, r3(1.25 * 10.1 * 3.2 * cb * cb));
  EXPECT_DOUBLE_EQ(hg_pu, hg_p1);
  EXPECT_DOUBLE_EQ(hg_dl0, 4.0);
  EXPECT_EQ(crn_flg, 1);
  expect_segs(d, {{4, 3.4, -5.0, hg_p1, hg_p1}});

  struct {
    int shoha, soi, slp0;
  } no_trough[] = {{2, 1, 0}, {1, 0, 0}, {2, 0, 1}};
  for (auto &k : no_trough) { /* types 2, 3 and 4 have no trough */
    c = brk_cnd();
    c.shoha = k.shoha;
    c.soi = k.soi;
    c.slp[0] = k.slp0;
    run(c, 1, d);
    EXPECT_EQ(hg_type, 2 + (&k - no_trough));
    EXPECT_EQ(d.nseg, 0);
    EXPECT_EQ(hg_pu, 0.0);
    EXPECT_EQ(crn_flg, 0);
  }
}

/* steps 4 to 6 of the type rule, and the trough re-typed by the depth alone */
TEST(HgType, Rule)
{
  struct {
    int shoha, soi, slp0, tani, pat;
    double d, H;
    int want;
  } cs[] = {
      {2, 0, 0, 0, 0, 8.0, 2.5, 0},     /* 2H < d: standing */
      {2, 0, 0, 0, 0, 5.0, 3.2, 1},     /* 2H > d: breaking */
      {2, 0, 0, 0, 0, 5.0, 2.5, 1},     /* d = 2H */
      {2, 0, 0, 0, 0, 5.00009, 2.5, 1}, /* within 0.0001 of 2H */
      {2, 0, 0, 0, 0, 5.0002, 2.5, 0},
      {1, 1, 1, 0, 0, 5.0, 3.2, 3},     /* dissipating works before everything */
      {1, 0, 0, 0, 0, 8.0, 2.5, 3},
      {2, 1, 1, 0, 0, 5.0, 3.2, 2},     /* along the wall before the depth rule */
      {2, 0, 1, 0, 0, 5.0, 3.2, 4},     /* absorbing block: breaking only */
      {2, 0, 1, 0, 0, 8.0, 2.5, 0},
      {3, 0, 0, 0, 0, 5.0, 3.2, 3},     /* shoha 3: breaking becomes type 3 */
      {3, 0, 0, 0, 0, 8.0, 2.5, 0},
      {3, 0, 1, 0, 0, 5.0, 3.2, 4},     /* the block is tested first */
      {2, 0, 2, 0, 0, 5.0, 3.2, 1},     /* only 1 switches the block on */
      {1, 0, 0, 1, 1, 8.0, 2.5, 0},     /* trough by the depth: standing */
      {1, 1, 1, 1, 1, 5.0, 3.2, 1},     /* trough by the depth: breaking */
      {1, 0, 0, 1, 0, 8.0, 2.5, 3},     /* the crest keeps its type */
      {1, 0, 0, 2, 1, 8.0, 2.5, 3},     /* only 1 re-types the trough */
  };
  for (auto &k : cs) {
    hg_cnd c{};
    c.shoha = k.shoha;
    c.soi = k.soi;
    c.slp[0] = k.slp0;
    c.tani = k.tani;
    EXPECT_EQ(hg_typ(c, k.pat, k.d, k.H), k.want)
        << k.shoha << " " << k.soi << " " << k.slp0 << " " << k.tani << " " << k.pat << " " << k.d;
  }
}

/* the given lower end closes the distribution inside the segment it cuts */
TEST(HgYama, GivenLowerEnd)
{
  hg_cnd c = std_cnd();
  c.lo_sw = 1;
  struct {
    double lo;
    std::vector<sg_t> want;
  } cs[] = {
      {-2.0, {{3, 4.0, 3.25, 8.312, 15.088}, {4, 3.25, 2.0, 27.775, 27.775}, {4, 2.0, 0.75, 27.775, 27.775},
              {3, 0.75, -2.0, 25.051, r3(25.051 + (17.861 - 25.051) * 2.75 / 6.75)}}},
      {2.0, {{3, 4.0, 3.25, 8.312, 15.088}, {4, 3.25, 2.0, 27.775, 27.775}}}, /* at a boundary */
      {-7.0, {{3, 4.0, 3.25, 8.312, 15.088}, {4, 3.25, 2.0, 27.775, 27.775}, {4, 2.0, 0.75, 27.775, 27.775},
              {3, 0.75, -6.0, 25.051, 17.861}}}, /* below the base: unchanged */
      {5.0, {{3, 4.0, 3.25, 8.312, 15.088}, {4, 3.25, 2.0, 27.775, 27.775}, {4, 2.0, 0.75, 27.775, 27.775},
             {3, 0.75, -6.0, 25.051, 17.861}}}, /* above the distribution: unchanged */
  };
  for (auto &k : cs) {
    SCOPED_TRACE(k.lo);
    c.lo = k.lo;
    hk_dst d;
    run(c, 0, d);
    expect_segs(d, k.want);
  }
  c.lo = -1.0; /* the trough too */
  hk_dst d;
  run(c, 1, d);
  expect_segs(d, {{3, 2.0, -0.08, 0.0, 21.008},
                  {3, -0.08, -1.0, 21.008, r3(21.008 + (17.064 - 21.008) * 0.92 / 5.92)}});
}

struct pl_t {
  hk_dst d;
  double puln, puc;
};

static pl_t plane(const hg_cnd &c, int pat, double zp)
{
  hk_dst dist;
  run(c, pat, dist);
  pl_t o{};
  hg_fill(c, pat, dist, zp, o.d, o.puln, o.puc);
  return o;
}

/* the uplift of each plane by the mode u, upl_pb and the part above the tide */
TEST(HgFill, UpliftOfAPlane)
{
  hg_cnd c = std_cnd();
  /* u 0, plane +3.00 between z_A and the tide: p1 (4.92 - 3) / 2.92 = 17.347,
     or the pressure there (pb) */
  EXPECT_DOUBLE_EQ(plane(c, 0, 3.0).d.pu, 17.347);
  c.upl_pb = 1;
  EXPECT_DOUBLE_EQ(plane(c, 0, 3.0).d.pu, 27.775);
  c.upl_pb = 0;
  /* below the tide down to z_B: Sainflou's line, P(1.0) = 25.317 */
  EXPECT_DOUBLE_EQ(plane(c, 0, 1.0).d.pu, 25.317);
  EXPECT_DOUBLE_EQ(plane(c, 0, 0.75).d.pu, 25.051);
  /* below z_B: the pressure at the plane, split from the rounded segment ends (24.785, not P(0.5) 24.784) */
  EXPECT_DOUBLE_EQ(plane(c, 0, 0.5).d.pu, r3(25.051 + (17.861 - 25.051) * 0.25 / 6.75));
  EXPECT_DOUBLE_EQ(plane(c, 0, -6.0).d.pu, 18.366);                    /* the base: pu */
  c.upl2 = 2;
  EXPECT_DOUBLE_EQ(plane(c, 0, -6.0).d.pu, 17.861);
  c.upl2 = 1;
  EXPECT_DOUBLE_EQ(plane(c, 0, 1.0).d.pu, 18.366);
  c.upl2 = 0;
  c.upl1 = 1; /* standing wave: mode 2 */
  EXPECT_DOUBLE_EQ(plane(c, 0, -6.0).d.pu, 17.861);
  EXPECT_DOUBLE_EQ(plane(c, 0, 3.0).d.pu, 17.347);
  c.upl1 = 0;
  /* nothing at or above the top of the pressure */
  pl_t o = plane(c, 0, 4.92);
  EXPECT_EQ(o.d.nseg, 0);
  EXPECT_EQ(o.d.pu, 0.0);
  /* part above the tide: the standing wave takes the pressure at the plane */
  c.upl_abv = 1;
  o = plane(c, 0, 3.0);
  EXPECT_DOUBLE_EQ(o.d.pu, 27.775);
  EXPECT_EQ(o.puln, 2.0);
  o = plane(c, 0, 2.9); /* under tide + 1.0 */
  EXPECT_EQ(o.puln, 0.0);

  /* breaking wave above tide + 1.0: pu = (crown - z) w0, with the crown because it is cut */
  hg_cnd b = brk_cnd();
  b.upl_abv = 1;
  o = plane(b, 0, 1.0);
  EXPECT_EQ(o.puln, 1.0);
  EXPECT_DOUBLE_EQ(o.puc, 2.4);
  EXPECT_DOUBLE_EQ(o.d.pu, r3(10.1 * 2.4));
  b.crest = 5.0; /* not cut: from t + eta */
  o = plane(b, 0, 1.0);
  EXPECT_DOUBLE_EQ(o.puc, 3.0);
  EXPECT_DOUBLE_EQ(o.d.pu, 30.3);
  b.crest = 3.4;
  /* the absorbing block keeps its pu and no coefficient line */
  b.slp[0] = 1;
  o = plane(b, 0, 1.0);
  EXPECT_EQ(o.puln, 0.0);
  EXPECT_DOUBLE_EQ(o.d.pu, r3(1.25 * 10.1 * 3.2 * std::pow(std::cos(20.0 * M_PI / 180.0), 2)));
  b.slp[0] = 0;
  b.upl_abv = 0;
  b.upl1 = 1; /* breaking wave: mode 1, pu on every plane */
  EXPECT_DOUBLE_EQ(plane(b, 0, 1.0).d.pu, 40.4);
  b.upl1 = 0;
  EXPECT_DOUBLE_EQ(plane(b, 0, 1.0).d.pu, 42.809); /* mode 0 off the base: the pressure there */

  /* trough: pu at the base, the pressure elsewhere, nothing at or above the tide */
  o = plane(b, 1, -5.0);
  EXPECT_DOUBLE_EQ(o.d.pu, 16.16);
  EXPECT_DOUBLE_EQ(plane(b, 1, -0.8).d.pu, 8.08);
  EXPECT_EQ(plane(b, 1, 0.0).d.nseg, 0);
  EXPECT_EQ(plane(b, 1, 0.0).d.pu, 0.0);
  c.upl2 = 0;
  EXPECT_DOUBLE_EQ(plane(c, 1, -6.0).d.pu, 18.366); /* the unrounded trough pu, rounded here */
}

/* H and L that the formulas divide by */
TEST(HgYama, ZeroWaveIsFatal)
{
  hg_cnd c = std_cnd();
  c.h13 = 0.0;
  c.shoha = 2;
  hk_dst d;
  EXPECT_EXIT(run(c, 0, d), ::testing::ExitedWithCode(1), "H\\.W\\.L\\.");
  EXPECT_EXIT(run(c, 1, d), ::testing::ExitedWithCode(1), "H\\.W\\.L\\.");
  c.soi = 1;
  EXPECT_EXIT(run(c, 0, d), ::testing::ExitedWithCode(1), "H\\.W\\.L\\.");
  c = std_cnd();
  c.wl = 1;
  c.l_in = 0.0;
  EXPECT_EXIT(run(c, 0, d), ::testing::ExitedWithCode(1), "L \\(0\\.000 m\\)");
}
