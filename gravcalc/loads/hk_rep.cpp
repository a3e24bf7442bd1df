/* hk_rep.cpp: the harbour wave-pressure and uplift chapter heads */
#include "gravcalc/loads/hk_rep.h"

#include "common/cur.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "gravcalc/loads/hk_shfig.h"
#include "gravcalc/loads/hk_wav.h"

// "$1" opens a new page. Field 0 carries the chapter number and field 2 labels crest or trough
// from cur_pat.
void hk_top(FILE *fp, const char *tide)
{
  rp_dir(fp, "$1", "QTV_HK00.PFM");
  rp_fld(fp, 0, "%1d.波圧時", chap_no);
  rp_fld(fp, 1, "%1d-%1d", chap_no, pat_no);
  rp_fld(fp, 2, "%s", cur_pat == 0 ? "波の山" : "波の谷");
  rp_fld(fp, 3, "%s", tide);
}

void hk_wlen(FILE *fp, double l, double h)
{
  int t = cur_tide;
  // A computed length (wl_sw 0) is shown with the depth and period it came from. A given length is
  // shown alone.
  if (wl_sw[t] == 0) {
    rp_dir(fp, "$0", "QTV_HK01.PFM");
    rp_fld(fp, 0, "%7.3f", l);
    rp_fld(fp, 1, "%6.3f", h);
    rp_fld(fp, 2, "%6.3f", wav_t[t]);
  } else {
    rp_dir(fp, "$0", "QTV_HK02.PFM");
    rp_fld(fp, 0, "%7.3f", l);
  }
}

int hk_head(FILE *fp)
{
  int t = cur_tide;
  char tide[64];
  // The sign-padded width here is 7, one less than hg_head's.
  rp_sn(tide, sizeof tide, "〈%s時  %+7.3fm〉", tide_nm[t], tide_lv[t]);
  hk_top(fp, tide);
  if (hap_sw != 0) /* any nonzero value means given pressures */
    return 0;
  hk_wlen(fp, hk_l, hk_h);
  // With saiha_sw 1 both H1/3 and Hmax are shown, otherwise Hmax alone.
  if (saiha_sw[t] == 1) {
    rp_dir(fp, "$0", "QTV_HK03.PFM");
    rp_fld(fp, 0, "%6.3f", h13[t]);
    rp_fld(fp, 1, "%6.3f", hk_hmax);
  } else {
    rp_dir(fp, "$0", "QTV_HK04.PFM");
    rp_fld(fp, 0, "%6.3f", hk_hmax);
  }
  return 0;
}

/* the impulsive-pressure coefficient with its chart */
static void hk_shog(FILE *fp)
{
  const double *v = hk_imp;
  char zk[32];
  // The chart file is named by tide index, for example tide 3 gives "B_SH03.PZK".
  rp_sn(zk, sizeof zk, "B_SH%02d.PZK", cur_tide);
  rp_dirz(fp, "$0", "QTV_SH00.PFM", zk);
  sh_fig();
  rp_dir(fp, "$0", "QTV_SH01.PFM");
  rp_fld(fp, 0, "%5.3f", v[IM_BML]);
  rp_fld(fp, 1, "%5.3f", v[IM_HDH]);
  rp_fld(fp, 2, "%7.4f", v[IM_D11]);
  rp_fld(fp, 3, "%7.4f", v[IM_D22]);
  // The labels follow the signs. D11 ≤ 0 prints " 20" and D22 ≤ 0 prints "4.9". Values that are
  // not positive are shown in parentheses in fields 9 and 10.
  rp_fld(fp, 4, "%s", v[IM_D11] <= 0 ? " 20" : " 15");
  rp_fld(fp, 5, "%6.4f", v[IM_D1]);
  rp_fld(fp, 6, "%s", v[IM_D22] <= 0 ? "4.9" : "3.0");
  rp_fld(fp, 7, "%6.4f", v[IM_D2]);
  rp_fld(fp, 8, "%6.3f", bm);
  if (v[IM_D11] > 0)
    rp_fld(fp, 9, " %7.4f", v[IM_D11]);
  else
    rp_fld(fp, 9, "(%7.4f)", v[IM_D11]);
  if (v[IM_D22] > 0)
    rp_fld(fp, 10, " %7.4f", v[IM_D22]);
  else
    rp_fld(fp, 10, "(%7.4f)", v[IM_D22]);
  // The follow-on templates are chosen by the sign of D2, by HD ≤ 2, and by AI1 ≥ 0. Only the last
  // case prints AI0, AI1 and AI. SH07 has no fields.
  rp_dir(fp, "$0", v[IM_D2] <= 0 ? "QTV_SH02.PFM" : "QTV_SH03.PFM");
  rp_fld(fp, 0, "%7.4f", v[IM_D2]);
  rp_fld(fp, 1, "%7.4f", v[IM_D1]);
  rp_fld(fp, 2, "%6.4f", v[IM_AI1]);
  rp_dir(fp, "$0", v[IM_HD] <= 2 ? "QTV_SH04.PFM" : "QTV_SH05.PFM");
  rp_fld(fp, 0, "%6.3f", hk_hmax);
  rp_fld(fp, 1, "%6.3f", hk_d);
  rp_fld(fp, 2, "%5.3f", v[IM_HD]);
  if (v[IM_AI1] >= 0) {
    rp_dir(fp, "$0", "QTV_SH06.PFM");
    rp_fld(fp, 0, "%5.3f", v[IM_AI0]);
    rp_fld(fp, 1, "%6.4f", v[IM_AI1]);
    rp_fld(fp, 2, "%5.3f", v[IM_AI]);
  } else {
    rp_dir(fp, "$0", "QTV_SH07.PFM");
  }
}

