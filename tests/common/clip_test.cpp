/* outline of a wall part below a water line, and the sloped water line */
#include <cstring>
#include <vector>

#include "common/blk.h"
#include "common/clip.h"
#include "tests/util.h"

namespace {

void poly(int b, std::vector<double> X, std::vector<double> Y)
{
  blk_rec &k = blk[b];
  memset(&k, 0, sizeof k);
  k.kind = 0;
  k.n[0] = (short)X.size();
  for (size_t v = 0; v < X.size(); v++)
    k.px[v] = X[v], k.py[v] = Y[v];
}

class Clip : public ::testing::Test {
protected:
  void SetUp() override
  {
    for (int b = 0; b < 20; b++)
      blk[b].kind = -1;
    poly(0, {0, 0, 2, 2}, {0, 2, 2, 0}); /* clockwise square 2 x 2 */
  }
  std::vector<std::vector<double>> clip(int b, double ax, double ay, double bx, double by)
  {
    double A[2] = {ax, ay}, B[2] = {bx, by};
    std::vector<double> x, y;
    int n = -1;
    blk_clip(b, A, B, &n, x, y);
    EXPECT_EQ(n, (int)x.size());
    std::vector<std::vector<double>> r;
    for (int i = 0; i < n; i++)
      r.push_back({x[i], y[i]});
    return r;
  }
};

using pts = std::vector<std::vector<double>>;

} // namespace

TEST_F(Clip, SquareAtMidHeightAndAtItsTop)
{
  EXPECT_EQ(clip(0, -100, 1, 100, 1), (pts{{0, 0}, {0, 1}, {2, 1}, {2, 0}}));
  /* the top edge lies on the line: its corners count once each */
  EXPECT_EQ(clip(0, -100, 2, 100, 2), (pts{{0, 0}, {0, 2}, {2, 2}, {2, 0}}));
  EXPECT_EQ(clip(0, -100, 0, 100, 0), (pts{{0, 0}, {2, 0}}));
  EXPECT_EQ(clip(0, -100, -1, 100, -1), pts{});
}

TEST_F(Clip, LineEndsAndTheirExtension)
{
  /* a sloped line from (0, 1.5) to (2, 0.5); left of A and right of B it runs
     on at the end heights */
  EXPECT_EQ(clip(0, 0, 1.5, 2, 0.5), (pts{{0, 0}, {0, 1.5}, {2, 0.5}, {2, 0}}));
  /* a short line: (2, 0) right of B lies below its level 0.5, (2, 2) above;
     the bottom edge meets the line's own extension at (1.5, 0), outside AB
     and not at an end, so that crossing is not kept */
  EXPECT_EQ(clip(0, 0, 1.5, 1, 0.5), (pts{{0, 0}, {0, 1.5}, {2, 0}}));
}

TEST_F(Clip, CrossingJustBeyondTheSegmentCountsAtItsEnd)
{
  /* B = (2.00005, 1): the right side's crossing (2, 1) lies outside AB but
     within 0.0001 of B, so it is kept */
  pts r = clip(0, -1, 1, 2.00005, 1);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_NEAR(r[2][0], 2, 1e-12);
  EXPECT_NEAR(r[2][1], 1, 1e-12);
  /* a vertex within 0.0001 of A in both coordinates is below */
  r = clip(0, 0.00005, 2.00005, 3, 3);
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r[1], (std::vector<double>{0, 2}));
}

TEST_F(Clip, SlopedWaterLine)
{
  /* two parts: the square and a block 3..5 x -1..1; a third part on no plane
     shapes the line all the same (the line looks at every used kind) */
  poly(1, {3, 3, 5, 5}, {-1, 1, 1, -1});
  poly(2, {6, 6, 7.0004, 7.0004}, {0, 1, 1, 0});
  double x1, y1, x2, y2;
  wl_line(1.5, 0.5, &x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, 0.0);
  EXPECT_EQ(y1, 1.5);
  EXPECT_EQ(x2, 7.0); /* rounded to 0.001 on an edge between consecutive vertices */
  EXPECT_EQ(y2, 0.5);
  /* no outline at the upper level: the start value stays */
  wl_line(9, 0.5, &x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, 9999.9);
  wl_line(9, 19, &x1, &y1, &x2, &y2);
  EXPECT_EQ(x2, -9999.9);
}

TEST_F(Clip, PartsBeyondOneHundredMetres)
{
  poly(0, {150, 150, 152, 152}, {0, 2, 2, 0});
  double xa, xb;
  wl_span(&xa, &xb);
  EXPECT_EQ(xa, -100);
  EXPECT_EQ(xb, 153);
  EXPECT_EQ(clip(0, xa, 1, xb, 1), (pts{{150, 0}, {150, 1}, {152, 1}, {152, 0}}));
  double x1, y1, x2, y2;
  wl_line(1.5, 0.5, &x1, &y1, &x2, &y2);
  EXPECT_EQ(x1, 150.0);
  EXPECT_EQ(x2, 152.0);
}
