/* blk.cpp: the wall-part tables that close the check list */
#include "inchk/blk.h"

#include <algorithm>

#include "common/blk.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"

// Both the table heads here and the related-part rows of the points page in jiban.cpp take their
// letter from this, so a part shows the same letter in both places.
char chk_let(int b) { return (char)('A' + (unsigned)blk_ord[b]); }

// A part counts as soon as one of the nknt planes marks it with exactly 1; with no planes at all
// no part qualifies, so chk_blk writes only its closing line.
static bool on_plane(int b)
{
  for (int i = 0; i < nknt; ++i)
    if (knt[i].on[b] == 1)
      return true;
  return false;
}

/* the printer keeps a table of that many lines on one page */
static void bk_keep(FILE *fp, int lines) { rp_pr(fp, "$R  %2d\n", lines); }

// Only the first table of the list opens with "$1", every later one with "$0"; fields 0 and 1 take
// the letter and the name, so each caller starts its own fields at 2.
static void bk_head(FILE *fp, bool first, const char *tmpl, int b)
{
  rp_dir(fp, first ? "$1" : "$0", tmpl);
  rp_fld(fp, 0, "%cブロック", chk_let(b));
  rp_fld(fp, 1, "《%s》", blk[b].name);
}

/* a vertex in the columns nn, nn + 1, nn + 2 of a row, or dashes past the last */
static void bk_vtx(FILE *fp, const blk_rec &k, int nn, int v)
{
  // v counts from 0 but prints from 1, so the vertex in slot 4 shows as number 5.
  if (v < k.n[0]) {
    rp_fld(fp, nn, "%2d│", v + 1);
    rp_fld(fp, nn + 1, "%8.3f", k.px[v]);
    rp_fld(fp, nn + 2, "%8.3f", k.py[v]);
  } else {
    rp_fld(fp, nn, "--│");
    rp_fld(fp, nn + 1, "--------");
    rp_fld(fp, nn + 2, "--------");
  }
}

// The keep count is the number of three-vertex rows plus 9 head and foot lines, e.g. 7 vertices
// give (7 + 2) / 3 = 3 rows and 12 kept lines; the first table asks for no keep.
static void bk_poly(FILE *fp, bool first, int b)
{
  const blk_rec &k = blk[b];
  int n = k.n[0];
  if (!first)
    bk_keep(fp, (n + 2) / 3 + 9);
  bk_head(fp, first, "QTR_BKN0.PFM", b);
  rp_fld(fp, 2, "%7.3f", k.gam[2]);
  rp_fld(fp, 3, "%7.3f", k.gam[0]);
  rp_fld(fp, 4, "%7.3f", k.gam[1]);
  rp_fld(fp, 5, "%8.3f", k.x0);
  rp_fld(fp, 6, "%8.3f", k.y0);
  // With 7 vertices the rows start at j = 0, 3 and 6, and the last row shows vertex 7 followed by
  // two dashed slots.
  for (int j = 0; j < n; j += 3) { /* three vertices a row, relative to (x0, y0) */
    rp_dir(fp, "$0", "QTR_BKN1.PFM");
    bk_vtx(fp, k, 0, j);
    bk_vtx(fp, k, 3, j + 1);
    bk_vtx(fp, k, 6, j + 2);
  }
  rp_dir(fp, "$0", "QTR_BKN2.PFM");
}

// Unlike the polygon and cell tables, this one never asks the printer to keep its lines together.
static void bk_rect(FILE *fp, bool first, int b)
{
  const blk_rec &k = blk[b];
  bk_head(fp, first, "QTR_BKK.PFM", b);
  rp_fld(fp, 2, "%8.3f", k.px[0]);
  rp_fld(fp, 3, "%8.3f", k.py[0]);
  rp_fld(fp, 4, "%7.3f", k.gam[2]);
  rp_fld(fp, 5, "%7.3f", k.gam[0]);
  rp_fld(fp, 6, "%7.3f", k.gam[1]);
  rp_fld(fp, 7, "%8.3f", k.x0);
  rp_fld(fp, 8, "%8.3f", k.y0);
}

// Here the centre of gravity cg is printed as given, while bk_table prints the same fields
// relative to (x0, y0).
static void bk_given(FILE *fp, bool first, int b)
{
  const blk_rec &k = blk[b];
  bk_head(fp, first, "QTR_BKH.PFM", b);
  rp_fld(fp, 2, "%8.3f", k.w_in[0]);
  rp_fld(fp, 3, "%8.3f", k.vol);
  rp_fld(fp, 4, "%8.3f", k.w_in[1]);
  rp_fld(fp, 5, "%8.3f", k.w_in[2]);
  rp_fld(fp, 6, "%8.3f", k.w_in[3]);
  rp_fld(fp, 7, "%4.2f", k.aux_f);
  rp_fld(fp, 8, "%8.3f", k.cg[0]);
  rp_fld(fp, 9, "%8.3f", k.cg[1]);
  rp_fld(fp, 10, "%8.3f", k.gam[0]);
  rp_fld(fp, 11, "%8.3f", k.gam[1]);
  rp_fld(fp, 12, "%8.3f", k.x0);
  rp_fld(fp, 13, "%8.3f", k.y0);
}

