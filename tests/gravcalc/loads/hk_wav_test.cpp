/* harbour-standard wave pressure: coefficients computed by hand from the
   formulas, polyline forms, trough, and the split at a plane */
#include "gravcalc/loads/hk_wav.h"

#include <cmath>

#include "common/rnd.h"
#include "tests/util.h"

static double r3(double v) { return rnd_val(v, 0.001, 0); }

/* the example's H.W.L.: tide +1.80, sea bed -15.00, H1/3 5.00, T 10 s */
static hk_cnd base_cnd()
{
  hk_cnd c{};
  c.tnm = "H.W.L.";
  c.tide = 1.8;
  c.h13 = 5.0;
  c.saiha = 1;
  c.t = 10.0;
  c.wl = 0;
  c.beta = 0.0;
  c.gl_h = -15.0;
  c.gl_hb = -15.0 - 0.02 * 5.0 * 5.0; /* 1/50 slope, five H1/3 seaward */
  c.gl_hd = -10.0;
  c.gl_d = -8.5;
  c.lam[0] = c.lam[1] = c.lam[2] = 1.0;
  c.shog = 0;
  c.bm = 6.0;
  c.upl2 = 0;
  c.crest = 5.0;
  c.base = -10.0;
  return c;
}

static double disp_bisect(double t, double h)
{
  double l0 = 9.8 * t * t / (2.0 * M_PI);
  double lo = 1e-9, hi = l0;
  for (int k = 0; k < 200; k++) {
    double m = 0.5 * (lo + hi);
    (m - l0 * std::tanh(2.0 * M_PI * h / m) < 0 ? lo : hi) = m;
  }
  return 0.5 * (lo + hi);
}

/* Goda's crest values written out step by step, each rounded where it is printed */
struct hand_t {
  double l, hm, eta, a1, a2c0, a2c1, a2, a3, p1, p2, p3, pu;
  double bml, hdh, d11, d22, d1, d2, ai1, hd, ai0, ai, ast;
};

static hand_t hand(const hk_cnd &c)
{
  hand_t o{};
  double h = c.tide - c.gl_h, hb = c.tide - c.gl_hb, hp = c.tide - c.gl_hd, d = c.tide - c.gl_d;
  o.l = r3(c.wl == 0 ? disp_bisect(c.t, h) : c.l_in);
  o.hm = r3(c.saiha == 1 ? 1.8 * c.h13 : c.hmax);
  double cb = std::cos(c.beta * M_PI / 180.0);
  double kh = 2.0 * M_PI * h / o.l; /* 2c = 4 pi h / 2L */
  o.eta = r3(0.75 * (1 + cb) * c.lam[0] * o.hm);
  o.a1 = r3(0.6 + 0.5 * std::pow(2.0 * kh / std::sinh(2.0 * kh), 2));
  o.a2c0 = r3((hb - d) / (3.0 * hb) * std::pow(o.hm / d, 2));
  o.a2c1 = r3(2.0 * d / o.hm);
  o.a2 = std::min(o.a2c0, o.a2c1);
  o.a3 = r3(1.0 - hp / h * (1.0 - 1.0 / std::cosh(kh)));
  o.bml = c.bm / o.l;
  o.hdh = (h - d) / h;
  o.d11 = 0.93 * (o.bml - 0.12) + 0.36 * (o.hdh - 0.6);
  o.d22 = -0.36 * (o.bml - 0.12) + 0.93 * (o.hdh - 0.6);
  o.d1 = (o.d11 <= 0 ? 20.0 : 15.0) * o.d11;
  o.d2 = (o.d22 <= 0 ? 4.9 : 3.0) * o.d22;
  o.ai1 = o.d2 <= 0 ? std::cos(o.d2) / std::cosh(o.d1) : 1.0 / std::cosh(o.d1) / std::sqrt(std::cosh(o.d2));
  o.hd = o.hm / d;
  o.ai0 = std::min(o.hd, 2.0);
  o.ai = std::max(o.ai0 * o.ai1, 0.0);
  o.ast = c.shog == 1 ? std::max(o.ai, o.a2) : o.a2;
  double w = 1.03 * 9.81 * o.hm;
  o.p1 = r3(0.5 * (1 + cb) * (c.lam[0] * o.a1 + c.lam[1] * o.ast * cb * cb) * w);
  o.p2 = r3(o.p1 / std::cosh(kh));
  o.p3 = r3(o.a3 * o.p1);
  o.pu = r3(0.5 * (1 + cb) * c.lam[2] * o.a1 * o.a3 * w);
  return o;
}

