/* wave length against the dispersion relation solved by bisection */
#include "common/wav.h"

#include <cmath>

#include "tests/util.h"

/* L = g T^2 / 2 pi tanh(2 pi h / L) with g = 9.8, by plain bisection */
static double disp_bisect(double t, double h)
{
  double l0 = 9.8 * t * t / (2.0 * M_PI);
  double lo = 1e-9, hi = l0; /* the left side grows with L, the right side falls */
  for (int k = 0; k < 200; k++) {
    double m = 0.5 * (lo + hi);
    if (m - l0 * std::tanh(2.0 * M_PI * h / m) < 0)
      lo = m;
    else
      hi = m;
  }
  return 0.5 * (lo + hi);
}

TEST(WavLen, MatchesDispersionRelation)
{
  struct {
    double t, h;
  } cs[] = {{10.0, 10.0}, {5.0, 200.0} /* deep water */, {12.0, 1.0} /* shallow water */,
            {10.0, 16.8}, {8.0, 0.05}};
  for (auto c : cs) {
    double want = disp_bisect(c.t, c.h);
    EXPECT_NEAR(wav_len(c.t, c.h, "H.W.L.") / want, 1.0, 1e-6) << c.t << " s, " << c.h << " m";
  }
  /* g = 9.8 and not 9.81: with 9.81 the same wave would be 92.374 m long */
  EXPECT_NEAR(wav_len(10.0, 10.0, "H.W.L."), 92.320, 0.0005);
  /* deep water tends to L0, shallow water to T sqrt(g h) */
  EXPECT_NEAR(wav_len(5.0, 200.0, "x") / (9.8 * 25.0 / (2.0 * M_PI)), 1.0, 1e-6);
  EXPECT_NEAR(wav_len(12.0, 0.01, "x") / (12.0 * std::sqrt(9.8 * 0.01)), 1.0, 1e-3);
}

using WavLenFatal = TmpDir;

TEST_F(WavLenFatal, NonPositiveDepthOrPeriodNamesTheTide)
{
  EXPECT_EXIT(wav_len(10.0, 0.0, "L.W.L."), ::testing::ExitedWithCode(1), "L\\.W\\.L\\.");
  EXPECT_EXIT(wav_len(10.0, -2.0, "H.W.L."), ::testing::ExitedWithCode(1), "H\\.W\\.L\\.");
  EXPECT_EXIT(wav_len(0.0, 10.0, "H.H.W.L."), ::testing::ExitedWithCode(1), "H\\.H\\.W\\.L\\.");
  EXPECT_EXIT(wav_len(NAN, 10.0, "H.W.L."), ::testing::ExitedWithCode(1), "");
}
