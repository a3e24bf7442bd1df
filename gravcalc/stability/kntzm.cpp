/* kntzm.cpp: the examination-condition drawing of the run */
#include "gravcalc/stability/kntzm.h"

#include <cstring>

#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "common/zm_rot.h"
#include "common/zm_view.h"
#include "gravcalc/kek.h"
#include "gravcalc/stability/gzm.h"

// V is zm_view throughout; zm_scale and kntzm_lay write its scale and positions for the drawing
// calls that follow them.
#define V zm_view

// Set by kntzm_cols and read by zm_kntp, so the layout must run before the point table is drawn.
int kntzm_pitch, kntzm_tsz;

// C1 + C2 + C4 take 2010 of the 5700-unit band, which leaves 3690 for the figure in zm_scale.
static const int C1 = 850, C2 = 250, C4 = 910; /* level labels, gap, point table */

/* fa: a crest or seaward case examined; fb: a trough or landward case */
static void kntp_flags(bool *fa, bool *fb)
{
  *fa = *fb = false;
  for (int n = 0; n < 4; n++) {
    *fa = *fa || jkn_run(n, 0) || jkn_run(n, 2);
    *fb = *fb || jkn_run(n, 1) || jkn_run(n, 3);
  }
}

int zm_scale()
{
  int W = 5700 - C1 - C2 - C4;
  double dx = V.xmax - V.xmin, dy = V.ymax - V.ymin;
  // The smaller fit wins. With dx = 50 and dy = 20, 3690/50 = 73.8 beats 3000/20 = 150, so 3000 −
  // 1476 = 1524 units of height are spare.
  V.s = W / dx < 3000 / dy ? W / dx : 3000 / dy;
  V.ymin -= (3000 - dy * V.s) / 3 / V.s; /* a third of the spare room below the figure */
  V.xr = 3800;
  return 0;
}

int kntzm_cols()
{
  bool fa, fb;
  kntp_flags(&fa, &fb);
  // Columns 0, 2 and 3 of a plane always appear, 1 only with fa and 4 only with fb, matching the
  // columns zm_kntp skips.
  int cols = nknt * (3 + fa + fb);
  kntzm_pitch = V.t + 10;
  kntzm_tsz = V.t;
  // The pitch starts at 80 for V.t = 70 and shrinks past 43 columns: 50 columns give (3990 − 475)
  // / 50 = 70 and text size 60.
  if (cols > 0 && 475 + cols * kntzm_pitch > 3990) { /* many planes: keep the table on the sheet */
    kntzm_pitch = (3990 - 475) / cols;
    kntzm_tsz = kntzm_pitch - 10;
  }
  return 0;
}

int kntzm_lay()
{
  V.t = 70;
  zm_scale();
  int c3 = zk_int((V.xmax - V.xmin) * V.s);
  int sum = C1 + C2 + c3 + C4;
  // A figure 3690 units long fills the band and gives 6100; one 2690 long leaves 1000 spare, half
  // on each side, and gives 5600.
  V.y0 = V.ya = 6100 - (5700 - sum) / 2;
  V.yr = V.ya - C1 - C2;
  kntzm_cols();
  return 0;
}

/* the name of plane i, with a trailing mark for the negative-pressure point */
static void pt_name(char *b, size_t n, int i, const char *mk)
{
  char nm[32];
  if (kentoh_n == 0) /* the bare letter in this column */
    rp_sn(b, n, "%c%s", 'a' + i, mk);
  else
    rp_sn(b, n, "%s%s", knt_pnm(nm, sizeof nm, i), mk);
}

