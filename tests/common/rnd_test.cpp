/* rounding under every mode, at and around the ties */
#include <cmath>
#include <limits>

#include "common/rnd.h"
#include "tests/util.h"

struct rnd_case {
  double v, unit;
  int mode;
  double want;
};

TEST(RndVal, Table)
{
  const rnd_case cases[] = {
      /* nearest, ties to even inside the window */
      {1.0005, 0.001, 0, 1.000},   {1.0015, 0.001, 0, 1.002},   {-1.0015, 0.001, 0, -1.002},
      {2.0005, 0.001, 0, 2.000},   {1.0025, 0.001, 0, 1.002},   {0.0005, 0.001, 0, 0.000},
      {-2.0005, 0.001, 0, -2.000}, {2.5, 1, 0, 2},              {3.5, 1, 0, 4},
      {2.50009, 1, 0, 2},          {2.5002, 1, 0, 3},           {1.23449, 0.001, 0, 1.234},
      {1.2355, 0.001, 0, 1.236},   {12.35, 0.1, 0, 12.4},       {12.45, 0.1, 0, 12.4},
      {-12.45, 0.1, 0, -12.4},     {123456.7894, 0.001, 0, 123456.789},
      {0.4, 1, 0, 0},              {0, 0.001, 0, 0},            {0, 1, 0, 0},
      /* toward zero, with the tolerance below a whole number */
      {1.9999, 0.001, 1, 1.999},   {1.2349991, 0.001, 1, 1.235}, {-1.2349, 0.001, 1, -1.234},
      {2.0, 1, 1, 2},              {1.9995, 1, 1, 2},           {1.998, 1, 1, 1},
      {-1.998, 1, 1, -1},          {37.9, 1, 1, 37},
      /* away from zero, with the tolerance above a whole number */
      {1.2341, 0.001, 2, 1.235},   {1.2340005, 0.001, 2, 1.234}, {-1.2341, 0.001, 2, -1.235},
      {0, 0.001, 2, 0},            {2.0, 1, 2, 2},              {2.0005, 1, 2, 2},
      {2.002, 1, 2, 3},            {-2.002, 1, 2, -3},
      /* by the first decimal */
      {2.57, 1, 3, 3},             {2.43, 1, 3, 2},             {2.56, 1, 4, 2},
      /* mode 3 without further decimals: 10 q + 0.001 is 45.00099999... (its
         fractional part under 0.001), so a first decimal 5 goes to even */
      {4.5, 1, 3, 4},              {-4.5, 1, 3, -4},            {3.5, 1, 3, 4},
      {2.61, 1, 4, 3},             {2.5, 1, 5, 2},              {3.5, 1, 8, 4},
      {-2.61, 1, 4, -3},
      /* unchanged */
      {1.23456789, 0.001, 9, 1.23456789}, {-7.5, 1, 9, -7.5},
  };
  for (const rnd_case &c : cases)
    EXPECT_DOUBLE_EQ(rnd_val(c.v, c.unit, c.mode), c.want)
        << "rnd_val(" << c.v << ", " << c.unit << ", " << c.mode << ")";
}

TEST(RndVal, PrintsAsTheSheetsExpect)
{
  char buf[32];
  snprintf(buf, sizeof buf, "%.3f", rnd_val(1.2355, 0.001, 0));
  EXPECT_STREQ(buf, "1.236");
  snprintf(buf, sizeof buf, "%.3f", rnd_val(-0.0, 0.001, 0));
  EXPECT_STREQ(buf, "0.000"); /* a negative zero does not print a sign */
}

TEST(RndVal, NonFiniteComesBackUnchanged)
{
  double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(rnd_val(std::nan(""), 0.001, 0)));
  EXPECT_EQ(rnd_val(inf, 0.001, 0), inf);
  EXPECT_EQ(rnd_val(-inf, 0.001, 2), -inf);
  /* finite, but too large for the quotient by the unit: kept as it is
     rather than turned into an infinity through an overflowing exponent */
  EXPECT_EQ(rnd_val(1e306, 0.001, 0), 1e306);
  EXPECT_EQ(rnd_val(-1e306, 0.001, 1), -1e306);
}

/* a total is none when it prints as 0.000: the tie at half a unit goes to the
   even 0, as the sheets print it, and the sign does not count */
TEST(RndVal, TotalOfRoundingNoiseIsNone)
{
  const struct {
    double t;
    bool nil;
  } cases[] = {
      {0.0, true},     {-0.0, true},    {4e-13, true},  {-0.0004, true}, {0.0005, true},
      {-0.0005, true}, {0.00051, false}, {-0.0006, false}, {0.001, false},  {-1.0, false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(tot_nil(c.t), c.nil) << c.t;
}
