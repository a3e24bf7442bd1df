/* chk_tbl.cpp: the limit-state tables of QTV_GEN.PDT, each drawn as its own
   sheet of ruled lines, fixed texts and one text per value */
#include "gravcalc/limitstate/chk_tbl.h"

#include <algorithm>
#include <vector>

#include "common/frame.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "common/zm_view.h"
#include "gravcalc/limitstate/lim_io.h"
#include "gravcalc/limitstate/lim_rec.h"

namespace {

const char *const NO_VAL = "     ────";


typedef double (*fld_fn)(const lim_rec &);

struct row_t {
  const char *lab, *sym, *unit;
  fld_fn val; /* null: a heading row without values */
  int cnd;
  int ph;     /* fatigue tables: 0 from the crest record, 1 from the trough record */
};

#define V(f) [](const lim_rec &r) { return r.f; }

/* the force block of every table: loads of the last plane, then the base */
const row_t blk_f[16] = {
  {"波圧", "ｐ\\Dh", "(kN/m)", V(frc[0]), C_ALL, 0},
  {"波圧モーメント", "Ｍ\\Dp\\Dh", "(kN･m/m)", V(frc[1]), C_ALL, 0},
  {"揚圧力", "ｐ\\Dy", "(kN/m)", V(frc[2]), C_ALL, 0},
  {"揚圧力モーメント", "Ｍ\\Dp\\Dy", "(kN･m/m)", V(frc[3]), C_ALL, 0},
  {"壁体重量", "Ｗ", "(kN/m)", V(frc[4]), C_ALL, 0},
  {"壁体重量モーメント", "Ｍ\\DW", "(kN･m/m)", V(frc[5]), C_ALL, 0},
  {"浮力", "Ｗ\\Df", "(kN/m)", V(frc[6]), C_ALL, 0},
  {"浮力モーメント", "Ｍ\\DW\\Df", "(kN･m/m)", V(frc[7]), C_ALL, 0},
  {"全鉛直力", "ΣＶ", "(kN/m)", V(frc[8]), C_ALL, 0},
  {"全水平力", "ΣＨ", "(kN/m)", V(frc[9]), C_ALL, 0},
  {"全鉛直力モーメント", "ΣＭ\\DV", "(kN･m/m)", V(frc[10]), C_ALL, 0},
  {"全水平力モーメント", "ΣＭ\\DH", "(kN･m/m)", V(frc[11]), C_ALL, 0},
  {"偏心量", "ｅ", "(m)", V(e), C_ALL, 0},
  {"底面反力(港外側)", "Ｑ\\D1", "(kN/m\\U2)", V(q[0]), C_ALL, 0},
  {"底面反力(港内側)", "Ｑ\\D2", "(kN/m\\U2)", V(q[1]), C_ALL, 0},
  {"作用幅", "ｂ", "(m)", V(bd), C_ALL, 0},
};

const row_t r_tlv = {"潮位", "", "(m)", V(tide_lv), C_ALL, 0};
const row_t r_hd = {"設計波高", "Ｈ\\DD", "(m)", V(hd), C_ALL, 0};

/* F4 onward (calm tables) or all of it; the trough tables of the
   ultimate and serviceability states spell the buoyancy moment with a small w */
void add_f(std::vector<row_t> &v, int from, bool small_w, int ph)
{
  for (int i = from; i < 16; i++) {
    v.push_back(blk_f[i]);
    v.back().ph = ph;
  }
  if (small_w)
    v[v.size() - 9].sym = "Ｍ\\Dw\\Df";
}

/* harbour crest rows from the tide level to pu */
void hk_crest(std::vector<row_t> &v, bool h13)
{
  v.push_back(r_tlv);
  v.push_back(r_hd);
  if (h13)
    v.push_back({"有義波高", "Ｈ\\D1\\D/\\D3", "(m)", V(h13), C_ALL, 0});
  const row_t r[] = {
    {"周期", "Ｔ", "(s)", V(t), C_ALL, 0},
    {"波長", "Ｌ", "(m)", V(l), C_ALL, 0},
    {"", "ｈ", "(m)", V(h), C_ALL, 0},
    {"", "ｈ'", "(m)", V(hp), C_ALL, 0},
    {"", "ｈ\\Db", "(m)", V(hb), C_ALL, 0},
    {"", "ｄ", "(m)", V(d), C_ALL, 0},
    {"", "λ\\D1", "", V(lam[0]), C_ALL, 0},
    {"", "λ\\D2", "", V(lam[1]), C_ALL, 0},
    {"", "λ\\D3", "", V(lam[2]), C_ALL, 0},
    {"", "η\\U*", "(m)", V(eta), C_ALL, 0},
    {"", "α\\D1", "", V(alp[0]), C_ALL, 0},
    {"", "α\\D2", "", V(alp[1]), C_ALL, 0},
    {"", "α\\D3", "", V(alp[2]), C_ALL, 0},
    {"波圧強度", "ｐ\\D1", "(kN/m\\U2)", V(p1), C_ALL, 0},
    {"波圧強度", "ｐ\\D2", "(kN/m\\U2)", V(p2), C_ALL, 0},
    {"波圧強度", "ｐ\\D3", "(kN/m\\U2)", V(p3), C_ALL, 0},
    {"揚圧力強度", "ｐ\\Du", "(kN/m\\U2)", V(pu), C_ALL, 0},
  };
  v.insert(v.end(), std::begin(r), std::end(r));
}

/* fishing-port crest rows; the fatigue table shows delta0 for every formula
   type and pb whatever the partial-breaking switch says */
void hg_crest(std::vector<row_t> &v, bool fat)
{
  const row_t r[] = {
    r_tlv,
    r_hd,
    {"周期", "Ｔ", "(s)", V(t), C_ALL, 0},
    {"波長", "Ｌ", "(m)", V(l), C_ALL, 0},
    {"水深", "ｈ", "(m)", V(h), C_ALL, 0},
    {"水深", "ｄ", "(m)", V(d), C_ALL, 0},
    {"", "δ\\D0", "(m)", V(dl0), fat ? C_ALL : C_STD, 0},
    {"波圧強度", "ｐ\\D1", "(kN/m\\U2)", V(p1), C_STD, 0},
    {"波圧強度", "ｐ\\D2", "(kN/m\\U2)", V(p2), C_STD, 0},
    {"波圧強度", "ｐ\\Db", "(kN/m\\U2)", V(pb), fat ? C_STD : C_STD_PB, 0},
    {"波圧強度", "ｐ", "(kN/m\\U2)", V(p), C_OTH, 0},
    {"揚圧力強度", "ｐ\\Du", "(kN/m\\U2)", V(pu), C_ALL, 0},
  };
  v.insert(v.end(), std::begin(r), std::end(r));
}

/* trough rows of either standard, after the tide level and wave height */
void trough(std::vector<row_t> &v, bool hk, int ph)
{
  if (hk) {
    v.push_back({"波圧強度", "ｐ\\Dn", "(kN/m\\U2)", V(pn), C_ALL, ph});
  } else {
    v.push_back({"波圧強度", "ｐ\\D1'", "(kN/m\\U2)", V(p1t), C_STD, ph});
    v.push_back({"波圧強度", "ｐ\\D2'", "(kN/m\\U2)", V(p2t), C_STD, ph});
    v.push_back({"波圧強度", "ｐ'", "(kN/m\\U2)", V(pn), C_OTH, ph});
  }
  v.push_back({"揚圧力強度", "ｐ\\Du", "(kN/m\\U2)", V(pu), C_ALL, ph});
}

#undef V

/* records are picked by what they are, so that a slot, pattern or fatigue
   case left out cannot shift another one's values under a heading */
const lim_rec *gen_pick(int kind, int tide, int phase)
{
  for (int i = 0; i < std::min(gen_n, (int)GEN_MAX); i++) {
    const lim_rec &r = gen_grk[i];
    if (r.kind == kind && r.tide == tide && r.phase == phase)
      return &r;
  }
  return nullptr;
}

/* fatigue case k, crest or trough; k < 0: the fatigue calm record */
const lim_rec *genh_pick(int k, int phase)
{
  for (int i = 0; i < std::min(genh_n, (int)GENH_RMAX); i++) {
    const lim_rec &r = gen_grkh[i];
    if (k < 0 ? r.kind == 4 : r.kind == 3 && genh_kix[i] == k && r.phase == phase)
      return &r;
  }
  return nullptr;
}

/* one sheet; turned: every point (u, v) of the upright layout goes to (v, 6500 - u) */
struct sheet {
  FILE *fp;
  bool turn;

