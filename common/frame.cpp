/* frame.cpp: program frame, exit flag, line reads and checked output files */
#include "common/frame.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>

#include "platform/plat.h"

const char *err_cap = "error";

/* the status line, CR LF as a text-mode write puts it; rewritten in place
   and then cut to its length, so that a full disk cannot leave the file empty.
   At the start (fresh) a flag that cannot be opened, an earlier run's read-only
   one, makes way for a new one, and a flag that could not be written goes:
   a front end reads an empty or stale flag as success */
static bool flg_put(int status, bool fresh)
{
  char ln[16];
  int n = snprintf(ln, sizeof ln, "%d\r\n", status);
  FILE *fp = plat_open("mode.flg", "r+b");
  bool made = false; /* the file is this call's own, empty until written */
  if (!fp)
    made = (fp = plat_open("mode.flg", "wb")) != nullptr;
  if (!fp && fresh && errno != EISDIR && plat_remove("mode.flg") == 0)
    made = (fp = plat_open("mode.flg", "wb")) != nullptr;
  if (!fp)
    return false;
  bool ok = fwrite(ln, 1, n, fp) == (size_t)n && fflush(fp) == 0 && ftruncate(fileno(fp), n) == 0;
  ok = fclose(fp) == 0 && ok;
  if (!ok && (made || fresh))
    plat_remove("mode.flg");
  return ok;
}

static const char *flg_msg = "状態ファイル (mode.flg) に書き込めません。";

void end_flg(int status)
{
  std::string bad = plat_close_all(); /* what is open goes to disk before the status says how it ended */
  if (status == 0 && !bad.empty()) {
    std::string msg = "ファイル (" + bad + ") に書き込めません。";
    msg_box(msg.c_str(), err_cap);
    status = -1;
  }
  if (!flg_put(status, false)) {
    msg_box(flg_msg, err_cap);
    exit(1);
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
  if (!flg_put(-1, true)) { /* a run cut short must not leave an earlier run's 0 */
    msg_box(flg_msg, err_cap);
    exit(1);
  }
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

void ln_nul(const char *fn, int no)
{
  err_endf("ファイル (%s) の %d 行目に NUL バイトが含まれています。", fn, no);
}

bool ln_get(char *buf, FILE *fp, const char *fn, int no)
{
  int n = 0, c = EOF;
  while (n < 255 && (c = getc(fp)) != EOF) { /* fgets would hide a NUL: the string would end there */
    if (c == '\0')
      ln_nul(fn, no);
    buf[n++] = (char)c;
    if (c == '\n')
      break;
  }
  if (n == 0 || (c == EOF && ferror(fp)))
    return false;
  buf[n] = '\0';
  if (n == 255 && buf[254] != '\n') { /* full: its tail would read as the next line */
    c = getc(fp);
    if (c != '\n' && c != EOF)
      err_endf("ファイル (%s) の %d 行目が長すぎます（%d バイトを超えています）。", fn, no, 255);
  }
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
