/* rm_frc.cpp: wave crest forces on a sloping-top caisson and their tables */
#include "gravcalc/loads/rm_frc.h"

#include <cmath>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/loads/hat_tbl.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/sin.h"
#include "gravcalc/work.h"

static double rn(double v) { return rnd_val(v, 0.001, 0); }

/* the rows of the distribution above the plane, each on the slope or the upright face */
static void rm_rows(int i)
{
  ha_rec &h = ha[i];
  hsm_rec &s = hsm[i];
  int r = 0;
  for (int j = 0; j < h.nabove; j++) {
    /* a segment ending at the slope's foot still acts on the slope */
    int part = h.z[j][1] > slope_zs - 0.0001 ? 0 : 1;
    for (int m = 0; m < 2; m++)
      h.P[j][m] = h.x2[0][j][m] = h.x2[1][j][m] = 0.0;
    for (int m = 0; m < (h.kind[j] == 3 ? 2 : 1); m++) {
      if (h.kind[j] == 3 && h.p[j][m] < 1e-5)
        continue; /* a uniform row is kept even without pressure */
      hat_row w = hat_rowc(i, j, m);
      h.P[j][m] = w.P;
      h.x2[0][j][m] = w.y;
      h.x2[1][j][m] = w.M;
      s.p[r] = w.p;
      s.dz[r] = w.dz;
      s.P[r] = w.P;
      s.y[r] = w.y;
      s.M[r] = w.M;
      s.kind[r] = w.kind;
      s.part[r] = part;
      s.Ps[part] += w.P;
      s.Ms[part] += w.M;
      r++;
    }
  }
  s.nrow = r;
}

int rm_frc(int i)
{
  hsm_rec &s = hsm[i];
  g_rec &gg = g[i];
  s = hsm_rec{}; /* no rows, every sum, arm and moment 0 */
  gg.ph = gg.mph = gg.pv = gg.mpv = 0.0;
  if (ha[i].nabove < 1) {
    if (i == nknt - 1)
      sin_slope(nullptr);
    return 0;
  }
  rm_rows(i);
  for (int k = 0; k < 2; k++)
    s.ys[k] = rn(std::fabs(s.Ps[k]) < 0.0001 ? 0.0 : s.Ms[k] / s.Ps[k]);
  s.lP[1] = rn(lam_v * s.Ps[1]);
  s.lP[0] = rn(lam_sl * s.Ps[0]);
  /* upright face */
  s.cmp[2] = s.lP[1];
  s.cy[2] = s.ys[1];
  s.cM[2] = rn(s.cmp[2] * s.cy[2]);
  /* slope: normal force split into its horizontal and vertical components */
  double sn = std::sin(slope_thr);
  s.cmp[0] = rn(sn * sn * s.lP[0]);
  s.cy[0] = s.ys[0];
  s.cM[0] = rn(s.cmp[0] * s.cy[0]);
  s.cmp[1] = rn(0.5 * std::sin(2.0 * slope_thr) * s.lP[0]);
  /* the vertical component acts where the slope is at the level of the slope force */
  double x1 = slope_p[0][0], x2 = slope_p[0][1], z1 = slope_p[1][0], z2 = slope_p[1][1];
  double zp = knt[i].pz[cur_pat];
  s.cy[1] = rn(knt[i].px[cur_pat] - (x1 + (x2 - x1) / (z2 - z1) * (zp + s.ys[0] - z1)));
  s.cM[1] = rn(s.cmp[1] * s.cy[1]);
  gg.ph = s.cmp[2] + s.cmp[0];
  gg.mph = s.cM[2] + s.cM[0];
  gg.pv = s.cmp[1];
  gg.mpv = s.cM[1];
  if (i == nknt - 1)
    sin_slope(&s);
  return 0;
}

