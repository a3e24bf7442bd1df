/* zm_view.cpp: the view of the turned calculation drawings and the helpers they share */
#include "common/zm_view.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "common/txt.h"
#include "common/zm_rot.h"

zm_view_t zm_view;
zm_lv_t zm_lvl[ZM_NLV];
int zm_nlv;

static const double EQ = 0.0001;

// An elevation becomes a sheet x that shrinks as the elevation rises. For example, with xr 1000,
// ymin -10 and s 50, elevation 0 gives 1000 - trunc(10 * 50) = 500. zm_Y works the same way for
// horizontal positions.
int zm_X(double y) { return zm_view.xr - zk_int((y - zm_view.ymin) * zm_view.s); }
int zm_Y(double x) { return zm_view.yr - zk_int((x - zm_view.xmin) * zm_view.s); }

void zm_line(FILE *fp, int x1, int y1, int x2, int y2, int style, int weight)
{
  rp_pr(fp, "L %4d %4d %4d %4d %1d %1d\n", x1, y1, x2, y2, style, weight);
}

void zm_text(FILE *fp, int x, int y, int size, int ang, const char *txt)
{
  rp_pr(fp, "K %4d %4d %4d %4d %4d 2\n%s\n", x, y, size, size, ang, txt);
}

static void wid_x(double x)
{
  if (x < zm_view.xmin)
    zm_view.xmin = x;
  if (x > zm_view.xmax)
    zm_view.xmax = x;
}

static void wid_y(double y)
{
  if (y < zm_view.ymin)
    zm_view.ymin = y;
  if (y > zm_view.ymax)
    zm_view.ymax = y;
}

static void wid(double x, double y)
{
  wid_x(x);
  wid_y(y);
}

void zm_bbox_sec()
{
  // The box starts inverted so the first point sets both its minimum and its maximum. If no block
  // is used and every tide has tide_use 2, the box stays inverted.
  zm_view.xmin = zm_view.ymin = 9999.9;
  zm_view.xmax = zm_view.ymax = -9999.9;
  // Each kind widens the box by its own points: kind 0 by its offset points, kind 1 by points 10
  // to 13, kinds 2 and 3 by the nout outline points, and kinds 4 and 8 by the four corners. Any
  // other kind adds nothing.
  for (int b = 0; b < 20; b++) {
    if (!blk_used(b))
      continue;
    const blk_rec &k = blk[b];
    switch (k.kind) {
    case 0:
      for (int j = 0; j < k.n[0]; j++)
        wid(k.px[j] + k.x0, k.py[j] + k.y0);
      break;
    case 1:
      for (int j = 10; j < 14; j++)
        wid(k.px[j], k.py[j]);
      break;
    case 2:
    case 3:
      for (int j = 0; j < (short)k.nout; j++)
        wid(k.ox[j], k.oy[j]);
      break;
    case 4:
    case 8:
      for (int j = 0; j < 4; j++)
        wid(k.cx[j], k.cy[j]);
      break;
    default:
      break;
    }
  }
  // Tides only widen the elevation range; a tide with tide_use 2 is left out.
  for (int j = 0; j < 4; j++)
    if (tide_use[j] != 2)
      wid_y(tide_lv[j]);
}

void zm_bbox_ext()
{
  // The eight sets are read as ext_n[s / 2][s % 2], with the points in column s of ext_f.
  for (int s = 0; s < 8; s++) /* every set, so all drawings of a run share one box */
    for (int j = 0; j < ext_n[s / 2][s % 2]; j++)
      wid(ext_f[j][s].x, ext_f[j][s].y);
}

int zm_bbox(int)
{
  zm_bbox_sec();
  zm_bbox_ext();
  return 0;
}

void zm_lvbox()
{
  for (int j = 0; j < dimp_n[4]; j++)
    wid_y(dimp_y[4][j]);
}

/* one world segment of the outline */
static void sect_ln(FILE *fp, double x1, double y1, double x2, double y2, int style)
{
  zm_line(fp, zm_X(y1), zm_Y(x1), zm_X(y2), zm_Y(x2), style, 3);
}

/* outline points p..p+n-1 of a caisson or cellular block, closed or open;
   a cell line is drawn only between points the part lists (below npts) */
