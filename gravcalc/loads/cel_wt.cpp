/* cel_wt.cpp: cellular-block weight and below-tide tables: walls, footings, fill by the tide */
#include "gravcalc/loads/cel_wt.h"

#include <cmath>
#include <cstdlib>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/loads/kes_wt.h"
#include "gravcalc/loads/wt_res.h"

static double r3(double v) { return rnd_val(v, 0.001, 0); }

/* state 0 all below the tide, 1 the tide cuts the walls, 2 the footing haunch,
   3 the footing, 4 dry (the weight mode always takes 4) */
static int cel_state(double tw, double H, double tf, double hf)
{
  // The tide height tw, measured from the block base, is tested from the top down, and each test
  // is strict. For example, with H=10, tf=1 and hf=0.5, a tw of 1.2 fails the tests against 10 and
  // 1.5 but passes the test against 1, so the result is state 2. A tide exactly at H gives state
  // 1, not 0.
  if (tw > H)
    return 0;
  if (tw > tf + hf)
    return 1;
  if (tw > tf)
    return 2;
  if (tw > 0)
    return 3;
  return 4;
}

// The row is value-initialised, so kind is 0 and every field not set here stays zero.
static void row_add(std::vector<kes_row> &rw, const std::string &nm, double a, double b, double c,
                    int cnt, int dv, double gam, double x, double y)
{
  kes_row r{};
  r.name = nm, r.a = a, r.b = b, r.c = c, r.cnt = cnt, r.dv = dv, r.gam = gam, r.x = x, r.y = y;
  rw.push_back(r);
}

// A subtotal marker with kind 2 and no dimensions. Its cnt is 1 so that the tables' cnt <= 0 skip
// does not drop it.
static void sub_add(std::vector<kes_row> &rw)
{
  kes_row r{};
  r.name = "    小  計";
  r.cnt = 1, r.dv = 1, r.kind = 2;
  rw.push_back(r);
}

