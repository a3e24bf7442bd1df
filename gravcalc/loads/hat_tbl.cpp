/* hat_tbl.cpp: per-plane wave force and uplift tables */
#include "gravcalc/loads/hat_tbl.h"

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/sin.h"
#include "gravcalc/work.h"

static double rn(double v) { return rnd_val(v, 0.001, 0); }

/* the chapter lines naming the table; the template and its reference only before plane 0 */
static void tb_dir(FILE *fp, int i, int keep, const char *tmpl, const char *ref, const pfm_t &t)
{
  // The keep count, the template and its reference go out once, before plane 0. The reference is
  // [1] when hap_sw is set.
  if (i == 0) {
    rp_keep(fp, keep);
    rp_dir(fp, "$0", tmpl);
    rp_fld(fp, 99, "%s", hap_sw == 0 ? ref : "[1]");
  }
  rp_dir(fp, "$0", t.file.c_str());
}

/* the three-line table of a plane that carries nothing */
static void tb_none(FILE *fp, int i, const char *tmpl, const char *ref, const char *own, const char *msg)
{
  pfm_t t;
  pfm_begin(t, own);
  tb_dir(fp, i, 6, tmpl, ref, t);
  pfm_add(t, "%s", "");
  knt_ttl(t, i);
  pfm_add(t, "%s", msg);
  pfm_end(t);
}

hat_row hat_rowc(int i, int j, int m)
{
  const ha_rec &h = ha[i];
  double zt = h.z[j][0], zb = h.z[j][1], zp = knt[i].pz[cur_pat];
  hat_row w;
  // A kind-3 segment is split into two triangles: m=0 has its peak at the top zt and m=1 at the
  // bottom zb. Every other kind is a rectangle.
  w.kind = h.kind[j] == 3 ? 3 : 4;
  w.dz = zt - zb;
  w.p = h.p[j][m];
  if (w.kind == 3) {
    w.P = rn(0.5 * w.p * w.dz);
    // For example, zt=4, zb=1, zp=0 and p=6 give P=9. The arm is 3 for m=0 and 2 for m=1, so the
    // m=0 moment is 27.
    w.y = rn(zt - (m + 1) * w.dz / 3.0 - zp);
  } else {
    w.P = rn(w.dz * w.p);
    w.y = rn((zt + zb) / 2.0 - zp);
  }
  w.M = rn(w.y * w.P);
  return w;
}

void hat_head(pfm_t &t)
{
  pfm_add(t, "%s", "    ┌─┬────────────┬─────┬────┬──────┐");
  pfm_add(t, "%s", "    │  │    計   算   式        │ 水平波力 │作用長さ│  ﾓｰﾒﾝﾄ Ｍ$Sp$Z │");
  pfm_add(t, "%s", "    │NO│      波圧強度    高 さ │ Ｐ(kN/m) │  ｙ(m) │  (kN･m/m)  │");
  pfm_add(t, "%s", "    ├─┼────────────┼─────┼────┼──────┤");
}

void hat_line(pfm_t &t, int no, const hat_row &r)
{
  if (r.kind == 3)
    pfm_add(t, "    │%2d│ 1/2 x%8.3f x%7.3f │%10.3f│%8.3f│%12.3f│", no, r.p, r.dz, r.P, r.y, r.M);
  else
    pfm_add(t, "    │%2d│      %8.3f x%7.3f │%10.3f│ %7.3f│%12.3f│", no, r.p, r.dz, r.P, r.y, r.M);
}

