/* cs_fit.cpp: the members of a caisson or cellular block against its body */
#include "common/cs_fit.h"

#include <cmath>

#include "common/blk.h"
#include "common/frame.h"
#include "common/rpt.h"

static const char cs_fn[] = "QTVBLK.CAL";

/* lines of a caisson or cellular-block group after its kind line */
enum { CS_DIM = 12, CS_W = 16, CS_FILL = 27, CS_OX = 32, CS_OY = 47 };

static const double sum_tol = 0.005; /* a chain of members as the front end rounds them */
static const double fit_tol = 0.0005; /* one member against another: below the file's grid */

/* a and b further apart than tol: the micron spares a difference of exactly tol
   the rounding of its decimal figures */
static bool off(double a, double b, double tol) { return std::fabs(a - b) > tol + 1e-6; }

/* a member of row r, column c of cs_dim that the weight takes as a size */
struct cs_mem {
  int r, c;
  const char *nm;
  bool cais; /* the caisson only: a cellular block has no slab and no horizontal haunch */
  bool foot; /* the footing only: shape 5 has none */
};

static const cs_mem mems[] = {
    {0, 1, "底版の厚さ t", true, false},       {0, 2, "フーチングの厚さ tf", false, true},
    {1, 1, "フーチングの幅 Bf", false, true},  {1, 2, "縦断側の側壁の厚さ", false, false},
    {1, 3, "縦断側の隔壁の厚さ", false, false}, {2, 1, "横断側の側壁の厚さ", false, false},
    {2, 2, "横断側の隔壁の厚さ", false, false}, {3, 0, "垂直ハンチ", false, false},
    {3, 1, "水平ハンチ", true, false},          {3, 2, "フーチングハンチ", false, true},
};

/* no member of negative size: it would weigh less than nothing */
static void neg_chk(int b, int ln)
{
  const blk_rec &k = blk[b];
  for (const cs_mem &m : mems) {
    if ((m.cais && k.kind != 2) || (m.foot && k.sub == 5))
      continue;
    double v = k.cs_dim[m.r][m.c];
    if (v < 0.0)
      err_endf("条件設定ファイル (%s) の %d 行目：%s (%c:%s) の%s (%.3f m) が負です。", cs_fn, ln + CS_DIM + m.r,
               blk_knm(b), 'A' + blk_ord[b], k.name, m.nm, v);
  }
  for (int j = 0; j < k.nfill; j++)
    if (k.fill[0][j] < 0.0)
      err_endf("条件設定ファイル (%s) の %d 行目：%s (%c:%s) の %d 層目の中詰の厚さ (%.3f m) が負です。", cs_fn,
               ln + CS_FILL, blk_knm(b), 'A' + blk_ord[b], k.name, j + 1, k.fill[0][j]);
}

/* the side walls, partitions and cells of one direction make up the body's width
   (d 0, B) or length (d 1, L): the weight takes each member by its own size */
static void sum_chk(int b, int ln, int d)
{
  static const char *const dir[2] = {"横断", "縦断"};
  static const char *const out[2] = {"幅 B", "長さ L"};
  const blk_rec &k = blk[b];
  int n = k.n[d];
  double side = k.cs_dim[1 + d][2 - d], part = k.cs_dim[1 + d][3 - d], body = k.cs_dim[1 + d][0];
  double s = 2 * side + (n - 1) * part;
  for (int j = 0; j < n; j++)
    s += k.cs_w[d][j];
  if (off(s, body, sum_tol))
    err_endf("条件設定ファイル (%s) の %d 行目と %d 行目：%s (%c:%s) の%s方向の側壁・隔壁とセル %d 個の計 (%.3f m) が%s "
             "(%.3f m) と一致しません。",
             cs_fn, ln + CS_DIM + 1 + d, ln + CS_W + d, blk_knm(b), 'A' + blk_ord[b], k.name, dir[d], n, s, out[d],
             body);
}

