/* plat.cpp: message box, progress lines, clock and files as on Windows */
#include "platform/plat.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <iconv.h>
#include <sys/stat.h>

std::string plat_utf8(std::string_view in)
{
  std::string out;
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == (iconv_t)-1) /* no converter: pass the bytes through */
    return std::string(in);
  std::string src(in);
  char *ip = src.data();
  size_t il = src.size();
  char buf[512];
  while (il > 0) {
    char *op = buf;
    size_t ol = sizeof buf;
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    out.append(buf, op - buf);
    if (r == (size_t)-1 && errno != E2BIG) { /* bad or cut sequence */
      out += '?';
      ++ip;
      --il;
    }
  }
  iconv_close(cd);
  return out;
}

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

static bool same_nocase(const char *a, const char *b)
{
  for (; *a && *b; ++a, ++b) {
    unsigned char x = (unsigned char)*a, y = (unsigned char)*b;
    if (x >= 'A' && x <= 'Z') x += 32;
    if (y >= 'A' && y <= 'Z') y += 32;
    if (x != y)
      return false;
  }
  return *a == *b;
}

/* the entry of dir that matches name without case; the exact name first */
static std::string find_entry(const std::string &dir, const std::string &name)
{
  std::string full = dir.empty() ? name : dir + "/" + name;
  struct stat st;
  if (lstat(full.c_str(), &st) == 0)
    return name;
  DIR *d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d)
    return name;
  std::string hit = name;
  while (struct dirent *e = readdir(d)) {
    if (same_nocase(e->d_name, name.c_str())) {
      hit = e->d_name;
      break;
    }
  }
  closedir(d);
  return hit;
}

std::string plat_path(const char *name, bool create)
{
  (void)create; /* a created file takes the place of its same-name-but-case twin */
  std::string p(name);
  for (char &c : p)
    if (c == '\\')
      c = '/';
  std::string out;
  size_t pos = 0;
  if (!p.empty() && p[0] == '/') {
    out = "/";
    pos = 1;
  }
  while (pos <= p.size()) {
    size_t nx = p.find('/', pos);
    if (nx == std::string::npos)
      nx = p.size();
    std::string part = p.substr(pos, nx - pos);
    if (!part.empty()) {
      std::string dir = out;
      if (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
      std::string hit = (part == "." || part == "..") ? part : find_entry(dir, part);
      if (!out.empty() && out.back() != '/')
        out += '/';
      out += hit;
    }
    pos = nx + 1;
  }
  return out;
}

/* text-mode stream over a binary one */
struct txt_ck {
  FILE *fp;
  bool eof; /* 0x1A seen */
  FILE *tf; /* the stream handed out */
  std::string nm; /* as opened, to name a failed close */
  txt_ck *prev, *next; /* the streams still open, for plat_close_all */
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
  for (size_t i = 0; i < n; ++i) {
    if (buf[i] == '\n' && putc('\r', k->fp) == EOF)
      return 0;
    if (putc(buf[i], k->fp) == EOF)
      return 0;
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
  bool wr = strchr(mode, 'w') || strchr(mode, 'a');
  std::string path = plat_path(name, wr);
  std::string bm;
  for (const char *m = mode; *m; ++m)
    if (*m != 't' && *m != 'b')
      bm += *m;
  bm += 'b';
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) { /* a folder is no file on Windows */
    errno = EISDIR;
    return nullptr;
  }
  FILE *fp = fopen(path.c_str(), bm.c_str());
  if (!fp || strchr(mode, 'b'))
    return fp;
  cookie_io_functions_t io = {txt_read, txt_write, nullptr, txt_close};
  txt_ck *k = new txt_ck{fp, false, nullptr, name, nullptr, nullptr};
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
