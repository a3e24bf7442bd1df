/* blk.cpp: loader of QTVBLK.CAL, the vertex accessors and the print order of wall parts */
#include "common/blk.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/num.h"
#include "common/rnd.h"
#include "common/txt.h"
#include "platform/plat.h"

blk_rec blk[20];
int blk_hdr[2];
int blk_ord[20];
int blk_oln;
int blk_ln[20];
int ntbl;
int blk_tln[20];
tbl_rec blk_tbl[20];

static const char blk_fn[] = "QTVBLK.CAL";

/* the open file and the number of the line last read */
struct blk_in {
  FILE *fp;
  int ln;
  char buf[256];
};

static const char *nxt(blk_in &r)
{
  if (!ln_get(r.buf, r.fp, blk_fn, r.ln + 1)) /* a truncated file would reparse its last line */
    err_endf("条件設定ファイル (%s) の %d 行目がありません（%d 行で終わっています）。", blk_fn, r.ln + 1, r.ln);
  ++r.ln;
  return r.buf;
}

static void chk(int ln, const char *what, int v, int lo, int hi) { num_rng(blk_fn, ln, what, v, lo, hi); }

/* n comma-separated values of the next line, each wholly a number */
template <class T>
static void rd_v(blk_in &r, T *out, int n)
{
  const char *s = nxt(r);
  num_scan(s, out, n, blk_fn, r.ln);
}

/* 16-bit fields take the low bits of the value read */
static void rd_h(blk_in &r, short *out, int n)
{
  int v[20];
  rd_v(r, v, n);
  for (int i = 0; i < n; ++i)
    out[i] = (short)v[i];
}

/* a one-number line as the file has it, before any 16-bit cut, so that the
   range checks see the value written */
static int rd_1(blk_in &r)
{
  int v;
  rd_v(r, &v, 1);
  return v;
}

/* n values spread over lines of per_line values */
template <class T>
static void rd_arr(blk_in &r, T *out, int n, int per_line)
{
  for (int i = 0; i < n; i += per_line)
    rd_v(r, out + i, n - i < per_line ? n - i : per_line);
}

/* lines common to every kind: sub-kind through centre of gravity */
static void rd_head(blk_in &r, blk_rec &k)
{
  int sub = rd_1(r);
  if (k.kind == 2 || k.kind == 3) /* below 1 the body would stand off by a footing nothing draws */
    chk(r.ln, "フーチング形状", sub, 1, 7);
  k.sub = (short)sub;
  rd_h(r, &k.aux_no, 1);
  txt_cut(k.name, nxt(r), sizeof k.name - 1);
  rd_v(r, &k.x0, 1);
  rd_v(r, &k.y0, 1);
  rd_v(r, &k.vol, 1);
  double g[6];
  rd_v(r, g, 6);
  memcpy(k.gam, g, sizeof k.gam);
  memcpy(k.gam_aux, g + 3, sizeof k.gam_aux);
  rd_v(r, k.lbl_pos, 2);
  rd_v(r, k.cg, 2);
}

/* a count or index line into a 16-bit field, checked against its array */
static void rd_cnt(blk_in &r, const char *what, short &f, int hi)
{
  int v = rd_1(r);
  chk(r.ln, what, v, 0, hi);
  f = (short)v;
}

static void rd_poly(blk_in &r, blk_rec &k)
{
  if (k.kind == 0)
    rd_cnt(r, "頂点数", k.n[0], 118);
  else
    rd_h(r, &k.n[0], 1);
  rd_h(r, &k.n[1], 1);
  rd_arr(r, k.px, 118, 10);
  rd_arr(r, k.py, 118, 10);
  rd_h(r, k.tail3, 3);
}

static void rd_cais(blk_in &r, blk_rec &k)
{
  rd_cnt(r, "セル数", k.n[0], 8); /* cell counts index the cell widths */
  rd_cnt(r, "セル数", k.n[1], 8);
  for (auto &row : k.cs_dim)
    rd_v(r, row, 4);
  for (auto &row : k.cs_w)
    rd_v(r, row, 8);
  rd_cnt(r, "中詰層数", k.nfill, 8);
  for (auto &nm : k.fill_nm)
    txt_cut(nm, nxt(r), sizeof nm - 1);
  for (auto &row : k.fill)
    rd_v(r, row, 8);
  k.nout = rd_1(r);
  /* the cell lines follow the outline in ox/oy: six points a caisson cell,
     four a cellular-block cell, drawn for n[0] cells */
  chk(r.ln, "外形点数", k.nout, 0, 148 - (k.kind == 2 ? 6 : 4) * k.n[0]);
  rd_arr(r, k.ox, 148, 10);
  rd_arr(r, k.oy, 148, 10);
  k.npts = rd_1(r);
  chk(r.ln, "点数", k.npts, 0, 148);
}