  void line(int u1, int v1, int u2, int v2, int w) const
  {
    if (turn)
      zm_line(fp, v1, 6500 - u1, v2, 6500 - u2, 0, w);
    else
      zm_line(fp, u1, v1, u2, v2, 0, w);
  }
  void text_at(int x, int y, int cw, const char *s) const
  {
    zm_text(fp, x, y, cw, turn ? 90 : 0, s);
  }
  void text(int u, int v, int cw, const char *s) const
  {
    if (turn)
      text_at(v, 6500 - u, cw, s);
    else
      text_at(u, v, cw, s);
  }
  void value(int u, int v, int cw, const row_t &rw, const lim_rec *r) const
  {
    if (!r || !lim_shows(rw.cnd, *r)) {
      text(u, v, cw, NO_VAL);
      return;
    }
    char buf[64];
    rp_sn(buf, sizeof buf, "%13.3f", rw.val(*r));
    text(u, v, cw, buf);
  }
};

FILE *tb_open(const char *nm, int height)
{
  FILE *fp = lim_open(nm);
  rp_pr(fp, "%s\n46  %2d\n", nm, height);
  return fp;
}

/* ultimate and serviceability layout: cw 80, rh 100, origin (100, 200) */
enum { CW = 80, RH = 100, X0 = 100, Y0 = 200, DR = (RH - CW) / 2 };
enum { T_WAVE, T_CALM, T_FCALM };

/* a table of label, symbol and unit columns and nval value columns of the records rec;
   the directive line comes before the sheet is created */
void us_tbl(FILE *pdt, const char *code, const char *nm, int kind, const std::vector<row_t> &rows,
            const lim_rec *const *rec, int nval)
{
  const int nrow = (int)rows.size();
  const int chars[7] = {10, 4, 5, 7, 7, 7, 7};
  int w[7], cum[8]; /* cum[i + 1] = w[0] + ... + w[i], so cum[0] is the left edge */
  cum[0] = 0;
  for (int i = 0; i < 3 + nval; i++) {
    w[i] = chars[i] * CW;
    cum[i + 1] = cum[i] + w[i];
  }
  const int right = X0 + cum[3 + nval], bot = Y0 + nrow * RH;

  rp_zk(pdt, code, nm);
  FILE *fp = tb_open(nm, (nrow + 2) * RH / 100 + 1);
  sheet sh{fp, false};

  fputs("#横線\n", fp);
  for (int r = 0; r <= nrow; r++)
    if (kind != T_WAVE || r != 1)
      sh.line(X0, Y0 + r * RH, right, Y0 + r * RH, 3);
    else /* only under the two state headings */
      sh.line(X0 + cum[3], Y0 + RH, right, Y0 + RH, 3);

  /* first row of each vertical line, left edge to right edge */
  static const int vw[] = {0, 2, 2, 0, 1, 0, 1, 0}, vc[] = {0, 1, 1, 0, 0, 0}, vf[] = {0, 1, 1, 1, 0};
  const int *vr = kind == T_WAVE ? vw : kind == T_CALM ? vc : vf;
  fputs("#縦線\n", fp);
  for (int i = 0; i <= 3 + nval; i++)
    sh.line(X0 + cum[i], Y0 + vr[i] * RH, X0 + cum[i], bot, 3);

  fputs("#定型文字\n", fp);
  static const char *const tnm[4] = {"H.W.L.", "L.W.L.", "H.W.L.", "L.W.L."};
  if (kind == T_WAVE) {
    sh.text(X0 + cum[3] + (w[3] + w[4] - 6 * CW) / 2, Y0 + RH - DR, CW, "終局限界状態");
    sh.text(X0 + cum[5] + (w[5] + w[6] - 6 * CW) / 2, Y0 + RH - DR, CW, "使用限界状態");
  }
  if (kind != T_FCALM)
    for (int i = 0; i < nval; i++)
      sh.text(X0 + cum[3 + i] + (w[3 + i] - 5 * CW / 2) / 2, Y0 + (kind == T_WAVE ? 2 : 1) * RH - DR, CW,
              tnm[i]);

  for (int i = 0; i < 3; i++)
    for (int r = 0; r < nrow; r++) {
      const row_t &rw = rows[r];
      sh.text(X0 + cum[i] + CW / 2, Y0 + (r + 1) * RH - DR, CW, i == 0 ? rw.lab : i == 1 ? rw.sym : rw.unit);
    }

  for (int r = 0; r < nrow; r++)
    if (rows[r].val)
      for (int c = 0; c < nval; c++)
        sh.value(X0 + cum[3 + c], Y0 + (r + 1) * RH - DR, CW, rows[r], rec[c]);
  out_close(fp);
}

/* crest (phase 0) or trough table of the four slots: ultimate H.W.L., L.W.L.,
   serviceability H.W.L., L.W.L. */
int wave_tbl(FILE *pdt, bool hk, int phase)
{
  std::vector<row_t> rows = {{phase ? "波の谷作用時" : "波の山作用時", "", "", nullptr, C_ALL, 0},
                             {"", "", "", nullptr, C_ALL, 0}};
  if (phase == 0) {
    if (hk)
      hk_crest(rows, true);
    else
      hg_crest(rows, false);
  } else {
    rows.push_back(r_tlv);
    rows.push_back(r_hd);
    trough(rows, hk, 1);
  }
  add_f(rows, 0, phase == 1, 0);
  const lim_rec *rec[4];
  for (int s = 0; s < 4; s++)
    rec[s] = gen_pick(s / 2, s % 2, phase);
  us_tbl(pdt, phase ? "$0" : "$1", phase ? "QTV_CHK1.PZK" : "QTV_CHK0.PZK", T_WAVE, rows, rec, 4);
  return 0;
}

/* the fatigue case table: cw 70, rh 80; up to five cases upright on one page,
   more turned, ten cases a page */
enum { HCW = 70, HRH = 80, HDR = (HRH - HCW) / 2 };

void fat_page(FILE *pdt, int j, int m, bool turn, const std::vector<row_t> &rows, int B, int G)
{
  const int nrow = (int)rows.size() + 1, ncase = turn ? 10 : 5, ncol = 4 + ncase;
  const int x0 = turn ? 0 : 100, y0 = turn ? 100 : 200;
  const int chars[4] = {2, 10, 4, 5};
  std::vector<int> cum(ncol + 1, 0); /* cum[c] is the left edge of column c */
  for (int c = 0; c < ncol; c++)
    cum[c + 1] = cum[c] + (c < 4 ? chars[c] : 7) * HCW;

  char nm[32];
  rp_sn(nm, sizeof nm, "QTV_CHK%1d.PZK", j + 3);
  FILE *fp = tb_open(nm, 6500 / 100 + 1);
  rp_zk(pdt, "$1", nm);
  sheet sh{fp, turn};
  const int right = x0 + cum[ncol], bot = y0 + nrow * HRH;

  fputs("#横線\n", fp);
  for (int r = 0; r <= nrow; r++) {
    bool full = r == 0 || r == 1 || r == B || r == nrow; /* the caption column stays open */
    sh.line(full ? x0 : x0 + cum[1], y0 + r * HRH, right, y0 + r * HRH, full ? 3 : 1);
  }
  fputs("#縦線\n", fp);
  for (int c = 0; c <= ncol; c++)
    sh.line(x0 + cum[c], c == 0 || c == ncol ? y0 : y0 + HRH, x0 + cum[c], bot, 3);

  fputs("#定型文字\n", fp);
  static const char *const cap[2][6] = {{"波", "の", "山", "作", "用", "時"}, {"波", "の", "谷", "作", "用", "時"}};
  for (int g = 0; g < 2; g++)
    for (int i = 0; i < 6; i++) {
      int v = y0 + 3 * HRH + g * G * HRH - HDR;
      if (turn) /* upright characters down the turned sheet need twice the spacing */
        sh.text_at(v + 2 * i * HRH, 6500 - (x0 + HCW / 2), HCW, cap[g][i]);
      else
        sh.text(x0 + HCW / 2, v + i * HRH, HCW, cap[g][i]);
    }
  sh.text(x0 + HCW / 2, y0 + HRH - HDR, HCW, "疲労限界状態");
  for (int i = 1; i <= 3; i++)
    for (int p = 0; p < nrow - 1; p++) {
      const row_t &rw = rows[p];
      sh.text(x0 + cum[i] + HCW / 2, y0 + (p + 2) * HRH - HDR, HCW, i == 1 ? rw.lab : i == 2 ? rw.sym : rw.unit);
    }

  std::vector<const lim_rec *> rec[2];
  for (int k = 10 * j; k < std::min(10 * j + 10, m); k++)
    for (int ph = 0; ph < 2; ph++)
      rec[ph].push_back(genh_pick(k, ph));
  for (int p = 0; p < nrow - 1; p++)
    for (int n = 0; n < (int)rec[0].size(); n++)
      sh.value(x0 + cum[4 + n], y0 + (p + 2) * HRH - HDR, HCW, rows[p], rec[rows[p].ph][n]);
  out_close(fp);
}

int fat_tbl(FILE *pdt, bool hk)
{
  std::vector<row_t> rows;
  if (hk)
    hk_crest(rows, false);
  else
    hg_crest(rows, true);
  add_f(rows, 0, false, 0);
  const int B = (int)rows.size() + 1; /* the trough part starts at this table row */
  trough(rows, hk, 1);
  add_f(rows, 0, false, 1);
  const int m = genh_in.ncase, G = hk ? 35 : 28;
  if (m <= 5)
    fat_page(pdt, 0, m, false, rows, B, G);
  else
    for (int j = 0; j < (m + 9) / 10; j++)
      fat_page(pdt, j, m, true, rows, B, G);
  return 0;
}

} // namespace

