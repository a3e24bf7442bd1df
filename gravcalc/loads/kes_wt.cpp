/* kes_wt.cpp: caisson weight table: members, fill layers and haunch deductions */
#include "gravcalc/loads/kes_wt.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/blk.h"
#include "common/cur.h"
#include "common/frame.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/loads/wt_res.h"
#include "platform/plat.h"

static double r3(double v) { return rnd_val(v, 0.001, 0); }

std::string kes_nm16(const char *s, size_t max)
{
  // The name is cut to at most 16 bytes without splitting a two-byte character: 15 single bytes
  // followed by a lead byte stop at 15, since 15 + 2 > 16.
  size_t len = strnlen(s, max), n = 0;
  while (n < len) {
    size_t w = plat_lead((unsigned char)s[n]) ? 2 : 1;
    if (n + w > len) /* a lead byte at the very end */
      w = len - n;
    if (n + w > 16)
      break;
    n += w;
  }
  return std::string(s, n);
}

void kes_chk(int b)
{
  const blk_rec &k = blk[b];
  const char *what = blk_knm(b);
  blk_ncell(b);
  // More than eight layers would overrun the fill arrays; a negative count is rejected as well.
  if (k.nfill < 0 || k.nfill > 8)
    err_endf("%s (%c:%s) の中詰層数 (%d) が範囲外です。", what, 'A' + blk_ord[b], k.name, k.nfill);
  double sw = 0;
  for (int i = 0; i < k.n[0]; i++)
    sw += k.cs_w[0][i];
  // The width-weighted centre divides by the sum of the widths.
  if (std::fabs(sw) < 0.0001) /* the width-weighted centre divides by it */
    err_endf("%s (%c:%s) のセル幅の合計が 0 です。", what, 'A' + blk_ord[b], k.name);
}

void kes_pos(int b, kes_avg *avg, bool inner)
{
  const blk_rec &k = blk[b];
  int nx = k.n[0];
  const double *cw = k.cs_w[0];
  double Bf = k.cs_dim[1][1], tsx = k.cs_dim[1][2], tpx = k.cs_dim[1][3], hv = k.cs_dim[3][0];
  double s = k.sub <= 4 ? Bf : 0.0;
  double sp = 0, sw = 0, swp = 0, si = 0, sip = 0;
  for (int i = 0; i < nx; i++) {
    double acc = 0;
    for (int j = 0; j < i; j++)
      acc += cw[j] + tpx;
    // Cell centres: side offset s, outer wall tsx, earlier cells each with a partition tpx, and
    // half this cell. With s 1, tsx 0.5, tpx 0.3 and widths 4, 4, the centres are 3.5 and 7.8.
    avg->pos[i] = s + tsx + acc + cw[i] / 2;
    sp += avg->pos[i];
    sw += cw[i];
    swp += cw[i] * avg->pos[i];
    si += cw[i] - 2 * hv;
    sip += (cw[i] - 2 * hv) * avg->pos[i];
  }
  for (int i = nx; i < 8; i++)
    avg->pos[i] = 0;
  // xm is the plain mean of the centres, xw the width-weighted one and xi the one weighted by the
  // width inside the haunches, set only when inner is true.
  avg->xm = sp / nx;
  avg->xw = swp / sw;
  avg->xi = inner ? sip / si : 0.0;
  double xp = 0;
  for (int i = 0; i <= nx - 2; i++) {
    double acc = 0;
    for (int j = 0; j <= i; j++)
      acc += cw[j];
    // The partition after cell i is centred at s + tsx + the widths of cells 0 to i + i·tpx +
    // tpx/2, which gives 5.65 in the example above; with fewer than two cells there is no
    // partition and xp is 0.
    xp += s + tsx + acc + i * tpx + tpx / 2;
  }
  avg->xp = nx < 2 ? 0.0 : xp / (nx - 1);
}

double kes_grpx(int b, const kes_avg &avg, double w)
{
  double sum = 0;
  int n = 0;
  for (int i = 0; i < blk[b].n[0]; i++)
    if (std::fabs(blk[b].cs_w[0][i] - w) < 0.0001) {
      sum += avg.pos[i];
      n++;
    }
  return n ? sum / n : 0.0;
}