/* kind 4 and 8: given weight, corners and one printed value */
static void rd_given(blk_in &r, blk_rec &k)
{
  for (double &w : k.w_in)
    rd_v(r, &w, 1);
  rd_v(r, k.cx, 4);
  rd_v(r, k.cy, 4);
  rd_v(r, &k.aux_f, 1);
}

/* returns the line of the table index of a kind-8 part, checked once ntbl is known */
static int rd_part(blk_in &r, int b)
{
  int kind = rd_1(r);
  blk_ln[b] = r.ln;
  if (kind < -1 || kind > 8 || (kind > 4 && kind < 8))
    return 0; /* unknown kind: its line alone, the record stays zero */
  blk_rec &k = blk[b];
  k.kind = (short)kind;
  rd_head(r, k);
  int vt_ln = 0;
  switch (kind) {
  case -1: case 0: case 1:
    rd_poly(r, k);
    break;
  case 2: case 3:
    rd_cais(r, k);
    break;
  case 4:
    rd_given(r, k);
    rd_arr(r, k.tab4, 220, 10);
    rd_v(r, k.end4, 3);
    rd_h(r, k.end4s, 5);
    break;
  case 8:
    rd_given(r, k);
    rd_cnt(r, "体積表番号", k.vt_idx[0], 19);
    vt_ln = r.ln; /* checked against ntbl once the tables are counted */
    rd_h(r, &k.vt_idx[1], 1);
    rd_arr(r, k.tab8, 220, 10);
    rd_v(r, k.end8, 3);
    rd_h(r, k.tail3, 3);
    break;
  }
  return vt_ln;
}

static void rd_tbl(blk_in &r, tbl_rec &t)
{
  txt_cut(t.name[0], nxt(r), sizeof t.name[0] - 1);
  txt_cut(t.name[1], nxt(r), sizeof t.name[1] - 1);
  rd_v(r, t.geo, 6);
  t.nlv = rd_1(r);
  chk(r.ln, "水位の行数", t.nlv, 0, 50);
  for (int i = 0; i < t.nlv; ++i) {
    double v[3];
    rd_v(r, v, 3);
    for (int c = 0; c < 3; ++c)
      t.lv[c][i] = v[c];
  }
  t.npt = rd_1(r);
  chk(r.ln, "点数", t.npt, 0, 99);
  for (int i = 1; i <= t.npt; ++i) {
    double v[2];
    rd_v(r, v, 2);
    t.pt[0][i] = v[0];
    t.pt[1][i] = v[1];
  }
  t.nsg = rd_1(r);
  chk(r.ln, "線分数", t.nsg, 0, 99);
  for (int i = 1; i <= t.nsg; ++i) {
    int v[2];
    rd_v(r, v, 2);
    for (int e = 0; e < 2; ++e) /* a segment joins two points of the table */
      chk(r.ln, "線分の点番号", v[e], 1, t.npt);
    t.sg[0][i] = v[0];
    t.sg[1][i] = v[1];
  }
}

int blk_rd()
{
  blk_in r{plat_open("qtvblk.cal", "rt"), 0, {}};
  if (!r.fp)
    err_end("条件設定ファイル (QTVBLK.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。");
  rd_v(r, &blk_hdr[0], 1);
  rd_v(r, &blk_hdr[1], 1);
  int vt_ln[20];
  for (int b = 0; b < 20; ++b)
    vt_ln[b] = rd_part(r, b);
  rd_v(r, blk_ord, 20);
  blk_oln = r.ln;
  for (int v : blk_ord) /* every per-part loop runs over the letters A..T: a part outside them weighs nothing */
    chk(r.ln, "出力順", v, 0, 19);
  ntbl = rd_1(r);
  chk(r.ln, "体積表の数", ntbl, 0, 20);
  for (int b = 0; b < 20; ++b) /* the table must be one of those that follow */
    if (vt_ln[b])
      chk(vt_ln[b], "体積表番号", blk[b].vt_idx[0], 0, ntbl - 1);
  for (int j = 0; j < ntbl; ++j) {
    blk_tln[j] = r.ln + 1;
    rd_tbl(r, blk_tbl[j]);
  }
  fclose(r.fp);
  return 0;
}

