/* blk_kt.cpp: the wall-weight stage: weights, inertia and buoyancy of the wall parts per plane */
#include "gravcalc/loads/blk_kt.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/blk.h"
#include "common/blkdv.h"
#include "common/clip.h"
#include "common/frame.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/loads/bk_wt.h"
#include "gravcalc/loads/cel_wt.h"
#include "gravcalc/loads/frv_blk.h"
#include "gravcalc/loads/kes_wt.h"
#include "gravcalc/loads/wt_res.h"
#include "gravcalc/work.h"

static double rnd(double v) { return rnd_val(v, 0.001, 0); }

/* a part the stage weighs: in use and standing on some plane */
static char blk_let(int b) { return (char)('A' + blk_ord[b]); }

/* per metre of wall: caissons and cellular blocks are weighed per part */
static double blk_len(int b) { return blk[b].cs_dim[2][0]; }
// Caisson and cellular parts hold whole-part results, which these helpers turn into values per
// metre by dividing by blk_len.
static bool per_part(int b) { return blk[b].kind == 2 || blk[b].kind == 3; }
// A zero length gives 0 in place of a division.
static double per_m(int b, double v) { return blk_len(b) != 0 ? v / blk_len(b) : 0; }

/* lever arm about the examination point of plane i in the current pattern */
static double arm(int i, double x)
{
  double xp = knt[i].px[cur_pat];
  // The sign depends on the pattern, so with examination point 10 and x = 4, pattern 0 gives 6 and
  // pattern 1 gives -6.
  return cur_pat == 0 ? xp - x : x - xp;
}

/* splits the outline X, Y at the level t: the points on or above it (up) or
   on or below it, with the crossings of the edges in outline order */
static void tide_cut(const std::vector<double> &X, const std::vector<double> &Y, double t,
                     bool up, std::vector<double> &ox, std::vector<double> &oy)
{
  double xa, xb;
  // The cut line runs across the water-line span from wl_span at level t.
  wl_span(&xa, &xb);
  double A[2] = {xa, t}, B[2] = {xb, t};
  int n = (int)X.size();
  // Points exactly on the tide are kept by both halves, so the two pieces share them.
  auto keep = [&](int v) { return up ? Y[v] >= t : Y[v] <= t; };
  // A crossing is added only when seg_isect returns 0 for the edge against the water line.
  auto cut = [&](int u, int v) {
    double p[2] = {X[u], Y[u]}, q[2] = {X[v], Y[v]}, cx, cy;
    if (seg_isect(A, B, p, q, &cx, &cy) == 0)
      ox.push_back(cx), oy.push_back(cy);
  };
  // Output follows the outline: the first kept vertex, then for each edge its crossing followed by
  // its kept end vertex. The closing edge's crossing comes last.
  if (keep(0))
    ox.push_back(X[0]), oy.push_back(Y[0]);
  for (int v = 0; v + 1 < n; v++) {
    cut(v, v + 1);
    if (keep(v + 1))
      ox.push_back(X[v + 1]), oy.push_back(Y[v + 1]);
  }
  cut(n - 1, 0);
}

/* element lists of one or more divisions, joined */
struct el_list {
  std::vector<double> x, y, b, h;
  std::vector<int> k, fl;
};

static void el_div(std::vector<double> X, std::vector<double> Y, int flag, el_list &e)
{
  // A half with no points adds no elements, for example the lower half of a part wholly above the
  // tide.
  if (X.empty())
    return;
  dv_lists d;
  blk_dv(X.data(), Y.data(), (int)X.size(), d);
  // Every element of a division carries the same flag. bk_elem uses it to choose the below-tide or
  // above-tide unit weight.
  for (size_t j = 0; j < d.ex.size(); j++) {
    e.x.push_back(d.ex[j]), e.y.push_back(d.ey[j]), e.b.push_back(d.eb[j]), e.h.push_back(d.eh[j]);
    e.k.push_back(d.ek[j]), e.fl.push_back(flag);
  }
}

static int el_wt(int b, el_list &e, int mode, FILE *fp)
{
  return bk_elem(b, e.x.data(), e.y.data(), e.b.data(), e.h.data(), e.k.data(), e.fl.data(),
                 (int)e.x.size(), mode, fp);
}

/* weight set of a polygon part: divided whole, or above and below the tide
   with their own unit weights */
static void poly_wt(int b, FILE *fp)
{
  const blk_rec &k = blk[b];
  int n = k.n[0];
  std::vector<double> X, Y;
  for (int v = 0; v < n; v++)
    X.push_back(k.x0 + k.px[v]), Y.push_back(k.y0 + k.py[v]);
  el_list e;
  // When the unit weights above and below the tide are equal, no cut is needed. The whole outline
  // is divided with flag 0 and weighed with gam[0].
  if (fabs(k.gam[0] - k.gam[2]) < 0.0001) {
    el_div(X, Y, 0, e);
  } else if (n > 0) {
    double t = tide_lv[cur_tide];
    std::vector<double> ux, uy, lx, ly;
    tide_cut(X, Y, t, true, ux, uy);
    tide_cut(X, Y, t, false, lx, ly);
    el_div(ux, uy, 0, e);
    el_div(lx, ly, 1, e);
  }
  // Only the weight set is computed here. An empty element list still writes a table, with zero
  // totals.
  el_wt(b, e, 0, fp);
}

