/* bk_tbl.cpp: weight tables of rectangles, given-weight rectangles and volume-table objects */
#include <cmath>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/loads/bk_wt.h"
#include "gravcalc/loads/wt_res.h"

static double rnd(double v) { return rnd_val(v, 0.001, 0); }

namespace {

struct bk_row {
  double b, h, c;          /* width, height, unit weight */
  double w, x, y, mx, my;  /* weight, centre, moments */
};

// The result fields stay 0 until the caller computes them.
bk_row mk_row(double b, double h, double c) { return bk_row{b, h, c, 0, 0, 0, 0, 0}; }

/* state of a rectangle from y0 to y0 + h against the tide t (exact tests):
   0 wholly below, 1 cut by the tide, 2 wholly above */
int rc_state(double y0, double h, double t)
{
  if (t > y0 + h)
    return 0;
  if (t > y0)
    return 1;
  return 2;
}

// Mode 0 writes the weight set and mode 1 writes the buoyancy set, with swx and swy going to sf.
void set_res(int b, int mode, double w, double xg, double yg, double swx, double swy)
{
  wt_rec &r = wt_res[b];
  if (mode == 0)
    r.w = w, r.xg = xg, r.yg = yg, r.swx = swx, r.swy = swy;
  else
    r.fw = w, r.xf = xg, r.yf = yg, r.sf[0] = swx, r.sf[1] = swy;
}

void tbl_head(pfm_t &t, int b, const char *hd)
{
  pfm_add(t, "%s", "");
  pfm_add(t, "     《%c:%s》 ", 'A' + blk_ord[b], blk[b].name);
  pfm_add(t, "    ┌─┬─────────────┬────┬────┬─────┬─────┐");
  // hd is the header line that names the unit-weight label, which differs between the weight and
  // buoyancy tables.
  pfm_add(t, "%s", hd);
  pfm_add(t, "    │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │");
  pfm_add(t, "    ├─┼─────────────┼────┼────┼─────┼─────┤");
}

/* the rectangle table of bk_ni and bk_sh */
void rc_tbl(FILE *fp, int b, const char *own, int mode, const bk_row *rw, int nr, double w,
            double xg, double yg, double swx, double swy)
{
  char nm[32], hd[160];
  rp_sn(nm, sizeof nm, own, cur_tide, b);
  pfm_t t;
  pfm_begin(t, nm);
  rp_dir(fp, "$0", t.file.c_str());
  rp_sn(hd, sizeof hd,
           "    │No│     底辺 x 高さ x %s │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │",
           mode == 0 ? " γ   " : "γ-γ'");
  tbl_head(t, b, hd);
  for (int r = 0; r < nr; r++) {
    pfm_add(t, "    │%2d│    %6.3fx%6.3fx%6.3f  │        │        │          │          │", r + 1,
            rw[r].b, rw[r].h, rw[r].c);
    pfm_add(t, "    │  │                =%9.3f│%8.3f│%8.3f│%10.3f│%10.3f│", rw[r].w, rw[r].x,
            rw[r].y, rw[r].mx, rw[r].my);
  }
  pfm_add(t, "    ├─┼─────────────┼────┼────┼─────┼─────┤");
  pfm_add(t, "    │計│                 %9.3f│*%7.3f│*%7.3f│%10.3f│%10.3f│", w, xg, yg, swx, swy);
  pfm_add(t, "    └─┴─────────────┴────┴────┴─────┴─────┘");
  pfm_end(t);
}

} // namespace

int bk_ni(int b, FILE *fp, int mode)
{
  const blk_rec &k = blk[b];
  // The rectangle's width and height are its first px and py values, and x0, y0 is its lower-left
  // corner.
  double B = k.px[0], H = k.py[0], x0 = k.x0, y0 = k.y0;
  double t = tide_lv[cur_tide];
  int st = rc_state(y0, H, t);
  // A rectangle wholly above the tide carries no buoyancy.
  if (mode == 1 && st == 2)
    return bk_nofr(b, fp, "FRNI_%1d%02d.PFM");
  // A rectangle cut by the tide but with equal unit weights above and below is weighed as one row
  // with gam[0].
  if (mode == 0 && st == 1 && fabs(k.gam[0] - k.gam[2]) < 0.0001)
    st = 2;

  bk_row rw[2];
  int nr = 1;
  // Buoyancy covers only the submerged height: the whole H when state is 0, otherwise t - y0.
  if (mode == 1)
    rw[0] = mk_row(B, st == 0 ? H : t - y0, k.gam[2] - k.gam[1]);
  else if (st == 0)
    rw[0] = mk_row(B, H, k.gam[2]);
  else if (st == 2)
    rw[0] = mk_row(B, H, k.gam[0]);
  else {
    rw[0] = mk_row(B, y0 + H - t, k.gam[0]); /* above the tide */
    rw[1] = mk_row(B, t - y0, k.gam[2]);
    nr = 2;
  }
  double w = 0, swx = 0, swy = 0;
  for (int r = 0; r < nr; r++) {
    bk_row &o = rw[r];
    o.w = rnd(o.b * o.h * o.c);
    o.x = rnd(x0 + o.b / 2);
    // The upper row's centre is measured from the tide and the lower row's from the base. With y0
    // = -5, H = 8 and t = 0, the upper row is 3 high with its centre at 1.5, and the lower row is
    // 5 high with its centre at -2.5.
    o.y = nr == 2 && r == 0 ? rnd(t + o.h / 2) : rnd(y0 + o.h / 2);
    o.mx = rnd(o.w * o.x);
    o.my = rnd(o.w * o.y);
    swx += o.mx;
    swy += o.my;
    w += o.w;
  }
  double xg = 0, yg = 0;
  if (w != 0) {
    xg = rnd(swx / w);
    yg = rnd(swy / w);
  }
  set_res(b, mode, w, xg, yg, swx, swy);
  rc_tbl(fp, b, mode == 0 ? "BKNI_%1d%02d.PFM" : "FRNI_%1d%02d.PFM", mode, rw, nr, w, xg, yg,
         swx, swy);
  return 0;
}

