/* plat.cpp: message box, progress lines, clock and files as on Windows */
#include "platform/plat.h"
#include "platform/plat_in.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <unordered_map>
#include <vector>

bool plat_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

/* CP932 to UTF-8; a sequence that is not CP932 becomes '?', or, when strict,
   makes the conversion fail */
static bool cv_utf8(std::string_view in, std::string &out, bool strict)
{
  out.clear();
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == (iconv_t)-1) { /* no converter: pass the bytes through */
    out = in;
    return true;
  }
  std::string src(in);
  char *ip = src.data();
  size_t il = src.size();
  char buf[512];
  bool ok = true;
  while (il > 0) {
    char *op = buf;
    size_t ol = sizeof buf;
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    int err = errno; /* before the append, which may set it too */
    out.append(buf, op - buf);
    if (r == (size_t)-1 && err != E2BIG) { /* bad or cut sequence */
      if (strict) {
        ok = false;
        break;
      }
      out += '?';
      ++ip;
      --il;
    }
  }
  iconv_close(cd);
  return ok;
}

std::string plat_utf8(std::string_view in)
{
  std::string out;
  cv_utf8(in, out, false);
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

/* names compare without case as on Windows: ASCII letters only */
std::string nm_fold(const std::string &s)
{
  std::string f(s);
  for (char &c : f)
    if (c >= 'A' && c <= 'Z')
      c += 32;
  return f;
}

/* the folder listings: read once a run, then kept by what this process
   creates, renames and removes */
static std::unordered_map<std::string, dir_ls> &dir_tab()
{
  static std::unordered_map<std::string, dir_ls> t;
  return t;
}

void plat_reset() { dir_tab().clear(); }

/* the current folder, taken once a call of this layer: no call moves it,
   and a process that moves between two calls sees its new folder */
static std::string cwd_memo;
static int cwd_in; /* the calls that keep it */

struct cwd_keep {
  cwd_keep() { ++cwd_in; }
  ~cwd_keep()
  {
    if (--cwd_in == 0)
      cwd_memo.clear();
  }
};

/* the key of a folder: its path from the root, so a change of the
   current folder does not mix two folders' listings */
std::string dir_key(const std::string &dir)
{
  if (!dir.empty() && dir[0] == '/')
    return dir;
  std::string k(cwd_memo);
  if (k.empty()) {
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd))
      return dir.empty() ? "." : dir;
    k = cwd;
    if (cwd_in)
      cwd_memo = k;
  }
  if (!dir.empty())
    k += (k.back() == '/' ? "" : "/") + dir;
  return k;
}

/* a path into its folder and its last name; "" is the current folder */
void path_split(const std::string &path, std::string &dir, std::string &leaf)
{
  size_t sl = path.rfind('/');
  dir = sl == std::string::npos ? "" : sl == 0 ? "/" : path.substr(0, sl);
  leaf = sl == std::string::npos ? path : path.substr(sl + 1);
}

/* dir as the start of a path in it */
std::string dir_pfx(const std::string &dir) { return dir.empty() || dir.back() == '/' ? dir : dir + "/"; }

/* the listing of dir, read on its first use; nullptr when it cannot be read */
static dir_ls *dir_get(const std::string &dir)
{
  std::string k = dir_key(dir);
  auto it = dir_tab().find(k);
  if (it != dir_tab().end())
    return &it->second;
  DIR *d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d)
    return nullptr; /* tried again next time: the folder may come later */
  dir_ls &ls = dir_tab()[k];
  std::string base = dir_pfx(dir);
  std::vector<std::string> gone; /* what a run that was killed left staged */
  while (struct dirent *e = readdir(d)) {
    std::string n = e->d_name;
    long pid = 0;
    if (stg_name(n, &pid)) {
      bool ours = pid == (long)getpid();
      bool live = !ours && (kill((pid_t)pid, 0) == 0 || errno == EPERM); /* another run's, still going */
      if (!live && !(ours && stg_own(n)))
        gone.push_back(base + n);
    } else if (n != "." && n != "..") {
      ls[nm_fold(n)].push_back(n);
    }
  }
  closedir(d);
  for (const std::string &g : gone)
    unlink(g.c_str());
  stg_over(k, ls);
  return &ls;
}

/* the listing follows what this process does to the folder */
void ls_add(const std::string &path)
{
  std::string dir, leaf;
  path_split(path, dir, leaf);
  auto it = dir_tab().find(dir_key(dir));
  if (it == dir_tab().end())
    return; /* not listed yet: the listing will see it */
  std::vector<std::string> &v = it->second[nm_fold(leaf)];
  for (const std::string &n : v)
    if (n == leaf)
      return;
  v.push_back(leaf);
}

static void ls_del(const std::string &path)
{
  std::string dir, leaf;
  path_split(path, dir, leaf);
  dir_tab().erase(dir_key(path)); /* a folder removed or moved takes its listing along */
  auto it = dir_tab().find(dir_key(dir));
  if (it == dir_tab().end())
    return;
  auto e = it->second.find(nm_fold(leaf));
  if (e == it->second.end())
    return;
  std::erase(e->second, leaf);
  if (e->second.empty())
    it->second.erase(e);
}

/* the entry of dir that matches name without case; the exact name first */
static std::string find_entry(const std::string &dir, const std::string &name)
{
  dir_ls *ls = dir_get(dir);
  if (!ls)
    return name;
  auto it = ls->find(nm_fold(name));
  if (it == ls->end())
    return name;
  for (const std::string &n : it->second)
    if (n == name)
      return name;
  return it->second.front();
}


std::string plat_slash(std::string_view name)
{
  std::string p(name);
  for (size_t i = 0; i < p.size(); ++i) {
    unsigned char c = p[i];
    if (c == '\\')
      p[i] = '/';
    else if (plat_lead(c))
      ++i; /* its second byte is no separator */
  }
  return p;
}

/* the Windows name in the file system's UTF-8; false when the bytes are not
   CP932 (a name made up of '?' could open another file) */
static bool nm_sys(const char *name, std::string &out)
{
  std::string p = plat_slash(name);
  bool wide = std::any_of(p.begin(), p.end(), [](char c) { return (unsigned char)c >= 0x80; });
  if (wide)
    return cv_utf8(p, out, true);
  out = p;
  return true;
}

/* the path on this machine; false (errno EILSEQ) for a name that is not CP932 */
static bool path_of(const char *name, std::string &out)
{
  std::string p;
  if (!nm_sys(name, p)) {
    errno = EILSEQ;
    return false;
  }
  out.clear();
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
  return true;
}

std::string plat_path(const char *name, bool create)
{
  (void)create; /* a created file takes the place of its same-name-but-case twin */
  cwd_keep ck;
  std::string out;
  return path_of(name, out) ? out : std::string();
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
  struct stat st;
  bool is = lstat(path.c_str(), &st) == 0, lnk = is && S_ISLNK(st.st_mode);
  if (lnk) /* what it points to, if anything */
    is = stat(path.c_str(), &st) == 0;
  if (is && S_ISDIR(st.st_mode)) { /* a folder is no file on Windows */
    errno = EISDIR;
    return nullptr;
  }
  FILE *fp = nullptr;
  if (stg_on && wr && (!is || S_ISREG(st.st_mode))) { /* a device is written as it is */
    fp = stg_open(path, name, bm, is, lnk, is ? st.st_mode : 0, is ? st.st_uid : 0);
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
