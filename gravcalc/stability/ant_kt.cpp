/* ant_kt.cpp: the stability stage: force table and sliding and overturning judgement per plane */
#include "gravcalc/stability/ant_kt.h"

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/stability/ant_row.h"
#include "gravcalc/stability/zan.h"
#include "gravcalc/work.h"

/* The provisional-backfill checks of the wave cases, after every plane's
   table, so the tables show the loads before a check changes them.  One
   header serves the chapter: the first check to run writes its own. */
static void zan_run(FILE *fp)
{
  static const char *hd[5][4] = {
      {"$1  QTV_ANU.PFM", "00  壁体の安定検討（暫定裏込め時）", "$0                  QTV_ZNG.PZK",
       "$0  QTV_ZAN.PFM     QTV_ZAN.PZK"},
      {"$1  QTV_ANU1.PFM", "00  壁体の安定検討（暫定裏込め時）", "$0                  QTV_ZNG1.PZK",
       "$0  QTV_ZAN3.PFM    QTV_ZAN.PZK"},
      {"$1  QTV_ANUK.PFM", "$0  QTV_ZNK0.PFM", "$0                  QTV_ZNK0.PZK", "$0  QTV_ZNK1.PFM    QTV_ZNK1.PZK"},
      {"$1  QTV_ANUK.PFM", "$0  QTV_ZNK0.PFM", "$0                  QTV_ZNK3.PZK", "$0  QTV_ZNK8.PFM"},
      {"$1  QTV_ANUK.PFM", "$0  QTV_ZNK0.PFM", "$0                  QTV_ZNK2.PZK", "$0  QTV_ZNK6.PFM"}};
  int hflg = 0;
  for (int i = 0; i < nknt; i++) {
    int z = knt[i].zan;
    if (z < 2 || z > 5 || (z > 2 && cur_k != 0)) /* kinds 3 to 5 look at the crest only */
      continue;
    if (hflg == 0) {
      const char *const *h = hd[z == 2 ? cur_pat : z - 1];
      for (int l = 0; l < 4; l++)
        rp_pr(fp, "%s\n", h[l]);
      hflg = 1;
    }
    switch (z) {
    case 2: zan_ura(i, fp); break;
    case 3: znk_wdg(i, fp); break;
    case 4: znk_chk(i, fp); break;
    default: znk_blk(i, fp); break;
    }
    g[i].znt_on = 1;
  }
}

int ant_kt()
{
  FILE *fp = pdt_case("QV%1d%1d5ANT.PDT", "安定検討　", "QTV_ANT.PFM", sec_no, "壁体の安定検討");
  for (int i = 0; i < nknt; i++)
    ant_tbl(i, fp);
  for (int i = 0; i < nknt; i++) /* never carried over from the previous case */
    g[i].znt_on = 0;
  if (cur_k <= 1)
    zan_run(fp);
  rp_pr(fp, "$E\n");
  out_close(fp);
  return 0;
}

static const char *mark(double fs, double req) { return fs < req ? "＜" : "≧"; }

int ant_tbl(int i, FILE *fp)
{
  const g_rec &gi = g[i];
  pfm_t t;
  pfm_plane(t, "B_ANT%1d%1d%c.PFM", i, fp);
  pfm_add(t, "%s", "");
  pfm_add(t, "%s", "");
  knt_ttl(t, i);
  ant_rows(t, i, slope_sw != 0);
  pfm_add(t, "    └──────────┴─────┴─────┴──────┴──────┘");
  if (tot_nil(gi.sh)) {
    pfm_add(t, "      水平力が作用しないので検討を省略する");
  } else {
    const f_rec &fi = f[i];
    pfm_add(t, "    ┌───────────────────┬┬───────────────┐");
    pfm_add(t, "    │             滑        動             ││          転      倒          │");
    pfm_add(t, "    ├───────────────┬───┼┼───────────┬───┤");
    pfm_add(t, "    │         安全率   Ｆ          │許容値││      安全率  Ｆ      │許容値│");
    pfm_add(t, "    ├──────────┬────┼───┼┼──────┬────┼───┤");
    pfm_add(t, "    │ %5.3f x %10.3f │        │      ││%12.3f│        │      │", knt[i].mu, gi.sv, gi.smv);
    pfm_add(t, "    │──────────│%8.3f│%2s%4.2f││──────│%8.3f│%2s%4.2f│", fi.fs,
            mark(fi.fs, sf_req[0][cur_case]), sf_req[0][cur_case], fi.fo, mark(fi.fo, sf_req[1][cur_case]),
            sf_req[1][cur_case]);
    pfm_add(t, "    │     %10.3f     │        │      ││%12.3f│        │      │", gi.sh, gi.smh);
    pfm_add(t, "    └──────────┴────┴───┴┴──────┴────┴───┘");
  }
  pfm_end(t); /* 22 + m, 14 + m without the judgement, one less without uplift: the lines written */
  return 0;
}