int blk_vrng(int b, int *first, int *end)
{
  const blk_rec &k = blk[b];
  switch (k.kind) {
  case 0: *first = 0; *end = k.n[0]; break;
  case 1: *first = 10; *end = 14; break;
  case 2: case 3: *first = 0; *end = (short)k.nout; break;
  case 4: case 8: *first = 0; *end = 4; break;
  default: break; /* callers skip unused parts first */
  }
  return 0;
}

int blk_vtx(int b, int v, double *x, double *y)
{
  const blk_rec &k = blk[b];
  switch (k.kind) {
  case 0: *x = k.px[v] + k.x0; *y = k.py[v] + k.y0; break;
  case 1: *x = k.px[v]; *y = k.py[v]; break;
  case 4: case 8: *x = k.cx[v]; *y = k.cy[v]; break;
  default: /* outline held in single precision: back to the 0.001 grid */
    *x = rnd_val((double)k.ox[v], 0.001, 0);
    *y = rnd_val((double)k.oy[v], 0.001, 0);
    break;
  }
  return 0;
}

/* f(x, y) on every vertex of part b, in order */
template <class F> static void vtx_each(int b, F f)
{
  int first = 0, end = 0;
  blk_vrng(b, &first, &end);
  for (int v = first; v < end; ++v) {
    double x, y;
    blk_vtx(b, v, &x, &y);
    f(x, y);
  }
}

/* f(b) on every part marked on plane i */
template <class F> static void on_each(int i, F f)
{
  for (int b = 0; b < 20; b++)
    if (knt[i].on[b] != 0 && blk[b].kind >= 0)
      f(b);
}

double blk_low(bool wall)
{
  double lo = 999.999;
  for (int b = 0; b < 20; ++b) {
    if (blk[b].kind < 0 || (wall && !blk_used(b)))
      continue;
    vtx_each(b, [&](double, double y) { lo = y < lo ? y : lo; });
  }
  return lo;
}

int blk_base()
{
  base_lv = blk_low();
  return 0;
}

bool blk_wd(int i, double z, double *lo, double *hi)
{
  bool any = false;
  *lo = 9999.999, *hi = -9999.999;
  on_each(i, [&](int b) {
    vtx_each(b, [&](double x, double y) {
      if (y - z < 0.0001 && z - y < 0.0001) {
        any = true;
        if (x <= *lo)
          *lo = x;
        if (x >= *hi)
          *hi = x;
      }
    });
  });
  return any;
}

bool blk_used(int b)
{
  if (blk[b].kind < 0)
    return false;
  for (int j = 0; j < nknt; j++)
    if (knt[j].on[b] == 1)
      return true;
  return false;
}

const char *blk_knm(int b) { return blk[b].kind == 2 ? "ケーソン" : "セルラーブロック"; }

void blk_ncell(int b)
{
  const blk_rec &k = blk[b];
  if (k.n[0] < 1 || k.n[0] > 8 || k.n[1] < 1 || k.n[1] > 8) /* no cell: nothing to average, no wall to draw */
    err_endf("条件設定ファイル (%s) の %d～%d 行目：%s (%c:%s) のセル数 (%d x %d) が範囲外です。", blk_fn, blk_ln[b] + 10,
             blk_ln[b] + 11, blk_knm(b), 'A' + blk_ord[b], k.name, k.n[0], k.n[1]);
}

/* twice the signed area of a polygon part: below 0 clockwise, y upwards */
static double area2(const blk_rec &k)
{
  double a = 0.0;
  for (int v = 0, n = k.n[0]; v < n; v++) {
    int w = (v + 1) % n;
    a += k.px[v] * k.py[w] - k.px[w] * k.py[v]; /* about the origin of the part: the same area, less to cancel */
  }
  return a;
}

/* the vertex lines of a polygon part: its X values from line +12, its Y values from +24 */
static void vtx_ln(int b, int *first, int *last)
{
  *first = blk_ln[b] + 12;
  *last = blk_ln[b] + 24 + (blk[b].n[0] - 1) / 10;
}