static void mem_set(kes_mem &m, const char *nm, double a, double b, double c, int cnt, int dv,
                    double x, double y)
{
  rp_sn(m.name, sizeof m.name, "%s", nm);
  m.a = a, m.b = b, m.c = c, m.cnt = cnt, m.dv = dv, m.x = x, m.y = y;
}

int kes_buz(int b, kes_mem *mem, kes_avg *avg)
{
  const blk_rec &k = blk[b];
  int nx = k.n[0], ny = k.n[1], sub = k.sub;
  double H = k.cs_dim[0][0], t = k.cs_dim[0][1], tf = k.cs_dim[0][2];
  double B = k.cs_dim[1][0], Bf = k.cs_dim[1][1], tsx = k.cs_dim[1][2], tpx = k.cs_dim[1][3];
  double L = k.cs_dim[2][0], tsy = k.cs_dim[2][1], tpy = k.cs_dim[2][2];
  double hv = k.cs_dim[3][0], hh = k.cs_dim[3][1], hf = k.cs_dim[3][2];
  double h = H - t;
  bool hch = !(hv < 0.0001);

  // The checks run before kes_pos, which divides by the width sums.
  kes_chk(b);
  if (hch) /* the inner-width centre divides by the widths inside the haunches */
    for (int i = 0; i < nx; i++)
      if (std::fabs(k.cs_w[0][i] - 2 * hv) < 0.0001)
        err_endf("ケーソン (%c:%s) のセル幅 (%.3f) がハンチ寸法の2倍に等しく、重心を計算できません。",
                 'A' + blk_ord[b], k.name, k.cs_w[0][i]);
  kes_pos(b, avg, hch);
  if (hch) {
    double si = 0;
    for (int i = 0; i < nx; i++)
      si += k.cs_w[0][i] - 2 * hv;
    if (std::fabs(si) < 0.0001)
      err_endf("ケーソン (%c:%s) のセル幅がハンチ寸法の2倍に等しく、重心を計算できません。",
               'A' + blk_ord[b], k.name);
  }

  double s = sub <= 4 ? Bf : 0.0;
  double xc = s + B / 2;
  // Wi and Li are the inner widths across and along, after the walls and partitions.
  double Wi = B - 2 * tsx - (nx - 1) * tpx;
  double Li = L - 2 * tsy - (ny - 1) * tpy;
  int n = 0;
  mem_set(mem[n++], "底  版          ", B, L, t, 1, 1, xc, t / 2);
  mem_set(mem[n++], "側  壁    縦断側", tsx, L, h, 2, 1, xc, t + h / 2);
  // With a single cell the partition count is 0, and the tables skip rows whose count is not above
  // zero.
  mem_set(mem[n++], "隔  壁    縦断側", tpx, L, h, nx - 1, 1, avg->xp, t + h / 2);
  mem_set(mem[n++], "側  壁    横断側", Wi, tsy, h, 2, 1, avg->xw, t + h / 2);
  mem_set(mem[n++], "隔  壁    横断側", Wi, tpy, h, ny - 1, 1, avg->xw, t + h / 2);
  if (hch) {
    // With haunches there are up to 9 wall rows plus 2 footing rows, which fills the 11 slots
    // kes_wt gives mem.
    mem_set(mem[n++], "垂直ハンチ      ", hv, hv, h, 4 * nx * ny, 2, avg->xm, t + h / 2);
    mem_set(mem[n++], "水平ハンチ横断側", Wi - 2 * nx * hh, hh, hh, 2 * ny, 2, avg->xi, t + hh / 3);
    mem_set(mem[n++], "水平ハンチ縦断側", hh, Li - 2 * ny * hh, hh, 2 * nx, 2, avg->xm, t + hh / 3);
    mem_set(mem[n++], "隅角部ハンチ    ", hv, hv, hv, 4 * nx * ny, 3, avg->xm,
            keson == 0 ? t + hh / 3 : t + 3 * hh / 8);
  }
  // Shape 5 has no footing rows.
  if (sub == 5)
    return n;
  int fc = 0;
  double a10 = 0, x9 = 0, x10 = 0;
  // Shapes 1 and 2 count two footings centred at xc, shapes 3 and 4 put one at the left and shapes
  // 6 and 7 put one to the right of B.
  switch (sub) {
  case 1: fc = 2, a10 = hf, x9 = xc, x10 = xc; break;
  case 2: fc = 2, a10 = Bf, x9 = xc, x10 = xc; break;
  case 3: fc = 1, a10 = hf, x9 = Bf / 2, x10 = Bf - hf / 3; break;
  case 4: fc = 1, a10 = Bf, x9 = Bf / 2, x10 = 2 * Bf / 3; break;
  case 6: fc = 1, a10 = hf, x9 = B + Bf / 2, x10 = B + hf / 3; break;
  case 7: fc = 1, a10 = Bf, x9 = B + Bf / 2, x10 = B + Bf / 3; break;
  default: break; /* an unknown shape keeps its rows, with count 0 */
  }
  mem_set(mem[n++], "フーチング      ", Bf, L, tf, fc, 1, x9, tf / 2);
  mem_set(mem[n++], "フーチングハンチ", a10, L, hf, fc, 2, x10, tf + hf / 3);
  return n;
}