static void crest(const hk_cnd &c, hk_pl &pl)
{
  int slope = 0;
  hk_ini_c(c);
  hk_yama_c(c, slope, pl);
}

TEST(HkYama, ExampleHighWaterByHand)
{
  hk_cnd c = base_cnd();
  hk_pl pl;
  crest(c, pl);
  /* h 16.8, h' 11.8, d 10.3, hb 17.3; L by the dispersion relation 113.784 */
  EXPECT_DOUBLE_EQ(hk_h, 16.8);
  EXPECT_DOUBLE_EQ(hk_hb, 17.3);
  EXPECT_DOUBLE_EQ(hk_hp, 11.8);
  EXPECT_NEAR(hk_d, 10.3, 1e-12);
  EXPECT_DOUBLE_EQ(hk_l, 113.784);
  EXPECT_DOUBLE_EQ(hk_hmax, 9.0);
  EXPECT_DOUBLE_EQ(hk_eta, 13.5);
  hand_t o = hand(c);
  EXPECT_DOUBLE_EQ(hk_a1, o.a1);
  EXPECT_DOUBLE_EQ(hk_a2c[0], o.a2c0);
  EXPECT_DOUBLE_EQ(hk_a2c[1], o.a2c1);
  EXPECT_DOUBLE_EQ(hk_a2, o.a2);
  EXPECT_DOUBLE_EQ(hk_a3, o.a3);
  EXPECT_DOUBLE_EQ(hk_p1, o.p1);
  EXPECT_DOUBLE_EQ(hk_p2, o.p2);
  EXPECT_DOUBLE_EQ(hk_p3, o.p3);
  EXPECT_DOUBLE_EQ(hk_pu, o.pu);
  EXPECT_DOUBLE_EQ(hk_imp[IM_AST], o.a2); /* without the impulsive coefficient alpha* is alpha2 */
  /* by hand: 4 pi h / L = 1.85540, sinh = 3.12058, alpha1 = 0.6 + 0.5 x 0.59457^2 = 0.777;
     alpha2 = min(7.0 / 3 / 17.3 x (9 / 10.3)^2, 2 x 10.3 / 9) = min(0.103, 2.289);
     p1 = (0.777 + 0.103) x 1.03 x 9.81 x 9.0 = 80.026 */
  EXPECT_DOUBLE_EQ(hk_a1, 0.777);
  EXPECT_DOUBLE_EQ(hk_a2, 0.103);
  EXPECT_DOUBLE_EQ(hk_p1, 80.026);
}

/* beta and lambda away from their plain values, the impulsive coefficient on,
   and the rounding chain: p2 and p3 from the rounded p1 */
