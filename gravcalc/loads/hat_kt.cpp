/* hat_kt.cpp: wave-pressure stage entry and the harbour-standard dispatch */
#include "gravcalc/loads/hat_kt.h"

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/loads/ds_dyn.h"
#include "gravcalc/loads/hat_tbl.h"
#include "gravcalc/loads/hg_kt.h"
#include "gravcalc/loads/hk_inp.h"
#include "gravcalc/loads/hk_rep.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/loads/rm_frc.h"
#include "gravcalc/work.h"

/* a path whose loads are not computed here leaves no load on any plane,
   never the values of an earlier case */
static void no_load(bool dist, bool uplift)
{
  for (int i = 0; i < nknt; i++) {
    if (dist) {
      ha[i].nseg = ha[i].nabove = 0;
      ha[i].pu = 0.0;
    }
    g[i].ph = g[i].mph = g[i].pv = g[i].mpv = 0.0;
    if (uplift)
      g[i].u = g[i].mu = 0.0;
  }
}

int hat_kow(FILE *fp)
{
  if (cur_case == 1) {
    hk_h = ds_dep(dw_sw, tide_lv[cur_tide], gl_h, base_lv, dw_gl);
    no_load(true, true); /* an earthquake has no wave distribution and no uplift */
    ds_head(fp);
    ds_dyn(fp);
    return 0;
  }
  hk_ini();
  if (hap_sw != 0) {
    hk_inp();
    hk_head(fp);
  } else {
    if (cur_pat == 0)
      hk_yama();
    else
      hk_tani();
    hk_head(fp);
    hk_rep(fp);
  }
  /* read after the crest: a degenerate slope line has switched it off */
  if (slope_sw == 1 && cur_pat == 0) {
    for (int i = 0; i < nknt; i++)
      rm_frc(i);
    for (int i = 0; i < nknt; i++)
      rm_rep(i, fp);
  } else {
    for (int i = 0; i < nknt; i++)
      hat_tbl(i, fp);
  }
  yk_rep(fp);
  for (int i = 0; i < nknt; i++)
    yat_tbl(i, fp);
  return 0;
}

int hat_kt()
{
  crn_flg = 0; /* only the path of this case whose pressure reaches the crown sets it */
  char own[32], title[128];
  rp_sn(own, sizeof own, "QV%1d%1d1HAT.PDT", cur_tide, cur_k);
  rp_sn(title, sizeof title, cur_case == 0 ? "波　　圧　[%-8s]%s" : "動 水 圧　[%-8s]%s",
           tide_nm[cur_tide], case_nm[cur_k]);
  FILE *fp = pdt_open(own, title);
  for (int i = 0; i < nknt; i++)
    ha[i].zerow = knt_zw(i) ? 1.0 : 0.0;
  int rc;
  if (kijun == 1) {
    rc = hat_kow(fp);
  } else {
    if (cur_case == 1)
      no_load(true, true); /* an earthquake has no wave distribution and no uplift */
    rc = hat_gyo(fp);
  }
  rp_pr(fp, "$E\n");
  out_close(fp);
  return rc;
}
