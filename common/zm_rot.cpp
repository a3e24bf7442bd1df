/* zm_rot.cpp: turning points and whole drawing files */
#include "common/zm_rot.h"

#include <cmath>
#include <cstdio>

#include "common/frame.h"
#include "common/num.h"
#include "common/rpt.h"
#include "platform/plat.h"

int zm_rot(double a, double b, double c, double d, double cs, double sn, double s, double h, double l,
           double *ox, double *oy)
{
  double dx = a - c, dy = b - d;
  double u = dx * cs + dy * sn, w = dy * cs - dx * sn;
  *ox = u * s + h;
  *oy = w * s + l;
  return 0;
}

int zm_turn()
{
  FILE *fp = plat_open("ZUMEN.DAT", "rt");
  if (!fp)
    return 0;
  char buf[256] = "";
  ln_get(buf, fp, "ZUMEN.DAT", 1);
  fclose(fp);
  return num_one(buf, "ZUMEN.DAT", 1); /* a byte-order mark before "1" would leave them unturned */
}

namespace {

struct flip_c {
  double cx, cy, cs, sn;
};

/* one point turned, as the integer written */
void turn(const flip_c &f, double x, double y, int *ix, int *iy)
{
  double ox, oy;
  zm_rot(x, y, f.cx, f.cy, f.cs, f.sn, 1.0, f.cx, f.cy, &ox, &oy);
  *ix = zk_int(ox);
  *iy = zk_int(oy);
}

/* one command line turned; false when the line is dropped */
bool flip_ln(const flip_c &f, const char *ln, FILE *out)
{
  double p[6];
  int a, b, c, x[3], y[3];
  switch (ln[0]) {
  case 'L':
    if (sscanf(ln + 1, "%lf %lf %lf %lf %d %d", &p[0], &p[1], &p[2], &p[3], &a, &b) != 6)
      return false;
    turn(f, p[0], p[1], &x[0], &y[0]);
    turn(f, p[2], p[3], &x[1], &y[1]);
    rp_pr(out, "L %4d %4d %4d %4d %1d %1d\n", x[0], y[0], x[1], y[1], a, b);
    return true;
  case 'Y':
    if (sscanf(ln + 1, "%lf %lf %lf %lf %d %d %d", &p[0], &p[1], &p[2], &p[3], &a, &b, &c) != 7)
      return false;
    turn(f, p[0], p[1], &x[0], &y[0]);
    turn(f, p[2], p[3], &x[1], &y[1]);
    rp_pr(out, "Y %4d %4d %4d %4d %4d %4d %1d\n", x[0], y[0], x[1], y[1], a, b, c);
    return true;
  case 'P':
    if (sscanf(ln + 1, "%lf %lf %lf %lf %lf %lf %d", &p[0], &p[1], &p[2], &p[3], &p[4], &p[5], &a) != 7)
      return false;
    for (int k = 0; k < 3; k++)
      turn(f, p[2 * k], p[2 * k + 1], &x[k], &y[k]);
    rp_pr(out, "P %4d %4d %4d %4d %4d %4d %2d\n", x[0], y[0], x[1], y[1], x[2], y[2], a);
    return true;
  case 'A': /* circles turn like points: the force and point marks stay */
    if (sscanf(ln + 1, "%lf %lf %d %d", &p[0], &p[1], &a, &b) != 4)
      return false;
    turn(f, p[0], p[1], &x[0], &y[0]);
    rp_pr(out, "A %4d %4d %4d %1d\n", x[0], y[0], a, b);
    return true;
  default:
    return false;
  }
}

} // namespace

int zm_flip(const char *name, int x0, int w, int y0, int h)
{
  FILE *in = plat_open(name, "rt");
  if (!in)
    return 0;
  const double ang = 3.14159265358972;
  flip_c f{(double)(x0 + w / 2), (double)(y0 + h / 2), cos(ang), sin(ang)};
  FILE *out = out_open("ZUMEN.TMP");
  char buf[256];
  for (int i = 0; i < 2; i++) { /* name and height line, kept as they are */
    ln_next(buf, in, name);
    rp_pr(out, "%s\n", buf);
  }
  /* a last command line without its line end is not taken */
  while (ln_next(buf, in, name)) {
    if (buf[0] == 'K') {
      double px, py;
      int tw, th, an, kd, ix, iy;
      bool ok = sscanf(buf + 1, "%lf %lf %d %d %d %d", &px, &py, &tw, &th, &an, &kd) == 6;
      if (!ok) { /* its text goes with it */
        ln_next(buf, in, name);
        continue;
      }
      turn(f, px, py, &ix, &iy);
      an = an + 180 >= 360 ? an - 180 : an + 180;
      rp_pr(out, "K %4d %4d %4d %4d %4d %1d\n", ix, iy, tw, th, an, kd);
      if (ln_next(buf, in, name)) /* the text itself */
        rp_pr(out, "%s\n", buf);
      continue;
    }
    flip_ln(f, buf, out);
  }
  fclose(in);
  out_close(out);
  /* one step over the old file: no moment without the drawing, and the name
     resolves to the drawing itself, never to a twin that differs in case */
  if (plat_rename("ZUMEN.TMP", name) != 0)
    err_endf("図面ファイル (%s) を回転後のファイルに置き換えられません。", name);
  return 0;
}
