/* lim_io.cpp: creation and closing of the files for the caisson detail design */
#include "gravcalc/limitstate/lim_io.h"

#include "common/frame.h"
#include "platform/plat.h"

FILE *lim_open(const char *name)
{
  FILE *fp = plat_open(name, "wt"); /* own name: the limit-state passes keep it too */
  if (!fp)
    err_endf("ケーソン細部設計用ファイル (%s) がオープンできません。", name);
  return fp;
}

void lim_close(FILE *fp, const char *name)
{
  bool bad = ferror(fp) != 0;
  if (fclose(fp) != 0 || bad)
    err_endf("ファイル (%s) に書き込めません。", name);
}