/* the height: a caisson's slab thinner than the body, a cellular block's walls above 0 */
static void hgt_chk(int b, int ln)
{
  const blk_rec &k = blk[b];
  double H = k.cs_dim[0][0], t = k.cs_dim[0][1];
  if (k.kind == 2 && !(t < H))
    err_endf("条件設定ファイル (%s) の %d 行目：ケーソン (%c:%s) の底版の厚さ t (%.3f m) が高さ H (%.3f m) 以上です。",
             cs_fn, ln + CS_DIM, 'A' + blk_ord[b], k.name, t, H);
  if (k.kind == 3 && !(H > 0.0))
    err_endf("条件設定ファイル (%s) の %d 行目：セルラーブロック (%c:%s) の高さ H (%.3f m) が 0 以下です。", cs_fn,
             ln + CS_DIM, 'A' + blk_ord[b], k.name, H);
}

/* the fill stacks down from the crown: deeper than the cells, it would weigh below
   the slab or the base */
static void fill_chk(int b, int ln)
{
  const blk_rec &k = blk[b];
  double in = k.cs_dim[0][0] - (k.kind == 2 ? k.cs_dim[0][1] : 0.0);
  double s = 0.0;
  for (int j = 0; j < k.nfill; j++)
    s += k.fill[0][j];
  if (s > in + sum_tol)
    err_endf("条件設定ファイル (%s) の %d 行目と %d 行目：%s (%c:%s) の中詰 %d 層の厚さの計 (%.3f m) が内空の高さ %s "
             "(%.3f m) を超えています。",
             cs_fn, ln + CS_FILL, ln + CS_DIM, blk_knm(b), 'A' + blk_ord[b], k.name, (int)k.nfill, s,
             k.kind == 2 ? "H - t" : "H", in);
}

/* a haunch sits in the corners of a cell, one at each end of its side: two of them
   wider than the cell cross each other, and the deductions take more than the cell.
   Without vertical haunches the weight takes no horizontal one either */
static void hch_chk(int b, int ln)
{
  static const char *const dir[2] = {"横断", "縦断"};
  const blk_rec &k = blk[b];
  int nh = k.cs_dim[3][0] < 0.0001 ? 0 : k.kind == 2 ? 2 : 1;
  for (int c = 0; c < nh; c++) {
    double h = k.cs_dim[3][c];
    for (int d = 0; d < 2; d++)
      for (int j = 0; j < k.n[d]; j++)
        if (2 * h > k.cs_w[d][j] + fit_tol)
          err_endf("条件設定ファイル (%s) の %d 行目と %d 行目：%s (%c:%s) の%s (%.3f m) の 2 倍が%s方向 %d 番目のセル幅 "
                   "(%.3f m) を超えています。",
                   cs_fn, ln + CS_DIM + 3, ln + CS_W + d, blk_knm(b), 'A' + blk_ord[b], k.name, mems[7 + c].nm, h,
                   dir[d], j + 1, k.cs_w[d][j]);
  }
  /* a horizontal footing takes its haunch as a triangle hf by hf on its top */
  bool flat = k.sub == 1 || k.sub == 3 || k.sub == 6;
  if (flat && k.cs_dim[3][2] > k.cs_dim[1][1] + fit_tol)
    err_endf("条件設定ファイル (%s) の %d 行目と %d 行目：%s (%c:%s) のフーチングハンチ (%.3f m) がフーチングの幅 Bf (%.3f m) "
             "を超えています。",
             cs_fn, ln + CS_DIM + 3, ln + CS_DIM + 1, blk_knm(b), 'A' + blk_ord[b], k.name, k.cs_dim[3][2],
             k.cs_dim[1][1]);
}

/* the lines of the outline's x (first CS_OX) or levels (CS_OY) for nout points,
   "35 行目" or "35～36 行目" */
static const char *out_ln(char *buf, size_t n, int ln, int first, int nout)
{
  int a = ln + first, z = a + (nout - 1) / 10;
  if (z > a)
    rp_sn(buf, n, "%d～%d 行目", a, z);
  else
    rp_sn(buf, n, "%d 行目", a);
  return buf;
}

