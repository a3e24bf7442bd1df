/* lim_dat.cpp: the case records of the run, shared by the capture, the
   detail-design file, the CSV files and the limit-state tables */
#include "gravcalc/limitstate/lim_rec.h"

#include "common/rpt.h"

khn_rec_t khn_grk[KHN_MAX];
int khn_n;
lim_rec gen_grk[GEN_MAX];
int gen_n;
lim_rec gen_grkh[GENH_RMAX];
int genh_n;
int genh_kix[GENH_RMAX];
double lim_h13[4], lim_hmax[4];
const char *const lim_tnm[4] = {"終局限界 H.W.L.", "終局限界 L.W.L.", "使用限界 H.W.L.", "使用限界 L.W.L."};

const char *genh_tnm(int k)
{
  static char nm[32];
  rp_sn(nm, sizeof nm, "疲労限界 No.%d", k + 1);
  return nm;
}
