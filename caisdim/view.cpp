/* view.cpp: titles and dimension chains of the three views of a dimension sheet */
#include "caisdim/view.h"

#include <new>

#include "caisdim/dim.h"
#include "caisdim/outl.h"
#include "common/blk.h"
#include "common/frame.h"
#include "common/rpt.h"

static double d(int b, int r, int c) { return blk[b].cs_dim[r][c]; }

/* the outer and inner footing widths that the section and plan chains measure */
struct foot_iv {
  double e[4]; /* section A: before the body (e0, e1) and after it (e2, e3) */
  double f0, f2;
};

static foot_iv foot(int b)
{
  int ft = blk[b].sub;
  double f = d(b, 1, 1), g = d(b, 3, 2);
  foot_iv r{};
  if (ft == 2 || ft == 4)
    r.e[0] = f, r.e[1] = 0;
  else if (ft == 1 || ft == 3)
    r.e[0] = f - g, r.e[1] = g;
  if (ft == 1 || ft == 6)
    r.e[2] = g, r.e[3] = f - g;
  else if (ft == 2 || ft == 7)
    r.e[2] = 0, r.e[3] = f;
  r.f0 = ft <= 4 ? f : 0;
  r.f2 = ft == 1 || ft == 2 || ft == 6 || ft == 7 ? f : 0;
  return r;
}

/* the cells with their haunches: wall, a, w(0) - 2a, then a, partition, a, w(j) - 2a, ..., a, wall */
static void cells_a(std::vector<double> &v, double wall, double part, double a, const double *w, int n)
{
  v.insert(v.end(), {wall, a, w[0] - 2 * a});
  for (int j = 1; j < n; j++)
    v.insert(v.end(), {a, part, a, w[j] - 2 * a});
  v.insert(v.end(), {a, wall});
}

/* the cells by their widths: wall, w(0), partition, w(1), ..., wall */
static void cells_b(std::vector<double> &v, double wall, double part, const double *w, int n)
{
  v.insert(v.end(), {wall, w[0]});
  for (int j = 1; j < n; j++)
    v.insert(v.end(), {part, w[j]});
  v.push_back(wall);
}

bool kzm_chain(int b, int c, std::vector<double> &v)
{
  const blk_rec &k = blk[b];
  int nu = k.n[0], nv = k.n[1], ft = k.sub;
  double a = d(b, 3, 0);
  foot_iv fi = foot(b);
  v.clear();
  switch (c) {
  case KC_SEC_A:
    v.insert(v.end(), {fi.e[0], fi.e[1]});
    cells_a(v, d(b, 1, 2), d(b, 1, 3), a, k.cs_w[0], nu);
    v.insert(v.end(), {fi.e[2], fi.e[3]});
    break;
  case KC_SEC_B: cells_b(v, d(b, 1, 2), d(b, 1, 3), k.cs_w[0], nu); break;
  case KC_SEC_C: v = {fi.f0, d(b, 1, 0), fi.f2}; break;
  case KC_SEC_D: v = {d(b, 0, 2), d(b, 3, 2), d(b, 0, 0) - d(b, 0, 2) - d(b, 3, 2)}; break;
  case KC_SIDE_A: cells_a(v, d(b, 2, 1), d(b, 2, 2), a, k.cs_w[1], nv); break;
  case KC_SIDE_B: cells_b(v, d(b, 2, 1), d(b, 2, 2), k.cs_w[1], nv); break;
  case KC_SIDE_C: v = {d(b, 2, 0)}; break;
  case KC_SIDE_D: v = {d(b, 0, 1), d(b, 3, 1), d(b, 0, 0) - d(b, 0, 1) - d(b, 3, 1)}; break;
  case KC_SIDE_E:
    if (k.kind != 2) /* a cellular block has no slab: its height is chain D alone */
      return false;
    v = {d(b, 0, 0)};
    break;
  case KC_PLAN_A: v = {fi.f0, d(b, 1, 0), fi.f2}; break;
  case KC_PLAN_B:
    if (ft == 5)
      return false;
    if (ft == 1 || ft == 2)
      v = {2 * d(b, 1, 1) + d(b, 1, 0)};
    else if (ft == 3 || ft == 4 || ft == 6 || ft == 7)
      v = {d(b, 1, 0) + d(b, 1, 1)};
    else
      v = {d(b, 1, 0)};
    break;
  case KC_PLAN_C: v = {d(b, 2, 0)}; break;
  default: return false;
  }
  return true;
}

static int T(double v) { return zk_int(v); }

static void title(FILE *fp, const kzm_vw &v, int dy, const char *txt)
{
  rp_pr(fp, "K %4d %4d %4d %4d    0 2\n%s\n", v.x0 + T(v.w * kzm_s) / 2 - 200, v.y0 + dy, 80, 80, txt);
}

