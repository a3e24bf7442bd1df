/* lim_io.cpp: what the detail-design files and the limit-state tables share */
#include "gravcalc/limitstate/lim_io.h"

#include "common/frame.h"
#include "common/jkn.h"
#include "gravcalc/limitstate/lim_rec.h"

FILE *lim_open(const char *name)
{
  return out_open(name, "wt", "ケーソン細部設計用ファイル (%s) がオープンできません。");
}

bool lim_shows(int when, const lim_rec &r)
{
  switch (when) {
  case C_STD: return r.code == 0;
  case C_STD_PB: return r.code == 0 && slp_sw[1] == 0;
  case C_OTH: return r.code != 0;
  }
  return true;
}
