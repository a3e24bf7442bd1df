/* dimension chains: ticks, texts, their side and their place by the room rules */
#include "caisdim/dim.h"
#include "caisdim/outl.h"
#include "tests/caisdim/kzm_fix.h"
#include "tests/util.h"

namespace {

/* chains of these tests: scale 100, text unit 50 (texts of four bytes are 100 wide) */
std::string dimh(std::vector<double> len, int dir, int x0 = 1000, int y0 = 2000)
{
  kzm_s = 100, kzm_t = 50;
  return capture([&](FILE *fp) { kzm_dimh(x0, y0, (int)len.size(), len.data(), dir, fp); });
}

/* the text command written for the text txt (the line before it) */
std::string k_of(const std::string &out, const std::string &txt, int nth = 0)
{
  std::vector<std::string> l = lines_of(out);
  for (size_t i = 1; i < l.size(); i++)
    if (l[i] == txt && nth-- == 0)
      return l[i - 1];
  return "(none)";
}

} // namespace

/* 0.5, 2.0, 0.5 from (1000, 2000), alternating: ticks at 1050 and 1250 only */
TEST(KzmDim, WorkedHorizontal)
{
  EXPECT_EQ(dimh({0.5, 2.0, 0.5}, -1),
            "L 1050 1990 1050 2010 0 2\n"
            "K 1000 1980   50   50    0 2\n0.50\n" /* no room inside: starts at its interval */
            "L 1250 1990 1250 2010 0 2\n"
            "K 1100 2070   50   50    0 2\n2.00\n" /* centred, below the line */
            "K 1250 1980   50   50    0 2\n0.50\n");
}

/* which case places the text of interval i: x of its text command */
TEST(KzmDim, PlacementCases)
{
  struct pcase {
    const char *what;
    std::vector<double> len;
    int i;
    const char *txt;
    int nth;
    int x;
  };
  const pcase cs[] = {
      /* w 50, rr 50 + 25: too small; lr 50 + 200 (second interval): ends at xi 1250 */
      {"ending at its end", {2.0, 0.5, 0.25}, 1, "0.50", 0, 1250 - 100},
      /* w 75, rr 100, lr 100, rr + lr - w 125 > 100: centred on 1050..1125 */
      {"centred by the total room", {0.25, 0.25, 0.75, 0.25, 0.25}, 2, "0.75", 0, (1050 + 1125) / 2 - 50},
      /* w 25, rr = lr = 50, total 75: rr2 25 + 25 against lr2 25 + 50: ends at 1125 */
      {"more room two to the left", {0.25, 0.5, 0.25, 0.25, 0.25, 0.25}, 3, "0.25", 2, 1125 - 100},
      /* rr2 25 + 50 against lr2 25 + 25: starts at 1075 */
      {"more room two to the right", {0.25, 0.25, 0.25, 0.25, 0.25, 0.5}, 3, "0.25", 3, 1075},
      /* equal: centred on 1075..1100 */
      {"equal room both sides", {0.25, 0.25, 0.25, 0.25, 0.25, 0.25}, 3, "0.25", 3, (1075 + 1100) / 2 - 50},
      /* w 100 = tw: not inside; rr 100 + 200: starts at its interval */
      {"as wide as its interval", {1.0, 2.0}, 0, "1.00", 0, 1000},
      /* w 125 > tw 100: centred on 1100..1225 */
      {"room inside", {1.0, 1.25, 0.25}, 1, "1.25", 0, (1100 + 1225) / 2 - 50},
  };
  for (const pcase &c : cs) {
    SCOPED_TRACE(c.what);
    std::string k = k_of(dimh(c.len, +1), c.txt, c.nth);
    int x = 0, y = 0;
    ASSERT_EQ(sscanf(k.c_str(), "K %d %d", &x, &y), 2) << k;
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, 1980); /* direction +1: every text above the line */
  }
}

/* a 12.5 m interval prints five bytes: 125 units, not centred in 100 */
TEST(KzmDim, FiveByteMeasure)
{
  kzm_s = 8; /* 12.5 m is 100 units */
  kzm_t = 50;
  std::vector<double> len = {12.5, 25.0};
  std::string out = capture([&](FILE *fp) { kzm_dimh(1000, 2000, 2, len.data(), -1, fp); });
  /* rr 100 + 200: starts at 1000 above; 25.00 in 200 units: centred below, 1200 - 125 / 2 */
  EXPECT_EQ(out, "L 1100 1990 1100 2010 0 2\n"
                 "K 1000 1980   50   50    0 2\n12.50\n"
                 "K 1138 2070   50   50    0 2\n25.00\n");
}

/* a zero interval draws nothing and keeps the side; the next text is centred
   between the last drawn end and its own end */
TEST(KzmDim, ZeroIntervalSkipped)
{
  EXPECT_EQ(dimh({0.5, 0, 2.0}, -1),
            "L 1050 1990 1050 2010 0 2\n"
            "K  950 1980   50   50    0 2\n0.50\n" /* room to the right is the empty interval */
            "K 1100 2070   50   50    0 2\n2.00\n");
  /* nothing but zeros: nothing at all */
  EXPECT_EQ(dimh({0, 0, 0}, -1), "");
}

/* the vertical chain: upward, texts turned, left of the line for the first side */
TEST(KzmDim, Vertical)
{
  kzm_s = 100, kzm_t = 50;
  std::vector<double> len = {0.5, 2.0, 0.5};
  std::string out = capture([&](FILE *fp) { kzm_dimv(1000, 2000, 3, len.data(), -1, fp); });
  EXPECT_EQ(out, "L  990 1950 1010 1950 0 2\n"
                 "K  980 2000   50   50   90 2\n0.50\n" /* starts at the interval's start */
                 "L  990 1750 1010 1750 0 2\n"
                 "K 1070 1900   50   50   90 2\n2.00\n" /* centred: (1950 + 1750) / 2 + 50 */
                 "K  980 1750   50   50   90 2\n0.50\n");
  /* ending at the interval's end: yi + tw */
  len = {2.0, 0.5, 0.25};
  out = capture([&](FILE *fp) { kzm_dimv(1000, 2000, 3, len.data(), +1, fp); });
  EXPECT_EQ(k_of(out, "0.50"), "K  980 1850   50   50   90 2");
}