TEST(HkYama, ObliqueWaveWithCorrectionFactors)
{
  hk_cnd c = base_cnd();
  c.beta = 15.0;
  c.lam[0] = 0.9;
  c.lam[1] = 0.8;
  c.lam[2] = 0.7;
  c.shog = 1;
  c.bm = 15.0;
  c.saiha = 2;
  c.hmax = 8.8888; /* rounded to 8.889 before use */
  hk_pl pl;
  crest(c, pl);
  hand_t o = hand(c);
  EXPECT_DOUBLE_EQ(hk_hmax, 8.889);
  EXPECT_DOUBLE_EQ(hk_eta, o.eta);
  EXPECT_DOUBLE_EQ(hk_p1, o.p1);
  EXPECT_DOUBLE_EQ(hk_p2, r3(o.p1 / std::cosh(2.0 * M_PI * 16.8 / o.l)));
  EXPECT_DOUBLE_EQ(hk_p3, r3(hk_a3 * hk_p1));
  EXPECT_DOUBLE_EQ(hk_pu, o.pu);
  EXPECT_DOUBLE_EQ(hk_imp[IM_AI], o.ai);
  EXPECT_DOUBLE_EQ(hk_imp[IM_AST], o.ast);
  /* eta* = 0.75 (1 + cos 15 deg) 0.9 x 8.889 */
  EXPECT_DOUBLE_EQ(hk_eta, r3(0.75 * (1.0 + 0.96592582628906831) * 0.9 * 8.889));
}

/* p2 and p3 come from the printed p1: with Hmax 8.12 the unrounded p1 (70.6424)
   would give 48.317 and 54.960 instead of 48.316 and 54.959 */
TEST(HkYama, P2AndP3FromTheRoundedP1)
{
  hk_cnd c = base_cnd();
  c.saiha = 2;
  c.hmax = 8.12;
  hk_pl pl;
  crest(c, pl);
  hand_t o = hand(c);
  double ch = std::cosh(2.0 * M_PI * 16.8 / o.l);
  double p1u = (o.a1 + o.a2) * 1.03 * 9.81 * 8.12;
  ASSERT_NE(r3(p1u), p1u);
  ASSERT_NE(r3(p1u / ch), r3(o.p1 / ch)); /* the case tells the two apart */
  ASSERT_NE(r3(o.a3 * p1u), r3(o.a3 * o.p1));
  EXPECT_DOUBLE_EQ(hk_p1, 70.642);
  EXPECT_DOUBLE_EQ(hk_p2, 48.316);
  EXPECT_DOUBLE_EQ(hk_p3, 54.959);
  EXPECT_DOUBLE_EQ(hk_p2, o.p2);
  EXPECT_DOUBLE_EQ(hk_p3, o.p3);
}

/* every branch of the impulsive coefficient: the signs of delta11 and delta22,
   H/d above 2, and a negative alphaI that is cut to zero */
TEST(HkYama, ImpulsiveBranches)
{
  struct {
    double bml, gl_d;
    bool d11_pos, d22_pos, hd_big, ai_neg;
  } cs[] = {
      {0.20, 1.8 - 16.8 * 0.2, true, true, true, false},    /* (h-d)/h 0.8, H/d 2.68 */
      {0.35, 1.8 - 16.8 * 0.5, true, false, false, false},  /* (h-d)/h 0.5 */
      {0.05, 1.8 - 16.8 * 0.3, false, true, false, false},  /* (h-d)/h 0.7, H/d 1.79 */
      {0.05, 1.8 - 16.8 * 0.9, false, false, false, true},  /* (h-d)/h 0.1 */
      {0.02, -2.0, false, true, true, false},               /* d 3.8, H/d 2.37 */
      {0.12, 1.8 - 16.8 * 0.6, false, false, false, false}, /* (h-d)/h 0.4 */
  };
  for (auto k : cs) {
    hk_cnd c = base_cnd();
    c.shog = 1;
    c.wl = 1;
    c.l_in = 100.0;
    c.bm = k.bml * 100.0;
    c.gl_d = k.gl_d;
    c.gl_hb = c.gl_d - 3.0;
    hk_pl pl;
    crest(c, pl);
    hand_t o = hand(c);
    SCOPED_TRACE(testing::Message() << "BM/L " << k.bml << " d " << hk_d);
    EXPECT_EQ(o.d11 > 0, k.d11_pos);
    EXPECT_EQ(o.d22 > 0, k.d22_pos);
    EXPECT_EQ(o.hd > 2, k.hd_big);
    EXPECT_EQ(o.ai0 * o.ai1 < 0, k.ai_neg);
    double want[11] = {o.ai, o.ai0, o.ai1, o.d1, o.d2, o.d11, o.d22, o.ast, o.bml, o.hdh, o.hd};
    for (int m = 0; m < 11; m++)
      EXPECT_NEAR(hk_imp[m], want[m], 1e-12) << "slot " << m;
    EXPECT_DOUBLE_EQ(hk_p1, o.p1);
  }
}