/* the outline's box over its outer points (the cell lines follow them) */
struct out_box {
  double x0, x1, y0, y1;
};

static out_box box_of(int b)
{
  out_box o = {0.0, 0.0, 0.0, 0.0};
  for (int v = 0; v < blk[b].nout; v++) {
    double x, y;
    blk_vtx(b, v, &x, &y);
    if (v == 0 || x < o.x0) o.x0 = x;
    if (v == 0 || x > o.x1) o.x1 = x;
    if (v == 0 || y < o.y0) o.y0 = y;
    if (v == 0 || y > o.y1) o.y1 = y;
  }
  return o;
}

/* the outline's point v, counted round it (v may be below 0 or past its end) */
static void out_pt(int b, int v, double *x, double *y)
{
  int n = blk[b].nout;
  blk_vtx(b, ((v % n) + n) % n, x, y);
}

/* the line the outline draws inward from the top of the tip (x0, y0), through its
   points from v on in step st: how far it runs straight from the tip, and *dy, how
   far its first point lies above the tip's top */
static double top_run(int b, int v, int st, double x0, double y0, double *dy)
{
  double x1, y1;
  out_pt(b, v, &x1, &y1);
  double dx = x1 - x0, len = std::hypot(dx, y1 - y0), run = std::fabs(dx);
  *dy = y1 - y0;
  for (int k = 1; k < blk[b].nout; k++) { /* collinear points further on: one edge drawn in pieces */
    double x, y;
    out_pt(b, v + k * st, &x, &y);
    if (std::fabs(dx * (y - y0) - *dy * (x - x0)) > fit_tol * len || dx * (x - x1) + *dy * (y - y1) <= 0.0)
      break;
    run = std::fabs(x - x0), x1 = x, y1 = y;
  }
  return run;
}

/* past a cut corner, the footing's top: the first level edge inward from the top
   of the tip (x0, y0), through the outline's points from v on in step st, that
   reaches root from the tip; its level in *lv, false where none is drawn so */
static bool foot_top(int b, int v, int st, double x0, double y0, double root, double *lv)
{
  double py = y0;
  for (int k = 0; k < blk[b].nout; k++) {
    double x, y;
    out_pt(b, v + k * st, &x, &y);
    bool far = !(std::fabs(x - x0) < root - sum_tol - 1e-6);
    if (!off(y, py, fit_tol) && far) {
      *lv = y;
      return true;
    }
    if (far || y < y0 - fit_tol) /* past the root, or back down: the top is drawn otherwise */
      return false;
    py = y;
  }
  return false;
}

/* the footing's thickness at its outer edge, x = ex, as the outline draws it: the
   outer points there, one run along the outline standing on the lowest level y0 and
   rising from it. Anything else (one point, two runs, an edge above the base) leaves
   the thickness in doubt: false. *cut tells a tip whose top corner is cut off, by a
   chamfer or a step: from its top the outline rises inward, or runs level short of
   the footing's root (root from the tip: the foot of a horizontal footing's haunch,
   the body's face), before it meets the footing's top; a trapezoidal footing's own
   slope from the tip up to the body's face is no cut (flat false). *top: past a
   cut on a horizontal footing, the level of its top where the outline draws it
   reaching the root, else NAN */
