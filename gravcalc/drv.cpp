/* drv.cpp: the main program's driver and case loop */
#include "gravcalc/drv.h"

#include "common/frame.h"
#include "platform/plat.h"

std::string dat_path;

std::string dat_path_rd()
{
  FILE *fp = plat_open("DT_PATH", "rt");
  if (!fp)
    err_end("データパスファイル (DT_PATH) がオープンできません。");
  std::string ln; /* no fixed buffer: a long path is not cut */
  for (int c; (c = getc(fp)) != EOF && c != '\n';)
    ln += (char)c;
  fclose(fp);
  if (ln.empty())
    err_end("データパスファイル (DT_PATH) がオープンできません。");
  return ln;
}

int main_drv()
{
  dat_path = dat_path_rd();
  return 0;
}