/* cells across (d 0) and along the wall (d 1): the weight takes n[d] widths */
void blk_cells(int b)
{
  static const char *const dir[2] = {"横断", "縦断"};
  const blk_rec &k = blk[b];
  blk_ncell(b);
  for (int d = 0; d < 2; d++)
    for (int j = 0; j < k.n[d]; j++)
      if (!(k.cs_w[d][j] > 0.0)) /* a cell without width still adds its partition wall */
        err_endf("条件設定ファイル (%s) の %d 行目：壁体 %c の%s方向 %d 番目のセル幅 (%.3f m) が 0 以下です（%d 行目のセル数 "
                 "%d）。",
                 blk_fn, blk_ln[b] + 16 + d, 'A' + blk_ord[b], dir[d], j + 1, k.cs_w[d][j], blk_ln[b] + 10 + d, k.n[d]);
}

/* the planes below the parts in the include order: they are told which parts exist */
static void plane_chk()
{
  bool part[20];
  for (int b = 0; b < 20; b++)
    part[b] = blk[b].kind >= 0;
  knt_chk(part);
}

void blk_chk()
{
  plane_chk();
  blk_lim();
  blk_uniq();
  int seq[20], n = blk_seq(seq);
  for (int i = 0; i < n; i++) {
    int b = seq[i];
    if (!blk_used(b))
      continue;
    const blk_rec &k = blk[b];
    if (k.kind == 0 && k.n[0] < 3) /* no area: it would weigh 0 and stand on its plane unseen */
      err_endf("条件設定ファイル (%s) の %d 行目：壁体 %c の多角形の頂点数 %d が 3 未満です。", blk_fn, blk_ln[b] + 10,
               'A' + blk_ord[b], k.n[0]);
    if (k.kind == 0 && fabs(area2(k)) < 0.5e-6) { /* none on the millimetre grid: in one line, or crossing itself */
      int f, l;
      vtx_ln(b, &f, &l);
      err_endf("条件設定ファイル (%s) の %d～%d 行目：壁体 %c の多角形の面積が 0 です。", blk_fn, f, l, 'A' + blk_ord[b]);
    }
    if (k.kind == 0 && k.n[0] >= 3)
      blk_cross(b);
    if (k.kind == 2 || k.kind == 3)
      blk_cells(b);
  }
}

void blk_cw()
{
  int seq[20], n = blk_seq(seq);
  for (int i = 0; i < n; i++) {
    int b = seq[i];
    const blk_rec &k = blk[b];
    if (!blk_used(b) || k.kind != 0 || k.n[0] < 3)
      continue;
    if (area2(k) > 0.0) { /* the division would find no strip, after the first chapters */
      int f, l;
      vtx_ln(b, &f, &l);
      err_endf("条件設定ファイル (%s) の %d～%d 行目：壁体 %c の多角形の頂点が反時計回りに並んでいます。", blk_fn, f, l,
               'A' + blk_ord[b]);
    }
  }
}

int blk_seq(int seq[20])
{
  int n = 0;
  for (int k = 0; k < 20; k++)
    for (int b = 0; b < 20; b++)
      if (blk_ord[b] == k)
        seq[n++] = b;
  return n;
}

/* ---- the parts and the planes agree with each other ---- */

static const char knt_fn[] = "QTVKNT.CAL";
static const double XY_LIM = 9999.0; /* the outline searches start at +-9999.9 and read +-9999 as "none" */

static bool off_lim(double v) { return !(fabs(v) <= XY_LIM); }

/* the last line of part b's group: its length by kind */
static int grp_end(int b)
{
  switch (blk[b].kind) {
  case 2: case 3: return blk_ln[b] + 62;
  case 4: return blk_ln[b] + 40;
  case 8: return blk_ln[b] + 42;
  default: return blk_ln[b] + 36;
  }
}

void blk_uniq()
{
  for (int b = 0; b < 20; b++)
    for (int c = b + 1; c < 20; c++)
      if (blk_ord[b] == blk_ord[c] && blk_used(b) && blk_used(c))
        err_endf("条件設定ファイル (%s) の %d 行目：%d 番目の壁体 (%s) と %d 番目の壁体 (%s) の出力順がどちらも %d で、ともに壁体 %c "
                 "になります。",
                 blk_fn, blk_oln, b + 1, blk[b].name, c + 1, blk[c].name, blk_ord[b], 'A' + blk_ord[b]);
}