int hk_rep(FILE *fp)
{
  int t = cur_tide;
  // The trough page carries only Hmax and the trough pressure.
  if (cur_pat == 1) {
    rp_dir(fp, "$0", "QTV_HK07.PFM");
    rp_fld(fp, 0, "%6.3f", hk_hmax);
    rp_fld(fp, 1, "%7.3f", hk_pn);
    return 0;
  }
  if (shog_sw[t] == 0)
    rp_dirz(fp, "$0", "QTV_HK05.PFM", "QTV_HK05.PZK");
  else
    rp_dirz(fp, "$0", "QTV_HK08.PFM", "QTV_HK08.PZK");
  // The ten conditions fill fields 0 to 9 in the order of this list.
  double cnd[10] = {hk_h, hk_hb, hk_hp, hk_d, w0, hk_hmax, hk_l, beta[t], lam[0], lam[1]};
  for (int k = 0; k < 10; k++)
    rp_fld(fp, k, "%7.3f", cnd[k]);
  if (shog_sw[t] == 1)
    hk_shog(fp);
  if (shog_sw[t] == 0)
    rp_dirz(fp, "$0", "QTV_HK06.PFM", "QTV_HK06.PZK");
  else
    rp_dirz(fp, "$0", "QTV_HK09.PFM", "QTV_HK06.PZK");
  rp_fld(fp, 0, "%6.3f", beta[t]);
  rp_fld(fp, 1, "%6.3f", hk_hmax);
  rp_fld(fp, 2, "%6.3f", hk_eta);
  rp_fld(fp, 3, "%6.3f", hk_h);
  rp_fld(fp, 4, "%7.3f", hk_l);
  rp_fld(fp, 5, "%6.3f", hk_a1);
  rp_fld(fp, 6, "%6.3f", hk_hb);
  rp_fld(fp, 7, "%6.3f", hk_d);
  rp_fld(fp, 8, "%6.3f", hk_a2);
  rp_fld(fp, 9, "%6.3f", hk_hp);
  rp_fld(fp, 10, "%6.3f", hk_a3);
  rp_fld(fp, 11, "%5.3f", w0);
  rp_fld(fp, 12, "%7.3f", hk_p1);
  rp_fld(fp, 13, "%7.3f", hk_p2);
  rp_fld(fp, 14, "%7.3f", hk_p3);
  rp_fld(fp, 15, "%5.3f", lam[0]);
  rp_fld(fp, 16, "%5.3f", lam[1]);
  rp_fld(fp, 17, "%6.3f", hk_imp[IM_AI]);  /* as last computed without the coefficient */
  rp_fld(fp, 18, "%6.3f", hk_imp[IM_AST]);
  rp_fld(fp, 19, "%6.3f", hk_a2c[0]);
  rp_fld(fp, 20, "%6.3f", hk_a2c[1]);
  return 0;
}

int yk_rep(FILE *fp)
{
  int t = cur_tide;
  if (hap_sw != 0) { /* any nonzero value means given pressures */
    rp_dir(fp, "$1", "QTV_YAK.PFM");
    rp_fld(fp, 0, "%1d-%1d", chap_no, pat_no);
    return 0;
  }
  // The harbour path reads upl_sw2 directly. A value of 2 gives the same YG9 page as uplift mode 2
  // of the fishing-port path.
  if (upl_sw2 == 2) {
    rp_dir(fp, "$1", "QTV_YG9.PFM");
    rp_fld(fp, 0, "%1d-%1d", chap_no, pat_no);
    return 0;
  }
  rp_dir(fp, "$1", "QTV_YK00.PFM");
  rp_fld(fp, 0, "%1d-%1d", chap_no, pat_no);
  if (cur_pat == 0) {
    rp_dir(fp, "$0", "QTV_YK01.PFM");
    rp_dir(fp, "$0", "QTV_YK02.PFM");
    rp_fld(fp, 1, "%6.3f", beta[t]);
    rp_fld(fp, 2, "%6.3f", hk_a1);
    rp_fld(fp, 3, "%6.3f", hk_a3);
    // The crest uplift uses the third lambda, while the pressure page shows the first two.
    rp_fld(fp, 4, "%5.3f", lam[2]);
    rp_fld(fp, 5, "%6.3f", hk_hmax);
    rp_fld(fp, 6, "%6.3f", hk_pu);
  } else {
    rp_dir(fp, "$0", "QTV_YK03.PFM");
    rp_dir(fp, "$0", "QTV_YK04.PFM");
    rp_fld(fp, 0, "%6.3f", hk_hmax);
    rp_fld(fp, 1, "%7.3f", hk_pu);
  }
  // The per-plane rule page is added only in mode 0 and only when there are several planes.
  if (upl_sw2 == 0 && nknt > 1)
    rp_dir(fp, "$0", "QTV_YG5.PFM");
  return 0;
}