/* walls, vertical haunches, footing and the wet footing haunch */
static void cel_mem(int b, int st, double gam, const kes_avg &avg, std::vector<kes_row> &rw)
{
  const blk_rec &k = blk[b];
  int nx = k.n[0], ny = k.n[1], sub = k.sub;
  double H = k.cs_dim[0][0], tf = k.cs_dim[0][2];
  double B = k.cs_dim[1][0], Bf = k.cs_dim[1][1], tsx = k.cs_dim[1][2], tpx = k.cs_dim[1][3];
  double L = k.cs_dim[2][0], tsy = k.cs_dim[2][1], tpy = k.cs_dim[2][2];
  double hv = k.cs_dim[3][0], hf = k.cs_dim[3][2];
  double tw = tide_lv[cur_tide] - k.y0;
  // Hs is the wall height taken and ts the footing thickness taken, and dh is the dry top of the
  // footing haunch. For example, with tf=1, hf=0.5 and tw=1.2 (state 2), dh=0.3 and the wet haunch
  // height hw is 0.2. In states 0 and 4 all three keep their full values.
  double Hs = H, ts = tf, dh = 0;
  if (st >= 1 && st <= 3)
    Hs = tw;
  if (st == 2)
    dh = tf + hf - tw;
  if (st == 3)
    ts = tw;
  double hw = hf - dh;
  // The side-wall x is the mid-width B/2, shifted by the footing projection Bf only when sub is 4
  // or less.
  double s = sub <= 4 ? Bf : 0.0;
  double xc = s + B / 2;
  // Wi is the clear inner width between the side walls less the nx-1 partitions. For example,
  // B=10, tsx=0.5, nx=3 and tpx=0.3 give 10-1-0.6 = 8.4.
  double Wi = B - 2 * tsx - (nx - 1) * tpx;

  kes_wft wf = kes_wetft(sub, B, Bf, hf, dh);
  int cnt = wf.cnt;
  double a6 = wf.tri, a7 = wf.rect, x5 = wf.x_ft, x6 = wf.x_tri, x7 = wf.x_rect;

  // m0 indexes the first row of this group; rows m0+3 and m0+4 are read back below to move the
  // group's closing mark.
  size_t m0 = rw.size();
  row_add(rw, "側 壁   縦断側  ", tsx, L, Hs, 2, 1, gam, xc, Hs / 2);
  row_add(rw, "隔 壁   縦断側  ", tpx, L, Hs, nx - 1, 1, gam, avg.xp, Hs / 2);
  row_add(rw, "側 壁   横断側  ", Wi, tsy, Hs, 2, 1, gam, avg.xw, Hs / 2);
  row_add(rw, "隔 壁   横断側  ", Wi, tpy, Hs, ny - 1, 1, gam, avg.xw, Hs / 2);
  // There are four vertical haunches per cell. A count of zero when hv is negligible makes both
  // tables skip the row. A dv of 2 prints the volume as x1/2.
  row_add(rw, "垂直ﾊﾝﾁ         ", hv, hv, Hs, hv < 0.0001 ? 0 : 4 * nx * ny, 2, gam, avg.xm, Hs / 2);
  row_add(rw, "ﾌｰﾁﾝｸﾞ          ", Bf, L, ts, cnt, 1, gam, x5, ts / 2);
  // In state 3 the tide lies below the footing top, so no haunch row is written. State 2 splits
  // the wet haunch into a triangle, with its centroid at a third of its height, and a rectangle.
  if (st != 3)
    row_add(rw, st == 2 ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ 1     " : "ﾌｰﾁﾝｸﾞﾊﾝﾁ       ", a6, L, hw, cnt, 2, gam, x6, tf + hw / 3);
  if (st == 2)
    row_add(rw, "ﾌｰﾁﾝｸﾞﾊﾝﾁ 2     ", a7, L, hw, cnt, 1, gam, x7, tf + hw / 2);
  // kind 1 closes the group, and both tables draw a separator after it.
  rw.back().kind = 1;
  bool foot = sub == 1 || sub == 2 || sub == 3 || sub == 4 || sub == 6 || sub == 7;
  if (!foot) { /* the footing rows are hidden: close the group on the walls */
    rw[m0 + 4].kind = 1;
    if (hv < 0.0001 && sub == 5)
      rw[m0 + 3].kind = 1;
  }
  // Each member group ends in its own subtotal row.
  sub_add(rw);
}

/* fill layers stacked down from the crown, cut at the tide */
static void cel_fill(int b, int mode, const kes_avg &avg, std::vector<kes_row> &rw)
{
  const blk_rec &k = blk[b];
  int nx = k.n[0], ny = k.n[1];
  double hv = k.cs_dim[3][0];
  double tw = tide_lv[cur_tide] - k.y0;
  std::vector<double> ga, gb, pa, pb;
  std::vector<int> ca, cb, pc;
  int na, nb, np;
  // The cell widths of each direction are grouped and combined, giving np plan sizes pa x pb with
  // the counts pc.
  val_grp(k.cs_w[0], nx, ga, ca, &na);
  val_grp(k.cs_w[1], ny, gb, cb, &nb);
  grp_prod(ga, ca, na, gb, cb, nb, pa, pb, pc, &np);

  // lv starts at the crown height and steps down by each layer's thickness, so top and bot are the
  // layer bounds above the block base.
  double lv = k.cs_dim[0][0];
  for (int l = 0; l < k.nfill; l++) {
    double top = lv;
    lv -= k.fill[0][l];
    double bot = lv;
    double wet = k.fill[1][l], dry = k.fill[2][l], buo = k.fill[1][l] - k.fill[3][l];
    struct {
      double lo, hi, gam;
    } sl[2];
    int ns = 0;
    // A layer wholly below the tide takes one slice. A layer cut by the tide takes a dry slice
    // above and a wet slice below in mode 0, but only the part below the tide in mode 1. For
    // example, top=5, bot=3 and tw=4 give two slices of height 1 with their centroids at 4.5 and
    // 3.5. A layer above the tide adds nothing in mode 1.
    if (tw >= top)
      sl[ns++] = {bot, top, mode == 0 ? wet : buo};
    else if (bot < tw) {
      if (mode == 0)
        sl[ns++] = {tw, top, dry};
      sl[ns++] = {bot, tw, mode == 0 ? wet : buo};
    } else if (mode == 0)
      sl[ns++] = {bot, top, dry};
    for (int i = 0; i < ns; i++) {
      double c = sl[i].hi - sl[i].lo, y = sl[i].lo + c / 2;
      // The layer name appears only on the first plan row of a slice.
      for (int p = 0; p < np; p++)
        row_add(rw, p == 0 ? kes_nm16(k.fill_nm[l], sizeof k.fill_nm[l]) : "", pa[p], pb[p], c, pc[p], 1,
                sl[i].gam, kes_grpx(b, avg, pa[p]), y);
      // This dv is negative; tbl_v prints only its magnitude.
      if (hv > 0.0001)
        row_add(rw, "      垂直ハンチ", hv, hv, c, 4 * nx * ny, -2, sl[i].gam, avg.xm, y);
      rw.back().kind = 1;
      sub_add(rw);
    }
  }
}

// A two-line table stating that no buoyancy acts on the block.
static void cel_none(int b, const char *own)
{
  pfm_t t;
  pfm_begin(t, own);
  pfm_add(t, "%s", "");
  pfm_add(t, "     《%c:%s》 浮力は作用しない", 'A' + blk_ord[b], blk[b].name);
  pfm_end(t, 2);
}

static void tbl_v(int b, const char *own, const char *gh, const std::vector<kes_row> &rw, int nln,
                  double sv, double sw)
{
  pfm_t t;
  pfm_begin(t, own);
  pfm_add(t, "%s", "");
  pfm_add(t, "     《%c:%s》", 'A' + blk_ord[b], blk[b].name);
  pfm_add(t, "    ┌────────┬───────────┬─┬────┬────┬─────┐");
  pfm_add(t, "    │  名        称  │ 形状寸法 (m)         │数│   Ｖ   │%8s│    Ｗ    │", gh);
  pfm_add(t, "    │                │                      │  │  (m$U3$Z)  │ (kN/m$U3$Z)│   (kN)   │");
  pfm_add(t, "    ├────────┼───────────┼─┼────┼────┼─────┤");
  // Rows past kes_last are never printed. A row with dv 1 shows a x b x c, and any other dv shows
  // x1/|dv|.
  int lst = kes_last(rw);
  for (int i = 0; i <= lst; i++) {
    const kes_row &r = rw[i];
    if (r.cnt <= 0)
      continue;
    if (r.kind == 2) {
      pfm_add(t, "    │    小  計      │                          │%8.3f│        │%10.3f│", r.v, r.w);
      if (i != lst)
        pfm_add(t, "    ├────────┼───────────┬─┼────┼────┼─────┤");
      continue;
    }
    if (r.dv == 1)
      pfm_add(t, "    │%-16s│%5.2fx%5.2fx%6.3f    │%2d│%8.3f│  %6.3f│%10.3f│", r.name.c_str(), r.a, r.b,
              r.c, r.cnt, r.v, r.gam, r.w);
    else
      pfm_add(t, "    │%-16s│%5.2fx%5.2fx%6.3fx1/%1d│%2d│%8.3f│  %6.3f│%10.3f│", r.name.c_str(), r.a, r.b,
              r.c, std::abs(r.dv), r.cnt, r.v, r.gam, r.w);
    // A separator follows a closing row unless that row is the last one printed, where the total's
    // own rule follows instead.
    if (r.kind == 1 && i != lst)
      pfm_add(t, "    ├────────┼───────────┴─┼────┼────┼─────┤");
  }
  pfm_add(t, "    ├────────┼─────────────┼────┼────┼─────┤");
  pfm_add(t, "    │    合  計      │                          │%8.3f│        │%10.3f│", sv, sw);
  pfm_add(t, "    └────────┴─────────────┴────┴────┴─────┘");
  pfm_end(t, nln);
}

static void tbl_m(int b, const char *own, const std::vector<kes_row> &rw, int nln, const double tot[4],
                  double xg, double yg)
{
  pfm_t t;
  pfm_begin(t, own);
  pfm_add(t, "%s", "");
  pfm_add(t, "     《%c:%s》", 'A' + blk_ord[b], blk[b].name);
  pfm_add(t, "    ┌────────┬─────┬────┬────┬──────┬──────┐");
  pfm_add(t, "    │  名        称  │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │");
  pfm_add(t, "    │                │  Ｗ (kN) │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │");
  pfm_add(t, "    ├────────┼─────┼────┼────┼──────┼──────┤");
  int lst = kes_last(rw);
  for (int i = 0; i <= lst; i++) {
    const kes_row &r = rw[i];
    if (r.cnt <= 0)
      continue;
    if (r.kind == 2)
      pfm_add(t, "    │    小  計      │%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│", r.w, r.x, r.y, r.wx, r.wy);
    else
      pfm_add(t, "    │%-16s│%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│", r.name.c_str(), r.w, r.x, r.y, r.wx, r.wy);
    if ((r.kind == 1 || r.kind == 2) && i != lst)
      pfm_add(t, "    ├────────┼─────┼────┼────┼──────┼──────┤");
  }
  pfm_add(t, "    ├────────┼─────┼────┼────┼──────┼──────┤");
  // The asterisks mark the centroid, which comes from the moment totals divided by the weight.
  pfm_add(t, "    │    合  計      │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│", tot[1], xg, yg, tot[2], tot[3]);
  pfm_add(t, "    └────────┴─────┴────┴────┴──────┴──────┘");
  pfm_end(t, nln);
}

int cel_wt(int b, FILE *fp, int mode)
{
  const blk_rec &k = blk[b];
  wt_rec &wr = wt_res[b];
  double tw = tide_lv[cur_tide] - k.y0;
  // Only the below-tide mode looks at the tide. The weight mode always uses state 4, so every
  // height is taken in full.
  int st = mode == 1 ? cel_state(tw, k.cs_dim[0][0], k.cs_dim[0][2], k.cs_dim[3][2]) : 4;
  char vv[32], vm[32];
  rp_sn(vv, sizeof vv, mode == 0 ? "BKVV_%1d%02d.PFM" : "FRVV_%1d%02d.PFM", cur_tide, b);
  rp_sn(vm, sizeof vm, mode == 0 ? "BKVM_%1d%02d.PFM" : "FRVM_%1d%02d.PFM", cur_tide, b);
  // When the tide reaches no part of the block, the chapter still names the table, fw is zeroed
  // and -1 is returned.
  if (mode == 1 && st == 4) {
    rp_pr(fp, "$0  %s\n", pfm_nm(vv));
    cel_none(b, vv);
    wr.fw = 0;
    return -1;
  }
  kes_chk(b);
  kes_avg avg;
  kes_pos(b, &avg, false);
  std::vector<kes_row> rw;
  // The weight mode uses the unit weight gam[0]. The below-tide mode uses gam[0] less gam[1].
  cel_mem(b, st, mode == 0 ? k.gam[0] : k.gam[0] - k.gam[1], avg, rw);
  cel_fill(b, mode, avg, rw);

  double tot[4];
  kes_val(rw, k.x0, k.y0, tot);
  double xg = 0, yg = 0;
  // The centroid stays at 0,0 when the weight is nil, so the division is never made.
  if (std::fabs(tot[1]) >= 0.0001)
    xg = r3(tot[2] / tot[1]), yg = r3(tot[3] / tot[1]);
  // The totals are volume, weight and the two moments, stored in the weight set or in the
  // below-tide set according to mode.
  if (mode == 0)
    wr.sv = tot[0], wr.w = tot[1], wr.swx = tot[2], wr.swy = tot[3], wr.xg = xg, wr.yg = yg;
  else
    wr.fv = tot[0], wr.fw = tot[1], wr.sf[0] = tot[2], wr.sf[1] = tot[3], wr.xf = xg, wr.yf = yg;

  // Both tables share one line count.
  int nln = kes_nln(rw);
  rp_pr(fp, "$0  %s\n", pfm_nm(vv));
  tbl_v(b, vv, mode == 0 ? "   γ   " : " γ－γ'", rw, nln, tot[0], tot[1]);
  rp_pr(fp, "$0  %s\n", pfm_nm(vm));
  tbl_m(b, vm, rw, nln, tot, xg, yg);
  return 0;
}