void blk_lim()
{
  for (int b = 0; b < 20; b++) { /* every part: the water line and the base level search them all */
    if (blk[b].kind < 0)
      continue;
    vtx_each(b, [&](double x, double y) {
      if (off_lim(x) || off_lim(y))
        err_endf("条件設定ファイル (%s) の %d～%d 行目：壁体 %c の点 (%.3f, %.3f) が座標の範囲 ±%.3f m を外れています。",
                 blk_fn, blk_ln[b], grp_end(b), 'A' + blk_ord[b], x, y, XY_LIM);
    });
  }
  for (int i = 0; i < nknt; i++) {
    const knt_rec &k = knt[i];
    const double *row[4] = {k.px, k.pz, k.front, k.rear};
    for (int r = 0; r < 4; r++)
      for (int c = 0; c < 2; c++)
        if (off_lim(row[r][c])) {
          char nm[32];
          err_endf("条件設定ファイル (%s) の %d 行目：%s の座標 %.3f m が範囲 ±%.3f m を外れています。", knt_fn,
                   18 * i + 6 + r, knt_pnm(nm, sizeof nm, i), row[r][c], XY_LIM);
        }
  }
}

/* a vertex on the millimetre grid, in millimetres: exact sides below */
static void vtx_mm(int b, int v, long long *x, long long *y)
{
  double fx, fy;
  blk_vtx(b, v, &fx, &fy);
  *x = llround(fx * 1000.0), *y = llround(fy * 1000.0);
}

/* the side of c from the line a->b: 1 left, -1 right, 0 on it */
static int side(const long long *a, const long long *b, const long long *c)
{
  long long d = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
  return (d > 0) - (d < 0);
}

void blk_cross(int b)
{
  int n = blk[b].n[0];
  std::vector<long long> X(n), Y(n);
  for (int v = 0; v < n; v++)
    vtx_mm(b, v, &X[v], &Y[v]);
  /* two edges cross where each has its ends on both sides of the other; an edge
     that only touches another (a vertex on it, edges in line) is left to the
     division, as it weighs what it encloses */
  for (int e = 0; e < n; e++)
    for (int f = e + 2; f < n; f++) {
      if (e == 0 && f == n - 1)
        continue; /* neighbours through the closing edge */
      long long p[2] = {X[e], Y[e]}, q[2] = {X[(e + 1) % n], Y[(e + 1) % n]};
      long long r[2] = {X[f], Y[f]}, t[2] = {X[(f + 1) % n], Y[(f + 1) % n]};
      if (side(p, q, r) * side(p, q, t) < 0 && side(r, t, p) * side(r, t, q) < 0) {
        int fl, ll;
        vtx_ln(b, &fl, &ll);
        err_endf("条件設定ファイル (%s) の %d～%d 行目：壁体 %c の多角形の辺 %d-%d と辺 %d-%d が交差しています。", blk_fn, fl,
                 ll, 'A' + blk_ord[b], e + 1, (e + 1) % n + 1, f + 1, (f + 1) % n + 1);
      }
    }
}

static bool mm_eq(double a, double b) { return fabs(a - b) <= 0.001 + 1e-9; }

void blk_rect(int b)
{
  const blk_rec &k = blk[b];
  int L = blk_ln[b];
  char c = (char)('A' + blk_ord[b]);
  double w = k.px[0], h = k.py[0];
  if (!(w > 0.0 && h > 0.0)) /* the weight takes them: nothing, or less */
    err_endf("条件設定ファイル (%s) の %d 行目、%d 行目：壁体 %c の長方形の幅 B (%.3f m) と高さ H (%.3f m) に 0 以下の値があります。",
             blk_fn, L + 12, L + 24, c, w, h);
  /* the corners the weight means, clockwise from the origin: the geometry and the
     drawings take corners 10..13, in any clockwise turn */
  const double ex[4] = {k.x0, k.x0, k.x0 + w, k.x0 + w}, ey[4] = {k.y0, k.y0 + h, k.y0 + h, k.y0};
  auto at = [&](int v, int e) { return mm_eq(k.px[10 + v], ex[e & 3]) && mm_eq(k.py[10 + v], ey[e & 3]); };
  int r = 0;
  while (r < 4 && !at(0, r))
    r++;
  int bad = r < 4 ? -1 : 0;
  for (int v = 1; v < 4 && bad < 0; v++)
    if (!at(v, r + v))
      bad = v;
  if (bad < 0)
    return;
  if (r < 4 && at(1, r + 3) && at(2, r + 2) && at(3, r + 1))
    err_endf("条件設定ファイル (%s) の %d 行目、%d 行目：壁体 %c の長方形の角が反時計回りに並んでいます。", blk_fn, L + 13,
             L + 25, c);
  err_endf("条件設定ファイル (%s) の %d～%d 行目：壁体 %c の長方形の %d 番目の角 (%.3f, %.3f) が原点 (%.3f, %.3f)、幅 "
           "B %.3f m、高さ H %.3f m と一致しません。",
           blk_fn, L + 4, L + 25, c, bad + 1, k.px[10 + bad], k.py[10 + bad], k.x0, k.y0, w, h);
}

