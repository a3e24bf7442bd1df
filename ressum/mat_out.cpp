/* mat_out.cpp: the summary pages, one boxed table per case pair and section */
#include <cstdio>
#include <string>

#include "common/frame.h"
#include "common/rpt.h"
#include "ressum/mat.h"

static const char *const case_nm[4] = {" 波圧時（波の山が作用） ", " 波圧時（波の谷が作用） ",
                                       "地震時（港外側から作用）", "地震時（港内側から作用）"};
static const char BAR[] = "────────────"; /* one result column */
static const char DASH[] = "│  ──────────  "; /* a cell without a value */

static const char *tide_nm(int t)
{
  static const char *const nm[3] = {"Ｈ.Ｗ.Ｌ", "Ｌ.Ｗ.Ｌ", "H.H.W.L "};
  return t == 3 ? kkk_tnm : nm[t];
}

static const char *mk_ge(double f, double fa) { return f < fa ? "＜" : "≧"; }
static const char *mk_le(double p, double qa) { return p <= qa ? "≦" : "＞"; }

/* one page being written: the record and its column count */
struct mat_pg {
  pfm_t t;
  const mat_rec *m;
  bool three; /* slot 1 holds a case */
};

/* a box line: head up to the first result column, then the columns */
static void box(mat_pg &g, const char *head, const char *joint, const char *end)
{
  std::string s = std::string(head) + BAR;
  if (g.three)
    s += std::string(joint) + BAR;
  pfm_add(g.t, "%s%s", s.c_str(), end);
}

/* a table row: the label cells, then the cell of each slot */
static void row(mat_pg &g, const std::string &lead, const std::string &c0, const std::string &c1)
{
  pfm_add(g.t, "%s%s%s│", lead.c_str(), c0.c_str(), g.three ? c1.c_str() : "");
}

static std::string fac_c(const double (&f)[2][15], const double (&fa)[2][15], int sl, int q)
{
  return rp_str("│   %8.*f %s %5.*f    ", ket_, f[sl][q], mk_ge(f[sl][q], fa[sl][q]), ket_, fa[sl][q]);
}

/* the sliding or the overturning rows, one per examination point */
static void fac_rows(mat_pg &g, const char *name, const char *sep0, const double (&f)[2][15],
                     const double (&fa)[2][15])
{
  const mat_rec &m = *g.m;
  for (int q = 0; q < knt_; ++q) {
    box(g, q == 0 ? sep0 : "  │      ├────────┼", "┼", "┤");
    std::string lab = ken_mode == 0 ? rp_str(" %c点 (%+7.3fm) ", 'a' + q, m.pz[q])
                                     : rp_str("%s%d (%+7.3fm)", ken_pfx, q + 1, m.pz[q]);
    row(g, rp_str("  │%s│%s", q == 0 ? name : "      ", lab.c_str()), fac_c(f, fa, 0, q), fac_c(f, fa, 1, q));
  }
}

static void brg_rows(mat_pg &g)
{
  const mat_rec &m = *g.m;
  for (int s = 0; s < m.nsf; ++s) {
    box(g, s == 0 ? "  ├───┼────────┼" : "  │      ├────────┼", "┼", "┤");
    auto p_c = [&](int sl) { return rp_str("│P =%8.*f kN/m$U2$Z       ", ket_, m.sp[sl][s]); };
    auto qa_c = [&](int sl) {
      return rp_str("│   %s qa =%8.*f kN/m$U2$Z", mk_le(m.sp[sl][s], m.sqa[sl][s]), ket_, m.sqa[sl][s]);
    };
    row(g, rp_str("  │%6s│%-16s", s == 0 ? "支持力" : "", m.snm[s]), p_c(0), p_c(1));
    row(g, rp_str("  │      │%-16s", m.snm2[s]), qa_c(0), qa_c(1));
  }
}

