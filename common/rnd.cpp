/* rnd.cpp: rounding to a unit under the system's modes */
#include "common/rnd.h"

#include <cmath>

/* the first-decimal rule of modes 3 to 8 */
static double by_first_dec(double q, double r)
{
  double d = std::floor(10.0 * q + 0.001);
  double dig = std::fmod(d, 10.0);
  if (dig == 5.0) {
    if (std::fmod(r, 2.0) != 0.0) /* to even */
      r += 1.0;
  } else if (dig > 5.0) {
    r += 1.0;
  }
  return r;
}

double rnd_val(double value, double unit, int mode)
{
  if (mode == 9)
    return value;
  if (!std::isfinite(value))
    return value;
  if (value == 0.0) /* a signed zero comes back positive, as the full path gives */
    return 0.0;
  double q = value / unit;
  if (!std::isfinite(q)) /* no whole number of units to round to; log10 would overflow the exponent */
    return value;
  double s = 1.0;
  if (q < 0) {
    s = -1.0;
    q = -q;
  }
  double r;
  switch (mode) {
  case 0: {
    int k = (int)std::log10(q); /* truncated toward zero */
    double eps = 1.0 / std::pow(10.0, 15 - k);
    double r0 = std::floor(q + eps);
    double f = q - r0;
    if (f > 0.4999 && f < 0.5001) /* a tie inside the window goes to even */
      r = std::fmod(r0, 2.0) == 0.0 ? r0 : r0 + 1.0;
    else
      r = std::floor(q + 0.5 + eps);
    break;
  }
  case 1:
    r = std::floor(q + 0.001);
    break;
  case 2:
    r = std::floor(q - 0.001) + 1.0;
    break;
  case 3:
    r = std::floor(q + 0.001);
    if (std::fmod(10.0 * q + 0.001, 1.0) > 0.001) /* further decimals */
      r = std::floor(q + 0.501);
    else
      r = by_first_dec(q, r);
    break;
  default:
    r = by_first_dec(q, std::floor(q + 0.001));
    break;
  }
  return r * s * unit;
}

bool tot_nil(double t) { return rnd_val(t, 0.001, 0) == 0.0; } /* as the sheets print it */