/* the foot and the top of part b: its lowest and its highest vertex; false when it
   has none */
static bool lv_of(int b, double *low, double *top)
{
  bool any = false;
  vtx_each(b, [&](double, double y) {
    *low = !any || y < *low ? y : *low;
    *top = !any || y > *top ? y : *top;
    any = true;
  });
  return any;
}

/* a plane stands at the foot of the parts marked on it: it weighs each of them
   whole while it takes the wave pressure, the uplift and the moments at its level,
   so a part reaching below it would lend the plane the weight of what is under it */
static void foot_fit(int i)
{
  const knt_rec &k = knt[i];
  for (int s = 0, seq[20], n = blk_seq(seq); s < n; s++) {
    int b = seq[s];
    double low = 0.0, top = 0.0;
    if (k.on[b] != 1 || blk[b].kind < 0 || !lv_of(b, &low, &top))
      continue;
    for (int p = 0; p < 2; p++)
      if (k.pz[p] - low > 0.001 + 1e-9) {
        char nm[32];
        err_endf("条件設定ファイル (%s) の %d 行目：%s (%+.3f m) に立つとした壁体 %c の下端 (%+.3f m) がこの面より下にあります。",
                 knt_fn, 18 * i + 7, knt_pnm(nm, sizeof nm, i), k.pz[p], 'A' + blk_ord[b], low);
      }
  }
}

/* a part marked on a plane stands on it: some point of it is more than 1 mm above
   the plane in both patterns, or its weight would count where nothing of it stands */
static void on_fit(int i)
{
  const knt_rec &k = knt[i];
  double z = fmax(k.pz[0], k.pz[1]);
  for (int s = 0, seq[20], n = blk_seq(seq); s < n; s++) {
    int b = seq[s];
    double low = 0.0, top = 0.0;
    if (k.on[b] != 1 || blk[b].kind < 0)
      continue;
    bool any = lv_of(b, &low, &top);
    if (any && top - z > 0.001 + 1e-9)
      continue;
    char nm[32];
    err_endf("条件設定ファイル (%s) の %d 行目：%s (%+.3f m) に立つとした壁体 %c の上端 (%+.3f m) がこの面より上にありません。",
             knt_fn, 18 * i + (b < 10 ? 4 : 5), knt_pnm(nm, sizeof nm, i), z, 'A' + blk_ord[b], any ? top : z);
  }
}

/* some part marked on plane i reaches its level z (0.0001): a point of it at or
   below z and one at or above (a part reaching further down is named by foot_fit) */
static bool reach(int i, double z)
{
  bool any = false;
  on_each(i, [&](int b) {
    bool lo = false, hi = false;
    vtx_each(b, [&](double, double y) {
      lo = lo || y - z < 0.0001;
      hi = hi || z - y < 0.0001;
    });
    any = any || (lo && hi);
  });
  return any;
}

/* f(x) where part b's outline meets the level z (0.0001), its vertices as one closed
   line as the water line takes them: a vertex on z, or the crossing of an edge
   through it */
template <class F> static void cut_each(int b, double z, F f)
{
  int first = 0, end = 0;
  blk_vrng(b, &first, &end);
  for (int v = first; v < end; ++v) {
    double x1, y1, x2, y2;
    blk_vtx(b, v, &x1, &y1);
    blk_vtx(b, v + 1 < end ? v + 1 : first, &x2, &y2);
    bool on1 = fabs(y1 - z) < 0.0001, on2 = fabs(y2 - z) < 0.0001;
    if (on1)
      f(x1); /* an edge lying on z gives both its ends, the next one starting at its end */
    else if (!on2 && (y1 < z) != (y2 < z))
      f(x1 + (z - y1) * (x2 - x1) / (y2 - y1));
  }
}

