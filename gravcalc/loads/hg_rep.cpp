/* hg_rep.cpp: the fishing-port wave-pressure and uplift chapter pages */
#include "gravcalc/loads/hg_rep.h"

#include "common/cur.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "gravcalc/loads/hg_wav.h"
#include "gravcalc/loads/hk_rep.h"
#include "gravcalc/work.h"

// The tide label is padded to width 8 with a sign, so a tide of 1.5 prints as "  +1.500". hk_top
// opens the page with the chapter and pattern.
int hg_head(FILE *fp)
{
  int t = cur_tide;
  char tide[64];
  rp_sn(tide, sizeof tide, "〈%s時 %+8.3fm〉", tide_nm[t], tide_lv[t]);
  hk_top(fp, tide);
  if (hap_sw != 0)
    return 0; /* every given distribution: no wave was computed */
  // hk_wlen picks the computed or the given wave-length page from wl_sw of the current tide.
  hk_wlen(fp, hg_l, hg_h);
  rp_dir(fp, "$0", "QTV_HG0.PFM");
  rp_fld(fp, 0, "%7.3f", hg_wh);
  return 0;
}

/* the standing wave's fields, crest and trough alike up to delta0 */
static void sf_flds(FILE *fp)
{
  rp_fld(fp, 0, "%6.3f", w0);
  rp_fld(fp, 1, "%6.3f", hg_h);
  rp_fld(fp, 2, "%6.3f", hg_wh);
  rp_fld(fp, 3, "%7.3f", hg_l);
  rp_fld(fp, 4, "%6.3f", hg_dl0);
}

// The template is chosen by hg_type and each rp_fld fills the numbered field of that template, so
// field numbers must match the template and not the order of the calls.
int hg_yrep(FILE *fp)
{
  double b = beta[cur_tide], a1 = alp1[cur_tide], a2 = alp2[cur_tide];
  switch (hg_type) {
  case 0:
    // slp_sw[1] of 0 means partial breaking is considered, which gives HG1. Any other value gives
    // the plain Sainflou page HG8.
    if (slp_sw[1] == 0)
      rp_dirz(fp, "$0", "QTV_HG1.PFM", "QTV_HG1.PZK");
    else
      rp_dirz(fp, "$0", "QTV_HG8.PFM", "QTV_HG8.PZK");
    sf_flds(fp);
    rp_fld(fp, 5, "%7.3f", hg_pb);
    rp_fld(fp, 6, "%7.3f", hg_p2);
    rp_fld(fp, 7, "%7.3f", hg_p1);
    rp_fld(fp, 8, "%4.2f", a1);
    break;
  case 1:
    rp_dir(fp, "$0", "QTV_HG2.PFM");
    rp_fld(fp, 0, "%6.3f", b);
    rp_fld(fp, 1, "%6.3f", w0);
    rp_fld(fp, 2, "%6.3f", hg_h);
    rp_fld(fp, 3, "%6.3f", hg_wh);
    rp_fld(fp, 4, "%7.3f", hg_l);
    rp_fld(fp, 6, "%4.2f", a1);
    // The same 45 degree threshold as hg_yama_c type 1. Below it field 9 shows alpha 1 and the
    // cosine term, and at or above it field 9 shows alpha 2. Field 10 is always alpha 2.
    if (b < 45.0) {
      rp_fld(fp, 5, "%s", "β＜45ﾟ");
      rp_fld(fp, 7, " x cos$U2$Z%6.3f", b);
      rp_fld(fp, 9, "%4.2f", a1);
    } else {
      rp_fld(fp, 5, "%s", "β≧45ﾟ");
      rp_fld(fp, 9, "%4.2f", a2);
    }
    rp_fld(fp, 8, "%7.3f", hg_p1);
    rp_fld(fp, 10, "%4.2f", a2);
    break;
  case 2:
    rp_dir(fp, "$0", "QTV_HG3.PFM");
    rp_fld(fp, 0, "%6.3f", w0);
    rp_fld(fp, 1, "%6.3f", hg_wh);
    rp_fld(fp, 2, "%7.3f", hg_p1);
    break;
  case 3:
    rp_dir(fp, "$0", "QTV_HG4.PFM");
    rp_fld(fp, 0, "%6.3f", b);
    rp_fld(fp, 1, "%6.3f", w0);
    rp_fld(fp, 2, "%6.3f", hg_wh);
    // This matches hg_yama_c type 3: 0.7 times w0 H at 45 degrees or more, otherwise w0 H times
    // cos beta.
    if (b < 45.0) {
      rp_fld(fp, 3, "%s", "β＜45ﾟ");
      rp_fld(fp, 4, "%s", "1.0");
      rp_fld(fp, 5, "xcos%6.3f", b);
    } else {
      rp_fld(fp, 3, "%s", "β≧45ﾟ");
      rp_fld(fp, 4, "%s", "0.7");
      rp_fld(fp, 5, "%10s", "");
    }
    rp_fld(fp, 6, "%7.3f", hg_p1);
    break;
  // Type 4 and any other value land here. Field 0 of this template is not written.
  default:
    rp_dir(fp, "$0", "QTV_HG7.PFM");
    rp_fld(fp, 1, "%6.3f", w0);
    rp_fld(fp, 2, "%6.3f", hg_wh);
    rp_fld(fp, 3, "%6.3f", b);
    rp_fld(fp, 4, "%7.3f", hg_p1);
    break;
  }
  return 0;
}