int bk_sh(int b, FILE *fp, int mode)
{
  blk_rec &k = blk[b];
  double W = k.w_in[0], bw = k.w_in[1], h = k.w_in[2], L = k.w_in[3];
  // The volume comes from the given width, height and length in w_in.
  double V = bw * h * L;
  if (V != 0) { /* a block without volume has no unit weight to derive */
    // The unit weights are derived from the given weight, so W = 200 over V = 10 gives gam[0] =
    // 20. These written-back values are then used by the rows below.
    k.gam[0] = rnd(W / V);
    k.gam[1] = rnd((W - w0 * k.vol) / V);
  } else
    k.gam[0] = k.gam[1] = 0;
  double t = tide_lv[cur_tide];
  // The weight set always takes the whole block as one row. Only buoyancy looks at the tide.
  int st = mode == 0 ? 2 : rc_state(k.y0, h, t);
  if (mode == 1 && st == 2)
    return bk_nofr(b, fp, "FRNI_%1d%02d.PFM");

  bk_row o;
  if (mode == 0)
    o = mk_row(bw, h, k.gam[0]);
  else
    o = mk_row(bw, st == 0 ? h : t - k.y0, k.gam[0] - k.gam[1]);
  o.w = rnd(o.b * o.h * o.c);
  o.x = rnd(k.cg[0]); /* the given centre, also for the part below the tide */
  o.y = rnd(k.cg[1]);
  o.mx = rnd(o.w * o.x);
  o.my = rnd(o.w * o.y);
  set_res(b, mode, o.w, o.x, o.y, o.mx, o.my);
  rc_tbl(fp, b, mode == 0 ? "BKSH_%1d%02d.PFM" : "FRSH_%1d%02d.PFM", mode, &o, 1, o.w, o.x, o.y,
         o.mx, o.my);
  return 0;
}

/* submerged volume at the water depth d above the base, from the table rows */
static double st_vol(const tbl_rec &tb, double d)
{
  double d0 = 0, v0 = 0;
  for (int j = 0; j < tb.nlv && j < 50; j++) {
    double dj = tb.lv[0][j], vj = tb.lv[2][j];
    if (fabs(d - dj) < 0.0001)
      return rnd(vj);
    if (d < dj)
      return rnd(v0 + (vj - v0) * (d - d0) / (dj - d0));
    d0 = dj, v0 = vj;
  }
  return 0; /* beyond the last row */
}

int bk_st(int b, FILE *fp, int mode)
{
  const blk_rec &k = blk[b];
  static const tbl_rec none{};
  int ti = k.vt_idx[0];
  // A table index outside 0 to 19 falls back to an all-zero table, whose zero length makes the
  // weight 0.
  const tbl_rec &tb = ti >= 0 && ti < 20 ? blk_tbl[ti] : none;
  double wd = tb.geo[0], H = tb.geo[1], L = tb.geo[2], V = tb.geo[3];
  double t = tide_lv[cur_tide], ybot = k.y0, ytop = k.y0 + H;
  int st;
  // A tide within 0.0001 of the top counts as wholly submerged, and one within 0.0001 of the base
  // counts as wholly dry. These are checked before the strict comparisons.
  if (fabs(t - ytop) < 0.0001)
    st = 0;
  else if (fabs(t - ybot) < 0.0001)
    st = 2;
  else if (t > ytop)
    st = 0;
  else if (t > ybot)
    st = 1;
  else
    st = 2;
  if (mode == 1 && st == 2)
    return bk_nofr(b, fp, "FKST_%1d%02d.PFM");

  double vol = V, c = k.gam[0];
  // Buoyancy uses w0 as the unit weight, with the full table volume when the object is submerged
  // and the interpolated volume when it is cut.
  if (mode == 1) {
    c = w0;
    if (st == 1)
      vol = st_vol(tb, t - ybot);
  }
  // A nonzero vt_idx[1] measures the centre from the right edge, x0 + wd - geo[4], in place of
  // from the left.
  double xg = k.vt_idx[1] ? k.x0 + wd - tb.geo[4] : k.x0 + tb.geo[4];
  double yg = k.y0 + tb.geo[5];
  double w = L != 0 ? rnd(vol * c / L) : 0; /* a table without length weighs nothing */
  double mx = rnd(w * xg), my = rnd(w * yg);
  set_res(b, mode, w, xg, yg, mx, my);

  char nm[32], hd[160];
  rp_sn(nm, sizeof nm, mode == 0 ? "BKST_%1d%02d.PFM" : "FKST_%1d%02d.PFM", cur_tide, b);
  pfm_t tt;
  pfm_begin(tt, nm);
  rp_dir(fp, "$0", tt.file.c_str());
  rp_sn(hd, sizeof hd,
           "    │No│    Ｖ   x  %s/  Ｌ   │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │",
           mode == 0 ? " γ   " : " γw  ");
  tbl_head(tt, b, hd);
  pfm_add(tt, "    │ 1│  %6.3f x %6.3f /%6.3f │        │        │          │          │", vol, c, L);
  pfm_add(tt, "    │  │               = %9.3f│%8.3f│%8.3f│%10.3f│%10.3f│", w, xg, yg, mx, my);
  pfm_add(tt, "    └─┴─────────────┴────┴────┴─────┴─────┘");
  pfm_end(tt);
  return 0;
}