TEST(HkYama, StaleImpulsiveValuesKeptWithoutTheCoefficient)
{
  hk_cnd c = base_cnd();
  c.shog = 1;
  hk_pl pl;
  crest(c, pl);
  double ai = hk_imp[IM_AI], d1 = hk_imp[IM_D1];
  c.shog = 0;
  c.lam[1] = 0.5; /* changes alpha2's weight, not the impulsive values */
  crest(c, pl);
  EXPECT_EQ(hk_imp[IM_AI], ai);
  EXPECT_EQ(hk_imp[IM_D1], d1);
  EXPECT_EQ(hk_imp[IM_AST], hk_a2);
}

TEST(HkYama, ZeroMoundDepthLeavesAlpha2CandidatesAlone)
{
  hk_cnd c = base_cnd();
  hk_pl pl;
  crest(c, pl);
  double a0 = hk_a2c[0], a1 = hk_a2c[1];
  c.gl_d = c.tide;
  crest(c, pl);
  EXPECT_EQ(hk_a2, 0.0);
  EXPECT_EQ(hk_a2c[0], a0);
  EXPECT_EQ(hk_a2c[1], a1);
}

/* the three crown positions and the given lower end */
TEST(HkYama, PolylineForms)
{
  hk_cnd c = base_cnd();
  hk_pl pl;
  crest(c, pl); /* crest +5.00 below eta* + tide = 15.30 */
  double p1 = hk_p1, p3 = hk_p3, eta = hk_eta, zt = eta + 1.8;
  ASSERT_EQ(pl.n, 2);
  EXPECT_DOUBLE_EQ(pl.z[0], 5.0);
  EXPECT_DOUBLE_EQ(pl.p[0], r3(p1 / eta * (zt - 5.0)));
  EXPECT_DOUBLE_EQ(pl.z[1], 1.8);
  EXPECT_DOUBLE_EQ(pl.p[1], p1);
  EXPECT_DOUBLE_EQ(pl.z[2], -10.0);
  EXPECT_DOUBLE_EQ(pl.p[2], p3);

  c.crest = 20.0; /* above eta* + tide */
  crest(c, pl);
  ASSERT_EQ(pl.n, 2);
  EXPECT_DOUBLE_EQ(pl.z[0], zt);
  EXPECT_EQ(pl.p[0], 0.0);

  for (double cr : {1.8, 0.5}) { /* at and below the tide */
    c.crest = cr;
    crest(c, pl);
    ASSERT_EQ(pl.n, 1);
    EXPECT_DOUBLE_EQ(pl.z[0], cr);
    EXPECT_DOUBLE_EQ(pl.p[0], r3(p1 + (p3 - p1) / (-10.0 - 1.8) * (cr - 1.8)));
    EXPECT_DOUBLE_EQ(pl.z[1], -10.0);
  }

  c.crest = 5.0;
  c.lo_sw = 1;
  c.lo = -4.0; /* inside the lower segment */
  crest(c, pl);
  ASSERT_EQ(pl.n, 2);
  EXPECT_DOUBLE_EQ(pl.z[2], -4.0);
  EXPECT_DOUBLE_EQ(pl.p[2], r3(p1 + (p3 - p1) / (-10.0 - 1.8) * (-4.0 - 1.8)));
  c.lo = 1.8; /* exactly the bottom of the upper segment: the lower one goes */
  crest(c, pl);
  ASSERT_EQ(pl.n, 1);
  EXPECT_DOUBLE_EQ(pl.z[1], 1.8);
  EXPECT_DOUBLE_EQ(pl.p[1], p1);
  c.lo = -12.0; /* below the distribution: unchanged */
  crest(c, pl);
  EXPECT_EQ(pl.n, 2);
  EXPECT_DOUBLE_EQ(pl.z[2], -10.0);
}

