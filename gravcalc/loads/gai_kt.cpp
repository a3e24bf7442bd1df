/* gai_kt.cpp: other external forces, the force totals and the safety factors of every plane */
#include "gravcalc/loads/gai_kt.h"

#include "common/blk.h"
#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/work.h"

static double rnd(double v) { return rnd_val(v, 0.001, 0); }

/* the case's own set: its count and its names are what the chapter shows */
static int own_set() { return 2 * cur_tide + cur_case; }
static int set_n(int s) { return ext_n[s / 2][s % 2]; }

int gai_set()
{
  if (gen_mode == 0)
    return own_set();
  return cur_tide == 0 || cur_tide == 2 ? 0 : 2;
}

int base_wd(int i)
{
  double lo, hi;
  blk_wd(i, knt[i].pz[cur_pat], &lo, &hi);
  f[i].b = hi - lo; /* -19999.998 when no vertex lies at the level */
  return 0;
}

int fs_calc(int i)
{
  const g_rec &gi = g[i];
  double fs = tot_nil(gi.sh) ? 0.0 : knt[i].mu * gi.sv / gi.sh;
  double fo = tot_nil(gi.smh) ? 0.0 : gi.smv / gi.smh;
  f[i].fs = rnd_val(fs, 0.001, 1); /* a factor is never overstated */
  f[i].fo = rnd_val(fo, 0.001, 1);
  return 0;
}

int gai_sum(int i)
{
  g_rec &gi = g[i];
  if (cur_case == 0) {
    gi.sv = gi.w + gi.fb + gi.u + gi.pv;
    gi.sh = gi.ph;
    gi.smv = gi.mw + gi.mfb + gi.mu + gi.mpv;
    gi.smh = gi.mph;
  } else {
    gi.sv = gi.w + gi.fb;
    gi.sh = gi.ph + gi.wh;
    gi.smv = gi.mw + gi.mfb;
    gi.smh = gi.mph + gi.mwh;
  }
  sg_rec &s = sg[i];
  s = sg_rec{};
  int set = gai_set();
  double xp = knt[i].px[cur_pat], z = knt[i].pz[cur_pat];
  for (int j = 0; j < set_n(set); j++) {
    const gai_item &e = ext_f[j][set];
    if (e.v != 0.0) {
      s.v[j] = e.v;
      s.x[j] = rnd(cur_pat == 0 ? xp - e.x : e.x - xp);
      s.mv[j] = rnd(s.v[j] * s.x[j]);
    }
    if (e.h != 0.0 && e.y - z > 0.0001) { /* a force at or below the plane does not push it */
      s.h[j] = cur_pat == 0 ? e.h : -e.h;
      s.y[j] = rnd(e.y - z);
      s.mh[j] = rnd(s.h[j] * s.y[j]);
    }
    gi.sv += s.v[j];
    gi.sh += s.h[j];
    gi.smv += s.mv[j];
    gi.smh += s.mh[j];
  }
  fs_calc(i);
  return 0;
}

int gai_kt()
{
  for (int i = 0; i < nknt; i++) {
    g_rec &gi = g[i];
    base_wd(i);
    gi.fb = 0.0 - gi.fb, gi.mfb = 0.0 - gi.mfb; /* buoyancy acts upward; no -0.000 on the sheets */
    if (cur_pat == 0) /* the crest's uplift acts upward; the trough's keeps its sign */
      gi.u = 0.0 - gi.u, gi.mu = 0.0 - gi.mu;
    gai_sum(i);
  }
  return gai_pdt();
}

int gai_pdt()
{
  if (set_n(own_set()) < 1)
    return -1;
  FILE *fp = pdt_case("QV%1d%1d4GAI.PDT", "その他外力", "QTV_BWT.PFM", sec_no, "その他の外力");
  for (int i = 0; i < nknt; i++)
    gai_tbl(i, fp);
  rp_pr(fp, "$E\n");
  out_close(fp);
  return 0;
}

/* the rows of one direction: item name, force, arm, moment */
static void gai_rows(pfm_t &t, const char *head, const char *cols, const double *val,
                     const double *arm, const double *mom)
{
  int s = own_set();
  pfm_add(t, "%s", "");
  pfm_add(t, "%s", head);
  pfm_add(t, "    ┌──────────┬─────┬────┬──────┐");
  pfm_add(t, "%s", cols);
  pfm_add(t, "    ├──────────┼─────┼────┼──────┤");
  for (int j = 0; j < set_n(s); j++)
    if (val[j] != 0.0)
      pfm_add(t, "    │%-20s│%10.3f│%8.3f│%12.3f│", ext_f[j][s].name, val[j], arm[j], mom[j]);
  pfm_add(t, "    └──────────┴─────┴────┴──────┘");
}

int gai_tbl(int i, FILE *fp)
{
  const sg_rec &s = sg[i];
  int nv = 0, nh = 0;
  for (int j = 0; j < set_n(own_set()); j++) {
    nv += s.v[j] != 0.0;
    nh += s.h[j] != 0.0;
  }
  pfm_t t;
  pfm_plane(t, "B_GAI%1d%1d%c.PFM", i, fp);
  if (nv + nh == 0) {
    pfm_add(t, "%s", "");
    pfm_add(t, "%s", "");
    knt_ttl(t, i);
    pfm_add(t, "    この検討面でその他の外力は作用しない");
  } else {
    pfm_add(t, "%s", "");
    knt_ttl(t, i);
    if (nv > 0)
      gai_rows(t, "      鉛直力及びモーメント",
               "    │  名            称  │Ｖ$SG$Z (kN/m)│ ｘ  (m)│Ｍ$SVG$Z(kN･m/m)│", s.v, s.x, s.mv);
    if (nh > 0)
      gai_rows(t, "      水平力及びモーメント",
               "    │  名            称  │Ｈ$SG$Z (kN/m)│ ｙ  (m)│Ｍ$SHG$Z(kN･m/m)│", s.h, s.y, s.mh);
  }
  pfm_end(t); /* 4, or nv + 6 and nh + 6 for the blocks and 2: the lines written */
  return 0;
}