/* the seaward and landward ends of the section of plane i's parts at the level z:
   false when no part reaches it */
static bool sec_ends(int i, double z, double *lo, double *hi)
{
  bool any = false;
  on_each(i, [&](int b) {
    cut_each(b, z, [&](double x) {
      *lo = any && *lo < x ? *lo : x;
      *hi = any && *hi > x ? *hi : x;
      any = true;
    });
  });
  return any;
}

/* the toes of plane i stand at the ends of the wall on it, at its level: the uplift
   acts between them and the drawings put it there. A plane of no width has no
   uplift, its toes wherever they coincide */
static void toe_fit(int i)
{
  const knt_rec &k = knt[i];
  double z = k.pz[0], lo, hi;
  if (knt_zw(i) || !sec_ends(i, z, &lo, &hi))
    return;
  char nm[32];
  knt_pnm(nm, sizeof nm, i);
  if (!mm_eq(k.front[1], z) || !mm_eq(k.rear[1], z))
    err_endf("条件設定ファイル (%s) の %d～%d 行目：%s の前趾の高さ (%+.3f m) と後趾の高さ (%+.3f m) が %d 行目の面の高さ %+.3f m "
             "と一致しません。",
             knt_fn, 18 * i + 8, 18 * i + 9, nm, k.front[1], k.rear[1], 18 * i + 7, z);
  if (!mm_eq(k.front[0], lo) || !mm_eq(k.rear[0], hi))
    err_endf("条件設定ファイル (%s) の %d～%d 行目：%s の前趾の x (%.3f m) と後趾の x (%.3f m) が、%d 行目の高さ %+.3f m における "
             "%d～%d 行目で 1 とした壁体の両端の x (%.3f m、%.3f m) と一致しません。",
             knt_fn, 18 * i + 8, 18 * i + 9, nm, k.front[0], k.rear[0], 18 * i + 7, z, 18 * i + 4, 18 * i + 5, lo, hi);
}

/* a plane stands where its parts are, in each pattern; the base width of the wall
   base, the last plane, is read from the vertices of its parts at its level. The
   toes bound the uplift, front to rear */
static void wd_fit(int i)
{
  const knt_rec &k = knt[i];
  char nm[32];
  knt_pnm(nm, sizeof nm, i);
  for (int p = 0; p < 2; p++) {
    double lo, hi;
    if (i == nknt - 1 ? !blk_wd(i, k.pz[p], &lo, &hi) : !reach(i, k.pz[p]))
      err_endf("条件設定ファイル (%s) の %d 行目：%s の高さ %+.3f m に、%d～%d 行目で 1 とした壁体の点がありません（底面幅が決まりません）。",
               knt_fn, 18 * i + 7, nm, k.pz[p], 18 * i + 4, 18 * i + 5);
  }
  if (k.front[0] - k.rear[0] > 0.0001) /* a width of 0 is a wall that ends there */
    err_endf("条件設定ファイル (%s) の %d～%d 行目：%s の前趾の x (%.3f m) が後趾の x (%.3f m) より大きくなっています。", knt_fn,
             18 * i + 8, 18 * i + 9, nm, k.front[0], k.rear[0]);
}

void blk_fit()
{
  int seq[20], n = blk_seq(seq);
  for (int s = 0; s < n; s++)
    if (blk_used(seq[s]) && blk[seq[s]].kind == 1)
      blk_rect(seq[s]);
  for (int i = 0; i < nknt; i++) {
    on_fit(i);
    wd_fit(i);
  }
  if (nknt <= 0)
    return;
  /* the result files take the last plane as the wall base: the foot of the parts
     the planes carry (a block drawn in front of the wall on no plane is no base) */
  int i = nknt - 1;
  double lo = blk_low(true);
  for (int p = 0; p < 2; p++)
    if (!mm_eq(knt[i].pz[p], lo)) {
      char nm[32];
      err_endf("条件設定ファイル (%s) の %d 行目：最後の検討面 %s の高さ %+.3f m が壁体底面の高さ %+.3f m と一致しません。",
               knt_fn, 18 * i + 7, knt_pnm(nm, sizeof nm, i), knt[i].pz[p], lo);
    }
  for (int j = 0; j < nknt; j++) /* after the base: a last plane above it is named as such */
    foot_fit(j);
  for (int j = 0; j < nknt; j++) /* toes on a plane that stands where it should */
    toe_fit(j);
}
