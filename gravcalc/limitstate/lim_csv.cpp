/* lim_csv.cpp: GEN_GRK.CSV and GEN_GRKH.CSV, one row per quantity, one column per record */
#include <cstddef>

#include "common/frame.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "gravcalc/limitstate/lim_io.h"
#include "gravcalc/limitstate/lim_rec.h"

enum { ALL, KOW, GYO }; /* rows of both standards, harbour only, fishing port only */

// Each row is one quantity. std limits it to a standard, when gates each record's cell through
// lim_shows, and the value comes from v or from j.
struct csv_row {
  const char *head; /* first three cells, written as they stand */
  int std;
  int when;
  double lim_rec::*v;
  // The j code has several ranges: -1 to -3 select lam, -4 to -6 select alp, 0 to 11 select frc,
  // and 12 and 13 select q.
  int j;            /* index into frc when v is null */
};

// Array order is the row order of both CSV files. The trough p' row reads pn because rec_fill
// stores the type-1 trough pressure there.
static const csv_row rows[] = {
  {"潮位,,(m)", ALL, C_ALL, &lim_rec::tide_lv, 0},
  {"設計波高,ＨD,(m)", ALL, C_ALL, &lim_rec::hd, 0},
  {"有義波高,Ｈ1/3,(m)", ALL, C_ALL, &lim_rec::h13, 0},
  {"最高波高,Ｈmax,(m)", ALL, C_ALL, &lim_rec::hmax, 0},
  {"周期,Ｔ,(s)", ALL, C_ALL, &lim_rec::t, 0},
  {"波長,Ｌ,(m)", ALL, C_ALL, &lim_rec::l, 0},
  {"水深,ｈ,(m)", ALL, C_ALL, &lim_rec::h, 0},
  {"水深,ｈ',(m)", KOW, C_ALL, &lim_rec::hp, 0},
  {"水深,ｈb,(m)", KOW, C_ALL, &lim_rec::hb, 0},
  {"水深,ｄ,(m)", ALL, C_ALL, &lim_rec::d, 0},
  {",β,", KOW, C_ALL, &lim_rec::beta, 0},
  {",λ1,", KOW, C_ALL, nullptr, -1},
  {",λ2,", KOW, C_ALL, nullptr, -2},
  {",λ3,", KOW, C_ALL, nullptr, -3},
  {",η*,(m)", KOW, C_ALL, &lim_rec::eta, 0},
  {",α1,", KOW, C_ALL, nullptr, -4},
  {",α2,", KOW, C_ALL, nullptr, -5},
  {",α3,", KOW, C_ALL, nullptr, -6},
  {"波圧強度,ｐ1,(kN/m2)", KOW, C_ALL, &lim_rec::p1, 0},
  {"波圧強度,ｐ2,(kN/m2)", KOW, C_ALL, &lim_rec::p2, 0},
  {"波圧強度,ｐ3,(kN/m2)", KOW, C_ALL, &lim_rec::p3, 0},
  {"波圧強度,ｐn,(kN/m2)", KOW, C_ALL, &lim_rec::pn, 0},
  {",δ0,(m)", GYO, C_ALL, &lim_rec::dl0, 0},
  {"波圧強度,ｐ1,(kN/m2)", GYO, C_STD, &lim_rec::p1, 0},
  {"波圧強度,ｐ2,(kN/m2)", GYO, C_STD, &lim_rec::p2, 0},
  {"波圧強度,ｐb,(kN/m2)", GYO, C_STD_PB, &lim_rec::pb, 0},
  {"波圧強度,ｐ,(kN/m2)", GYO, C_OTH, &lim_rec::p, 0},
  {"波圧強度(波の谷),ｐ1',(kN/m2)", GYO, C_STD, &lim_rec::p1t, 0},
  {"波圧強度(波の谷),ｐ2',(kN/m2)", GYO, C_STD, &lim_rec::p2t, 0},
  {"波圧強度(波の谷),ｐ',(kN/m2)", GYO, C_OTH, &lim_rec::pn, 0},
  {"揚圧力強度,ｐu,(kN/m2)", ALL, C_ALL, &lim_rec::pu, 0},
  {"波圧,ｐh,(kN/m)", ALL, C_ALL, nullptr, 0},
  {"波圧モーメント,Ｍph,(kN･m/m)", ALL, C_ALL, nullptr, 1},
  {"揚圧力,ｐy,(kN/m)", ALL, C_ALL, nullptr, 2},
  {"揚圧力モーメント,Ｍpy,(kN･m/m)", ALL, C_ALL, nullptr, 3},
  {"壁体重量,Ｗ,(kN/m)", ALL, C_ALL, nullptr, 4},
  {"壁体重量モーメント,Ｍw,(kN･m/m)", ALL, C_ALL, nullptr, 5},
  {"浮力,Ｗf,(kN/m)", ALL, C_ALL, nullptr, 6},
  {"浮力モーメント,Ｍwf,(kN･m/m)", ALL, C_ALL, nullptr, 7},
  {"全鉛直力,ΣＶ,(kN/m)", ALL, C_ALL, nullptr, 8},
  {"全水平力,ΣＨ,(kN/m)", ALL, C_ALL, nullptr, 9},
  {"全鉛直力モーメント,ΣＭV,(kN･m/m)", ALL, C_ALL, nullptr, 10},
  {"全水平力モーメント,ΣＭH,(kN･m/m)", ALL, C_ALL, nullptr, 11},
  {"偏心量,ｅ,(m)", ALL, C_ALL, &lim_rec::e, 0},
  {"底面反力(港外側),Ｑ1,(kN/m2)", ALL, C_ALL, nullptr, 12},
  {"底面反力(港内側),Ｑ2,(kN/m2)", ALL, C_ALL, nullptr, 13},
  {"作用幅,ｂ,(m)", ALL, C_ALL, &lim_rec::bd, 0},
};