static void sect_run(FILE *fp, const blk_rec &k, int p, int n, bool closed)
{
  // A closed run draws all n points. An open run stops at npts, so cell points past the list draw
  // nothing.
  int end = closed ? p + n : std::min(p + n, (int)(short)k.npts);
  for (int j = p; j + 1 < end; j++)
    sect_ln(fp, k.ox[j], k.oy[j], k.ox[j + 1], k.oy[j + 1], 0);
  if (closed && n > 0)
    sect_ln(fp, k.ox[p + n - 1], k.oy[p + n - 1], k.ox[p], k.oy[p], 0);
}

/* the dashed line pairs from point j on; a pair needs both its points */
static void sect_pairs(FILE *fp, const blk_rec &k, int j)
{
  // With an odd number of points left, the last point has no partner and is not drawn.
  for (int np = (short)k.npts; j + 1 < np; j += 2)
    sect_ln(fp, k.ox[j], k.oy[j], k.ox[j + 1], k.oy[j + 1], 1);
}

static void sect_poly(FILE *fp, const double *x, const double *y, int n)
{
  // The last segment joins point n - 1 back to point 0 through the modulo. An n of 0 draws
  // nothing.
  for (int j = 0; j < n; j++)
    sect_ln(fp, x[j], y[j], x[(j + 1) % n], y[(j + 1) % n], 0);
}

static void sect_tbl(FILE *fp, const blk_rec &k)
{
  const tbl_rec &tb = blk_tbl[k.vt_idx[0]];
  // A nonzero vt_idx[1] mirrors the table's x about geo[0] before the block offset is added.
  auto px = [&](int i) { return (k.vt_idx[1] ? tb.geo[0] - tb.pt[0][i] : tb.pt[0][i]) + k.x0; };
  // The segments are numbered from 1 to nsg, and sg[0] and sg[1] hold their end points.
  for (int q = 1; q <= tb.nsg; q++) {
    int a = tb.sg[0][q], b = tb.sg[1][q];
    sect_ln(fp, px(a), tb.pt[1][a] + k.y0, px(b), tb.pt[1][b] + k.y0, 0);
  }
}

int zm_sect(FILE *fp)
{
  for (int b = 0; b < 20; b++) {
    if (!blk_used(b))
      continue;
    const blk_rec &k = blk[b];
    int m = (short)k.nout, n = k.n[0];
    switch (k.kind) {
    case 0: {
      // The polygon is copied with the block offset into arrays of 118, so n[0] must not be larger
      // than 118.
      double x[118], y[118];
      for (int j = 0; j < n; j++)
        x[j] = k.px[j] + k.x0, y[j] = k.py[j] + k.y0;
      sect_poly(fp, x, y, n);
      break;
    }
    case 1:
      sect_poly(fp, k.px + 10, k.py + 10, 4);
      break;
    case 4:
      sect_poly(fp, k.cx, k.cy, 4);
      break;
    case 2:
      // After the m outline points, kind 2 has six points per cell. Kind 3 has four per cell,
      // drawn as two separate two-point lines. The dashed pairs come after all the cells.
      sect_run(fp, k, 0, m, true);
      for (int c = 0; c < n; c++)
        sect_run(fp, k, m + 6 * c, 6, false);
      sect_pairs(fp, k, m + 6 * n);
      break;
    case 3:
      sect_run(fp, k, 0, m, true);
      for (int c = 0; c < n; c++) {
        sect_run(fp, k, m + 4 * c, 2, false);
        sect_run(fp, k, m + 4 * c + 2, 2, false);
      }
      sect_pairs(fp, k, m + 4 * n);
      break;
    case 8:
      sect_tbl(fp, k);
      break;
    default:
      break;
    }
    int t = zm_view.t;
    // The part letter wraps every 26: an order of 27 gives 'B'.
    char lt[2] = {(char)('A' + blk_ord[b] % 26), '\0'};
    // The label is written at angle 90. lbl_pos[1] is read as an elevation and lbl_pos[0] as a
    // horizontal position.
    zm_text(fp, zm_X(k.lbl_pos[1]) + t / 2, zm_Y(k.lbl_pos[0]) + t / 4, t, 90, lt);
  }
  return 0;
}