int val_grp(const double *v, int n, std::vector<double> &gv, std::vector<int> &gc, int *ng)
{
  // Equal values are grouped by exact comparison, in first-seen order: {4, 4, 5} gives values {4,
  // 5} with counts {2, 1}.
  gv.assign(1, v[0]);
  gc.assign(1, 1);
  for (int i = 1; i < n; i++) {
    size_t g = 0;
    while (g < gv.size() && gv[g] != v[i])
      g++;
    if (g == gv.size()) {
      gv.push_back(v[i]);
      gc.push_back(1);
    } else
      gc[g]++;
  }
  *ng = (int)gv.size();
  return 0;
}

int grp_prod(const std::vector<double> &va, const std::vector<int> &ca, int na,
             const std::vector<double> &vb, const std::vector<int> &cb, int nb,
             std::vector<double> &pa, std::vector<double> &pb, std::vector<int> &pc, int *np)
{
  pa.clear(), pb.clear(), pc.clear();
  // Every pair of groups gives a row whose counts multiply, with a varying fastest: a {4 ×2, 5 ×1}
  // with b {3 ×3} gives (4, 3, 6) and (5, 3, 3).
  for (int j = 0; j < nb; j++)
    for (int i = 0; i < na; i++) {
      pa.push_back(va[i]);
      pb.push_back(vb[j]);
      pc.push_back(ca[i] * cb[j]);
    }
  *np = (int)pa.size();
  return 0;
}

void kes_val(std::vector<kes_row> &rw, double x0, double y0, double tot[4])
{
  double g[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4; i++)
    tot[i] = 0;
  for (kes_row &r : rw) {
    // A subtotal row takes the sums since the previous subtotal and then resets them, so the rows
    // of each group add up once to its subtotal and once to tot.
    if (r.kind == 2) {
      r.v = g[0], r.w = g[1], r.wx = g[2], r.wy = g[3];
      if (std::fabs(r.w) < 0.0001)
        r.x = r.y = 0;
      else
        r.x = r3(r.wx / r.w), r.y = r3(r.wy / r.w);
      g[0] = g[1] = g[2] = g[3] = 0;
      continue;
    }
    // A negative dv gives a negative volume, which makes the row a deduction: 0.3 × 0.3 × 2 / -2 ×
    // 16 = -1.44.
    r.v = r3(r.a * r.b * r.c / r.dv * r.cnt); /* divided first, then multiplied */
    r.w = r3(r.v * r.gam);
    // Positions are relative to the block origin until here; the moments use the absolute ones.
    r.x = r3(r.x + x0);
    r.y = r3(r.y + y0);
    r.wx = r3(r.w * r.x);
    r.wy = r3(r.w * r.y);
    const double add[4] = {r.v, r.w, r.wx, r.wy};
    for (int i = 0; i < 4; i++)
      g[i] += add[i], tot[i] += add[i];
  }
}