int zm_kntp(FILE *fp)
{
  bool fa, fb;
  kntp_flags(&fa, &fb);
  // x starts at the table's left line at 475 and moves one pitch before each column's line.
  int t = V.t, tt = kntzm_tsz, x = 475;
  for (int i = 0; i < nknt; i++) {
    const knt_rec &k = knt[i];
    for (int j = 0; j < 5; j++) {
      if ((j == 1 && !fa) || (j == 4 && !fb))
        continue;
      x += kntzm_pitch;
      zm_line(fp, x, 300, x, 1210, 0, 2);
      char b[96];
      switch (j) {
      case 0:
        knt_pnm(b, sizeof b, i);
        break;
      case 1:
        rp_sn(b, sizeof b, "検討点 (%+7.3f,%+7.3f)", k.px[0], k.pz[0]);
        break;
      case 2:
        rp_sn(b, sizeof b, "前趾点 (%+7.3f,%+7.3f)", k.front[0], k.front[1]);
        break;
      case 3:
        rp_sn(b, sizeof b, "後趾点 (%+7.3f,%+7.3f)", k.rear[0], k.rear[1]);
        break;
      default:
        rp_sn(b, sizeof b, "負圧時 (%+7.3f,%+7.3f)", k.px[1], k.pz[1]);
        break;
      }
      zm_text(fp, x - 5, 1210 - tt / 2, tt, 90, b);
    }
    char b[48];
    if (fa) {
      int mx = zm_X(k.pz[0]), my = zm_Y(k.px[0]);
      rp_pr(fp, "A %4d %4d %4d %1d\n", mx, my, t / 4, 2);
      pt_name(b, sizeof b, i, "");
      zm_text(fp, mx + t / 4, my - zk_int(0.5 * t), t, 90, b);
    }
    if (fb) {
      int mx = zm_X(k.pz[1]), my = zm_Y(k.px[1]);
      rp_pr(fp, "A %4d %4d %4d %1d\n", mx, my, t / 4, 2);
      pt_name(b, sizeof b, i, "'");
      // The primed label sits further from its mark: 1.3 text heights for a bare letter, 3.3 for a
      // full plane name.
      zm_text(fp, mx + t / 4, my + zk_int((kentoh_n == 0 ? 1.3 : 3.3) * t), t, 90, b);
    }
  }
  zm_line(fp, 475, 1210, x, 1210, 0, 2);
  return 0;
}

int zm_tidt(FILE *fp)
{
  static const int tx[5] = {173, 248, 323, 398, 473};
  int t = 70, y = 300;
  char b[64];
  // Tides run from 3 down to 0 and unused ones are skipped; each row is 420 units after the last.
  for (int n = 3; n >= 0; n--) {
    if (tide_use[n] != 1)
      continue;
    y += (t / 2) * 12;
    zm_line(fp, 100, y, 475, y, 0, 2);
    int ty = y - t / 2;
    const kek_rec_t &r = kek_rec[4 * n]; /* the crest case of the tide */
    zm_text(fp, tx[0], ty, 70, 90, tide_nm[n]);
    rp_sn(b, sizeof b, "%+9.3f", tide_lv[n]);
    zm_text(fp, tx[1], ty, 70, 90, b);
    rp_sn(b, sizeof b, " %8.3f", r.hd);
    zm_text(fp, tx[2], ty, 70, 90, b);
    rp_sn(b, sizeof b, " %8.3f", r.l);
    zm_text(fp, tx[3], ty, 70, 90, b);
    rp_sn(b, sizeof b, " %8.3f", r.beta);
    zm_text(fp, tx[4], ty, 70, 90, b);
  }
  // The 490-unit heading row follows the tide rows, and the column lines are drawn last so they
  // reach it.
  y += (t / 2) * 14;
  zm_line(fp, 100, y, 475, y, 0, 2);
  static const char *hd[5] = {"  検討潮位", "潮  位   (m)", "設計波高 (m)", "波  長   (m)",
                              "入射角  (度)"};
  for (int c = 0; c < 5; c++)
    zm_text(fp, tx[c], y - t / 2, 70, 90, hd[c]);
  for (int x : {175, 250, 325, 400})
    zm_line(fp, x, 300, x, y, 0, 2);
  return 0;
}

int kntzm_drw()
{
  int turn = zm_turn();
  FILE *cf = pdt_open("QTVKNTZM.PDT", "検討条件図           ");
  const char *zn = pzk_nm("B_KNTZM.PZK");
  rp_zk(cf, "$1", zn);
  FILE *fp = pzk_open("B_KNTZM.PZK", 65);
  zk_frame(fp);
  fputs("L  475  300  475 6200 0 3\n"
        "K  363 6000  150  150   90 2\n"
        "《 検 討 条 件 図 》\n",
        fp);
  V.t = 70;
  zm_bbox(0);
  zm_lvbox(); /* elevation points beyond the section stay on the sheet */
  // Without extent nothing is scaled, and only the frame and the tide table are written.
  if (!zm_empty()) {
    kntzm_lay();
    zm_kntp(fp);
    zm_sect(fp);
    zm_tide(-1, fp);
  }
  zm_tidt(fp);
  out_close(fp);
  out_close(cf);
  // zm_flip works on the closed file by its name, so it runs after both closes.
  if (turn == 1)
    zm_flip(zn, 100, 3900, 300, 5900);
  return 0;
}