static bool edge_tf(int b, double ex, double y0, double root, bool flat, double *tf, bool *cut, double *top)
{
  *top = NAN;
  int n = blk[b].nout, at = 0, runs = 0, first = -1, last = -1;
  double lo = 0.0, hi = 0.0;
  bool prev = false;
  for (int v = -1; v < n; v++) { /* -1: the last point, the neighbour of the first */
    double x, y;
    out_pt(b, v, &x, &y);
    bool on = !off(x, ex, fit_tol);
    if (v >= 0 && on) {
      lo = at == 0 || y < lo ? y : lo;
      hi = at == 0 || y > hi ? y : hi;
      at++;
      if (!prev) { /* a run starts where the point before is off the edge */
        runs++;
        first = v;
      }
    }
    if (v >= 0 && prev && !on)
      last = (v + n - 1) % n; /* the run ended at the point before */
    prev = on;
  }
  if (at < 2 || runs != 1 || at == n || off(lo, y0, fit_tol))
    return false;
  *tf = hi - lo;
  *cut = false;
  double fx, fy, lx, ly, dy;
  out_pt(b, first, &fx, &fy);
  out_pt(b, last, &lx, &ly);
  bool up = !off(ly, hi, fit_tol) && !off(fy, lo, fit_tol); /* the run rises along the outline */
  bool down = !off(fy, hi, fit_tol) && !off(ly, lo, fit_tol);
  if (up == down) /* ends that are not its foot and its top: no corner to tell */
    return true;
  /* the tip's top, and the way along the outline from it inward */
  int v = up ? last + 1 : first - 1, st = up ? 1 : -1;
  double tx = up ? lx : fx, ty = up ? ly : fy;
  double r = top_run(b, v, st, tx, ty, &dy);
  bool reach = !(r < root - sum_tol - 1e-6);
  if (dy > fit_tol) /* rising: a chamfer, unless it is the trapezoid's slope */
    *cut = flat || !reach;
  else if (!(dy < -fit_tol)) /* level: a step short of the root */
    *cut = !reach;
  double lv;
  if (*cut && flat && foot_top(b, v, st, tx, ty, root, &lv))
    *top = lv - lo;
  return true;
}

/* the outline against the members: the drawings, the wall's lowest level and the
   width of each plane take the outline, the weight takes the members. Its height is
   H, its width B with Bf for each side the footing shape puts a footing on, and a
   footing whose outer edge the outline draws plainly is tf thick there. An outline
   of no point draws nothing to compare (the dimension drawing refuses it) */