/* the factors lambda-V and lambda-SL, once before the first plane */
static void rm_fac(FILE *fp)
{
  rp_dirz(fp, "$0", "QTV_RMV0.PFM", "QTV_RMV0.PZK");
  rp_dirz(fp, "$0", "QTV_RMV1.PFM", "QTV_RMV1.PZK");
  rp_fld(fp, 0, "%6.3f", slope_dc);
  rp_fld(fp, 1, "%7.3f", hk_l);
  rp_fld(fp, 2, "%6.3f", lam_v0);
  rp_fld(fp, 3, "%6.3f", lam_v1);
  rp_dirz(fp, "$0", "QTV_RMV2.PFM", "QTV_RMV2.PZK");
  rp_fld(fp, 0, "%6.3f", lam_v1);
  rp_fld(fp, 1, "%7.3f", hk_hmax);
  rp_fld(fp, 2, "%7.3f", hk_l);
  rp_fld(fp, 3, "%6.3f", lam_v2);
  rp_fld(fp, 4, "%6.3f", lam_v);
  rp_dirz(fp, "$0", "QTV_RMS0.PFM", "QTV_RMS0.PZK");
  rp_dirz(fp, "$0", "QTV_RMS1.PFM", "QTV_RMS1.PZK");
  rp_fld(fp, 0, "%7.3f", hk_hmax);
  rp_fld(fp, 1, "%7.3f", hk_l);
  rp_fld(fp, 2, "%5.2f", slope_th);
  rp_fld(fp, 3, "%6.3f", lam_sl0);
  rp_fld(fp, 4, "%6.3f", lam_sl1);
  rp_dirz(fp, "$0", "QTV_RMS2.PFM", "QTV_RMS2.PZK");
  rp_fld(fp, 0, "%6.3f", lam_sl1);
  rp_fld(fp, 1, "%5.2f", slope_th);
  rp_fld(fp, 2, "%6.3f", lam_sl2);
  rp_fld(fp, 3, "%6.3f", lam_sl);
}

static const char *sep_end = "    ├─┴────────────┼─────┼────┼──────┤";

static void rm_tot(pfm_t &t, const hsm_rec &s, int k)
{
  if (k == 0)
    pfm_add(t, "    │斜面部に作用する波力 Ｐ$S1$Z    │%10.3f│%8.3f│%12.3f│", s.Ps[0], s.ys[0], s.Ms[0]);
  else
    pfm_add(t, "    │直立部に作用する波力 Ｐ$S2$Z    │%10.3f│%8.3f│%12.3f│", s.Ps[1], s.ys[1], s.Ms[1]);
}

/* the rows of plane i with the slope total between the two parts */
static void rm_tbl(int i, FILE *fp)
{
  const hsm_rec &s = hsm[i];
  bool split = false;
  for (int r = 0; r + 1 < s.nrow; r++)
    split = split || s.part[r] != s.part[r + 1];
  char own[32];
  rp_sn(own, sizeof own, "B_HAT%1d%1d%c.PFM", cur_tide, cur_k, 'A' + i);
  pfm_t t;
  pfm_begin(t, own);
  rp_dir(fp, "$0", t.file.c_str());
  pfm_add(t, "%s", "");
  knt_ttl(t, i);
  hat_head(t);
  for (int r = 0; r < s.nrow; r++) {
    hat_line(t, r + 1, hat_row{s.kind[r], s.p[r], s.dz[r], s.P[r], s.y[r], s.M[r]});
    if (r + 1 < s.nrow && s.part[r] != s.part[r + 1]) {
      pfm_add(t, "%s", sep_end);
      rm_tot(t, s, 0);
      pfm_add(t, "%s", "    ├─┬────────────┼─────┼────┼──────┤");
    }
  }
  pfm_add(t, "%s", sep_end);
  if (!split) {
    rm_tot(t, s, 0);
    pfm_add(t, "%s", "    ├──────────────┼─────┼────┼──────┤");
  }
  rm_tot(t, s, 1);
  pfm_add(t, "%s", "    └──────────────┴─────┴────┴──────┘");
  pfm_end(t, s.nrow + (split ? 12 : 11));
}

int rm_rep(int i, FILE *fp)
{
  const hsm_rec &s = hsm[i];
  if (i == 0)
    rm_fac(fp);
  rm_tbl(i, fp);
  rp_dir(fp, "$0", "QTV_RMP0.PFM");
  rp_fld(fp, 0, "%6.3f", lam_v);
  rp_fld(fp, 1, "%9.3f", s.Ps[1]);
  rp_fld(fp, 2, "%9.3f", s.lP[1]);
  rp_fld(fp, 3, "%7.3f", s.cy[2]);
  rp_fld(fp, 4, "%10.3f", s.cM[2]);
  rp_dir(fp, "$0", "QTV_RMP1.PFM");
  rp_fld(fp, 0, "%6.3f", lam_sl);
  rp_fld(fp, 1, "%8.3f", s.Ps[0]);
  rp_fld(fp, 2, "%8.3f", s.lP[0]);
  for (int k = 0; k < 2; k++) {
    rp_dir(fp, "$0", k == 0 ? "QTV_RMP2.PFM" : "QTV_RMP3.PFM");
    rp_fld(fp, 0, "%8.3f", s.lP[0]);
    rp_fld(fp, 1, "%5.2f", slope_th);
    rp_fld(fp, 2, "%8.3f", s.cmp[k]);
    rp_fld(fp, 3, "%7.3f", s.cy[k]);
    rp_fld(fp, 4, "%10.3f", s.cM[k]);
  }
  return 0;
}
