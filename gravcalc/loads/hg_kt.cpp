/* hg_kt.cpp: the fishing-port path of the wave-pressure stage */
#include "gravcalc/loads/hg_kt.h"

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/loads/ds_dyn.h"
#include "gravcalc/loads/hat_tbl.h"
#include "gravcalc/loads/hg_rep.h"
#include "gravcalc/loads/hk_inp.h"
#include "gravcalc/work.h"

// Tide-indexed arrays are read at t, while the sea bed, mound, crown, base, unit weight and the
// switches are the same for every tide. The value-initialised struct leaves any field not set here
// at zero.
hg_cnd hg_cnd_get(int t)
{
  hg_cnd c{};
  c.tnm = tide_nm[t];
  c.tide = tide_lv[t];
  c.h13 = h13[t];
  c.t = wav_t[t];
  c.wl = wl_sw[t];
  c.l_in = wav_l[t];
  c.beta = beta[t];
  c.a1 = alp1[t];
  c.a2 = alp2[t];
  c.gl_h = gl_h;
  c.gl_d = gl_d;
  c.crest = crest;
  c.base = base_lv;
  c.w0 = w0;
  c.shoha = shoha_sw;
  c.soi = soi_sw;
  c.slp[0] = slp_sw[0];
  c.slp[1] = slp_sw[1];
  c.tani = tani_sw;
  c.lo_sw = hap_lo_sw;
  c.lo = hap_lo;
  c.upl1 = upl_sw1;
  c.upl2 = upl_sw2;
  c.upl_pb = upl_pb;
  c.upl_abv = upl_abv;
  c.upl_abv_h = upl_abv_h;
  return c;
}

int hg_ini()
{
  // The seismic flag is true only for case 1. In that case hg_ini_c sets just hg_d and hg_h and
  // returns before the wave length, height and type are taken.
  hg_ini_c(hg_cnd_get(cur_tide), cur_pat, cur_case == 1);
  return 0;
}

/* the distribution onto every plane, split at its level, with its uplift */
static void hg_planes(const hg_cnd &c, const hk_dst &dist)
{
  // Each plane's stored record is read, refilled from the one shared distribution at the plane's
  // level for the current pattern, and written back. hg_fill also writes the plane's uplift-line
  // values straight into ha[i].puln and ha[i].puc.
  for (int i = 0; i < nknt; i++) {
    hk_dst d = hk_dget(i);
    hg_fill(c, cur_pat, dist, knt[i].pz[cur_pat], d, ha[i].puln, ha[i].puc);
    hk_dput(i, d);
  }
}

// hg_yama_c must run before hg_planes, because hg_fill reads hg_ztop, hg_pu, crn_flg and the
// Sainflou levels that it sets. hg_type must already come from hg_ini.
int hg_yama()
{
  hg_cnd c = hg_cnd_get(cur_tide);
  hk_dst dist{};
  hg_yama_c(c, dist);
  hg_planes(c, dist);
  return 0;
}

int hg_tani()
{
  hg_cnd c = hg_cnd_get(cur_tide);
  hk_dst dist{};
  hg_tani_c(c, dist);
  hg_planes(c, dist);
  return 0;
}

int hat_gyo(FILE *fp)
{
  hg_ini();
  if (cur_case == 1) {
    // hg_ini has just set hg_h to the tide less the sea bed. Here it is replaced by ds_dep's
    // depth, which hk_h also receives.
    hg_h = ds_dep(dw_sw, tide_lv[cur_tide], gl_h, base_lv, dw_gl);
    hk_h = hg_h; /* the Westergaard depth the seismic chapter reads */
    ds_head(fp);
    ds_dyn(fp);
    return 0;
  }
  /* no line of an earlier case's uplift table may come back */
  for (int i = 0; i < nknt; i++)
    ha[i].puln = ha[i].puc = 0.0;
  // With a given distribution, hk_inp fills the planes and no wave values exist, so no crest or
  // trough formula page follows the head.
  if (hap_sw != 0) {
    hk_inp();
    hg_head(fp);
  } else {
    if (cur_pat == 0)
      hg_yama();
    else
      hg_tani();
    hg_head(fp);
    if (cur_pat == 0)
      hg_yrep(fp);
    else
      hg_trep(fp);
  }
  // The tables are written only after every plane's distribution is stored. A -1 from hat_tbl for
  // a plane with no acting row is ignored.
  for (int i = 0; i < nknt; i++)
    hat_tbl(i, fp);
  // A gan_sw other than 2 still gets the chapter-and-pattern page, and the uplift is zeroed so
  // later stages read none.
  if (gan_sw == 2) {
    yg_rep(fp);
    for (int i = 0; i < nknt; i++)
      yat_tbl(i, fp);
  } else {
    rp_dir(fp, "$1", "QTV_YG4.PFM");
    rp_fld(fp, 0, "%1d-%1d", chap_no, pat_no);
    for (int i = 0; i < nknt; i++)
      g[i].u = g[i].mu = 0.0; /* a rock-founded wall takes no uplift */
  }
  return 0;
}