int kes_nln(const std::vector<kes_row> &rw)
{
  // Eight fixed lines, one per counted row and a second one for a group's last row or its
  // subtotal, since a rule follows them.
  int n = 8;
  for (const kes_row &r : rw)
    if (r.cnt > 0)
      n += r.kind == 1 || r.kind == 2 ? 2 : 1;
  return n;
}

kes_wft kes_wetft(int sub, double B, double Bf, double hf, double dh)
{
  // Shapes 1, 3 and 6 split hf into hf - dh and dh; shapes 2, 4 and 7 split Bf in the ratio dh/hf,
  // so Bf 2, hf 0.5 and dh 0.1 give 1.6 and 0.4; any other shape leaves everything at zero.
  kes_wft f{};
  if (sub == 1 || sub == 3 || sub == 6)
    f.tri = hf - dh, f.rect = dh;
  else if (sub == 2 || sub == 4 || sub == 7) {
    double q = hf == 0.0 ? 0.0 : dh / hf; /* a haunch of no height has no size */
    f.tri = Bf - Bf * q, f.rect = Bf * q;
  }
  switch (sub) {
  case 1:
  case 2: f.cnt = 2, f.x_ft = f.x_tri = f.x_rect = B / 2 + Bf; break;
  case 3: f.cnt = 1, f.x_ft = Bf / 2, f.x_tri = (Bf - dh) - (hf - dh) / 3, f.x_rect = Bf - dh / 2; break;
  case 4: f.cnt = 1, f.x_ft = Bf / 2, f.x_tri = 2 * f.tri / 3, f.x_rect = Bf - f.rect / 2; break;
  case 6: f.cnt = 1, f.x_ft = B + Bf / 2, f.x_tri = (B + dh) + (hf - dh) / 3, f.x_rect = B + dh / 2; break;
  case 7: f.cnt = 1, f.x_ft = B + Bf / 2, f.x_tri = B + f.rect + f.tri / 3, f.x_rect = B + f.rect / 2; break;
  default: break;
  }
  return f;
}

int kes_last(const std::vector<kes_row> &rw)
{
  // The tables stop at this row so that no rule follows the last printed row; -1 when no row is
  // counted.
  int lst = -1;
  for (size_t i = 0; i < rw.size(); i++)
    if (rw[i].cnt > 0)
      lst = (int)i;
  return lst;
}

static void row_add(std::vector<kes_row> &rw, const std::string &nm, double a, double b, double c,
                    int cnt, int dv, double gam, double x, double y)
{
  kes_row r{};
  r.name = nm, r.a = a, r.b = b, r.c = c, r.cnt = cnt, r.dv = dv, r.gam = gam, r.x = x, r.y = y;
  rw.push_back(r);
}

/* the last row of a group and the subtotal that closes it */
static void grp_end(std::vector<kes_row> &rw)
{
  // The subtotal gets count 1 so that the tables print it and kes_nln counts it.
  rw.back().kind = 1;
  kes_row r{};
  r.name = "    小  計";
  r.cnt = 1, r.dv = 1, r.kind = 2;
  rw.push_back(r);
}

