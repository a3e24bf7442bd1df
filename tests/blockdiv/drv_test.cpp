/* blockdiv view and wave-pressure height */
#include <cmath>

#include "blockdiv/drv.h"
#include "common/rnd.h"
#include "tests/blockdiv/bdv_fix.h"

using BdvDrv = Bdv;

TEST_F(BdvDrv, ScaleAndOrigin)
{
  /* m = 35*16 + 150 = 710, W = 5700 - 710 - 800 = 4190, H = 2600 */
  struct {
    double x0, x1, y0, y1;
    double s, ymin;
    int yr;
  } cs[] = {
      /* 4190/16 = 261.9 > 2600/15: s = 173.333; g = (5700 - 2773 - 1510)/2 = 708; yr = 6100 - 708 - 910 */
      {0, 16, -10, 5, 2600.0 / 15, -10.0, 4482},
      /* the sea bed at -15: s = 2600/20 = 130, g = (5700 - 2080 - 1510)/2 = 1055 */
      {0, 16, -15, 5, 130.0, -15.0, 4135},
      /* width decides: s = 4190/20 = 209.5; ymin lowered (2600 - 2095)/3/209.5 = 0.80350;
         g = (5700 - 4190 - 1510)/2 = 0 */
      {0, 20, 0, 10, 209.5, -505.0 / 3 / 209.5, 5190},
  };
  for (const auto &c : cs) {
    zm_view.xmin = c.x0, zm_view.xmax = c.x1, zm_view.ymin = c.y0, zm_view.ymax = c.y1;
    bdv_scale();
    EXPECT_NEAR(zm_view.s, c.s, 1e-9);
    EXPECT_NEAR(zm_view.ymin, c.ymin, 1e-9);
    EXPECT_EQ(zm_view.yr, c.yr);
    EXPECT_EQ(zm_view.xr, 3600);
  }
  EXPECT_NEAR(zm_view.ymin, -0.80350, 0.000005);
  EXPECT_EQ(zm_X(0.0), 3432); /* the lowest point a third of the spare 505 above xr */
}

TEST_F(BdvDrv, ExtentsTakeElevationPointsNotForces)
{
  poly(0, {0, 0, 16, 16}, {-10, 5, 5, -10}, 1, 1);
  dimp_n[4] = 1, dimp_y[4][0] = -15.0;
  ext_n[0][0] = 1, ext_f[0][0].x = 40, ext_f[0][0].y = 20;
  bdv_ext();
  EXPECT_EQ(zm_view.xmax, 16.0);
  EXPECT_EQ(zm_view.ymin, -15.0);
  EXPECT_EQ(zm_view.ymax, 5.0);
  ext_n[0][0] = 0;
}