TEST(HkYama, SlopeSplitAndDegenerateSlope)
{
  hk_cnd c = base_cnd();
  c.sp[0][0] = 1.0;
  c.sp[0][1] = 3.0;
  c.sp[1][0] = 3.0;
  c.sp[1][1] = 5.0; /* 45 degrees from +3.00 */
  int slope = 1;
  hk_pl pl;
  hk_ini_c(c);
  hk_yama_c(c, slope, pl);
  EXPECT_EQ(slope, 1);
  ASSERT_EQ(pl.n, 3);
  EXPECT_DOUBLE_EQ(pl.z[1], 3.0);
  EXPECT_DOUBLE_EQ(pl.p[1], r3(pl.p[0] + (hk_p1 - pl.p[0]) / (1.8 - 5.0) * (3.0 - 5.0)));
  EXPECT_DOUBLE_EQ(slope_zs, 3.0);
  EXPECT_NEAR(slope_dc, 1.2, 1e-12);
  EXPECT_NEAR(slope_th, 45.0, 1e-12);
  double hl = 9.0 / 113.784;
  /* tan 45 = 1, sin^2 45 = 1/2 */
  EXPECT_DOUBLE_EQ(lam_sl, r3(std::min(std::max(-23 * hl + 0.46 + 2.0, 1.0), 2.0)));
  EXPECT_DOUBLE_EQ(lam_v, r3(std::min(std::max(1.1 + 11 * 1.2 / 113.784, 1.1) - 5 * hl, 1.0)));

  c.sp[1][1] = 3.00005; /* flat: off for good */
  hk_yama_c(c, slope, pl);
  EXPECT_EQ(slope, 0);
  EXPECT_EQ(pl.n, 2);
}

/* a slope foot within 0.0001 of a point of the distribution adds no point */
TEST(HkYama, SlopeFootAtAPointAddsNone)
{
  hk_cnd c = base_cnd();
  c.sp[0][0] = 1.0;
  c.sp[0][1] = 3.0;
  c.sp[1][0] = 1.80005; /* the tide */
  c.sp[1][1] = 5.0;
  int slope = 1;
  hk_pl pl;
  hk_ini_c(c);
  hk_yama_c(c, slope, pl);
  EXPECT_EQ(slope, 1);
  EXPECT_EQ(pl.n, 2);
  EXPECT_DOUBLE_EQ(pl.z[1], 1.8);
}

/* the branches of the slope factors: slope (2, 1) to (5, 5), so tan^2 16/9 and
   1/sin^2 1.5625, with a given wave length of 100 */
