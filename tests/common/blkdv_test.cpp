/* block division of wall-part polygons and the 2-D helpers */
#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "common/blkdv.h"
#include "tests/util.h"

namespace {

struct el {
  double x, y, b, h;
  int k;
};
struct dv_res {
  std::vector<el> e;
  std::vector<std::vector<double>> l; /* x1 y1 x2 y2 */
};

dv_res divide(std::vector<double> X, std::vector<double> Y)
{
  dv_lists d;
  d.ex.assign(3, 9.0); /* what a previous division left is not kept */
  EXPECT_EQ(blk_dv(X.data(), Y.data(), (int)X.size(), d), 0);
  EXPECT_EQ(d.ey.size(), d.ex.size());
  EXPECT_EQ(d.ly2.size(), d.lx1.size());
  dv_res r;
  for (size_t e = 0; e < d.ex.size(); e++)
    r.e.push_back({d.ex[e], d.ey[e], d.eb[e], d.eh[e], d.ek[e]});
  for (size_t l = 0; l < d.lx1.size(); l++)
    r.l.push_back({d.lx1[l], d.ly1[l], d.lx2[l], d.ly2[l]});
  return r;
}

struct dv_case {
  const char *name;
  std::vector<double> X, Y;
  std::vector<el> e;                  /* expected elements in output order */
  std::vector<std::vector<double>> l; /* expected division lines (any order) */
};

const double T3 = 1.0 / 3.0;

/* expected values worked out by hand from the strip rules */
const std::vector<dv_case> dv_cases = {
    {"rectangle", {0, 0, 2, 2}, {0, 3, 3, 0}, {{1, 1.5, 2, 3, 4}},
     {{0, 3, 2, 3}, {2, 3, 2, 0}, {2, 0, 0, 0}}},
    /* the lower side is horizontal, so base and height are exchanged */
    {"right triangle", {0, 0, 2}, {0, 3, 0}, {{2 * T3, 1, 2, 3, 3}}, {}},
    {"trapezoid", {0, 0, 4, 4}, {0, 2, 3, 0}, {{8 * T3, 7 * T3, 4, 1, 3}, {2, 1, 4, 2, 4}},
     {{4, 3, 4, 2}, {0, 2, 4, 2}, {4, 2, 4, 0}, {4, 0, 0, 0}}},
    /* the left strip is blocked by the inner corner; the foot goes first as a right strip */
    {"L-shape", {0, 0, 1, 1, 3, 3}, {0, 4, 4, 1, 1, 0}, {{0.5, 2, 1, 4, 4}, {2, 0.5, 2, 1, 4}},
     {{1, 1, 3, 1}, {3, 1, 3, 0}, {3, 0, 1, 0}, {0, 4, 1, 4}, {1, 4, 1, 0}, {1, 0, 0, 0}}},
    {"sloped sides", {0, 1, 3, 4}, {0, 3, 3, 0},
     {{2 * T3, 1, 1, 3, 3}, {2, 1.5, 2, 3, 4}, {10 * T3, 1, 1, 3, 3}},
     {{1, 3, 1, 0}, {1, 3, 3, 3}, {3, 3, 3, 0}, {3, 0, 1, 0}}},
    /* the middle vertex of the left side and of the top are dropped first */
    {"collinear vertices", {0, 0, 0, 1, 2, 2}, {0, 1.5, 3, 3, 3, 0}, {{1, 1.5, 2, 3, 4}},
     {{0, 3, 2, 3}, {2, 3, 2, 0}, {2, 0, 0, 0}}},
    /* both sides, not overlapping: two triangles and a diagonal */
    {"parallelogram", {0, 0, 1, 1}, {0, 1, 3, 2}, {{2 * T3, 2, 1, 1, 3}, {T3, 1, 1, 1, 3}},
     {{0, 1, 1, 2}, {1, 3, 1, 2}}},
    {"two vertices", {0, 1}, {0, 1}, {}, {}},
    {"repeated vertex", {0, 0, 1}, {0, 0, 1}, {}, {}},
};

} // namespace