int blk_wt(FILE *fp)
{
  rp_dir(fp, "$0", "QTV_BWT.PFM");
  rp_fld(fp, 0, " [1] 各ブロックの重量、重心");
  // Parts are visited in blk_seq order, and the tables list them in that order.
  int seq[20], ns = blk_seq(seq);
  for (int s = 0; s < ns; s++) {
    int b = seq[s];
    if (!blk_used(b))
      continue;
    // A kind not listed here leaves its wt_res entry untouched.
    switch (blk[b].kind) {
    case 0: poly_wt(b, fp); break;
    case 1: bk_ni(b, fp, 0); break;
    case 2: kes_wt(b, fp); break;
    case 3: cel_wt(b, fp, 0); break;
    case 4: bk_sh(b, fp, 0); break;
    case 8: bk_st(b, fp, 0); break;
    default: break;
    }
  }
  rp_dir(fp, "$0", "QTV_BXY.PFM");
  return 0;
}

int bkv_tbl(int i, FILE *fp)
{
  pfm_t t;
  pfm_plane(t, "B_BKV%1d%1d%c.PFM", i, fp);
  pfm_add(t, "%s", "");
  knt_ttl(t, i);
  pfm_add(t, "    ┌─┬────────┬────────────────┬────┬─────┐");
  pfm_add(t, "    │No│  名        称  │   重     量               Ｗ$Sv$Z  │作用長さ│   Ｍ$Swv$Z   │");
  pfm_add(t, "    │  │                │                          (kN/m)│  ｘ(m) │ (kN･m/m) │");
  pfm_add(t, "    ├─┼────────┼────────────────┼────┼─────┤");
  g_rec &gi = g[i];
  // The plane totals are reset before summing because g[i] carries values from earlier calls.
  gi.w = 0, gi.mw = 0;
  int seq[20], ns = blk_seq(seq);
  for (int s = 0; s < ns; s++) {
    int b = seq[s];
    if (!knt[i].on[b])
      continue;
    const wt_rec &r = wt_res[b];
    // A caisson of 5000 over a length of 20 is taken as 250 per metre before its moment is formed.
    double wv = rnd(per_part(b) ? per_m(b, r.w) : r.w);
    double x = rnd(arm(i, r.xg));
    double m = rnd(wv * x);
    gi.w += wv, gi.mw += m;
    if (per_part(b))
      pfm_add(t, "    │ %c│%-16s│%12.3f / %6.3f %10.3f│%8.3f│%10.3f│", blk_let(b), blk[b].name,
              r.w, blk_len(b), wv, x, m);
    else
      pfm_add(t, "    │ %c│%-16s│                      %10.3f│%8.3f│%10.3f│", blk_let(b),
              blk[b].name, wv, x, m);
  }
  pfm_add(t, "    ├─┴────────┼────────────────┼────┼─────┤");
  pfm_add(t, "    │    計              │                      %10.3f│        │%10.3f│", gi.w, gi.mw);
  pfm_add(t, "    └──────────┴────────────────┴────┴─────┘");
  pfm_end(t); /* the count is the lines written */
  return 0;
}

/* a section of the chapter: its heading, then the table of every plane */
static int pl_sect(FILE *fp, const char *head, int (*tbl)(int, FILE *))
{
  rp_dir(fp, "$1", "QTV_BWT.PFM");
  rp_fld(fp, 0, "%s", head);
  for (int i = 0; i < nknt; i++)
    tbl(i, fp);
  return 0;
}

int bkv_kt(FILE *fp) { return pl_sect(fp, " [2] 壁体鉛直力及びモーメント", bkv_tbl); }

