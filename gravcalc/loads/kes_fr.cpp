/* kes_fr.cpp: caisson below-tide table: body, footings and footing haunches in the water */
#include "gravcalc/loads/kes_fr.h"
#include "gravcalc/loads/kes_wt.h"

#include <cmath>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/loads/wt_res.h"

static double r3(double v) { return rnd_val(v, 0.001, 0); }

// a and b are the two dimensions, dv divides triangles by 2, x and y hold the centroid (relative,
// then absolute), and f, fx and fy hold weight and moments.
struct fr_row {
  const char *name; /* 10 bytes */
  double a, b;
  int dv, cnt;
  double x, y, f, fx, fy;
};

/* state 0 all below the tide, 1 the tide cuts the body, 2 the footing haunch,
   3 the footing, 4 no water on the caisson */
static int fr_state(double T, double y0, double H, double tf, double hf)
{
  // With y0 -10, H 12, tf 1, hf 0.5 and tide 1.5, the tide is below the top at 2 but above -8.5,
  // so state 1.
  if (T > y0 + H)
    return 0;
  if (T > y0 + tf + hf)
    return 1;
  if (T > y0 + tf)
    return 2;
  if (T > y0)
    return 3;
  return 4;
}

static void fr_none(int b, const char *nm)
{
  pfm_t t;
  pfm_begin(t, nm);
  pfm_add(t, "%s", "");
  pfm_add(t, "     《%c:%s》 浮力は作用しない", 'A' + blk_ord[b], blk[b].name);
  pfm_end(t, 2);
}

static void fr_tbl(int b, const char *nm, const fr_row *rw, int nr, const wt_rec &wr)
{
  pfm_t t;
  int k = 0;
  // k counts the printed rows; each takes a line in both tables, and 16 fixed lines are added.
  for (int i = 0; i < nr; i++)
    k += rw[i].cnt > 0;
  pfm_begin(t, nm);
  pfm_add(t, "%s", "");
  pfm_add(t, "     《%c:%s》 ", 'A' + blk_ord[b], blk[b].name);
  pfm_add(t, "   ┌─────┬─────────────┬─┬─────┐");
  pfm_add(t, "   │ 名    称 │  形状寸法 (m)            │数│  重  量  │");
  pfm_add(t, "   │          │                          │  │ Ｗ (kN/m)│");
  pfm_add(t, "   ├─────┼─────────────┼─┼─────┤");
  for (int i = 0; i < nr; i++)
    if (rw[i].cnt > 0)
      pfm_add(t, "   │%-10s│%6.3fx%6.3fx%6.3f%4s  │%2d│%10.3f│", rw[i].name, rw[i].a, rw[i].b, w0,
              rw[i].dv == 2 ? "x1/2" : "    ", rw[i].cnt, rw[i].f);
  pfm_add(t, "   ├─────┼─────────────┴─┼─────┤");
  pfm_add(t, "   │     計   │                              │%10.3f│", wr.fw);
  pfm_add(t, "   └─────┴───────────────┴─────┘");
  pfm_add(t, "   ┌─────┬─────┬────┬────┬──────┬──────┐");
  pfm_add(t, "   │ 名    称 │  重  量  │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │");
  pfm_add(t, "   │          │ Ｗ (kN/m)│ ｘ (m) │ ｙ (m) │  (kN･m/m)  │  (kN･m/m)  │");
  pfm_add(t, "   ├─────┼─────┼────┼────┼──────┼──────┤");
  for (int i = 0; i < nr; i++)
    if (rw[i].cnt > 0)
      pfm_add(t, "   │%-10s│%10.3f│%8.3f│%8.3f│%12.3f│%12.3f│", rw[i].name, rw[i].f, rw[i].x, rw[i].y,
              rw[i].fx, rw[i].fy);
  pfm_add(t, "   ├─────┼─────┼────┼────┼──────┼──────┤");
  pfm_add(t, "   │     計   │%10.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│", wr.fw, wr.xf, wr.yf, wr.sf[0], wr.sf[1]);
  pfm_add(t, "   └─────┴─────┴────┴────┴──────┴──────┘");
  pfm_end(t, 2 * k + 16);
}