int hat_tbl(int i, FILE *fp)
{
  ha_rec &h = ha[i];
  g_rec &gg = g[i];
  char own[32];
  rp_sn(own, sizeof own, "B_HAT%1d%1d%c.PFM", cur_tide, cur_k, 'A' + i);
  // r counts the rows that will print, skipping any intensity under 1e-5, and sets the keep count
  // r+12.
  int r = 0;
  for (int j = 0; j < h.nabove; j++)
    if (h.kind[j] == 3)
      r += (h.p[j][0] >= 1e-5) + (h.p[j][1] >= 1e-5);
    else
      r += h.p[j][0] >= 1e-5;
  // The plane's totals are cleared first, so a plane without pressure never keeps an earlier
  // case's values.
  gg.ph = gg.mph = gg.pv = gg.mpv = 0.0;
  if (r == 0 || h.nabove < 1) {
    tb_none(fp, i, "QTV_HAT.PFM", "[4]", own,
            cur_pat == 0 ? "    この検討面で波圧は作用しない" : "    この検討面で負の波圧は作用しない");
    if (i == nknt - 1)
      sin_hat(0, nullptr, nullptr, nullptr);
    return -1;
  }
  pfm_t t;
  pfm_begin(t, own);
  tb_dir(fp, i, r + 12, "QTV_HAT.PFM", "[4]", t);
  pfm_add(t, "%s", "");
  knt_ttl(t, i);
  hat_head(t);
  int no = 0;
  // Each segment prints at most two rows, which sizes these arrays.
  double rP[2 * HA_SEG], ry[2 * HA_SEG], rM[2 * HA_SEG]; /* the rows as printed, for the export */
  for (int j = 0; j < h.nabove; j++) {
    // h.P keeps each printed resultant; an intensity that is skipped leaves 0.
    h.P[j][0] = h.P[j][1] = 0.0;
    for (int m = 0; m < (h.kind[j] == 3 ? 2 : 1); m++) {
      if (h.p[j][m] < 1e-5)
        continue;
      hat_row w = hat_rowc(i, j, m);
      h.P[j][m] = w.P;
      rP[no] = w.P, ry[no] = w.y, rM[no] = w.M;
      hat_line(t, ++no, w);
      gg.ph += w.P;
      gg.mph += w.M;
    }
  }
  pfm_add(t, "%s", "    ├─┴────────────┼─────┼────┼──────┤");
  pfm_add(t, "    │ 合 計                      │%10.3f│        │%12.3f│", gg.ph, gg.mph);
  pfm_add(t, "%s", "    └──────────────┴─────┴────┴──────┘");
  pfm_end(t);
  // Only the last plane's rows go to the export, and they go as printed.
  if (i == nknt - 1)
    sin_hat(no, rP, ry, rM);
  return 0;
}

int yat_tbl(int i, FILE *fp)
{
  ha_rec &h = ha[i];
  g_rec &gg = g[i];
  const knt_rec &k = knt[i];
  char own[32];
  rp_sn(own, sizeof own, "B_YAT%1d%1d%c.PFM", cur_tide, cur_k, 'A' + i);
  gg.u = gg.mu = 0.0;
  // A plane flagged zerow gets the wording 考慮しない, while a negligible pu gets 作用しない. Both zero the
  // uplift and return -1.
  if (h.zerow == 1.0 || h.pu < 1e-5) {
    const char *msg;
    if (h.zerow == 1.0)
      msg = cur_pat == 0 ? "    この検討面で揚圧力は考慮しない" : "    この検討面で負の揚圧力は考慮しない";
    else
      msg = cur_pat == 0 ? "    この検討面で揚圧力は作用しない" : "    この検討面で負の揚圧力は作用しない";
    tb_none(fp, i, "QTV_YAT.PFM", "[2]", own, msg);
    if (i == nknt - 1)
      sin_upl(0.0, 0.0);
    return -1;
  }
  pfm_t t;
  pfm_begin(t, own);
  tb_dir(fp, i, 11, "QTV_YAT.PFM", "[2]", t);
  pfm_add(t, "%s", "");
  knt_ttl(t, i);
  // The derivation line pu = puc x w0 is printed only when puln is 1.
  if (h.puln == 1.0)
    pfm_add(t, "      pu =%7.3f x %6.3f =%8.3f  (kN/m$U2$Z)", h.puc, w0, h.pu);
  pfm_add(t, "%s", "    ┌────────────┬─────┬────┬──────┐");
  pfm_add(t, "%s", "    │    計   算   式        │  揚圧力  │作用長さ│  ﾓｰﾒﾝﾄ Ｍ$SU$Z │");
  pfm_add(t, "%s", "    │     揚圧力強度  作用幅 │ Ｐ$SU$Z(kN/m)│  ｘ(m) │  (kN･m/m)  │");
  pfm_add(t, "%s", "    ├────────────┼─────┼────┼──────┤");
  /* a triangle with pu at the front toe: its resultant B/3 from the front */
  double b = k.rear[0] - k.front[0];
  gg.u = rn(0.5 * b * h.pu);
  // For the crest, the arm runs from px[0] back to the centroid; for the trough, the difference is
  // reversed. For example, front=0, rear=6, pu=10 and px[0]=6 give u=30, x=4 and mu=120.
  double x = cur_pat == 0 ? rn(k.px[0] - (k.front[0] + b / 3.0)) : rn((k.front[0] + b / 3.0) - k.px[1]);
  gg.mu = rn(x * gg.u);
  pfm_add(t, "    │ 1/2 x%8.3f x%7.3f │%10.3f│%8.3f│%12.3f│", h.pu, b, gg.u, x, gg.mu);
  pfm_add(t, "%s", "    └────────────┴─────┴────┴──────┘");
  pfm_end(t);
  if (i == nknt - 1)
    sin_upl(gg.u, x); /* before the totals turn its sign */
  return 0;
}