static double sum(const std::vector<double> &v)
{
  double s = 0;
  for (double x : v)
    s += x;
  return s;
}

/* a horizontal chain at y0 with its two extension lines from ya to yb */
static void run_h(FILE *fp, int x0, int y0, int ya, int yb, const std::vector<double> &v, int dir)
{
  int xe = x0 + T(sum(v) * kzm_s);
  kzm_ln(fp, x0, ya, x0, yb);
  kzm_ln(fp, xe, ya, xe, yb);
  kzm_ln(fp, x0, y0, xe, y0);
  kzm_dimh(x0, y0, (int)v.size(), v.data(), dir, fp);
}

/* a vertical chain at x0 upward from y0 with its two extension lines from xa to xb */
static void run_v(FILE *fp, int x0, int y0, int xa, int xb, const std::vector<double> &v, int dir)
{
  int ye = y0 - T(sum(v) * kzm_s);
  kzm_ln(fp, xa, y0, xb, y0);
  kzm_ln(fp, xa, ye, xb, ye);
  kzm_ln(fp, x0, y0, x0, ye);
  kzm_dimv(x0, y0, (int)v.size(), v.data(), dir, fp);
}

/* chain c of part b, if the part has it */
static bool chain(int b, int c, std::vector<double> &v)
{
  try {
    return kzm_chain(b, c, v);
  } catch (const std::bad_alloc &) {
    err_end("メモリー(kan)が確保できません");
  }
}

/* the chains below, above and to the right of a view */
static void below(FILE *fp, const kzm_vw &vw, int b, int c, int dir)
{
  std::vector<double> v;
  if (!chain(b, c, v))
    return;
  int t = kzm_t;
  run_h(fp, vw.x0, vw.y0 + 2 * t, vw.y0 + T(1.8 * t), vw.y0 + T(2.2 * t), v, dir);
}

static void above(FILE *fp, const kzm_vw &vw, int b, int c, int x0, bool far, int dir)
{
  std::vector<double> v;
  if (!chain(b, c, v))
    return;
  int t = kzm_t, top = vw.y0 - T(vw.h * kzm_s);
  if (far) /* the overall chain, above the first */
    run_h(fp, x0, top - T(4.2 * t), top - T(4.0 * t), top - T(4.0 * t) - T(0.4 * t), v, dir);
  else
    run_h(fp, x0, top - 2 * t, top - T(1.8 * t), top - T(1.8 * t) - T(0.4 * t), v, dir);
}

static void right(FILE *fp, const kzm_vw &vw, int b, int c, bool far, int dir)
{
  std::vector<double> v;
  if (!chain(b, c, v))
    return;
  int t = kzm_t, edge = vw.x0 + T(vw.w * kzm_s);
  if (far) /* beyond the first chain */
    run_v(fp, edge + T(4.6 * t), vw.y0, edge + T(4.4 * t), edge + T(4.4 * t) + T(0.4 * t), v, dir);
  else
    run_v(fp, edge + T(2.4 * t), vw.y0, edge + T(2.2 * t), edge + T(2.2 * t) + T(0.4 * t), v, dir);
}

int kzm_view(int b, FILE *fp)
{
  const blk_rec &k = blk[b];
  int t = kzm_t;

  title(fp, kv_sec, 5 * t + 100, "断  面  図");
  below(fp, kv_sec, b, KC_SEC_A, -1);
  int xb = kv_sec.x0 + (k.sub <= 4 ? T(d(b, 1, 1) * kzm_s) : 0); /* from the body's face */
  above(fp, kv_sec, b, KC_SEC_B, xb, false, -1);
  above(fp, kv_sec, b, KC_SEC_C, kv_sec.x0, true, +1);
  right(fp, kv_sec, b, KC_SEC_D, false, -1);

  title(fp, kv_side, 5 * t + 100, "側  面  図");
  below(fp, kv_side, b, KC_SIDE_A, -1);
  above(fp, kv_side, b, KC_SIDE_B, kv_side.x0, false, -1);
  above(fp, kv_side, b, KC_SIDE_C, kv_side.x0, true, +1);
  right(fp, kv_side, b, KC_SIDE_D, false, -1);
  right(fp, kv_side, b, KC_SIDE_E, true, -1);

  title(fp, kv_plan, 6 * t + 100, "平  面  図");
  below(fp, kv_plan, b, KC_PLAN_A, +1);
  std::vector<double> v;
  if (chain(b, KC_PLAN_B, v)) /* below chain A */
    run_h(fp, kv_plan.x0, kv_plan.y0 + T(4.2 * t), kv_plan.y0 + T(4.0 * t),
          kv_plan.y0 + T(4.0 * t) + T(0.4 * t), v, -1);
  right(fp, kv_plan, b, KC_PLAN_C, false, +1);
  return 0;
}
