/* the chart file NAMI from its generator, and the chart drawing */
#include "gravcalc/loads/hk_shfig.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "common/cur.h"
#include "common/rpt.h"
#include "gravcalc/loads/hk_wav.h"
#include "tests/util.h"

/* alphaI1 written out from the formula, over the chart's axes */
static double ai1_at(double a, double b)
{
  // Both axes are scaled to ratios before the rotated deltas are taken. At a = 60, b = 24, x is
  // 0.12 and y is 0.6, so both deltas are 0 and the result is cos 0 / cosh 0 = 1, the chart's
  // peak.
  double x = b / 200.0, y = a / 100.0;
  double d11 = 0.93 * (x - 0.12) + 0.36 * (y - 0.6);
  double d22 = -0.36 * (x - 0.12) + 0.93 * (y - 0.6);
  // The scale depends on the sign of each delta: 20 or 15 for delta11, and 4.9 or 3.0 for delta22.
  double d1 = d11 * (d11 <= 0 ? 20.0 : 15.0);
  double d2 = d22 * (d22 <= 0 ? 4.9 : 3.0);
  // On this side cos(d2) is in the numerator, so the coefficient can fall below zero far from the
  // peak.
  if (d2 <= 0)
    return std::cos(d2) / std::cosh(d1);
  return 1.0 / std::cosh(d1) / std::sqrt(std::cosh(d2));
}

// Holds one curve as parallel vectors, where a[j] and b[j] together make point j.
struct curve {
  std::vector<double> a, b;
};

/* NAMI parsed independently: i32 count, then (a, b) as f64, little-endian */
static std::vector<curve> parse(const std::string &s)
{
  std::vector<curve> cs;
  size_t o = 0;
  // Exactly eleven curves are read, one for each tenth from 0.0 to 1.0. Each record is copied byte
  // for byte, so the host byte order must match the file's.
  for (int c = 0; c < 11; c++) {
    int32_t n;
    EXPECT_LE(o + 4, s.size());
    std::memcpy(&n, s.data() + o, 4);
    o += 4;
    curve cv;
    for (int j = 0; j < n; j++) {
      double a, b;
      std::memcpy(&a, s.data() + o, 8);
      std::memcpy(&b, s.data() + o + 8, 8);
      o += 16;
      cv.a.push_back(a);
      cv.b.push_back(b);
    }
    cs.push_back(cv);
  }
  // Every byte must belong to some curve, so trailing bytes fail the test.
  EXPECT_EQ(o, s.size()); /* no trailer */
  return cs;
}

// Clamping t to [0, 1] measures to the nearer end when the projection falls outside the segment. A
// zero-length segment uses t = 0. Example: point (1, 1) against (0, 0)-(2, 0) gives t = 0.5 and
// distance 1.
static double seg_dist(double pa, double pb, double a0, double b0, double a1, double b1)
{
  double da = a1 - a0, db = b1 - b0, l2 = da * da + db * db;
  double t = l2 > 0 ? ((pa - a0) * da + (pb - b0) * db) / l2 : 0;
  t = std::fmax(0, std::fmin(1, t));
  return std::hypot(pa - a0 - t * da, pb - b0 - t * db);
}

using NamiGen = TmpDir;