static void out_chk(int b, int ln)
{
  static const char *const sd[2] = {"原点側", "反対側"};
  const blk_rec &k = blk[b];
  if (k.nout < 1)
    return;
  char lx[32], ly[32];
  out_ln(lx, sizeof lx, ln, CS_OX, k.nout);
  out_ln(ly, sizeof ly, ln, CS_OY, k.nout);
  out_box o = box_of(b);
  double H = k.cs_dim[0][0], B = k.cs_dim[1][0], Bf = k.cs_dim[1][1], tf = k.cs_dim[0][2];
  if (off(o.y1 - o.y0, H, sum_tol))
    err_endf("条件設定ファイル (%s) の %d 行目と %s：%s (%c:%s) の外形の高さ (%.3f m) が高さ H (%.3f m) と一致しません。",
             cs_fn, ln + CS_DIM, ly, blk_knm(b), 'A' + blk_ord[b], k.name, o.y1 - o.y0, H);
  /* the sides with a footing: the side of the origin (left) and the far side */
  const bool ft[2] = {k.sub >= 1 && k.sub <= 4, k.sub == 1 || k.sub == 2 || k.sub == 6 || k.sub == 7};
  int nf = ft[0] + ft[1];
  double w = B + nf * Bf;
  if (off(o.x1 - o.x0, w, sum_tol))
    err_endf("条件設定ファイル (%s) の %d 行目と %s：%s (%c:%s) の外形の幅 (%.3f m) が幅 B とフーチングの幅 Bf %d 個の計 "
             "(%.3f m) と一致しません（%d 行目のフーチング形状 %d）。",
             cs_fn, ln + CS_DIM + 1, lx, blk_knm(b), 'A' + blk_ord[b], k.name, o.x1 - o.x0, nf, w, ln + 1, k.sub);
  /* the weight, the buoyancy and their centres stand the body on its origin, the
     planes, the toes and the drawings on its outline: both at its left end and base */
  if (off(k.x0, o.x0, sum_tol))
    err_endf("条件設定ファイル (%s) の %d 行目と %s：%s (%c:%s) の原点の x0 (%.3f m) が外形の左端の x (%.3f m) と一致しません。",
             cs_fn, ln + 4, lx, blk_knm(b), 'A' + blk_ord[b], k.name, k.x0, o.x0);
  if (off(k.y0, o.y0, sum_tol))
    err_endf("条件設定ファイル (%s) の %d 行目と %s：%s (%c:%s) の原点の高さ y0 (%.3f m) が外形の最も低い点の高さ (%.3f m) と"
             "一致しません。",
             cs_fn, ln + 5, ly, blk_knm(b), 'A' + blk_ord[b], k.name, k.y0, o.y0);
  if (!(Bf > sum_tol)) /* a footing of no width is the body's own face */
    return;
  /* a horizontal footing's top is level from the tip to its haunch, a trapezoidal
     one's slopes from the tip up to the body's face: a tip drawn so is tf thick, one
     whose top corner is cut off (a chamfer, a step) no thicker, and a horizontal
     footing's top past the cut tf above the base */
  const bool flat[2] = {k.sub == 1 || k.sub == 3, k.sub == 1 || k.sub == 6};
  for (int s = 0; s < 2; s++) {
    double e, top, root = flat[s] ? Bf - k.cs_dim[3][2] : Bf;
    bool cut;
    if (!ft[s] || !edge_tf(b, s == 0 ? o.x0 : o.x1, o.y0, root, flat[s], &e, &cut, &top))
      continue;
    if (!cut && off(e, tf, sum_tol))
      err_endf("条件設定ファイル (%s) の %d 行目と %s、%s：%s (%c:%s) の外形の%sのフーチング先端の厚さ (%.3f m) がフーチングの"
               "厚さ tf (%.3f m) と一致しません。",
               cs_fn, ln + CS_DIM, lx, ly, blk_knm(b), 'A' + blk_ord[b], k.name, sd[s], e, tf);
    if (cut && e > tf + sum_tol + 1e-6) /* a cut corner takes from the tip, never adds */
      err_endf("条件設定ファイル (%s) の %d 行目と %s、%s：%s (%c:%s) の外形の%sの角を落としたフーチング先端の厚さ (%.3f m) が"
               "フーチングの厚さ tf (%.3f m) を超えています。",
               cs_fn, ln + CS_DIM, lx, ly, blk_knm(b), 'A' + blk_ord[b], k.name, sd[s], e, tf);
    if (cut && !std::isnan(top) && off(top, tf, sum_tol)) /* the cut hides no footing drawn at another thickness */
      err_endf("条件設定ファイル (%s) の %d 行目と %s、%s：%s (%c:%s) の外形の%sの角を落としたフーチングの上面の底面からの高さ "
               "(%.3f m) がフーチングの厚さ tf (%.3f m) と一致しません。",
               cs_fn, ln + CS_DIM, lx, ly, blk_knm(b), 'A' + blk_ord[b], k.name, sd[s], top, tf);
  }
}

void cs_fit(int b)
{
  int ln = blk_ln[b];
  const blk_rec &k = blk[b];
  if (!(k.cs_dim[2][0] > 0.0)) /* a part weighs W / L a metre */
    err_endf("条件設定ファイル (%s) の %d 行目：壁体 %c の長さ L (%.3f m) が 0 以下のため重量を計算できません。", cs_fn,
             ln + 14, 'A' + blk_ord[b], k.cs_dim[2][0]);
  neg_chk(b, ln);
  hgt_chk(b, ln);
  for (int d = 0; d < 2; d++)
    sum_chk(b, ln, d);
  fill_chk(b, ln);
  hch_chk(b, ln);
  out_chk(b, ln);
}

void cs_used()
{
  int seq[20], n = blk_seq(seq);
  for (int i = 0; i < n; i++)
    if (blk_used(seq[i]) && (blk[seq[i]].kind == 2 || blk[seq[i]].kind == 3))
      cs_fit(seq[i]);
}
