/* wav.cpp: wave length by Newton's method on L/L0 = tanh(2 pi h / L) */
#include "common/wav.h"

#include <cmath>

#include "common/frame.h"
#include "common/rnd.h"

static const double two_pi = 6.283185307179586;
static const int it_max = 200; /* the iteration settles in well under 20 steps */

double wav_len(double t, double h, const char *tnm)
{
  if (!(t > 0.0) || !(h > 0.0))
    err_endf("%s時の波長が計算できません。(周期 T=%g s, 水深 h=%g m)", tnm, t, h);
  double l0 = t * t * 9.8 / two_pi;
  double l = l0, step = 1.0;
  for (int it = 0; step > 1e-6; it++) {
    double k = two_pi * h / l;
    double ch = std::cosh(k);
    double f = l / l0 - std::tanh(k);
    double df = 1.0 / l0 + k / (l * ch * ch);
    double ln = l - f / df;
    step = std::fabs((f / df) / ln);
    l = ln;
    if (it >= it_max || !std::isfinite(step) || !std::isfinite(l) || !(l > 0.0)) /* never a NaN or a hang */
      err_endf("%s時の波長が収束しません。(周期 T=%g s, 水深 h=%g m)", tnm, t, h);
  }
  return l;
}

double wav_lr(int wl, double l, double t, double h, const char *tnm)
{
  return rnd_val(wl != 0 ? l : wav_len(t, h, tnm), 0.001, 0);
}
