/* skj.cpp: the input-conditions chapter: levels, tides, seismic coefficient, safety factors */
#include "gravcalc/skj.h"

#include <cstdio>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/rpt.h"

/* a load case counts as examined when any tide row asks for one of its patterns,
   whether the tide itself is examined or not */
static bool case_on(int c)
{
  // Columns 2c and 2c + 1 of ken_sw are the two patterns of case c; a value of 1 marks a pattern
  // as asked for.
  for (int t = 0; t < 4; ++t)
    if (ken_sw[t][2 * c] == 1 || ken_sw[t][2 * c + 1] == 1)
      return true;
  return false;
}

int skj_pdt()
{
  FILE *fp = pdt_open("QV000SKJ.PDT", "入力条件");
  rp_dir(fp, "$1", "QTV_SKJ.PFM");
  fputs("$E\n", fp);
  out_close(fp);

  bool wav = case_on(0), eq = case_on(1);
  bool sand = false, clay = false, scp = false;
  // The ground kinds of all layers choose the bearing rows: kinds 1, 2 and 4 turn on the sand row,
  // 2 and 3 the clay row, 4 and 5 the SCP row, so a single layer of kind 2 or 4 turns on two rows.
  for (int s = 0; s < ndan; ++s) {
    int k = jiban[s].kind;
    sand = sand || k == 1 || k == 2 || k == 4;
    clay = clay || k == 2 || k == 3;
    scp = scp || k == 4 || k == 5;
  }

  pfm_t t;
  pfm_begin(t, "QTV_SKJ.PFM");
  t.head = "qtv_skj.pfm"; /* this table names itself in lower case */
  pfm_add(t, "%s", "");
  pfm_add(t, "%s", "");
  pfm_add(t, "1.設計条件");
  pfm_add(t, "%s", "");
  pfm_add(t, "%s", "");
  pfm_add(t, " 1-1.形状寸法");
  pfm_add(t, "%s", "");
  pfm_add(t, "   壁体天端高                                               %7.3f m", crest);
  pfm_add(t, "%s", "");
  pfm_add(t, "   壁体底面高                                               %7.3f m", base_lv);
  pfm_add(t, "%s", "");
  pfm_add(t, "%s", "");
  pfm_add(t, " 1-2.潮　位");
  for (int i = 0; i < 4; ++i) {
    // A tide marked 2 in tide_use is left out of the list.
    if (tide_use[i] == 2)
      continue;
    pfm_add(t, "%s", "");
    pfm_add(t, "   %-10s                                               %7.3f m", tide_nm[i], tide_lv[i]);
  }
  pfm_add(t, "%s", "");
  pfm_add(t, "%s", "");
  // The seismic coefficient appears only when kijun is 1, which also moves the safety-factor
  // heading from 1-3 to 1-4.
  if (kijun == 1) {
    pfm_add(t, "%s", "");
    pfm_add(t, " 1-3.震　度                                                   %5.3f", kh[0]);
  }
  pfm_add(t, "%s", "");
  pfm_add(t, "%s", "");
  pfm_add(t, "%s", kijun == 1 ? " 1-4.安全率" : " 1-3.安全率");

  // With no examined case the heading stands alone; with one case the single column takes sf_req
  // column 0 for waves or column 1 for earthquakes.
  if (wav || eq) {
    if (wav && eq)
      pfm_add(t, "                                               波圧時        地震時");
    else if (wav)
      pfm_add(t, "                                                             波圧時");
    else
      pfm_add(t, "                                                             地震時");
    static const char *lbl[5] = {"   滑    動", "   転    倒", "   支 持 力(砂質土地盤)",
                                 "   支 持 力(粘性土地盤)", "   支 持 力(ＳＣＰ地盤)"};
    bool row_on[5] = {true, true, sand, clay, scp};
    // Sliding and overturning rows are always on; each printed row is followed by a blank line.
    for (int k = 0; k < 5; ++k) {
      if (!row_on[k])
        continue;
      if (wav && eq)
        pfm_add(t, "%-48s%5.3f         %5.3f", lbl[k], sf_req[k][0], sf_req[k][1]);
      else
        pfm_add(t, "%-62s%5.3f", lbl[k], sf_req[k][wav ? 0 : 1]);
      pfm_add(t, "%s", "");
    }
  }
  pfm_end(t, 60, "%2d"); /* the printer takes a fixed 60 here, not the line count */
  return 0;
}
