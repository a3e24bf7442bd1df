/* blk.cpp: loader of QTVBLK.CAL and the vertex accessors of wall parts */
#include "common/blk.h"

#include "common/cur.h"
#include "common/rnd.h"

blk_rec blk[20];
int blk_hdr[2];
int blk_ord[20];
int ntbl;
tbl_rec blk_tbl[20];

int blk_rd() { return 0; }

int blk_vrng(int b, int *first, int *end)
{
  const blk_rec &k = blk[b];
  switch (k.kind) {
  case 0: *first = 0; *end = k.n[0]; break;
  case 1: *first = 10; *end = 14; break;
  case 2: case 3: *first = 0; *end = (short)k.nout; break;
  case 4: case 8: *first = 0; *end = 4; break;
  default: break; /* callers skip unused parts first */
  }
  return 0;
}

int blk_vtx(int b, int v, double *x, double *y)
{
  const blk_rec &k = blk[b];
  switch (k.kind) {
  case 0: *x = k.px[v] + k.x0; *y = k.py[v] + k.y0; break;
  case 1: *x = k.px[v]; *y = k.py[v]; break;
  case 4: case 8: *x = k.cx[v]; *y = k.cy[v]; break;
  default: /* outline held in single precision: back to the 0.001 grid */
    *x = rnd_val((double)k.ox[v], 0.001, 0);
    *y = rnd_val((double)k.oy[v], 0.001, 0);
    break;
  }
  return 0;
}

int blk_base()
{
  base_lv = 999.999;
  for (int b = 0; b < 20; ++b) {
    if (blk[b].kind < 0)
      continue;
    int first = 0, end = 0;
    blk_vrng(b, &first, &end);
    for (int v = first; v < end; ++v) {
      double x, y;
      blk_vtx(b, v, &x, &y);
      if (y < base_lv)
        base_lv = y;
    }
  }
  return 0;
}