static void ecc_row(mat_pg &g)
{
  const mat_rec &m = *g.m;
  box(g, "  │      ├────────┼", "┼", "┤");
  auto c = [&](int sl) {
    return rp_str("│   F=%6.*f %s Fa=%6.*f", ket_, m.ef[sl], mk_ge(m.ef[sl], m.efa[sl]), ket_, m.efa[sl]);
  };
  /* the label is padded alike with or without a slot-0 value, or the box breaks */
  row(g, rp_str("  │      │%-16s", m.enm), m.eon & 1 ? c(0) : DASH, m.eon > 1 ? c(1) : DASH);
}

/* the slip rows of the kinds present, and the closing line */
static void slp_rows(mat_pg &g, const int (&sl)[3])
{
  const mat_rec &m = *g.m;
  if (sl[0] + sl[1] + sl[2] == 0) {
    box(g, "  └───┴────────┴", "┴", "┘");
    return;
  }
  for (int k = 0; k < 3; ++k) {
    if (sl[k] == 0)
      continue;
    const char *sep = k == 2               ? "  │          ├──────┼"
                      : k == 1 && sl[0] > 0 ? "  ├─────┼──────┼"
                                            : "  ├───┴─┬──────┼";
    box(g, sep, "┼", "┤");
    const char *lab = k == 0 ? "直線すべり" : k == 1 ? "円形すべり" : "";
    auto c = [&](int s) {
      return rp_str("│Fmin=%6.*f %s Fa=%6.*f", ket_, m.slf[s][k], mk_ge(m.slf[s][k], m.slfa[s][k]), ket_,
                    m.slfa[s][k]);
    };
    /* padded alike with or without a slot-0 value, as the eccentric row */
    row(g, rp_str("  │%10s│%-12s", lab, m.slnm[k]), sl[k] != 2 ? c(0) : DASH, sl[k] > 1 ? c(1) : DASH);
  }
  box(g, "  └─────┴──────┴", "┴", "┘");
}

/* the page of pair p and section j */
static void mat_page(FILE *pdt, int p, int j)
{
  mat_pg g;
  const mat_rec &m = mtm[p][j];
  g.m = &m;
  g.three = m.k[1] != -1;
  int sl[3];
  for (int k = 0; k < 3; ++k)
    sl[k] = (m.slf[0][k] > 0.0001 && m.slfa[0][k] > 0.0001 ? 1 : 0) +
            (g.three && m.slf[1][k] > 0.0001 && m.slfa[1][k] > 0.0001 ? 2 : 0);
  bool first = p == 0 && j == 0;
  int n = 5 + 2 * knt_ + 2 * knt_ + 3 * m.nsf + (m.eon > 0 ? 2 : 0) + (first ? 4 : 0);
  for (int k : sl)
    n += k > 0 ? 2 : 0;

  char nm[24];
  rp_sn(nm, sizeof nm, "B_MAT%02d.PFM", p * njib_ + j);
  rp_dir(pdt, "$0", nm);
  pfm_begin(g.t, nm);
  if (first) {
    for (int i = 0; i < 3; ++i)
      pfm_add(g.t, "%s", "");
    pfm_add(g.t, "   《検討結果のまとめ》");
  }
  pfm_add(g.t, "%s", "");
  pfm_add(g.t, "   〔%s時 %+7.3fm〕 %c 断面", tide_nm(m.tide), m.tlv, 'A' + j);
  box(g, "  ┌────────────┬", "┬", "┐");
  row(g, "  │     種          別     ", rp_str("│%24s", case_nm[m.k[0]]), g.three ? rp_str("│%24s", case_nm[m.k[1]]) : "");
  fac_rows(g, "滑  動", "  ├───┬────────┼", m.fs, m.fsa);
  fac_rows(g, "転  倒", "  ├───┼────────┼", m.fo, m.foa);
  brg_rows(g);
  if (m.eon > 0)
    ecc_row(g);
  slp_rows(g, sl);
  pfm_end(g.t, n);
}

int mat_out()
{
  for (int i = 0; i < 3; ++i)
    run_dt[i] = ymd[i], run_dt[3 + i] = tim[i];
  FILE *fp = pdt_open("QTVMATOM.PDT", "検討結果のまとめ");
  for (int p = 0; p < pr_n; ++p)
    for (int j = 0; j < njib_; ++j)
      mat_page(fp, p, j);
  fputs("$E\n", fp);
  out_close(fp);
  return 0;
}
