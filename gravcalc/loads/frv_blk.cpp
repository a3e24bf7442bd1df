/* frv_blk.cpp: the below-tide step of the weight stage and the buoyancy water line of a case */
#include "gravcalc/loads/frv_blk.h"

#include <vector>

#include "common/blk.h"
#include "common/blkdv.h"
#include "common/clip.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/loads/bk_wt.h"
#include "gravcalc/loads/cel_wt.h"
#include "gravcalc/loads/kes_fr.h"
#include "gravcalc/work.h"

int frv_wl(double *A, double *B)
{
  double t = tide_lv[cur_tide];
  bool hz = gan_sw == 2 || (gan_sw == 1 && crn_flg == 1);
  if (!hz && cur_case == 0 && nknt > 0 && ha[nknt - 1].nseg > 0) {
    double x1, y1, x2, y2;
    wl_line(ha[nknt - 1].z[0][0], t, &x1, &y1, &x2, &y2);
    if (x1 < 9999.0 && x2 > -9999.0) { /* both levels meet an outline */
      A[0] = x1, A[1] = y1, B[0] = x2, B[1] = y2;
      return 0;
    }
  }
  wl_span(&A[0], &B[0]);
  A[1] = B[1] = t;
  return 1;
}

/* buoyancy of a polygon (or rectangle) from its outline below the line */
static void clip_fr(int b, const double *A, const double *B, FILE *fp)
{
  std::vector<double> x, y;
  int n = 0;
  blk_clip(b, A, B, &n, x, y);
  dv_lists d;
  if (n >= 1)
    blk_dv(x.data(), y.data(), n, d);
  std::vector<int> fl(d.ex.size(), 0);
  bk_elem(b, d.ex.data(), d.ey.data(), d.eb.data(), d.eh.data(), d.ek.data(), fl.data(), (int)d.ex.size(), 1, fp);
}

int frv_blk(FILE *fp)
{
  rp_dir(fp, "$1", "QTV_BWT.PFM");
  rp_fld(fp, 0, "%s",
         cur_case == 0 ? " [3] 各ブロックの潮位以下の重量、重心" : " [4] 各ブロックの潮位以下の重量、重心");
  /* a rock-founded wall under wave pressure up to its crown is wholly in the
     water: every calculator reads the tide, so the tide itself is raised */
  double tide = tide_lv[cur_tide];
  if (gan_sw == 1 && crn_flg == 1)
    tide_lv[cur_tide] = crest + 10.0;
  double A[2], B[2];
  int hz = frv_wl(A, B);

  int seq[20], ns = blk_seq(seq);
  for (int s = 0; s < ns; s++) {
    int b = seq[s];
    bool used = false;
    for (int l = 0; l < nknt && !used; l++)
      used = knt[l].on[b] == 1;
    if (blk[b].kind < 0 || !used)
      continue;
    switch (blk[b].kind) {
    case 0: clip_fr(b, A, B, fp); break;
    case 1:
      if (hz)
        bk_ni(b, fp, 1);
      else
        clip_fr(b, A, B, fp);
      break;
    case 2: kes_fr(b, fp); break;
    case 3: cel_wt(b, fp, 1); break;
    case 4: bk_sh(b, fp, 1); break;
    case 8: bk_st(b, fp, 1); break;
    default: break;
    }
  }
  rp_dir(fp, "$0", "QTV_BXY.PFM");
  tide_lv[cur_tide] = tide;
  return 0;
}