void zm_lv_clr() { zm_nlv = 0; }

bool zm_lv_near(double lv)
{
  for (int j = 0; j < zm_nlv; j++)
    if (fabs(zm_lvl[j].lv - lv) < EQ)
      return true;
  return false;
}

void zm_lv_add(double lv, int flg, const char *lb)
{
  // Entries past ZM_NLV are dropped without a message.
  if (zm_nlv >= ZM_NLV)
    return;
  zm_lv_t &e = zm_lvl[zm_nlv++];
  e.lv = lv;
  e.flg = flg;
  rp_sn(e.lb, sizeof e.lb, "%s", lb);
}

void zm_lv_sort(bool on_eq)
{
  // This is an exchange sort. For example, 1.0, 3.0, 2.0 becomes 3.0, 1.0, 2.0 and then 3.0, 2.0,
  // 1.0.
  for (int a = 0; a < zm_nlv - 1; a++)
    for (int b = a + 1; b < zm_nlv; b++)
      if (zm_lvl[a].lv < zm_lvl[b].lv || (on_eq && zm_lvl[a].lv == zm_lvl[b].lv)) {
        zm_lv_t w = zm_lvl[a];
        zm_lvl[a] = zm_lvl[b];
        zm_lvl[b] = w;
      }
}

int zm_leg(int X, int *prev, int t)
{
  // Because the list runs highest first and zm_X falls as the elevation rises, X grows along the
  // list. With t 25 the gap is 40: a previous label at 500 pushes an X of 520 to 540. The first
  // label is only pushed if X is below the gap, since prev starts at 0.
  int gap = zk_int(1.6 * t);
  int Xp = X - *prev < gap ? *prev + gap : X;
  *prev = Xp;
  return Xp;
}

void zm_lead(FILE *fp, int X, int Xp, int Y1, int Y2, int Y3, int Y4)
{
  if (Xp == X) {
    zm_line(fp, X, Y1, X, Y4, 0, 2);
  } else {
    zm_line(fp, X, Y1, X, Y2, 0, 2);
    zm_line(fp, X, Y2, Xp, Y3, 0, 2);
    zm_line(fp, Xp, Y3, Xp, Y4, 0, 2);
  }
}

/* the label with 13 blanks appended, cut to lw bytes, never half a kanji */
static std::string lv_cut(const char *lb, int lw)
{
  // The blanks pad every label out to lw bytes, as long as lw is no more than the label's length
  // plus 13. d has room for the cut and its terminator.
  std::string s = std::string(lb) + "             ";
  std::string d(s.size() + 1, '\0');
  txt_cut(d.data(), s.c_str(), lw);
  return d.c_str();
}

int zm_lvls(int i, bool near_side)
{
  // The label width is the length of the fourth tide's name when that tide has tide_use 1. It is
  // never less than 8.
  int lw = tide_use[3] == 1 ? (int)strlen(tide_nm4) : 8;
  if (lw < 8)
    lw = 8;
  static const char *tnm[3] = {"H.W.L.  ", "L.W.L.  ", "H.H.W.L."};
  zm_lv_clr();
  for (int j = 0; j < 4; j++)
    if (tide_use[j] != 2)
      zm_lv_add(tide_lv[j], 1, j < 3 ? tnm[j] : tide_nm4);
  // The plane's entry has flag 0 and sits at its pz for the current pattern. The base is added
  // only when no entry already lies within EQ of it.
  if (near_side || i >= 0) {
    char nm[32], lb[64];
    rp_sn(lb, sizeof lb, " %s%s", knt_pnm(nm, sizeof nm, i), kentoh_n == 0 ? "    " : "  ");
    zm_lv_add(knt[i].pz[cur_pat], 0, lb);
    zm_lv_add(crest, 2, "        ");
    if (!zm_lv_near(base_lv))
      zm_lv_add(base_lv, 2, "        ");
  } else {
    zm_lv_add(crest, 2, "        ");
    zm_lv_add(base_lv, 2, "        ");
  }
  // Elevation points within 0.0001 of an entry already in the list are skipped, so two level lines
  // do not lie on top of each other.
  for (int j = 0; j < dimp_n[4]; j++)
    if (!zm_lv_near(dimp_y[4][j]))
      zm_lv_add(dimp_y[4][j], 2, "        ");
  // All labels are cut to lw only after the list is complete.
  for (int j = 0; j < zm_nlv; j++)
    rp_sn(zm_lvl[j].lb, sizeof zm_lvl[j].lb, "%s", lv_cut(zm_lvl[j].lb, lw).c_str());
  zm_lv_sort(true);
  return lw;
}