int kes_fr(int b, FILE *fp)
{
  const blk_rec &k = blk[b];
  double H = k.cs_dim[0][0], tf = k.cs_dim[0][2], hf = k.cs_dim[3][2];
  double B = k.cs_dim[1][0], Bf = k.cs_dim[1][1];
  int sub = k.sub;
  double T = tide_lv[cur_tide], Y0 = k.y0;
  wt_rec &wr = wt_res[b];

  char own[32];
  rp_sn(own, sizeof own, "FRVV_%1d%02d.PFM", cur_tide, b);
  rp_pr(fp, "$0  %s\n", pfm_nm(own));

  int st = fr_state(T, Y0, H, tf, hf);
  if (st == 4) {
    fr_none(b, own);
    wr.fw = 0;
    // Only fw is cleared; the other fields of wr are left as they were.
    return -1;
  }
  double Hs = H, ts = tf, dh = 0;
  int nr = 3;
  // Once the tide cuts the body, its wet height is T - Y0; state 2 adds the haunch rectangle and
  // takes dh as the haunch's dry part, and state 3 drops both haunch rows and cuts the footing.
  if (st >= 1)
    Hs = T - Y0;
  if (st == 2)
    nr = 4, dh = Y0 + tf + hf - T;
  if (st == 3)
    nr = 2, ts = T - Y0;
  // hw is the wet haunch height: hf 0.5 with 0.2 dry gives 0.3.
  double hw = hf - dh;

  /* the wet haunch: a triangle and, when the tide cuts it, a rectangle */
  kes_wft wf = kes_wetft(sub, B, Bf, hf, dh);
  int cnt = wf.cnt;
  double a2 = wf.tri, a3 = wf.rect, x1 = wf.x_ft, x2 = wf.x_tri, x3 = wf.x_rect;
  // For sub below 5 the body sits right of a footing, so its centre moves out by Bf.
  double xc = sub < 5 ? B / 2 + Bf : B / 2;
  fr_row rw[4] = {
      {"ケーソン  ", B, Hs, 1, 1, xc, Hs / 2, 0, 0, 0},
      {"ﾌｰﾁﾝｸﾞ    ", Bf, ts, 1, cnt, x1, ts / 2, 0, 0, 0},
      {st == 2 ? "ﾌｰﾁﾝｸﾞﾊﾝﾁ1" : "ﾌｰﾁﾝｸﾞﾊﾝﾁ ", a2, hw, 2, cnt, x2, tf + hw / 3, 0, 0, 0},
      {"ﾌｰﾁﾝｸﾞﾊﾝﾁ2", a3, hw, 1, cnt, x3, tf + hw / 2, 0, 0, 0},
  };

  wr.fw = wr.sf[0] = wr.sf[1] = 0;
  for (int i = 0; i < nr; i++) {
    fr_row &r = rw[i];
    r.x = r3(r.x + k.x0);
    r.y = r3(r.y + Y0);
    // A triangle row has dv 2, so a·b·w0 is halved before the count multiplies it.
    r.f = r3(r.a * r.b * w0 / r.dv * r.cnt);
    r.fx = r3(r.f * r.x);
    r.fy = r3(r.f * r.y);
    wr.fw += r.f, wr.sf[0] += r.fx, wr.sf[1] += r.fy;
  }
  // A weight near zero gives a centroid of 0 rather than a division by it.
  if (std::fabs(wr.fw) < 0.0001)
    wr.xf = wr.yf = 0;
  else
    wr.xf = r3(wr.sf[0] / wr.fw), wr.yf = r3(wr.sf[1] / wr.fw);
  fr_tbl(b, own, rw, nr, wr);
  return 0;
}