TEST_F(NamiGen, CurvesAreContoursOfTheCoefficient)
{
  ASSERT_EQ(run_exe(TOOLS_BIN_DIR "/nami_gen").code, 0);
  std::vector<curve> cs = parse(rd_file("NAMI"));
  ASSERT_EQ(cs.size(), 11u);
  for (int c = 0; c < 11; c++) {
    const curve &cv = cs[c];
    // Curves 0 to 9 must be traced densely, with at least 100 points. The 1.0 contour may be a
    // single point.
    ASSERT_GE(cv.a.size(), c < 10 ? 100u : 1u) << c;
    ASSERT_LE(cv.a.size(), 1000u);
    for (size_t j = 0; j < cv.a.size(); j++) {
      // Curve c lies on the level 0.1 c; for example, every point of curve 3 gives 0.3.
      EXPECT_NEAR(ai1_at(cv.a[j], cv.b[j]), 0.1 * c, 1e-4) << "curve " << c << " point " << j;
      EXPECT_TRUE(cv.a[j] >= 0 && cv.a[j] <= 100 && cv.b[j] >= 0 && cv.b[j] <= 80);
    }
    for (size_t j = 1; j < cv.a.size(); j++) /* no jumps: a drawn curve, not a cloud */
      EXPECT_LT(std::hypot(cv.a[j] - cv.a[j - 1], cv.b[j] - cv.b[j - 1]), 1.0);
  }
  /* the labels of the chart sit on the curves 0.0 to 0.9 */
  const double lbl[10][2] = {{33.9, 67.2},   {85.8, 45.7},   {78.85, 41.8}, {75.06, 39.06},
                             {72.2, 37.1},   {69.68, 35.68}, {67.45, 34.45}, {65.34, 33.2},
                             {63.22, 31.72}, {61.05, 30.0}};
  for (int c = 0; c < 10; c++) {
    // A curve with fewer than two points has no segment, so best stays at 1e9 and the check fails.
    double best = 1e9;
    for (size_t j = 1; j < cs[c].a.size(); j++)
      best = std::fmin(best, seg_dist(lbl[c][0], lbl[c][1], cs[c].a[j - 1], cs[c].b[j - 1], cs[c].a[j],
                                      cs[c].b[j]));
    EXPECT_LT(best, 1.0) << "label " << c;
  }
  /* the 1.0 contour is the peak alone */
  EXPECT_DOUBLE_EQ(ai1_at(cs[10].a[0], cs[10].b[0]), 1.0);
}

TEST_F(NamiGen, ExamplesShipTheGeneratedFile)
{
  ASSERT_EQ(run_exe(TOOLS_BIN_DIR "/nami_gen").code, 0);
  // Each example's NAMI must be identical, byte for byte, to a freshly generated one.
  for (const char *ex : {"caisson-breakwater", "cellular-quay-wall"})
    EXPECT_TRUE(rd_file("NAMI") == rd_file(std::string(EXAMPLES_DIR "/") + ex + "/NAMI")) << ex;
}

/* a NAMI of given curves */
static std::string nami(const std::vector<std::vector<std::pair<double, double>>> &cs)
{
  // Uses the same layout that parse reads: an int32 count, then (a, b) doubles in host byte order,
  // with no trailer.
  std::string s;
  for (const auto &c : cs) {
    int32_t n = (int32_t)c.size();
    s.append((const char *)&n, 4);
    for (auto [a, b] : c) {
      s.append((const char *)&a, 8);
      s.append((const char *)&b, 8);
    }
  }
  return s;
}

static std::vector<std::string> lines(const std::string &s)
{
  std::vector<std::string> v;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);)
    v.push_back(l.substr(0, l.size() - (!l.empty() && l.back() == '\r')));
  return v;
}

static int count(const std::vector<std::string> &v, const std::string &l)
{
  int n = 0;
  for (const std::string &x : v)
    n += x == l;
  return n;
}

using ShFig = TmpDir;