/* rows of the fill layers, stacked down from the crown */
static void kes_fill(int b, const kes_avg &avg, std::vector<kes_row> &rw)
{
  const blk_rec &k = blk[b];
  int nx = k.n[0], ny = k.n[1];
  double H = k.cs_dim[0][0], t = k.cs_dim[0][1], hv = k.cs_dim[3][0], hh = k.cs_dim[3][1];
  std::vector<double> ga, gb, pa, pb;
  std::vector<int> ca, cb, pc;
  int na, nb, np;
  val_grp(k.cs_w[0], nx, ga, ca, &na);
  val_grp(k.cs_w[1], ny, gb, cb, &nb);
  grp_prod(ga, ca, na, gb, cb, nb, pa, pb, pc, &np);
  bool hch = hv > 0.0001;
  double y8 = keson == 0 ? t + hh / 3 : t + 3 * hh / 8;
  // lv steps down from the crown by each layer's depth, so every layer row sits at mid-depth; only
  // the first row of each layer carries its name.
  double lv = H;
  for (int l = 0; l < k.nfill; l++) {
    double d = k.fill[0][l], gam = k.fill[1][l];
    bool last = l == k.nfill - 1;
    lv -= d;
    for (int p = 0; p < np; p++)
      row_add(rw, p == 0 ? kes_nm16(k.fill_nm[l], sizeof k.fill_nm[l]) : "", pa[p], pb[p], d, pc[p], 1,
              gam, kes_grpx(b, avg, pa[p]), lv + d / 2);
    // The horizontal and corner haunch deductions come only with the last layer, while every layer
    // deducts the vertical haunches over its own depth.
    if (last && hch) {
      for (int g = 0; g < na; g++)
        row_add(rw, g == 0 ? "    水平横ハンチ" : "", ga[g] - 2 * hv, hv, hh, 2 * ca[g] * ny, -2, gam,
                kes_grpx(b, avg, ga[g]), t + hh / 3);
      for (int g = 0; g < nb; g++)
        row_add(rw, g == 0 ? "    水平縦ハンチ" : "", hv, gb[g] - 2 * hv, hh, 2 * cb[g] * nx, -2, gam, avg.xm,
                t + hh / 3);
    }
    if (hch)
      row_add(rw, "      垂直ハンチ", hv, hv, d, 4 * nx * ny, -2, gam, avg.xm, lv + d / 2);
    if (last && hch)
      row_add(rw, "    隅角部ハンチ", hv, hv, hv, 4 * nx * ny, -3, gam, avg.xm, y8);
    grp_end(rw);
  }
}

static void tbl_vv(int b, const std::vector<kes_row> &rw, int nln, const wt_rec &wr)
{
  pfm_t t;
  char own[32];
  rp_sn(own, sizeof own, "BKVV_%1d%02d.PFM", cur_tide, b);
  pfm_begin(t, own);
  pfm_add(t, "%s", "");
  pfm_add(t, "     《%c:%s》 重量の算定", 'A' + blk_ord[b], blk[b].name);
  pfm_add(t, "    ┌────────┬───────────┬──┬─────┬────┬──────┐");
  pfm_add(t, "    │  名        称  │ 形状寸法 (m)         │ 数 │    Ｖ    │   γ   │     Ｗ     │");
  pfm_add(t, "    │                │                      │    │   (m$U3$Z)   │ (kN/m$U3$Z)│    (kN)    │");
  pfm_add(t, "    ├────────┼───────────┼──┼─────┼────┼──────┤");
  int lst = kes_last(rw);
  for (int i = 0; i <= lst; i++) {
    const kes_row &r = rw[i];
    if (r.cnt <= 0)
      continue;
    // Each subtotal is followed by a rule unless it is the last printed row.
    if (r.kind == 2) {
      pfm_add(t, "    │    小  計      │                            │%10.3f│        │%12.3f│", r.v, r.w);
      if (i != lst)
        pfm_add(t, "    ├────────┼───────────┬──┼─────┼────┼──────┤");
      continue;
    }
    if (r.dv == 1)
      pfm_add(t, "    │%-16s│%5.2fx%5.2fx%6.3f    │%4d│%10.3f│  %6.3f│%12.3f│", r.name.c_str(), r.a, r.b,
              r.c, r.cnt, r.v, r.gam, r.w);
    else
      pfm_add(t, "    │%-16s│%5.2fx%5.2fx%6.3fx1/%1d│%4d│%10.3f│  %6.3f│%12.3f│", r.name.c_str(), r.a,
              r.b, r.c, std::abs(r.dv), r.cnt, r.v, r.gam, r.w);
    if (r.kind == 1 && i != lst)
      pfm_add(t, "    ├────────┼───────────┴──┼─────┼────┼──────┤");
  }
  pfm_add(t, "    ├────────┼──────────────┼─────┼────┼──────┤");
  pfm_add(t, "    │    合  計      │                            │%10.3f│        │%12.3f│", wr.sv, wr.w);
  pfm_add(t, "    └────────┴──────────────┴─────┴────┴──────┘");
  pfm_end(t, nln);
}