TEST(HkYama, SlopeFactorBranches)
{
  struct {
    double tide, hm;
    double sl0, sl1, sl, v0, v1, v2, v;
  } cs[] = {
    /* H/L 0.06: -1.38 x 0.5625 + 0.46 x 0.5625 + 1.5625 = 1.045 above 1; dc -2:
       1.1 - 0.22 = 0.88 raised to 1.1, less 0.3 gives 0.8 */
    {3.0, 6.0, 1.045, 1.045, 1.045, 0.88, 1.1, 0.8, 0.8},
    /* dc +1: 1.1 + 0.11 = 1.21 kept, less 0.3 gives 0.91 */
    {0.0, 6.0, 1.045, 1.045, 1.045, 1.21, 1.21, 0.91, 0.91},
    /* H/L 0.01: (0.46 - 0.23) x 0.5625 + 1.5625 = 1.691875 capped by 1/sin^2 = 1.5625,
       a tie that goes to 1.562; 1.21 - 0.05 = 1.16 capped by 1.0 */
    {0.0, 1.0, 1.691875, 1.691875, 1.562, 1.21, 1.21, 1.16, 1.0},
  };
  for (const auto &k : cs) {
    hk_cnd c = base_cnd();
    c.tide = k.tide;
    c.wl = 1;
    c.l_in = 100.0;
    c.saiha = 2;
    c.hmax = k.hm;
    c.sp[0][0] = 2.0;
    c.sp[0][1] = 5.0;
    c.sp[1][0] = 1.0;
    c.sp[1][1] = 5.0;
    int slope = 1;
    hk_pl pl;
    hk_ini_c(c);
    hk_yama_c(c, slope, pl);
    SCOPED_TRACE(k.tide + 10 * k.hm);
    EXPECT_NEAR(slope_th, 53.130102354, 1e-8);
    EXPECT_NEAR(slope_dc, 1.0 - k.tide, 1e-12);
    EXPECT_NEAR(lam_sl0, k.sl0, 1e-12);
    EXPECT_NEAR(lam_sl1, k.sl1, 1e-12);
    EXPECT_NEAR(lam_sl2, 1.5625, 1e-12);
    EXPECT_DOUBLE_EQ(lam_sl, k.sl);
    EXPECT_NEAR(lam_v0, k.v0, 1e-12);
    EXPECT_NEAR(lam_v1, k.v1, 1e-12);
    EXPECT_NEAR(lam_v2, k.v2, 1e-12);
    EXPECT_DOUBLE_EQ(lam_v, k.v);
  }
}

/* the form boundaries of the trough: dd equal to hh, crown at tide - hh */
TEST(HkTani, FormBoundaries)
{
  hk_cnd c = base_cnd();
  c.saiha = 2;
  c.hmax = 4.0; /* hh 2.0 */
  c.gl_hd = -0.2; /* dd = hh: the three-point form, its lower segment empty */
  hk_pl pl;
  hk_ini_c(c);
  hk_tani_c(c, pl);
  ASSERT_EQ(pl.n, 2);
  EXPECT_DOUBLE_EQ(pl.z[1], -0.2);
  EXPECT_DOUBLE_EQ(pl.p[1], 20.209);
  c.gl_hd = -10.0;
  c.crest = -0.25; /* below tide - hh: uniform from the crown */
  hk_tani_c(c, pl);
  ASSERT_EQ(pl.n, 1);
  EXPECT_DOUBLE_EQ(pl.p[0], 20.209);
  c.crest = 1.8 - 2.0; /* exactly tide - hh */
  hk_tani_c(c, pl);
  ASSERT_EQ(pl.n, 1);
  EXPECT_DOUBLE_EQ(pl.z[0], 1.8 - 2.0);
  EXPECT_DOUBLE_EQ(pl.p[0], 20.209);
}

TEST(HkTani, TroughPressureAndForms)
{
  hk_cnd c = base_cnd();
  c.saiha = 2;
  c.hmax = 4.0;
  hk_pl pl;
  hk_ini_c(c);
  hk_tani_c(c, pl);
  EXPECT_DOUBLE_EQ(hk_pn, 20.209); /* 5.05215 x 4.0 = 20.2086 */
  EXPECT_DOUBLE_EQ(hk_pu, 20.209);
  /* dd 11.8 >= hh 2.0, crest above the tide */
  ASSERT_EQ(pl.n, 2);
  EXPECT_DOUBLE_EQ(pl.z[0], 1.8);
  EXPECT_EQ(pl.p[0], 0.0);
  EXPECT_DOUBLE_EQ(pl.z[1], -0.2);
  EXPECT_DOUBLE_EQ(pl.p[1], 20.209);
  EXPECT_DOUBLE_EQ(pl.p[2], 20.209);

  c.crest = 0.8; /* between tide - hh and the tide */
  hk_tani_c(c, pl);
  ASSERT_EQ(pl.n, 2);
  EXPECT_DOUBLE_EQ(pl.z[0], 0.8);
  EXPECT_DOUBLE_EQ(pl.p[0], r3(20.209 / 2.0 * 1.0));

  c.crest = -0.5; /* at or below tide - hh */
  hk_tani_c(c, pl);
  ASSERT_EQ(pl.n, 1);
  EXPECT_DOUBLE_EQ(pl.z[0], -0.5);
  EXPECT_DOUBLE_EQ(pl.p[0], 20.209);
  EXPECT_DOUBLE_EQ(pl.p[1], 20.209);

  c.crest = 5.0;
  c.gl_hd = 0.3; /* dd 1.5 < hh 2.0 */
  hk_tani_c(c, pl);
  ASSERT_EQ(pl.n, 1);
  EXPECT_DOUBLE_EQ(pl.z[0], 1.8);
  EXPECT_EQ(pl.p[0], 0.0);
  EXPECT_DOUBLE_EQ(pl.p[1], r3(20.209 / 2.0 * 1.5));
  c.crest = 1.0; /* ... with the crown below the tide */
  hk_tani_c(c, pl);
  EXPECT_DOUBLE_EQ(pl.z[0], 1.0);
  EXPECT_DOUBLE_EQ(pl.p[0], r3(20.209 / 2.0 * 0.8));
}

