/* plat.cpp: message box, progress lines, clock and files as on Windows */
#include "platform/plat.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

#include <unordered_map>
#include <vector>

void msg_box(const char *text, const char *caption)
{
  std::string ln = plat_utf8(caption) + ": " + plat_utf8(text) + "\n";
  fputs(ln.c_str(), stderr);
  fflush(stderr);
}

void prg_out(const char *text)
{
  std::string ln = plat_utf8(text) + "\n";
  fputs(ln.c_str(), stderr);
  fflush(stderr);
}

static plat_tm (*clock_fn)() = nullptr;

void plat_set_clock(plat_tm (*fn)()) { clock_fn = fn; }

plat_tm plat_now()
{
  if (clock_fn)
    return clock_fn();
  time_t t = time(nullptr);
  struct tm lt;
  localtime_r(&t, &lt);
  return {lt.tm_year % 100, lt.tm_mon + 1, lt.tm_mday, lt.tm_hour, lt.tm_min, lt.tm_sec};
}

/* text-mode stream over a binary one */
struct txt_ck {
  FILE *fp;
  bool eof; /* 0x1A seen */
  FILE *tf; /* the stream handed out */
  std::string nm; /* as opened, to name a failed close */
  txt_ck *prev, *next; /* the streams still open, for plat_close_all */
  char buf[BUFSIZ];
};

static txt_ck *txt_head;

static void txt_link(txt_ck *k)
{
  k->prev = nullptr;
  k->next = txt_head;
  if (txt_head)
    txt_head->prev = k;
  txt_head = k;
}

static void txt_unlink(txt_ck *k)
{
  if (k->prev)
    k->prev->next = k->next;
  else
    txt_head = k->next;
  if (k->next)
    k->next->prev = k->prev;
}

static ssize_t txt_read(void *c, char *buf, size_t n)
{
  txt_ck *k = (txt_ck *)c;
  size_t i = 0;
  while (i < n && !k->eof) {
    int ch = getc(k->fp);
    if (ch == EOF)
      break;
    if (ch == 0x1A) {
      k->eof = true;
      break;
    }
    if (ch == '\r') {
      int nx = getc(k->fp);
      if (nx == '\n') {
        buf[i++] = '\n';
        continue;
      }
      if (nx != EOF)
        ungetc(nx, k->fp);
    }
    buf[i++] = (char)ch;
  }
  if (i == 0 && ferror(k->fp))
    return -1;
  return (ssize_t)i;
}

static ssize_t txt_write(void *c, const char *buf, size_t n)
{
  txt_ck *k = (txt_ck *)c;
  for (size_t i = 0; i < n;) { /* a line at a time: its bytes, then CR LF for its LF */
    const char *nl = (const char *)memchr(buf + i, '\n', n - i);
    size_t e = nl ? (size_t)(nl - buf) : n;
    if (e > i && fwrite(buf + i, 1, e - i, k->fp) != e - i)
      return 0;
    if (!nl)
      break;
    if (fwrite("\r\n", 1, 2, k->fp) != 2)
      return 0;
    i = e + 1;
  }
  return (ssize_t)n;
}

static int txt_close(void *c)
{
  txt_ck *k = (txt_ck *)c;
  bool bad = ferror(k->fp) != 0; /* a failed flush before the close must not be lost */
  int r = fclose(k->fp);
  txt_unlink(k);
  delete k;
  return (r != 0 || bad) ? EOF : 0;
}

FILE *plat_open(const char *name, const char *mode)
{
  cwd_keep ck;
  bool wr = strchr(mode, 'w') || strchr(mode, 'a') || strchr(mode, '+');
  std::string path;
  if (!path_of(name, path))
    return nullptr;
  std::string bm;
  for (const char *m = mode; *m; ++m)
    if (*m != 't' && *m != 'b')
      bm += *m;
  bm += 'b';
  struct stat st {};
  bool is = lstat(path.c_str(), &st) == 0, lnk = is && S_ISLNK(st.st_mode);
  if (lnk) /* what it points to, if anything */
    is = stat(path.c_str(), &st) == 0;
  if (is && S_ISDIR(st.st_mode)) { /* a folder is no file on Windows */
    errno = EISDIR;
    return nullptr;
  }
  FILE *fp = nullptr;
  if (stg_on && wr && (!is || S_ISREG(st.st_mode))) { /* a device is written as it is */
    fp = stg_open(path, name, bm, is, lnk, st);
  } else if (!(stg_on && !wr && stg_read(path, bm, &fp))) { /* else read back as the run left it */
    fp = fopen(path.c_str(), bm.c_str());
    if (fp && wr)
      ls_add(path);
  }
  if (!fp || strchr(mode, 'b'))
    return fp;
  cookie_io_functions_t io = {txt_read, txt_write, nullptr, txt_close};
  txt_ck *k = new txt_ck{fp, false, nullptr, name, nullptr, nullptr, {}};
  setvbuf(fp, k->buf, _IOFBF, sizeof k->buf); /* a buffer of its own: no size to ask the file system for */
  FILE *tf = fopencookie(k, bm.c_str(), io);
  if (!tf) {
    fclose(fp);
    delete k;
    return nullptr;
  }
  k->tf = tf;
  txt_link(k);
  return tf;
}

std::string plat_close_all()
{
  std::string bad;
  while (txt_head) { /* the close unlinks it */
    std::string nm = txt_head->nm;
    if (fclose(txt_head->tf) != 0 && bad.empty())
      bad = nm;
  }
  return bad;
}

int plat_remove(const char *name)
{
  cwd_keep ck;
  std::string path;
  if (!path_of(name, path))
    return -1;
  int r = stg_on ? stg_remove(path, name) : remove(path.c_str());
  if (r == 0)
    ls_del(path);
  return r;
}

int plat_rename(const char *from, const char *to)
{
  cwd_keep ck;
  std::string src, dst;
  if (!path_of(from, src) || !path_of(to, dst))
    return -1;
  int r = stg_on ? stg_rename(src, from, dst, to) : rename(src.c_str(), dst.c_str());
  if (r == 0) {
    ls_del(src);
    ls_add(dst);
  }
  return r;
}