static void tbl_vm(int b, const std::vector<kes_row> &rw, int nln, const wt_rec &wr)
{
  pfm_t t;
  char own[32];
  rp_sn(own, sizeof own, "BKVM_%1d%02d.PFM", cur_tide, b);
  pfm_begin(t, own);
  pfm_add(t, "%s", "");
  pfm_add(t, "     《%c:%s》 重心の算定", 'A' + blk_ord[b], blk[b].name);
  pfm_add(t, "    ┌────────┬──────┬────┬────┬──────┬──────┐");
  pfm_add(t, "    │  名        称  │   重  量   │重心座標│重心座標│    Ｗ･ｘ   │    Ｗ･ｙ   │");
  pfm_add(t, "    │                │   Ｗ (kN)  │ ｘ (m) │ ｙ (m) │   (kN･m)   │   (kN･m)   │");
  pfm_add(t, "    ├────────┼──────┼────┼────┼──────┼──────┤");
  int lst = kes_last(rw);
  for (int i = 0; i <= lst; i++) {
    const kes_row &r = rw[i];
    if (r.cnt <= 0)
      continue;
    if (r.kind == 2)
      pfm_add(t, "    │    小  計      │%12.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│", r.w, r.x, r.y, r.wx, r.wy);
    else
      pfm_add(t, "    │%-16s│%12.3f│%8.3f│%8.3f│%12.3f│%12.3f│", r.name.c_str(), r.w, r.x, r.y, r.wx, r.wy);
    if ((r.kind == 1 || r.kind == 2) && i != lst)
      pfm_add(t, "    ├────────┼──────┼────┼────┼──────┼──────┤");
  }
  pfm_add(t, "    ├────────┼──────┼────┼────┼──────┼──────┤");
  pfm_add(t, "    │    合  計      │%12.3f│*%7.3f│*%7.3f│%12.3f│%12.3f│", wr.w, wr.xg, wr.yg, wr.swx, wr.swy);
  pfm_add(t, "    └────────┴──────┴────┴────┴──────┴──────┘");
  pfm_end(t, nln);
}

int kes_wt(int b, FILE *fp)
{
  const blk_rec &k = blk[b];
  kes_mem mem[11];
  kes_avg avg;
  int nm = kes_buz(b, mem, &avg);
  std::vector<kes_row> rw;
  // The members all take the unit weight gam[0] and form the first group, closed by its subtotal
  // before the fill groups.
  for (int i = 0; i < nm; i++)
    row_add(rw, mem[i].name, mem[i].a, mem[i].b, mem[i].c, mem[i].cnt, mem[i].dv, k.gam[0], mem[i].x,
            mem[i].y);
  grp_end(rw);
  kes_fill(b, avg, rw);

  double tot[4];
  kes_val(rw, k.x0, k.y0, tot);
  wt_rec &wr = wt_res[b];
  wr.sv = tot[0], wr.w = tot[1], wr.swx = tot[2], wr.swy = tot[3];
  // A total weight near zero gives a centroid of 0.
  if (std::fabs(wr.w) < 0.0001)
    wr.xg = wr.yg = 0;
  else
    wr.xg = r3(wr.swx / wr.w), wr.yg = r3(wr.swy / wr.w);

  int nln = kes_nln(rw);
  char own[32];
  // The name is built here as well as in tbl_vv, and the two must match so the listing points at
  // the table written.
  rp_sn(own, sizeof own, "BKVV_%1d%02d.PFM", cur_tide, b);
  rp_pr(fp, "$0  %s\n", pfm_nm(own));
  tbl_vv(b, rw, nln, wr);
  rp_sn(own, sizeof own, "BKVM_%1d%02d.PFM", cur_tide, b);
  rp_pr(fp, "$0  %s\n", pfm_nm(own));
  tbl_vm(b, rw, nln, wr);
  return 0;
}
