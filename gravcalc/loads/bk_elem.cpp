/* bk_elem.cpp: weight of a polygon part from its element division, and the no-buoyancy table */
#include <cmath>

#include "common/blk.h"
#include "common/cur.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/loads/bk_wt.h"
#include "gravcalc/loads/wt_res.h"

// Every width, height, weight and moment is rounded to 0.001 before it is used. Totals are
// therefore sums of the rounded values shown in the table.
static double rnd(double v) { return rnd_val(v, 0.001, 0); }

int bk_nofr(int b, FILE *fp, const char *own)
{
  char nm[32];
  // own is a format that takes cur_tide and b, so each tide and part gets its own file name.
  rp_sn(nm, sizeof nm, own, cur_tide, b);
  pfm_t t;
  pfm_begin(t, nm);
  rp_dir(fp, "$0", t.file.c_str());
  pfm_add(t, "%s", "");
  pfm_add(t, "     《%c:%s》 浮力は作用しない", 'A' + blk_ord[b], blk[b].name);
  pfm_end(t);
  wt_res[b].fw = 0;
  return -1;
}

int bk_elem(int b, double *ex, double *ey, double *eb, double *eh, const int *ek, const int *fl,
            int n, int mode, FILE *fp)
{
  const blk_rec &k = blk[b];
  // In buoyancy mode, a part with no elements, or with gam[0] and gam[1] within 0.00001 of each
  // other, gets the no-buoyancy table and returns -1.
  if (mode == 1 && (n <= 0 || fabs(k.gam[0] - k.gam[1]) < 0.00001))
    return bk_nofr(b, fp, "FRNI_%1d%02d.PFM");
  const char *lbl = mode == 0 ? " γ   " : "γ-γ'";
  double w = 0, swx = 0, swy = 0;

  rp_keep(fp, 2 * n + 9);
  rp_pr(fp, "$T  \n");
  rp_dir(fp, "$0", "QTV_BK00.PFM");
  rp_fld(fp, 0, "《%c:%s》 ", 'A' + blk_ord[b], k.name);
  rp_fld(fp, 1, "%s", lbl);
  rp_pr(fp, "$H  QTV_BK03.PFM\n");
  rp_fld(fp, 1, "%s", lbl);
  rp_pr(fp, "$F  QTV_BK04.PFM\n");

  for (int j = 0; j < n; j++) {
    // Buoyancy uses gam[2] - gam[1] for every element. The weight set uses gam[2] for elements
    // flagged below the tide and gam[0] for those above.
    double c = mode == 1 ? k.gam[2] - k.gam[1] : fl[j] ? k.gam[2] : k.gam[0];
    eb[j] = rnd(eb[j]);
    eh[j] = rnd(eh[j]);
    // Triangles (kind 3) count half, so base 2, height 3 and unit weight 20 give 60 for a triangle
    // and 120 for a rectangle.
    double wj = rnd(eb[j] * eh[j] * (ek[j] == 3 ? 0.5 : 1.0) * c);
    double xj = rnd(ex[j]), yj = rnd(ey[j]);
    double mx = rnd(wj * xj), my = rnd(wj * yj);
    swx += mx;
    swy += my;
    w += wj;
    rp_dir(fp, "$0", "QTV_BK01.PFM");
    rp_fld(fp, 0, "%2d│", j + 1);
    rp_fld(fp, 1, "%s", ek[j] == 3 ? "1/2x" : "    ");
    rp_fld(fp, 2, "%6.3f", eb[j]);
    rp_fld(fp, 3, "%6.3f", eh[j]);
    rp_fld(fp, 4, "%6.3f", c);
    rp_fld(fp, 5, "%9.3f", wj);
    rp_fld(fp, 6, "%8.3f", xj);
    rp_fld(fp, 7, "%8.3f", yj);
    rp_fld(fp, 8, "%10.3f", mx);
    rp_fld(fp, 9, "%10.3f", my);
  }
  double xg = 0, yg = 0;
  // A total weight under 0.0001 leaves the centroid at 0 and avoids dividing by it.
  if (fabs(w) >= 0.0001) {
    xg = rnd(swx / w);
    yg = rnd(swy / w);
  }
  rp_pr(fp, "$H  \n$F  \n");
  rp_dir(fp, "$0", "QTV_BK02.PFM");
  rp_fld(fp, 0, "%9.3f", w);
  rp_fld(fp, 1, "%7.3f", xg);
  rp_fld(fp, 2, "%7.3f", yg);
  rp_fld(fp, 3, "%10.3f", swx);
  rp_fld(fp, 4, "%10.3f", swy);
  rp_pr(fp, "$L  \n");

  wt_rec &r = wt_res[b];
  // Mode 0 fills the weight set and mode 1 fills the buoyancy set of the same wt_res entry.
  if (mode == 0)
    r.w = w, r.xg = xg, r.yg = yg, r.swx = swx, r.swy = swy;
  else
    r.fw = w, r.xf = xg, r.yf = yg, r.sf[0] = swx, r.sf[1] = swy;
  return 0;
}
