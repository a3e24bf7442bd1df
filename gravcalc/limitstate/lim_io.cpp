/* lim_io.cpp: creation of the files for the caisson detail design */
#include "gravcalc/limitstate/lim_io.h"

#include "common/frame.h"

FILE *lim_open(const char *name)
{
  return out_open(name, "wt", "ケーソン細部設計用ファイル (%s) がオープンできません。");
}