/* the half height is rounded before it places the points and scales the pressure:
   Hmax 4.003 gives hh 2.002 (2.0015, a tie to even), pn 20.224 (20.22376) */
TEST(HkTani, HalfHeightRoundedBeforeUse)
{
  hk_cnd c = base_cnd();
  c.saiha = 2;
  c.hmax = 4.003;
  hk_pl pl;
  hk_ini_c(c);
  hk_tani_c(c, pl);
  EXPECT_DOUBLE_EQ(hk_pn, 20.224);
  ASSERT_EQ(pl.n, 2);
  EXPECT_NEAR(pl.z[1], -0.202, 1e-12); /* -0.2015 with the unrounded half height */
  c.gl_hd = 0.3; /* dd 1.5 < hh: 20.224 / 2.002 x 1.5 = 15.1528 (not 15.1566 with 2.0015) */
  hk_tani_c(c, pl);
  ASSERT_EQ(pl.n, 1);
  EXPECT_DOUBLE_EQ(pl.p[1], 15.153);
}

static hk_dst fill(const hk_pl &pl, int pat, double zp, const hk_cnd &c, double ztop)
{
  hk_dst d{};
  hk_fill(d, pl, pat, zp, ztop, c);
  return d;
}

TEST(HkFill, SplitAtThePlane)
{
  hk_cnd c = base_cnd();
  hk_pl pl;
  crest(c, pl); /* segments +5.00..+1.80..-10.00 */
  double zt = hk_ztop(c, 0);

  hk_dst d = fill(pl, 0, -4.0, c, zt); /* inside the lower segment */
  ASSERT_EQ(d.nseg, 3);
  EXPECT_EQ(d.nabove, 2);
  double pz = r3(hk_p1 + (hk_p3 - hk_p1) / (-10.0 - 1.8) * (-4.0 - 1.8));
  EXPECT_DOUBLE_EQ(d.z[1][1], -4.0);
  EXPECT_DOUBLE_EQ(d.p[1][1], pz);
  EXPECT_DOUBLE_EQ(d.z[2][0], -4.0);
  EXPECT_DOUBLE_EQ(d.p[2][0], pz);
  EXPECT_DOUBLE_EQ(d.p[2][1], hk_p3);
  EXPECT_EQ(d.kind[2], 3);
  EXPECT_DOUBLE_EQ(d.pu, pz); /* not the base: the pressure at the plane */

  d = fill(pl, 0, 1.80005, c, zt); /* on a boundary: no split */
  EXPECT_EQ(d.nseg, 2);
  EXPECT_EQ(d.nabove, 1);
  EXPECT_DOUBLE_EQ(d.pu, hk_p1);

  d = fill(pl, 0, -10.0, c, zt); /* the wall base: pu */
  EXPECT_EQ(d.nabove, 2);
  EXPECT_DOUBLE_EQ(d.pu, hk_pu);

  for (double zp : {5.0, 5.00005, 8.0, zt + 1.0}) { /* at or above the top: nothing */
    d = fill(pl, 0, zp, c, zt);
    EXPECT_EQ(d.nabove, 0) << zp;
    EXPECT_EQ(d.pu, 0.0) << zp;
  }

  c.upl2 = 1; /* pu on every plane */
  d = fill(pl, 0, -4.0, c, zt);
  EXPECT_DOUBLE_EQ(d.pu, hk_pu);
  c.upl2 = 2; /* the pressure at the plane, also at the base */
  d = fill(pl, 0, -10.0, c, zt);
  EXPECT_DOUBLE_EQ(d.pu, hk_p3);
  c.upl2 = 0; /* a plane within 0.0001 of the wall base counts as the base */
  d = fill(pl, 0, -9.99995, c, zt);
  EXPECT_DOUBLE_EQ(d.pu, hk_pu);
}