int bkh_tbl(int i, FILE *fp)
{
  pfm_t t;
  pfm_plane(t, "B_BKH%1d%1d%c.PFM", i, fp);
  pfm_add(t, "%s", "");
  knt_ttl(t, i);
  pfm_add(t, "    ┌─┬────────┬─────┬───┬─────┬────┬──────┐");
  pfm_add(t, "    │No│  名        称  │ Ｗ(kN/m) │  Ｋ$Sh$Z │Ｗ$Sh$Z (kN/m)│  ｙ (m)│Ｍ$Swh$Z(kN･m/m)│");
  pfm_add(t, "    ├─┼────────┼─────┼───┼─────┼────┼──────┤");
  g_rec &gi = g[i];
  gi.wh = 0, gi.mwh = 0;
  // The lever arm is the part's centre height above the plane level for the current pattern.
  double z = knt[i].pz[cur_pat];
  int seq[20], ns = blk_seq(seq);
  for (int s = 0; s < ns; s++) {
    int b = seq[s];
    if (!knt[i].on[b])
      continue;
    const wt_rec &r = wt_res[b];
    double w = rnd(per_part(b) ? per_m(b, r.w) : r.w);
    // For example, w = 250 with kh[0] = 0.15 gives wh = 37.5.
    double wh = rnd(w * kh[0]);
    double y = rnd(r.yg - z);
    double mh = rnd(wh * y);
    gi.wh += wh, gi.mwh += mh;
    pfm_add(t, "    │ %c│%-16s│%10.3f│ %5.3f│  %8.3f│%8.3f│  %10.3f│", blk_let(b), blk[b].name, w,
            kh[0], wh, y, mh);
  }
  pfm_add(t, "    ├─┴────────┼─────┴───┼─────┼────┼──────┤");
  pfm_add(t, "    │        計          │                  │  %8.3f│        │  %10.3f│", gi.wh, gi.mwh);
  pfm_add(t, "    └──────────┴─────────┴─────┴────┴──────┘");
  pfm_end(t);
  return 0;
}

int bkh_kt(FILE *fp) { return pl_sect(fp, " [3] 慣性力及びモーメント", bkh_tbl); }

int frv_tbl(int i, FILE *fp)
{
  pfm_t t;
  pfm_plane(t, "B_FRV%1d%1d%c.PFM", i, fp);
  g_rec &gi = g[i];
  gi.fb = 0, gi.mfb = 0;
  double z = knt[i].pz[cur_pat];
  // A dry plane still gets a table with its title, so the section lists every plane, and its
  // totals stay 0.
  if (gan_sw != 1 && tide_lv[cur_tide] <= z) { /* the plane is above the water */
    pfm_add(t, "%s", "");
    pfm_add(t, "%s", "");
    knt_ttl(t, i);
    pfm_add(t, "      この検討面で浮力は作用しない");
    pfm_end(t);
    return 0;
  }
  pfm_add(t, "%s", "");
  knt_ttl(t, i);
  pfm_add(t, "    ┌─┬────────┬───────────────┬────┬─────┐");
  pfm_add(t, "    │No│  名        称  │   重     量             Ｗv  │作用長さ│   Ｍwv   │");
  pfm_add(t, "    │  │                │                        (kN/m)│  ｘ(m) │ (kN･m/m) │");
  pfm_add(t, "    ├─┼────────┼───────────────┼────┼─────┤");
  int seq[20], ns = blk_seq(seq);
  for (int s = 0; s < ns; s++) {
    int b = seq[s];
    const wt_rec &r = wt_res[b];
    // Parts with buoyancy under 0.0001 are left out of the rows and the totals.
    if (!knt[i].on[b] || fabs(r.fw) < 0.0001)
      continue;
    bool cel = blk[b].kind == 3; /* the only buoyancy held per part */
    double fb = rnd(cel ? per_m(b, r.fw) : r.fw);
    double x = rnd(arm(i, r.xf));
    double m = rnd(fb * x);
    gi.fb += fb, gi.mfb += m;
    if (cel)
      pfm_add(t, "    │ %c│%-16s│%10.3f / %6.3f %10.3f│%8.3f│%10.3f│", blk_let(b), blk[b].name,
              r.fw, blk_len(b), fb, x, m);
    else
      pfm_add(t, "    │ %c│%-16s│                    %10.3f│%8.3f│%10.3f│", blk_let(b),
              blk[b].name, fb, x, m);
  }
  pfm_add(t, "    ├─┴────────┼───────────────┼────┼─────┤");
  pfm_add(t, "    │    計              │                    %10.3f│        │%10.3f│", gi.fb, gi.mfb);
  pfm_add(t, "    └──────────┴───────────────┴────┴─────┘");
  pfm_end(t);
  return 0;
}

int frv_kt(FILE *fp)
{
  // The buoyancy section is numbered [4] in case 0 and [5] in case 1.
  return pl_sect(fp, cur_case == 0 ? " [4] 浮力及びモーメント" : " [5] 浮力及びモーメント", frv_tbl);
}

int blk_kt()
{
  FILE *fp = pdt_case("QV%1d%1d3BLK.PDT", "壁体重量　", "QTV_BWT.PFM", cur_case == 0 ? 3 : 2, "壁体重量の算定");
  // The weights must come first, because the vertical and inertia tables read w, xg and yg from
  // wt_res.
  blk_wt(fp);
  bkv_kt(fp);
  // The inertia section is written only in case 1.
  if (cur_case == 1)
    bkh_kt(fp);
  frv_blk(fp);
  // This table reads fw and xf from wt_res, so it comes after frv_blk.
  frv_kt(fp);
  rp_pr(fp, "$E\n");
  out_close(fp);
  return 0;
}
