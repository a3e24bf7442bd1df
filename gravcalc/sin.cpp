/* sin.cpp: the deep-mixing export file, the only writer into sin_fp */
#include "gravcalc/sin.h"

#include <cmath>
#include <cstdio>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/run.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/work.h"

// sin_put fills this at [cur_tide][cur_k] and sin_end prints it; as a global it starts at zero, so
// a case never computed prints six zeros.
double sin_sum[4][4][6];

static const char *zero8 = "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0";

static bool on() { return gen_mode == 0 && sin_fp != nullptr; }

static void line8(const double *v)
{
  for (int s = 0; s < 8; s++)
    rp_pr(sin_fp, s < 7 ? "%1.4f," : "%1.4f\n", v[s]);
}

// A type 1 record is a head line of type, tide and case, then a line of eight forces and a line of
// eight arms, with unused slots zero. With more than eight rows, slot 7 holds rows 7 onward:
// forces 1, 2 and 3 with moments 2, 4 and 6 give 6 at arm 12 / 6 = 2.
void sin_hat(int n, const double *P, const double *y, const double *M)
{
  if (!on())
    return;
  rp_pr(sin_fp, "%d,%d,%d\n", 1, cur_tide, cur_k);
  if (n <= 0) {
    rp_pr(sin_fp, "%s\n%s\n", zero8, zero8);
    return;
  }
  double fp[8] = {0}, fy[8] = {0};
  for (int r = 0; r < n && r < 8; r++)
    fp[r] = P[r], fy[r] = y[r];
  if (n > 8) {
    /* the deep-mixing program takes eight rows: the last slot carries the
       resultant of the rest, so the force and moment it gets are the table's */
    double sp = 0.0, sm = 0.0;
    for (int r = 7; r < n; r++)
      sp += P[r], sm += M[r];
    fp[7] = rnd_val(sp, 0.001, 0);
    // A zero resultant gets arm 0 instead of a division by zero.
    fy[7] = std::fabs(sp) < 0.0001 ? 0.0 : rnd_val(sm / sp, 0.001, 0);
  }
  line8(fp);
  line8(fy);
}

void sin_upl(double u, double x)
{
  if (on())
    rp_pr(sin_fp, "%d,%d,%d,%1.4f,%1.4f\n", 2, cur_tide, cur_k, u, x);
}

void sin_dyn(double P1, double P2, double y1, double y2)
{
  if (on())
    rp_pr(sin_fp, "%d,%d,%d,%1.4f,%1.4f,%1.4f,%1.4f\n", 3, cur_tide, cur_k, P1, P2, y1, y2);
}

void sin_slope(const hsm_rec *s)
{
  if (!on())
    return;
  rp_pr(sin_fp, "4,%d,%d\n", cur_tide, cur_k);
  if (!s) {
    rp_pr(sin_fp, "%s\n%s\n0.0,0.0\n", zero8, zero8);
    return;
  }
  // Line one holds the horizontal forces of the upright face and the slope, line two their arms,
  // line three the vertical slope force and its arm.
  rp_pr(sin_fp, "%1.4f,%1.4f,0.0,0.0,0.0,0.0,0.0,0.0\n", s->cmp[2], s->cmp[0]);
  rp_pr(sin_fp, "%1.4f,%1.4f,0.0,0.0,0.0,0.0,0.0,0.0\n", s->cy[2], s->cy[0]);
  rp_pr(sin_fp, "%1.4f,%1.4f\n", s->cmp[1], s->cy[1]);
}

// Unlike the record writers this does not test on(), so the sums are kept in every mode.
void sin_put()
{
  if (nknt < 1)
    return;
  const knt_rec &k = knt[nknt - 1];
  double *v = sin_sum[cur_tide][cur_k];
  v[0] = k.px[cur_pat];
  v[1] = k.pz[cur_pat];
  v[2] = hsj_bd;
  v[3] = hsj_th;
  v[4] = hsj_p1;
  v[5] = jiban[0].ga[1];
}

void sin_end()
{
  if (!on())
    return;
  for (int t = 0; t < 4; t++)
    for (int k = 0; k < 4; k++) {
      const double *v = sin_sum[t][k];
      rp_pr(sin_fp, "%1.4f,%1.4f,%1.4f,%1.4f,%1.4f,%1.4f\n", v[0], v[1], v[2], v[3], v[4], v[5]);
    }
}