// Fields 08 and 09 show the centre of gravity less the origin, e.g. cg (5.0, 2.0) with origin
// (3.0, 1.0) prints 2.000 and 1.000; vt_idx[1] of 0 reads left-facing, any other value
// right-facing.
static void bk_table(FILE *fp, bool first, int b)
{
  const blk_rec &k = blk[b];
  bk_head(fp, first, "QTR_BKSK.PFM", b); /* fields 02, 07 and 11 stay empty */
  rp_fld(fp, 3, "%8.3f", k.vol);
  rp_fld(fp, 4, "%8.3f", k.w_in[1]);
  rp_fld(fp, 5, "%8.3f", k.w_in[2]);
  rp_fld(fp, 6, "%8.3f", k.w_in[3]);
  rp_fld(fp, 8, "%8.3f", k.cg[0] - k.x0);
  rp_fld(fp, 9, "%8.3f", k.cg[1] - k.y0);
  rp_fld(fp, 10, "%8.3f", k.gam[0]);
  rp_fld(fp, 12, "%8.3f", k.x0);
  rp_fld(fp, 13, "%8.3f", k.y0);
  rp_fld(fp, 14, "%s", k.vt_idx[1] == 0 ? "左向き" : "右向き");
}

/* a member size; none given (below 0.0001) shows dashes */
static void bk_dim(FILE *fp, int nn, double v)
{
  // Negative sizes also fall below the bound and show as dashes.
  if (v < 0.0001)
    rp_fld(fp, nn, "------");
  else
    rp_fld(fp, nn, "%6.3f", v);
}

// The keep count covers the further width rows of the longer direction, the fill rows and 24 fixed
// lines, e.g. n = {4, 2} with one fill gives 3 + 1 + 24 = 28.
static void bk_cell(FILE *fp, bool first, int b)
{
  /* 3 and 4 on the side of the origin, 6 and 7 on the far side; 5 none */
  static const char *shape[7] = {"水平形状、両側", "台形形状、両側", "水平形状、片側", "台形形状、片側",
                                 "フーチングなし", "水平形状、反対側", "台形形状、反対側"};
  /* the members of fields 05 to 15 as [row][col] of cs_dim */
  static const int mem[11][2] = {{1, 0}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2},
                                 {0, 0}, {0, 1}, {1, 1}, {0, 2}, {3, 2}};
  const blk_rec &k = blk[b];
  int m = std::max(k.n[0], k.n[1]), f = k.nfill;
  if (!first)
    bk_keep(fp, (m - 1) + f + 24);
  bk_head(fp, first, "QTR_BKS0.PFM", b);
  // A sub outside 1..7 prints the same label as sub 5.
  rp_fld(fp, 2, "%s", k.sub >= 1 && k.sub <= 7 ? shape[k.sub - 1] : "フーチングなし");
  rp_fld(fp, 3, "%7.3f", k.gam[0]);
  rp_fld(fp, 4, "%7.3f", k.gam[1]);
  // Field 5 + i reads cs_dim at row mem[i][0], column mem[i][1], so field 05 reads cs_dim[1][0]
  // and field 15 reads cs_dim[3][2].
  for (int i = 0; i < 11; ++i)
    bk_dim(fp, 5 + i, k.cs_dim[mem[i][0]][mem[i][1]]);
  rp_fld(fp, 16, "%3d", k.n[0]);
  rp_fld(fp, 17, "%3d", k.n[1]);
  rp_fld(fp, 18, "%6.3f", k.cs_w[0][0]);
  rp_fld(fp, 19, "%6.3f", k.cs_w[1][0]);
  rp_fld(fp, 20, "%7.3f", k.x0);
  rp_fld(fp, 21, "%7.3f", k.y0);
  // Width 0 of each direction is already in fields 18 and 19, so rows start at j = 1; with n = {4,
  // 2} rows 1 to 3 are written and the second column is dashed on rows 2 and 3.
  for (int j = 1; j < m; ++j) { /* the further cell widths of both directions side by side */
    rp_dir(fp, "$0", "QTR_BKS1.PFM");
    for (int d = 0; d < 2; ++d) {
      if (j < k.n[d])
        rp_fld(fp, d, "%6.3f", k.cs_w[d][j]);
      else
        rp_fld(fp, d, "------");
    }
  }
  rp_dir(fp, "$0", "QTR_BKS2.PFM");
  rp_fld(fp, 0, "%6.3f", k.cs_dim[3][0]);
  // The fill head, rows and foot appear only when nfill is positive.
  if (f > 0) {
    rp_dir(fp, "$0", "QTR_BKS3.PFM");
    for (int j = 0; j < f; ++j) {
      rp_dir(fp, "$0", "QTR_BKS4.PFM");
      rp_fld(fp, 0, "%6.3f", k.fill[0][j]);
      rp_fld(fp, 1, "%-16s", k.fill_nm[j]);
      rp_fld(fp, 2, "%6.3f", k.fill[1][j]);
      rp_fld(fp, 3, "%6.3f", k.fill[2][j]);
      rp_fld(fp, 4, "%6.3f", k.fill[3][j]);
    }
    rp_dir(fp, "$0", "QTR_BKS5.PFM");
  }
}

// The outer loop over orders 0..19 puts the tables in letter order, so a part whose order lies
// outside that range, a negative kind or no plane gets no table; "$E" closes the file even when
// none was written.
int chk_blk(FILE *fp)
{
  bool first = true;
  for (int o = 0; o < 20; ++o)
    for (int b = 0; b < 20; ++b) {
      if (blk[b].kind < 0 || blk_ord[b] != o || !on_plane(b))
        continue;
      switch (blk[b].kind) {
      case 0: bk_poly(fp, first, b); break;
      case 1: bk_rect(fp, first, b); break;
      case 4: bk_given(fp, first, b); break;
      case 8: bk_table(fp, first, b); break;
      default: bk_cell(fp, first, b); break; /* caissons, cellular blocks and any other kind */
      }
      first = false;
    }
  fputs("$E\n", fp);
  return 0;
}
