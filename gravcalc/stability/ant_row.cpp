/* ant_row.cpp: the load rows of a plane's force table, shared by the stability table and the backfill checks */
#include "gravcalc/stability/ant_row.h"

#include "common/cur.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "gravcalc/work.h"

/* one other-force row: its shape says which of V and H act */
static void item_row(pfm_t &t, const char *name, double v, double h, double mv, double mh)
{
  if (h == 0.0)
    pfm_add(t, "    │%-20s│%10.3f│─────│%12.3f│──────│", name, v, mv);
  else if (v == 0.0)
    pfm_add(t, "    │%-20s│─────│%10.3f│──────│%12.3f│", name, h, mh);
  else
    pfm_add(t, "    │%-20s│%10.3f│%10.3f│%12.3f│%12.3f│", name, v, h, mv, mh);
}

/* the other-force rows of plane i, items with V or H, named from the current set */
static void ant_items(pfm_t &t, int i)
{
  const sg_rec &s = sg[i];
  int set = 2 * cur_tide + cur_case;
  for (int j = 0; j < ext_n[cur_tide][cur_case]; j++)
    if (s.v[j] != 0.0 || s.h[j] != 0.0)
      item_row(t, ext_f[j][set].name, s.v[j], s.h[j], s.mv[j], s.mh[j]);
}

/* the head and load rows of a plane's force table, down to the total;
   vert prints the vertical wave force of a sloping top */
void ant_rows(pfm_t &t, int i, bool vert)
{
  const g_rec &gi = g[i];
  pfm_add(t, "    ┌──────────┬─────┬─────┬──────┬──────┐");
  pfm_add(t, "    │                    │ Ｖ (kN/m)│ Ｈ (kN/m)│Ｍ$SR$Z (kN･m/m)│Ｍ$SD$Z (kN･m/m)│");
  pfm_add(t, "    ├──────────┼─────┼─────┼──────┼──────┤");
  if (cur_case == 0) {
    if (!vert)
      pfm_add(t, "    │波          圧      │─────│%10.3f│──────│%12.3f│", gi.ph, gi.mph);
    else
      pfm_add(t, "    │波          圧      │%10.3f│%10.3f│%12.3f│%12.3f│", gi.pv, gi.ph, gi.mpv, gi.mph);
    if (ha[i].zerow == 0.0) /* a plane of no width carries no uplift */
      pfm_add(t, "    │揚    圧    力      │%10.3f│─────│%12.3f│──────│", gi.u, gi.mu);
  } else {
    pfm_add(t, "    │動    水    圧      │─────│%10.3f│──────│%12.3f│", gi.ph, gi.mph);
    pfm_add(t, "    │壁 体 地 震 力      │─────│%10.3f│──────│%12.3f│", gi.wh, gi.mwh);
  }
  pfm_add(t, "    │壁  体  重  量      │%10.3f│─────│%12.3f│──────│", gi.w, gi.mw);
  pfm_add(t, "    │浮          力      │%10.3f│─────│%12.3f│──────│", gi.fb, gi.mfb);
  ant_items(t, i);
  pfm_add(t, "    ├──────────┼─────┼─────┼──────┼──────┤");
  pfm_add(t, "    │合       計         │%10.3f│%10.3f│%12.3f│%12.3f│", gi.sv, gi.sh, gi.smv, gi.smh);
}
