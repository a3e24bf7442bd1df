/* hk_cur.cpp: the harbour wave formulas applied to the current tide and planes */
#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/work.h"

// Only h13, hmax, the saiha and shog switches, period, wave length, beta and gl_hb are
// tide-indexed. The other values, the three lambdas and the 2×2 slope pressures are the same for
// every tide.
hk_cnd hk_cnd_get(int t)
{
  hk_cnd c{};
  c.tnm = tide_nm[t];
  c.tide = tide_lv[t];
  c.h13 = h13[t];
  c.hmax = hmax[t];
  c.saiha = saiha_sw[t];
  c.t = wav_t[t];
  c.wl = wl_sw[t];
  c.l_in = wav_l[t];
  c.beta = beta[t];
  c.gl_h = gl_h;
  c.gl_hb = gl_hb[t];
  c.gl_hd = gl_hd;
  c.gl_d = gl_d;
  for (int k = 0; k < 3; k++)
    c.lam[k] = lam[k];
  c.shog = shog_sw[t];
  c.bm = bm;
  c.lo_sw = hap_lo_sw;
  c.lo = hap_lo;
  c.upl2 = upl_sw2;
  for (int r = 0; r < 2; r++)
    for (int k = 0; k < 2; k++)
      c.sp[r][k] = slope_p[r][k];
  c.crest = crest;
  c.base = base_lv;
  return c;
}

hk_dst hk_dget(int i)
{
  // All HA_SEG slots are copied, not only the first nseg. A round trip through hk_dput therefore
  // leaves the unused slots as they were.
  const ha_rec &h = ha[i];
  hk_dst d{};
  d.nseg = h.nseg;
  d.nabove = h.nabove;
  for (int j = 0; j < HA_SEG; j++) {
    d.kind[j] = h.kind[j];
    for (int m = 0; m < 2; m++) {
      d.z[j][m] = h.z[j][m];
      d.p[j][m] = h.p[j][m];
    }
  }
  d.pu = h.pu;
  return d;
}

void hk_dput(int i, const hk_dst &d)
{
  ha_rec &h = ha[i];
  h.nseg = d.nseg;
  h.nabove = d.nabove;
  for (int j = 0; j < HA_SEG; j++) {
    h.kind[j] = d.kind[j];
    for (int m = 0; m < 2; m++) {
      h.z[j][m] = d.z[j][m];
      h.p[j][m] = d.p[j][m];
    }
  }
  h.pu = d.pu;
}

/* the distribution onto every plane, split at its level */
static void hk_planes(const hk_cnd &c, const hk_pl &pl)
{
  // The pressure top depends only on the tide and pattern, so it is computed once for all planes.
  double ztop = hk_ztop(c, cur_pat);
  for (int i = 0; i < nknt; i++) {
    hk_dst d = hk_dget(i);
    hk_fill(d, pl, cur_pat, knt[i].pz[cur_pat], ztop, c);
    hk_dput(i, d);
  }
}

int hk_ini()
{
  hk_ini_c(hk_cnd_get(cur_tide));
  return 0;
}

int hk_yama()
{
  hk_cnd c = hk_cnd_get(cur_tide);
  hk_pl pl;
  hk_yama_c(c, slope_sw, pl);
  hk_planes(c, pl);
  return 0;
}

int hk_tani()
{
  hk_cnd c = hk_cnd_get(cur_tide);
  hk_pl pl;
  hk_tani_c(c, pl);
  hk_planes(c, pl);
  return 0;
}

// The plane's stored distribution is split in place at its own level for the current pattern.
int hk_cut(int i)
{
  hk_dst d = hk_dget(i);
  hk_cut_d(d, knt[i].pz[cur_pat]);
  hk_dput(i, d);
  return 0;
}