int chk0_t1(FILE *fp) { return wave_tbl(fp, true, 0); }
int chk0_t2(FILE *fp) { return wave_tbl(fp, false, 0); }
int chk1_t1(FILE *fp) { return wave_tbl(fp, true, 1); }
int chk1_t2(FILE *fp) { return wave_tbl(fp, false, 1); }

int chk2_tbl(FILE *fp)
{
  std::vector<row_t> rows = {{"静穏時", "", "", nullptr, C_ALL, 0}, r_tlv};
  add_f(rows, 4, false, 0);
  const lim_rec *rec[2] = {gen_pick(2, 0, 0), gen_pick(2, 1, 0)};
  us_tbl(fp, "$0", "QTV_CHK2.PZK", T_CALM, rows, rec, 2);
  return 0;
}

int chkh_t1(FILE *fp) { return fat_tbl(fp, true); }
int chkh_t2(FILE *fp) { return fat_tbl(fp, false); }

int chk5_tbl(FILE *fp)
{
  std::vector<row_t> rows = {{"疲労限界状態：静穏時", "", "", nullptr, C_ALL, 0}, r_tlv};
  add_f(rows, 4, false, 0);
  const lim_rec *rec[1] = {genh_pick(-1, 0)};
  us_tbl(fp, "$0", "QTV_CHK5.PZK", T_FCALM, rows, rec, 1);
  return 0;
}