TEST(BlkDv, DividesTheExampleShapes)
{
  for (const dv_case &c : dv_cases) {
    SCOPED_TRACE(c.name);
    dv_res r = divide(c.X, c.Y);
    ASSERT_EQ(r.e.size(), c.e.size());
    for (size_t i = 0; i < c.e.size(); i++) {
      EXPECT_NEAR(r.e[i].x, c.e[i].x, 1e-9) << i;
      EXPECT_NEAR(r.e[i].y, c.e[i].y, 1e-9) << i;
      EXPECT_NEAR(r.e[i].b, c.e[i].b, 1e-9) << i;
      EXPECT_NEAR(r.e[i].h, c.e[i].h, 1e-9) << i;
      EXPECT_EQ(r.e[i].k, c.e[i].k) << i;
    }
    ASSERT_EQ(r.l.size(), c.l.size());
    for (const auto &want : c.l) {
      bool found = std::any_of(r.l.begin(), r.l.end(), [&](const std::vector<double> &got) {
        for (int j = 0; j < 4; j++)
          if (fabs(got[j] - want[j]) > 1e-9)
            return false;
        return true;
      });
      EXPECT_TRUE(found) << want[0] << "," << want[1] << " - " << want[2] << "," << want[3];
    }
  }
}

TEST(BlkDv, OutlineOfMoreThanTwoHundredPoints)
{
  /* a 4 x 3 rectangle given with 100 points on each side: the points in
     line are dropped and one rectangle remains */
  std::vector<double> X, Y;
  auto side = [&](double x0, double y0, double x1, double y1) {
    for (int k = 0; k < 100; k++)
      X.push_back(x0 + (x1 - x0) * k / 100), Y.push_back(y0 + (y1 - y0) * k / 100);
  };
  side(0, 0, 0, 3);
  side(0, 3, 4, 3);
  side(4, 3, 4, 0);
  side(4, 0, 0, 0);
  dv_res r = divide(X, Y);
  ASSERT_EQ(r.e.size(), 1u);
  EXPECT_NEAR(r.e[0].b * r.e[0].h, 12.0, 1e-9);
  EXPECT_NEAR(r.e[0].x, 2.0, 1e-9);
  EXPECT_NEAR(r.e[0].y, 1.5, 1e-9);
}

using BlkDvDeath = TmpDir;