// Only types 0 and 1 have a trough page, because hg_tani_c builds no trough pressure for the other
// types.
int hg_trep(FILE *fp)
{
  if (hg_type == 0) {
    rp_dirz(fp, "$0", "QTV_HG5.PFM", "QTV_HG5.PZK");
    sf_flds(fp);
    rp_fld(fp, 5, "%7.3f", hg_p1);
    rp_fld(fp, 6, "%7.3f", hg_p2);
  } else if (hg_type == 1) {
    rp_dir(fp, "$0", "QTV_HG6.PFM");
    rp_fld(fp, 0, "%6.3f", w0);
    rp_fld(fp, 1, "%6.3f", hg_wh);
    rp_fld(fp, 2, "%7.3f", hg_pt);
  }
  return 0;
}

/* a page of its own naming the chapter and pattern */
static void yg_page(FILE *fp, const char *tmpl)
{
  rp_dir(fp, "$1", tmpl);
  rp_fld(fp, 0, "%1d-%1d", chap_no, pat_no);
}

/* the rule of the uplift of each plane, when the planes differ */
static void yg_rule(FILE *fp, int u)
{
  // Mode 0 gives each plane its own rule in hg_fill. The rule page is added only when there is
  // more than one plane to differ.
  if (u == 0 && nknt > 1)
    rp_dir(fp, "$0", "QTV_YG5.PFM");
}

/* the standing wave's uplift page: crest and trough differ by the template */
static void yg_sf(FILE *fp, const char *tmpl, int u)
{
  yg_page(fp, tmpl);
  rp_fld(fp, 1, "%6.3f", w0);
  rp_fld(fp, 2, "%6.3f", hg_wh);
  // The depth of the base below the tide, the same t - base that hg_pu's cosh argument uses.
  rp_fld(fp, 3, "%6.3f", tide_lv[cur_tide] - base_lv);
  rp_fld(fp, 4, "%7.3f", hg_l);
  rp_fld(fp, 5, "%7.3f", hg_pu);
  yg_rule(fp, u);
}

int yg_rep(FILE *fp)
{
  if (hap_sw != 0) {
    yg_page(fp, "QTV_YAK.PFM");
    return 0;
  }
  // hg_upl returns 2 when upl_sw1 is 1 and the type is 0. That mode has its own page YG9 and no
  // formula.
  int u = hg_upl(upl_sw1, upl_sw2);
  if (u == 2) {
    yg_page(fp, "QTV_YG9.PFM");
    return 0;
  }
  if (cur_pat == 0) {
    if (hg_type == 0) {
      yg_sf(fp, "QTV_YG0.PFM", u);
      bool ln = false;
      for (int i = 0; i < nknt; i++)
        ln = ln || ha[i].puln == 1.0;
      if (ln)
        rp_dir(fp, "$0", "QTV_YG6.PFM");
    } else if (hg_type <= 3) {
      // Types 1 to 3 share one page. The printed coefficient 1.25 for type 1 and 1.00 for types 2
      // and 3 matches hg_pu in hg_yama_c.
      yg_page(fp, "QTV_YG1.PFM");
      rp_fld(fp, 1, "%s", hg_type == 1 ? "1.25" : "1.00");
      rp_fld(fp, 2, "%6.3f", w0);
      rp_fld(fp, 3, "%6.3f", hg_wh);
      rp_fld(fp, 4, "%7.3f", hg_pu);
      yg_rule(fp, u);
    } else {
      // Type 4 uses YG9, the same page as uplift mode 2.
      yg_page(fp, "QTV_YG9.PFM");
    }
  } else if (hg_type == 0) {
    // The trough has uplift pages only for types 0 and 1. Other types print nothing after the
    // tables head.
    yg_sf(fp, "QTV_YG2.PFM", u);
  } else if (hg_type == 1) {
    yg_page(fp, "QTV_YG3.PFM");
    rp_fld(fp, 1, "%6.3f", w0);
    rp_fld(fp, 2, "%6.3f", hg_wh);
    rp_fld(fp, 3, "%7.3f", hg_pu);
    yg_rule(fp, u);
  }
  return 0;
}
