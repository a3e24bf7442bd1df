/* hk_inp.cpp: a given wave-pressure distribution onto the examination planes */
#include "gravcalc/loads/hk_inp.h"

#include <cmath>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "gravcalc/work.h"

void hk_inp_d(hk_dst &d, const hap_rec &r, double zp)
{
  if (zp >= r.z[0][0]) {
    d.nseg = d.nabove = 0;
    d.pu = 0.0;
    return;
  }
  d.nseg = r.n;
  for (int j = 0; j < r.n; j++) {
    for (int m = 0; m < 2; m++) {
      d.z[j][m] = r.z[j][m];
      d.p[j][m] = r.p[j][m];
    }
    d.kind[j] = std::fabs(r.p[j][0] - r.p[j][1]) < 1e-5 ? 4 : 3;
  }
  hk_cut_d(d, zp);
  /* a plane at the very top has nothing above it: no pressure there */
  double at = d.nabove > 0 ? d.p[d.nabove - 1][1] : 0.0;
  d.pu = r.pu_sw == 0 ? r.pu : at; /* as given, not rounded */
}

int hk_crn(const hap_rec &r, double crest)
{
  double ztop = r.z[0][0];
  if (std::fabs(crest - ztop) < 0.0001)
    return r.p[0][0] > 0.0001 ? 1 : 0;
  return crest < ztop ? 1 : 0;
}

int hk_inp()
{
  const hap_rec &r = hap_in[2 * cur_tide + cur_pat];
  for (int i = 0; i < nknt; i++) {
    hk_dst d = hk_dget(i);
    hk_inp_d(d, r, knt[i].pz[cur_pat]);
    hk_dput(i, d);
  }
  crn_flg = hk_crn(r, crest);
  return 0;
}