TEST_F(BdvDrv, NoPartOrNoExtentIsFatal)
{
  EXPECT_EXIT(bdv_ext(), ::testing::ExitedWithCode(1), U8(u8"検討面に載る壁体がありません"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  zm_view.xmin = zm_view.xmax = 1.0, zm_view.ymin = 0, zm_view.ymax = 2;
  EXPECT_EXIT(bdv_scale(), ::testing::ExitedWithCode(1), U8(u8"図の幅または高さが 0 です"));
}

namespace {
struct wph_case {
  const char *name;
  double tide, crest;
  int shoha, slp, wl;
  double wl_len, T;
  int type;
  double L, eta, wh;
  int crn;
};
} // namespace

TEST_F(BdvDrv, WavePressureHeight)
{
  /* H 3.0, T 8 s, mound crown -7, sea bed -9 */
  const wph_case cs[] = {
      /* d 8.5 > 2H: type 0; h 10.5, L 72.178, eta = pi 9/L / tanh(2 pi h/L) = 0.542;
         top 1.5 + 3 + 0.542 = 5.042 above the crest */
      {"type 0 cut", 1.5, 4.5, 2, 0, 0, 0, 8, 0, 72.178, 0.542, 4.5, 1},
      {"type 0", 0.0, 4.5, 2, 0, 0, 0, 8, 0, 68.007, 0.610, 3.610, 0},
      /* given L 60 without a period: eta = 0.4712/tanh(0.9425) = 0.640 */
      {"given length", 0.0, 4.5, 2, 0, 1, 60.0, 0, 0, 60.0, 0.640, 3.640, 0},
      /* d = 6 = 2H: type 1, eta 1.25H = 3.75, top 2.75 */
      {"d at 2H", -1.0, 4.5, 2, 0, 0, 0, 8, 1, 0, 3.75, 2.75, 0},
      {"top at the crest", -1.0, 2.75, 2, 0, 0, 0, 8, 1, 0, 3.75, 2.75, 0},
      {"dissipating works 3", -1.0, 4.5, 3, 0, 0, 0, 8, 3, 0, 3.0, 2.0, 0},
      {"upright blocks", -2.0, 4.5, 2, 1, 0, 0, 8, 4, 0, 3.75, 1.75, 0},
      {"dissipating works 1", 0.0, 2.0, 1, 0, 0, 0, 8, 3, 0, 3.0, 2.0, 1},
  };
  gl_d = -7.0, gl_h = -9.0;
  for (const auto &c : cs) {
    SCOPED_TRACE(c.name);
    tide_lv[0] = c.tide, crest = c.crest, h13[0] = 3.0, wav_t[0] = c.T;
    shoha_sw = c.shoha, slp_sw[0] = c.slp, wl_sw[0] = c.wl, wav_l[0] = c.wl_len;
    bdv_wph(0);
    EXPECT_EQ(bdv_wave.type, c.type);
    EXPECT_NEAR(bdv_wave.L, c.L, 1e-9);
    EXPECT_NEAR(bdv_wave.eta, c.eta, 1e-9);
    EXPECT_NEAR(bdv_wave.wh, c.wh, 1e-9);
    EXPECT_EQ(bdv_wave.crn, c.crn);
  }
}

TEST_F(BdvDrv, GivenCrestDistributionDecidesTheHeight)
{
  gl_d = -7.0, gl_h = -9.0, h13[1] = 3.0, wav_t[1] = 8, tide_lv[1] = 0.0, crest = 4.5;
  hap_sw = 1;
  struct {
    int n;
    double z0, p0, wh;
    int crn;
  } cs[] = {
      {1, 4.5, 0.0001, 4.5, 0},  /* at the crest without pressure: not cut */
      {1, 4.5, 0.0002, 4.5, 1},  /* at the crest with pressure: cut */
      {1, 3.0, 10.0, 3.0, 0},    /* below the crest */
      {1, 6.0, 10.0, 4.5, 1},    /* above it */
      {0, 0.0, 0.0, 3.610, 0},   /* no segment: the computed height stays */
  };
  for (const auto &c : cs) {
    hap_in[2] = hap_rec{}; /* record 2k: the crest distribution of tide 1 */
    hap_in[2].n = c.n, hap_in[2].z[0][0] = c.z0, hap_in[2].p[0][0] = c.p0;
    hap_in[3].n = 1, hap_in[3].z[0][0] = 1.0; /* the trough record is not read */
    bdv_wph(1);
    EXPECT_NEAR(bdv_wave.wh, c.wh, 1e-9) << c.z0;
    EXPECT_EQ(bdv_wave.crn, c.crn) << c.z0;
  }
}

TEST_F(BdvDrv, NoDepthForTypeZeroIsFatal)
{
  gl_d = -20.0, gl_h = 1.0, h13[0] = 3.0, wav_t[0] = 8, tide_lv[0] = 0.0, crest = 4.5;
  EXPECT_EXIT(bdv_wph(0), ::testing::ExitedWithCode(1), U8(u8"H.W.L.時の水深 \\(-1.000 m\\) が正でない"));
  gl_h = -9.0, wl_sw[0] = 1, wav_l[0] = 0.0;
  EXPECT_EXIT(bdv_wph(0), ::testing::ExitedWithCode(1), U8(u8"H.W.L.時の波長 \\(0.000 m\\) が正でない"));
}

/* Values the sheet does not need are not computed: a tide without a wave
   (examined for earthquakes only) and a given crest distribution need no
   wave length, so a period of 0 is no error there. */
TEST_F(BdvDrv, NoWaveLengthWithoutAWaveOrWithGivenValues)
{
  gl_d = -7.5, gl_h = -9.0, crest = 3.0, wav_t[2] = 0.0, tide_lv[2] = 1.0;
  struct {
    const char *name;
    double H;
    int hap, n;
    double wh;
    int crn;
  } cs[] = {
      {"no wave", 0.0, 0, 0, 1.0, 0},           /* d 8.5 > 2H: type 0, yet eta 0 at the tide */
      {"negative height", -1.0, 0, 0, 1.0, 0},
      {"given crest record", 1.0, 1, 1, 2.0, 0}, /* type 0 with H 1, replaced by z0 2.0 */
      {"given, no wave", 0.0, 1, 1, 2.0, 0},
  };
  for (const auto &c : cs) {
    SCOPED_TRACE(c.name);
    h13[2] = c.H, hap_sw = c.hap;
    hap_in[4] = hap_rec{};
    hap_in[4].n = c.n, hap_in[4].z[0][0] = 2.0, hap_in[4].p[0][0] = 5.0;
    bdv_wave.eta = bdv_wave.L = 99.0;
    bdv_wph(2);
    EXPECT_EQ(bdv_wave.type, 0);
    EXPECT_EQ(bdv_wave.L, 0.0);
    EXPECT_EQ(bdv_wave.eta, 0.0);
    EXPECT_NEAR(bdv_wave.wh, c.wh, 1e-9);
    EXPECT_EQ(bdv_wave.crn, c.crn);
  }
  /* a wave of type 0 whose values are not given still needs its length */
  h13[2] = 1.0, hap_sw = 1, hap_in[4].n = 0;
  EXPECT_EXIT(bdv_wph(2), ::testing::ExitedWithCode(1), U8(u8"H.H.W.L.時の波長が計算できません。\\(周期 T=0 s, 水深 h=10 m\\)"));
}
