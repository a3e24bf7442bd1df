/* hk_shfig.cpp: the impulsive-pressure chart with the point of the case */
#include "gravcalc/loads/hk_shfig.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/cur.h"
#include "common/frame.h"
#include "common/rpt.h"
#include "common/zm_view.h"
#include "gravcalc/loads/hk_wav.h"
#include "platform/plat.h"

/* little-endian fields, whatever the host */
static bool rd_i32(FILE *fp, int32_t &v)
{
  unsigned char b[4];
  if (fread(b, 1, 4, fp) != 4)
    return false;
  // The casts to uint32_t keep the shift of b[3] by 24 within unsigned arithmetic; bytes are taken
  // lowest first, so bytes 05 01 00 00 give 5 + 1·256 = 261 on any host, and a set top bit yields
  // a negative count that sh_read rejects.
  v = (int32_t)((uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
  return true;
}

/* a chart value: eight bytes that are no number (nan, inf) break the file as a
   missing value does */
static bool rd_f64(FILE *fp, double &v)
{
  unsigned char b[8];
  if (fread(b, 1, 8, fp) != 8)
    return false;
  uint64_t u = 0;
  // Walking from b[7] down puts the last byte in the top of u and b[0] in the lowest, the same
  // little-endian order rd_i32 uses.
  for (int k = 7; k >= 0; k--)
    u = u << 8 | b[k];
  // The 64 bits are moved into the double as they are, and isfinite then turns a nan or infinite
  // pattern into a read failure.
  std::memcpy(&v, &u, 8);
  return std::isfinite(v);
}

void sh_read(sh_crv crv[11])
{
  FILE *fp = plat_open("NAMI", "rb");
  if (!fp)
    err_end("衝撃砕波圧係数図のデータファイル (NAMI) が見つかりません。\nインストールが正常に行われていない可能性があります。");
  for (int c = 0; c < 11; c++) {
    int32_t n;
    // The count is checked before any point is read, so n never passes the 1000 slots of a and b;
    // ok short-circuits, so a bad count skips the point loop.
    bool ok = rd_i32(fp, n) && n >= 0 && n <= 1000;
    for (int j = 0; ok && j < n; j++)
      ok = rd_f64(fp, crv[c].a[j]) && rd_f64(fp, crv[c].b[j]);
    if (!ok) {
      // The file is closed before err_endf, which ends the run.
      fclose(fp);
      err_endf("衝撃砕波圧係数図のデータファイル (NAMI) が壊れています。(曲線 %d)", c + 1);
    }
    crv[c].n = n;
  }
  fclose(fp);
}

static void ln(FILE *fp, int x1, int y1, int x2, int y2, int type = 0)
{
  zm_line(fp, x1, y1, x2, y2, type, 2);
}

static void tx(FILE *fp, int x, int y, int w, const char *s)
{
  rp_pr(fp, "K %4d %4d %4d %4d    0 2\n%s\n", x, y, w, w, s);
}

static void tri(FILE *fp, int x1, int y1, int x2, int y2, int x3, int y3)
{
  rp_pr(fp, "P %4d %4d %4d %4d %4d %4d %2d\n", x1, y1, x2, y2, x3, y3, 2);
}

/* drawn position of a chart point */
static int cx(double b) { return 2500 + zk_int(18.0 * b); }
// cx and cy map chart values to drawing units, 18 per unit: b = 80 lands at 2500 + 1440 = 3940,
// the right edge, and a = 30 at 500 + 18·70 = 1760, the dashed line; a = 100 is the top edge at
// 500.
static int cy(double a) { return 500 + zk_int(18.0 * (100.0 - a)); }

// A vertical brace of height h centred on y, its two tips at x + 100 and its point at x.
static void brace(FILE *fp, int x, int y, int h)
{
  tri(fp, x + 100, y - h / 2, x + 100, y - h / 2 + 50, x + 50, y - h / 2 + 50);
  ln(fp, x + 50, y - h / 2 + 50, x + 50, y - 50);
  tri(fp, x, y, x, y - 50, x + 50, y - 50);
  tri(fp, x + 50, y + 50, x, y + 50, x, y);
  ln(fp, x + 50, y + 50, x + 50, y + h / 2 - 50);
  tri(fp, x + 50, y + h / 2 - 50, x + 100, y + h / 2 - 50, x + 100, y + h / 2);
}

int sh_fig()
{
  // Each curve holds 2000 doubles, about 16 KB, so the eleven sit in a vector rather than on the
  // stack.
  std::vector<sh_crv> crv(11);
  sh_read(crv.data());
  char nm[32];
  // One chart per tide: tide 3 gives B_SH03.PZK.
  rp_sn(nm, sizeof nm, "B_SH%02d.PZK", cur_tide);
  FILE *fp = pzk_open(nm, 30);

  // Each curve is drawn as a polyline through consecutive points; a curve of 0 or 1 point draws
  // nothing.
  for (const sh_crv &c : crv)
    for (int j = 1; j < c.n; j++)
      ln(fp, cx(c.b[j - 1]), cy(c.a[j - 1]), cx(c.b[j]), cy(c.a[j]));
  // Inward ticks 36 long every 180 units, that is every 10 units of b or a, on all four sides.
  for (int i = 1; i <= 7; i++) {
    int x = 2500 + 180 * i;
    ln(fp, x, 2300, x, 2264);
    ln(fp, x, 500, x, 536);
  }
  for (int i = 1; i <= 9; i++) {
    int y = 2300 - 180 * i;
    ln(fp, 2500, y, 2536, y);
    ln(fp, 3940, y, 3904, y);
  }
  ln(fp, 2500, 2300, 3940, 2300);
  ln(fp, 3940, 500, 3940, 2300);
  ln(fp, 3940, 500, 2500, 500);
  ln(fp, 2500, 2300, 2500, 500);
  ln(fp, 2500, 1760, 3940, 1760, 1);

  char s[64];
  // Bottom labels are BM/L: b = 200 BM/L, so 0.1 falls at b = 20, x = 2500 + 360; each label is
  // shifted left by a quarter of its width, 52 for "0.1".
  for (int i = 0; i <= 4; i++) {
    if (i == 0)
      rp_sn(s, sizeof s, "0");
    else
      rp_sn(s, sizeof s, "%3.1f", 0.1 * i);
    tx(fp, 2500 + 360 * i - (int)strlen(s) * 70 / 4, 2405, 70, s);
  }
  // The left labels read (h-d)/h upward from 0 and the right ones d/h = 1 - (h-d)/h, so the right
  // column runs from 1.0 at the bottom to 0 at the top.
  for (int i = 0; i <= 5; i++) {
    int y = 2335 - 360 * i;
    if (i == 0)
      rp_sn(s, sizeof s, "0");
    else
      rp_sn(s, sizeof s, "%3.1f", 0.2 * i);
    tx(fp, 2500 - ((int)strlen(s) + 1) * 70 / 2, y, 70, s);
    if (i == 5)
      rp_sn(s, sizeof s, "0");
    else
      rp_sn(s, sizeof s, "%3.1f", 1.0 - 0.2 * i);
    tx(fp, 3975, y, 70, s);
  }
  tx(fp, 3365, 2405, 70, "B\\dM");
  tx(fp, 3383, 2489, 70, "L");
  ln(fp, 3344, 2412, 3456, 2412);
  tx(fp, 2325, 1393, 70, "h-d");
  tx(fp, 2360, 1477, 70, "h");
  ln(fp, 2311, 1400, 2444, 1400);
  tx(fp, 4017, 1393, 70, "d");
  tx(fp, 4017, 1477, 70, "h");
  ln(fp, 4003, 1400, 4066, 1400);

  static const int lbl[10][2] = {{3678, 1714}, {3291, 780},  {3221, 905},  {3172, 973},
                                 {3136, 1025}, {3111, 1070}, {3089, 1110}, {3066, 1148},
                                 {3039, 1187}, {3009, 1226}};
  for (int i = 0; i <= 9; i++) {
    rp_sn(s, sizeof s, "%3.1f", 0.1 * i);
    tx(fp, lbl[i][0], lbl[i][1], 50, s);
  }
  tx(fp, 3328, 716, 70, "α\\dI\\d1");

  // The case point uses the same scale as cx and cy: BM/L 0.15 gives b = 30, x = 3040, and (h-d)/h
  // 0.6 gives a = 60, y = 1220.
  int x = 2500 + zk_int(hk_imp[IM_BML] * 200.0 * 18.0);
  int y = 500 + zk_int((100.0 - 100.0 * hk_imp[IM_HDH]) * 18.0);
  // Leader lines run from the point down to the bottom axis and left to the left axis.
  ln(fp, x, y, x, 2300);
  ln(fp, x, y, 2500, y);
  // The K record and its text are written in two prints so that the value of αI1 can be formatted
  // into the text.
  rp_pr(fp, "K %4d %4d %4d %4d    0 2\n", x + 35, y + 35, 70, 70);
  rp_pr(fp, "α\\dI\\d1=%5.3f\n", hk_imp[IM_AI1]);

  static const int br[5][2] = {{450, 300}, {1450, 300}, {2050, 700}, {2650, 300}, {3050, 300}};
  for (const auto &b : br)
    brace(fp, 500, b[0], b[1]);
  static const int pr[4][3] = {{750, 3300, 550}, {1700, 3300, 600}, {750, 3700, 550}, {1700, 3700, 600}};
  for (const auto &p : pr) {
    int px = p[0], py = p[1], w = p[2];
    tri(fp, px, py, px + 300, py + 150, px, py + 300);
    tri(fp, px + w, py + 300, px + w - 300, py + 150, px + w, py);
  }
  out_close(fp);
  return 0;
}