TEST(HkFill, PlaneBelowACutDistributionHasItAllAbove)
{
  hk_cnd c = base_cnd();
  c.lo_sw = 1;
  c.lo = -5.0;
  hk_pl pl;
  crest(c, pl);
  hk_dst d = fill(pl, 0, -10.0, c, hk_ztop(c, 0));
  EXPECT_EQ(d.nseg, 2);
  EXPECT_EQ(d.nabove, 2);
}

TEST(HkFill, TroughKindsAndTopPlane)
{
  hk_cnd c = base_cnd();
  c.saiha = 2;
  c.hmax = 4.0;
  hk_pl pl;
  hk_ini_c(c);
  hk_tani_c(c, pl);
  hk_dst d = fill(pl, 1, -5.0, c, hk_ztop(c, 1));
  ASSERT_EQ(d.nseg, 3);
  EXPECT_EQ(d.kind[0], 3);
  EXPECT_EQ(d.kind[1], 4);
  EXPECT_EQ(d.kind[2], 4);
  EXPECT_EQ(d.nabove, 2);
  EXPECT_DOUBLE_EQ(d.pu, 20.209);
  d = fill(pl, 1, 1.8, c, hk_ztop(c, 1)); /* at the tide: no trough pressure */
  EXPECT_EQ(d.nseg, 0);
  EXPECT_EQ(d.pu, 0.0);
}

/* eight given segments: a plane inside one splits it into a ninth, the segments
   below move down one, the pressure at the plane is read off its segment */
TEST(HkCut, EightSegmentsTakeTheSplitAsANinth)
{
  hk_dst d{};
  d.nseg = 8;
  for (int j = 0; j < 8; j++) {
    d.z[j][0] = 8.0 - j;
    d.z[j][1] = 7.0 - j;
    d.p[j][0] = 10.0 * j;
    d.p[j][1] = 10.0 * j + 10.0;
    d.kind[j] = 3;
  }
  d.kind[7] = 4;
  hk_dst e = d;
  hk_cut_d(e, 3.0); /* a boundary needs no room */
  EXPECT_EQ(e.nseg, 8);
  EXPECT_EQ(e.nabove, 5);
  hk_cut_d(d, 3.5); /* inside 4 -> 3, from 40 to 50 */
  ASSERT_EQ(d.nseg, 9);
  EXPECT_EQ(d.nabove, 5);
  EXPECT_DOUBLE_EQ(d.z[4][1], 3.5);
  EXPECT_DOUBLE_EQ(d.p[4][1], 45.0);
  EXPECT_DOUBLE_EQ(d.z[5][0], 3.5);
  EXPECT_DOUBLE_EQ(d.z[5][1], 3.0);
  EXPECT_DOUBLE_EQ(d.p[5][0], 45.0);
  EXPECT_DOUBLE_EQ(d.p[5][1], 50.0);
  EXPECT_EQ(d.kind[8], 4); /* the last one moved down with its kind */
  EXPECT_DOUBLE_EQ(d.z[8][1], 0.0);
  EXPECT_DOUBLE_EQ(d.p[8][1], 80.0);
}