TEST_F(ShFig, MarksThePointOfTheCase)
{
  std::vector<std::vector<std::pair<double, double>>> cs(11);
  cs[0] = {{50.0, 10.0}, {40.0, 20.0}, {30.0, 20.0}}; /* two lines */
  cs[1] = {{10.0, 10.0}};                              /* one point: nothing */
  cs[10] = {{100.0, 0.0}, {0.0, 80.0}};                /* corner to corner */
  // The globals set after the file feed sh_fig: the case point comes from IM_BML and IM_HDH, and
  // its label from IM_AI1.
  wr_file("NAMI", nami(cs));
  gen_mode = 0;
  cur_tide = 1;
  hk_imp[IM_BML] = 0.15;
  hk_imp[IM_HDH] = 0.6;
  hk_imp[IM_AI1] = 0.4567;
  EXPECT_EQ(sh_fig(), 0);
  std::vector<std::string> v = lines(rd_file("B_SH01.PZK"));
  ASSERT_GT(v.size(), 2u);
  EXPECT_EQ(v[0], "B_SH01.PZK");
  EXPECT_EQ(v[1], "46  30");
  /* chart point (a, b) at (2500 + 18 b, 500 + 18 (100 - a)) */
  EXPECT_EQ(v[2], "L 2680 1400 2860 1580 0 2");
  EXPECT_EQ(v[3], "L 2860 1580 2860 1760 0 2");
  EXPECT_EQ(v[4], "L 2500  500 3940 2300 0 2");
  EXPECT_EQ(v[5], "L 2680 2300 2680 2264 0 2"); /* the first tick follows at once */
  // The case point is b = 0.15 x 200 = 30 and a = 0.6 x 100 = 60, which maps to (3040, 1220). Its
  // lines run down to a = 0 and left to b = 0.
  EXPECT_EQ(count(v, "L 3040 1220 3040 2300 0 2"), 1);
  EXPECT_EQ(count(v, "L 3040 1220 2500 1220 0 2"), 1);
  EXPECT_EQ(count(v, "K 3075 1255   70   70    0 2"), 1);
  // 0.4567 is printed to three places as 0.457.
  EXPECT_EQ(count(v, "α\\dI\\d1=0.457"), 1);
  // a = 30 gives y = 500 + 18 x 70 = 1760, drawn across b from 0 to 80.
  EXPECT_EQ(count(v, "L 2500 1760 3940 1760 1 2"), 1); /* the dashed 0.3 line */
  EXPECT_EQ(count(v, "K 2483 2405   70   70    0 2"), 1);
  EXPECT_EQ(count(v, "K 3888 2405   70   70    0 2"), 1);
  EXPECT_EQ(count(v, "K 2360  535   70   70    0 2"), 1);
  EXPECT_EQ(count(v, "K 3678 1714   50   50    0 2"), 1);
  EXPECT_EQ(count(v, "P  600  300  600  350  550  350  2"), 1); /* the first brace's top */
  EXPECT_EQ(count(v, "P 1300 3600 1000 3450 1300 3300  2"), 1);
  /* 2 + 1 curve lines, 32 ticks, 4 frame, 1 dashed, 3 bars, 2 for the point,
     10 lines and 20 triangles of the braces, 8 facing triangles, 35 texts of two lines */
  EXPECT_EQ(v.size(), 2u + 3 + 32 + 4 + 1 + 3 + 2 + 10 + 20 + 8 + 70);
  EXPECT_EQ(v.back(), "P 2300 4000 2000 3850 2300 3700  2");
}

TEST_F(ShFig, LimitStatePassWritesTheDummy)
{
  wr_file("NAMI", nami(std::vector<std::vector<std::pair<double, double>>>(11)));
  gen_mode = 2;
  dmy_keep();
  sh_fig();
  gen_mode = 0;
  EXPECT_EQ(lines(rd_file("B_DUMMY.PZK"))[0], "B_DUMMY.PZK");
}

/* a file that does not hold eleven curves of finite points is refused, naming the curve */
TEST_F(ShFig, BrokenChartFileIsFatal)
{
  gen_mode = 0;
  cur_tide = 0;
  // No NAMI exists yet, so the call must exit with status 1 and the message must name the file.
  EXPECT_EXIT(sh_fig(), ::testing::ExitedWithCode(1), "NAMI");
  using crv_t = std::vector<std::vector<std::pair<double, double>>>;
  std::string empty = nami(crv_t(11));
  // Expected curves are 1-based. For "points missing", nami(two) is 44 + 32 = 76 bytes, and
  // cutting 36 leaves 40: three empty counts, curve 3's count, one full point and half of the
  // next, so curve 4 is reported.
  crv_t two(11), nan_a(11), inf_b(11);
  two[3] = {{1.0, 1.0}, {2.0, 2.0}};
  nan_a[3] = {{1.0, 1.0}, {std::nan(""), 2.0}};
  inf_b[10] = {{1.0, -HUGE_VAL}};
  // This file holds only a count over 1000, with no points after it.
  int32_t big = 1001;
  struct {
    const char *what;
    std::string bytes;
    int crv;
  } cs[] = {
      {"the last count cut", empty.substr(0, empty.size() - 1), 11},
      {"points missing", nami(two).substr(0, nami(two).size() - 7 * 4 - 8), 4},
      {"count beyond 1000", std::string((const char *)&big, 4), 1},
      {"a point at nan", nami(nan_a), 4},
      {"a point at -inf", nami(inf_b), 11},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.what);
    wr_file("NAMI", c.bytes);
    EXPECT_EXIT(sh_fig(), ::testing::ExitedWithCode(1),
                ::testing::Eq(U8(u8"error: 衝撃砕波圧係数図のデータファイル (NAMI) が壊れています。(曲線 ") +
                              std::to_string(c.crv) + ")\n"));
    // Each refusal also leaves -1 with a CR LF in mode.flg.
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    EXPECT_FALSE(std::ifstream("B_SH00.PZK").good()); /* refused before the drawing */
  }
}
