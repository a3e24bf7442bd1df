/* frame.cpp: program frame, exit flag, line reads and checked output files */
#include "common/frame.h"

#include <cstdarg>
#include <cstdlib>
#include <map>
#include <string>

#include "platform/plat.h"

const char *err_cap = "error";

void end_flg(int status)
{
  if (FILE *fp = plat_open("mode.flg", "wt")) {
    fprintf(fp, "%d\n", status);
    fclose(fp);
  }
  exit(status == 0 ? 0 : 1);
}

int ln_trim(char *buf, int size)
{
  for (int i = 0; i < size; ++i)
    if (buf[i] == '\n')
      buf[i] = '\0';
  buf[size - 1] = '\0';
  return 0;
}

int pre_ini()
{
  plat_reset(); /* a run lists its folders afresh */
  return 0;
}

void run_prog(int (*drv)())
{
  drv();
  end_flg(0);
}

void err_end(const char *msg, const char *cap)
{
  msg_box(msg, cap ? cap : err_cap);
  end_flg(-1);
}

void err_endf(const char *fmt, ...)
{
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  err_end(buf);
}

bool ln_get(char *buf, FILE *fp)
{
  if (!fgets(buf, 256, fp))
    return false;
  ln_trim(buf, 256);
  return true;
}

static std::map<FILE *, std::string> &out_names()
{
  static std::map<FILE *, std::string> m;
  return m;
}

FILE *out_open(const char *name, const char *mode, const char *fail)
{
  FILE *fp = plat_open(name, mode);
  if (!fp && fail)
    err_endf(fail, name);
  if (!fp)
    err_endf("ファイル (%s) が作成できません。", name);
  out_names()[fp] = name;
  return fp;
}

void out_close(FILE *fp)
{
  auto it = out_names().find(fp);
  std::string name = it == out_names().end() ? std::string("?") : it->second;
  if (it != out_names().end())
    out_names().erase(it);
  bool bad = ferror(fp) != 0;
  if (fclose(fp) != 0 || bad)
    err_endf("ファイル (%s) に書き込めません。", name.c_str());
}