void zm_lvtxt(FILE *fp, int x, int y, int t, const zm_lv_t &e)
{
  char buf[96];
  rp_sn(buf, sizeof buf, "%s%+8.3f", e.lb, e.lv);
  zm_text(fp, x, y, t, 90, buf);
}

int gzm_tide(int i, FILE *fp)
{
  int t = zm_view.t, lw = zm_lvls(i, true), prev = 0;
  // The near side runs downward from ya. For example, with t 20 and lw 8: Y2 = ya - 10, Y3 = ya -
  // 20 and Y4 = ya - 350.
  int Y1 = zm_view.ya, Y2 = Y1 - t / 2, Y3 = Y2 - t / 2, Y4 = Y3 - ((lw + 10) * t) / 2 - 150;
  for (int j = 0; j < zm_nlv; j++) {
    const zm_lv_t &e = zm_lvl[j];
    int X = zm_X(e.lv), Xp = zm_leg(X, &prev, t);
    zm_lead(fp, X, Xp, Y1, Y2, Y3, Y4);
    zm_lvtxt(fp, Xp - (2 * t) / 10, Y3 - t / 2 - 150, t, e);
    if (e.flg == 1)
      zm_wlmk(fp, Xp, Y3 - 75, 1.5707963267948966);
  }
  return 0;
}

int zm_tide(int i, FILE *fp)
{
  int t = zm_view.t, lw = zm_lvls(i, false), prev = 0;
  // The far side starts 10t + 150 below ya and runs upward.
  int Y1 = zm_view.ya - 10 * t - 150, Y2 = Y1 + t / 2, Y3 = Y1 + t;
  for (int j = 0; j < zm_nlv; j++) {
    const zm_lv_t &e = zm_lvl[j];
    int X = zm_X(e.lv), Xp = zm_leg(X, &prev, t);
    // A tide's line is 150 longer to make room for its mark. Other levels stop at 12 half-sizes,
    // and the plane's line is as long as the label width plus 10 half-sizes.
    int Y4 = e.flg == 1 ? Y3 + (t / 2) * (lw + 10) + 150 : e.flg == 2 ? Y3 + (t / 2) * 12 : Y3 + (t / 2) * (lw + 10);
    zm_line(fp, X, Y1, X, Y2, 0, 2);
    zm_line(fp, X, Y2, Xp, Y3, 0, 2);
    zm_line(fp, Xp, Y3, Xp, Y4, 0, 2);
    zm_lvtxt(fp, Xp - zk_int(0.2 * t), Y3 + (t / 2) * (lw + 8), t, e);
    if (e.flg == 1)
      zm_wlmk(fp, Xp, Y4 - t / 2 - 75, 1.5707963267948966);
  }
  return 0;
}

int zm_wlmk(FILE *fp, int X, int Y, double th)
{
  // The points are offsets from (X, Y). The first three segments make the triangle, and the last
  // three are bars that get narrower further from the tip.
  static const int pt[6][4] = {{0, 0, -25, -50},   {-25, -50, 25, -50}, {25, -50, 0, 0},
                               {-75, 10, 75, 10},  {-50, 20, 50, 20},   {-25, 30, 25, 30}};
  double cs = cos(th), sn = sin(th);
  for (const auto &p : pt) {
    double ax, ay, bx, by;
    // Each end is turned about (X, Y) itself at scale 1, so only the direction changes.
    zm_rot(X + p[0], Y + p[1], X, Y, cs, sn, 1.0, X, Y, &ax, &ay);
    zm_rot(X + p[2], Y + p[3], X, Y, cs, sn, 1.0, X, Y, &bx, &by);
    zm_line(fp, zk_int(ax), zk_int(ay), zk_int(bx), zk_int(by), 0, 2);
  }
  return 0;
}
