/* res.cpp: the result files QTVCHK.DAT and QTVHSK.DAT of the summary program */
#include "gravcalc/res.h"

#include <cstdio>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/loads/hg_wav.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/stability/jbk_sel.h"
#include "gravcalc/stability/jbs_dsp.h"
#include "gravcalc/work.h"
#include "platform/plat.h"

namespace {

// Writes one line per ground layer j: the layer kind less one, then three triples of a level and
// two values, with zeros in the triples the kind does not use. s1 is the level z less ds[0], and
// s2 is s1 less dn[0]; with z = -10, ds[0] = 2 and dn[0] = 3 they are -12 and -15. Kind 3 puts z -
// dn[0] in its second triple, and a kind outside 1 to 5 writes no line.
void chk_gnd(FILE *fp, int j, double z)
{
  const jib_rec &jb = jiban[j];
  double s1 = z - jb.ds[0], s2 = s1 - jb.dn[0];
  switch (jb.kind) {
  case 1:
    rp_pr(fp, "0,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000\n", s1, jb1_qa[j],
            jb1_p1[j]);
    break;
  case 2:
    rp_pr(fp, "1,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000\n", s1, jb1_qa[j], jb1_p1[j], s2,
            jb2_qa[j], jb2_p1[j]);
    break;
  case 3:
    rp_pr(fp, "2,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000\n", z - jb.dn[0],
            jb2_qa[j], jb2_p1[j]);
    break;
  case 4:
    rp_pr(fp, "3,%8.3f,%8.3f,%8.3f,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f\n", s1, jb1_qa[j], jb1_p1[j], s2,
            jb2_qa[j], jb2_p1[j]);
    break;
  case 5:
    rp_pr(fp, "4,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000,%8.3f,%8.3f,%8.3f\n", s1, jb2_qa[j],
            jb1_p1[j]);
    break;
  }
}

/* the standard field: harbour by the dissipating works, fishing port by its formula */
void std_fld(FILE *fp) { rp_pr(fp, "%4d,", kijun == 1 ? (shoha_sw == 2 ? 0 : 1) : hg_type + 2); }

} // namespace

// Writes the case head (tide, case index, standard field, tide level), then one line per plane
// with its examination point, one line per plane with the sliding and overturning factors each
// beside its required value, a bearing line and the ground lines. Mode "wt" truncates the file on
// flag 0, so the count line nknt, ndan comes first only in a new file.
int chk_out(int flag)
{
  FILE *fp = out_open("QTVCHK.DAT", flag == 0 ? "wt" : "at");
  int a = nknt - 1;
  if (flag == 0)
    rp_pr(fp, "%4d,%4d,\"%s\"\n", nknt, ndan, dt_fl);
  rp_pr(fp, "%4d,%4d,", cur_tide, cur_k);
  std_fld(fp);
  rp_pr(fp, "%8.3f\n", tide_lv[cur_tide]);
  for (int i = 0; i < nknt; i++)
    rp_pr(fp, "%8.3f,%8.3f\n", knt[i].px[cur_pat], knt[i].pz[cur_pat]);
  for (int i = 0; i < nknt; i++)
    rp_pr(fp, "%8.3f,%8.3f,%8.3f,%8.3f\n", f[i].fs, sf_req[0][cur_case], f[i].fo, sf_req[1][cur_case]);
  double z = knt[a].pz[0]; /* the crest pattern's level, also in the trough pattern */
  rp_pr(fp, "%8.3f,%8.3f,%8.3f\n", z, hsj_p1, sf_req[5][cur_case]);
  for (int j = 0; j < ndan; j++)
    chk_gnd(fp, j, z);
  out_close(fp);
  return 0;
}

int hsk_out(int flag)
{
  FILE *fp = out_open("QTVHSK.DAT", flag == 0 ? "wt" : "at");
  int a = nknt - 1;
  if (flag == 0) {
    int n = 0; /* the cases that follow: a case marked on a tide not examined writes no line */
    for (int t = 0; t < 4; t++)
      for (int c = 0; c < 4; c++)
        n += jkn_run(t, c);
    rp_pr(fp, "潮位番号,ﾊﾟﾀｰﾝ,断面No,Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ\n");
    rp_pr(fp, kijun == 1 ? "   0," : "   1,");
    rp_pr(fp, "%4d,%4d,%4d,%4d,%4d,%4d,%4d,%4d,\"%s\"\n", n, 1, run_dt[0], run_dt[1], run_dt[2], run_dt[3],
            run_dt[4], run_dt[5], dt_fl);
  }
  // One line per case: tide, case index, a fixed 0, the tide level, V and H of the last plane,
  // f[a].b, the hsj_ bearing results and the required factor sf_req[6], closed by fixed fields.
  rp_pr(fp, "%d,%d,%d,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,%1.3f,0.000,0.000,0.000,45\n", cur_tide,
          cur_k, 0, tide_lv[cur_tide], g[a].sv, g[a].sh, f[a].b, hsj_bd, hsj_x, hsj_e, hsj_p1, hsj_p2,
          sf_req[6][cur_case]);
  out_close(fp);
  return 0;
}

void res_clr()
{
  for (const char *nm : {"QTVCHK.DAT", "QTVHSK.DAT"})
    plat_remove(nm);
}