TEST_F(BlkDvDeath, CounterClockwiseOutlineIsFatal)
{
  wr_file("mode.flg", "0\r\n");
  EXPECT_EXIT(divide({0, 2, 2, 0}, {0, 0, 3, 3}), ::testing::ExitedWithCode(1),
              U8(u8"error:  ERROR:ブロック分割 "));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

/* a flat bottom 0..2n and a top of n teeth: every unit strip gives a top
   triangle and a rectangle, 4n elements */
static void sawtooth(int n, std::vector<double> &X, std::vector<double> &Y)
{
  X = {0};
  Y = {0};
  for (int k = 0; k <= 2 * n; k++) {
    X.push_back(k);
    Y.push_back(k % 2 ? 2 : 1);
  }
  X.push_back(2 * n);
  Y.push_back(0);
}

/* the lists grow with the polygon, up to the 118 vertices the file allows: a sawtooth
   of 57 teeth and a point in the middle of its bottom, 228 elements and more lines than
   the old tables held */
TEST(BlkDv, ListsTakeEveryElementOfTheLargestPolygon)
{
  for (int teeth : {25, 26, 57}) {
    SCOPED_TRACE(teeth);
    std::vector<double> X, Y;
    sawtooth(teeth, X, Y);
    X.push_back(teeth), Y.push_back(0); /* in line with its neighbours: dropped */
    if (teeth == 57) {
      EXPECT_EQ(X.size(), 118u);
    }
    dv_res r = divide(X, Y);
    ASSERT_EQ(r.e.size(), 4u * teeth);
    double a = 0;
    for (const el &e : r.e)
      a += e.b * e.h * (e.k == 3 ? 0.5 : 1);
    EXPECT_NEAR(a, 3.0 * teeth, 1e-9); /* 2n x 1 plus 2n half unit squares */
    EXPECT_TRUE(std::is_sorted(r.e.begin(), r.e.end(), [](const el &a, const el &b) { return a.x < b.x - 0.5; }));
    if (teeth == 57) {
      EXPECT_GT(r.l.size(), 300u);
    }
  }
}

/* clockwise polygons with millimetre coordinates: star-shaped about a centre
   and x-monotone; the elements must tile the polygon */
TEST(BlkDv, ElementsTileRandomPolygons)
{
  std::mt19937 rng(20261216);
  auto mm = [](double v) { return std::round(v * 1000) / 1000; };
  std::uniform_real_distribution<double> U(0, 1);
  int done = 0;
  for (int it = 0; it < 3000; it++) {
    std::vector<double> X, Y;
    if (it % 2 == 0) {
      int n = 3 + rng() % 14;
      std::vector<double> a(n);
      for (double &v : a)
        v = U(rng) * 2 * M_PI;
      std::sort(a.begin(), a.end(), std::greater<double>()); /* clockwise */
      bool ok = true; /* the centre must see every edge from inside */
      for (int i = 0; i < n; i++)
        if ((i + 1 < n ? a[i] - a[i + 1] : a[i] - a[0] + 2 * M_PI) > M_PI - 0.05)
          ok = false;
      if (!ok)
        continue;
      for (double t : a) {
        double r = 1 + 9 * U(rng);
        X.push_back(mm(15 + r * cos(t)));
        Y.push_back(mm(-3 + r * sin(t)));
      }
    } else {
      int k = 2 + rng() % 8;
      std::vector<double> xs;
      for (int i = 0; i < k; i++)
        xs.push_back(mm(20 * U(rng)));
      std::sort(xs.begin(), xs.end());
      xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
      if (xs.size() < 2)
        continue;
      std::vector<double> bot;
      for (double x : xs) { /* top chain left to right, then the bottom back */
        X.push_back(x);
        Y.push_back(mm(0.5 + 5 * U(rng)));
        bot.push_back(mm(-5 * U(rng)));
      }
      for (size_t i = xs.size(); i-- > 0;) {
        X.push_back(xs[i]);
        Y.push_back(bot[i]);
      }
    }
    int n = (int)X.size();
    double A = 0, Sx = 0, Sy = 0; /* shoelace: negative for a clockwise outline */
    for (int i = 0; i < n; i++) {
      int j = (i + 1) % n;
      double c = X[i] * Y[j] - X[j] * Y[i];
      A += c / 2;
      Sx += (X[i] + X[j]) * c;
      Sy += (Y[i] + Y[j]) * c;
    }
    double gx = Sx / (6 * A), gy = Sy / (6 * A);
    dv_res r = divide(X, Y);
    double a = 0, mx = 0, my = 0;
    for (const el &e : r.e) {
      double ar = e.b * e.h * (e.k == 3 ? 0.5 : 1);
      EXPECT_GT(ar, 0);
      a += ar, mx += ar * e.x, my += ar * e.y;
    }
    ASSERT_NEAR(a, -A, 1e-7 * fabs(A)) << "polygon " << it;
    ASSERT_NEAR(mx / a, gx, 1e-7) << "polygon " << it;
    ASSERT_NEAR(my / a, gy, 1e-7) << "polygon " << it;
    done++;
  }
  EXPECT_GT(done, 2000);
}

/* outlines with notches, steps and overhangs (unions of unit squares, sheared
   so that their sides slope): here strips are often rejected by a corner of
   the outline lying inside them, and the elements must still tile the shape */
TEST(BlkDv, ElementsTileNotchedPolygons)
{
  std::mt19937 rng(611);
  int done = 0;
  for (int it = 0; it < 1500; it++) {
    std::set<std::pair<int, int>> cells{{3, 3}};
    size_t want = 2 + rng() % 14;
    while (cells.size() < want) {
      auto c = *std::next(cells.begin(), rng() % cells.size());
      static const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
      int d = rng() % 4, x = c.first + dx[d], y = c.second + dy[d];
      if (x >= 0 && x < 7 && y >= 0 && y < 7)
        cells.insert({x, y});
    }
    /* the clockwise sides of every square; shared sides cancel */
    std::map<std::pair<std::pair<int, int>, std::pair<int, int>>, int> side;
    for (auto c : cells) {
      std::pair<int, int> v[4] = {{c.first, c.second}, {c.first, c.second + 1},
                                  {c.first + 1, c.second + 1}, {c.first + 1, c.second}};
      for (int k = 0; k < 4; k++) {
        if (!side.erase({v[(k + 1) % 4], v[k]}))
          side[{v[k], v[(k + 1) % 4]}] = 1;
      }
    }
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> nxt;
    for (auto &e : side)
      nxt[e.first.first].push_back(e.first.second);
    if (std::any_of(nxt.begin(), nxt.end(), [](auto &e) { return e.second.size() != 1; }))
      continue; /* two squares touching at a corner only */
    std::vector<double> X, Y;
    double sh = ((int)(rng() % 5) - 2) * 0.25;
    auto s = nxt.begin()->first, p = s;
    do {
      X.push_back(p.first);
      Y.push_back(p.second + sh * p.first);
      p = nxt[p][0];
    } while (p != s);
    if (X.size() != side.size())
      continue; /* a hole */
    int n = (int)X.size();
    double A = 0, Sx = 0, Sy = 0;
    for (int i = 0; i < n; i++) {
      int j = (i + 1) % n;
      double c = X[i] * Y[j] - X[j] * Y[i];
      A += c / 2, Sx += (X[i] + X[j]) * c, Sy += (Y[i] + Y[j]) * c;
    }
    ASSERT_NEAR(-A, (double)cells.size(), 1e-9); /* clockwise, and shearing keeps the area */
    dv_res r = divide(X, Y);
    double a = 0, mx = 0, my = 0;
    for (const el &e : r.e) {
      double ar = e.b * e.h * (e.k == 3 ? 0.5 : 1);
      a += ar, mx += ar * e.x, my += ar * e.y;
    }
    ASSERT_NEAR(a, -A, 1e-9) << "outline " << it;
    ASSERT_NEAR(mx / a, Sx / (6 * A), 1e-9) << "outline " << it;
    ASSERT_NEAR(my / a, Sy / (6 * A), 1e-9) << "outline " << it;
    done++;
  }
  EXPECT_GT(done, 1000);
}

TEST(Geom, RngPos)
{
  struct {
    double z;
    int pos;
  } cs[] = {{1.00005, 1}, {0.5, 0}, {1.5, 2}, {2.0, 3}, {1.99995, 3}, {2.5, 4}, {2.0002, 4}};
  for (auto c : cs)
    EXPECT_EQ(rng_pos(1, 2, c.z), c.pos) << c.z;
  EXPECT_EQ(rng_pos(1, 1.00005, 1.00005), 1); /* the test for a comes first */
}

TEST(Geom, SegIsect)
{
  double a[2] = {0, 0}, b[2] = {4, 0};
  struct {
    double c[2], d[2];
    int r;
    double x, y;
  } cs[] = {
      {{1, -1}, {1, 1}, 0, 1, 0},   /* crossing inside both */
      {{6, -1}, {6, 1}, 1, 6, 0},   /* beyond B */
      {{2, 1}, {2, 3}, 2, 2, 0},    /* above segment CD */
      {{-1, 2}, {-1, 5}, 3, -1, 0}, /* outside both */
      {{4, 0}, {4, 2}, 0, 4, 0},    /* at the end points: inside */
  };
  for (auto &c : cs) {
    double x = -99, y = -99;
    EXPECT_EQ(seg_isect(a, b, c.c, c.d, &x, &y), c.r);
    EXPECT_NEAR(x, c.x, 1e-12);
    EXPECT_NEAR(y, c.y, 1e-12);
  }
  double c[2] = {0, 1}, d[2] = {3, 1}, x = -99, y = -99;
  EXPECT_EQ(seg_isect(a, b, c, d, &x, &y), -1);
  EXPECT_EQ(x, -99); /* parallel: outputs untouched */
  EXPECT_EQ(y, -99);
  double e[2] = {1, 1}, f[2] = {3, 3}; /* a slanted crossing */
  EXPECT_EQ(seg_isect(c, d, e, f, &x, &y), 0);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 1, 1e-12);
  EXPECT_DOUBLE_EQ(vcross(a, b, e, f), 8.0);
}

TEST(Geom, LnDist)
{
  double a[2] = {0, 0}, b[2] = {4, 3}, up[2] = {0, 5}, dn[2] = {3, -4};
  EXPECT_NEAR(ln_dist(a, b, up), 4.0, 1e-12); /* left of A->B */
  EXPECT_NEAR(ln_dist(a, b, dn), -5.0, 1e-12);
  EXPECT_NEAR(ln_dist(a, a, b), 5.0, 1e-12); /* degenerate line: distance from A */
}