static double row_val(const csv_row &w, const lim_rec &r)
{
  if (w.v)
    return r.*w.v;
  // The -4 test must come before the plain negative test, or the alp codes would index lam. Code
  // -5 gives alp[1], and code -2 gives lam[1].
  if (w.j <= -4)
    return r.alp[-w.j - 4];
  if (w.j < 0)
    return r.lam[-w.j - 1];
  // Code 13 gives q[1].
  if (w.j >= 12)
    return r.q[w.j - 12];
  return r.frc[w.j];
}

/* whether the record shows a value in the row; pb follows partial breaking
   only in GEN_GRK.CSV */
static bool row_on(const csv_row &w, const lim_rec &r, bool slp)
{
  // With slp false, C_STD_PB becomes C_STD. Type-0 records then show pb in GEN_GRKH.CSV whatever
  // slp_sw[1] holds.
  return lim_shows(w.when == C_STD_PB && !slp ? C_STD : w.when, r);
}

static void csv_rows(FILE *fp, const lim_rec *rec, int n, bool slp)
{
  for (const csv_row &w : rows) {
    // Harbour-only rows appear only when kijun is 1, fishing-port rows only when it is not, and
    // rows marked for both standards always appear.
    if ((w.std == KOW && kijun != 1) || (w.std == GYO && kijun == 1))
      continue;
    fputs(w.head, fp);
    // There is one cell per record, and a record that does not show the row gets ",------" so the
    // columns stay aligned.
    for (int k = 0; k < n; k++)
      if (row_on(w, rec[k], slp))
        rp_pr(fp, ",%1.3f", row_val(w, rec[k]));
      else
        fputs(",------", fp);
    fputs("\n", fp);
  }
}

static const char *ph_nm(const lim_rec &r) { return r.phase == 0 ? ",波の山作用時" : ",波の谷作用時"; }

int gen_csv()
{
  // The blank entry serves calm kind 2 and also any kind outside 0 to 2.
  static const char *st[3] = {",終局限界状態", ",使用限界状態", ","};
  FILE *fp = lim_open("GEN_GRK.CSV");
  // ",," fills the three head cells of the rows below, so each record's header cell lines up with
  // its value column.
  fputs(",,", fp);
  for (int k = 0; k < gen_n; k++)
    fputs(st[gen_grk[k].kind >= 0 && gen_grk[k].kind < 3 ? gen_grk[k].kind : 2], fp);
  fputs("\n,,", fp);
  for (int k = 0; k < gen_n; k++)
    fputs(gen_grk[k].tide == 0 ? ",H.W.L." : ",L.W.L.", fp);
  fputs("\n,,", fp);
  for (int k = 0; k < gen_n; k++)
    fputs(gen_grk[k].kind == 2 ? ",静穏時" : ph_nm(gen_grk[k]), fp);
  fputs("\n", fp);
  csv_rows(fp, gen_grk, gen_n, true);
  out_close(fp);
  return 0;
}

int genh_csv()
{
  FILE *fp = lim_open("GEN_GRKH.CSV");
  // The fatigue file has a title line and a phase line only, since every fatigue record has tide
  // 0.
  fputs("疲労限界状態\n,,", fp);
  for (int k = 0; k < genh_n; k++)
    fputs(gen_grkh[k].kind == 3 ? ph_nm(gen_grkh[k]) : ",静穏時", fp);
  fputs("\n", fp);
  csv_rows(fp, gen_grkh, genh_n, false);
  out_close(fp);
  return 0;
}
