/* stage.cpp: the outputs of a run, staged beside their files and put in place all together or not at all */
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/plat.h"
#include "platform/plat_in.h"

/* one file the run changed, by its path on this machine: the staged copy
   (tmp, "" when the run removed the file), the name as the run gave it (for
   messages), where the commit puts it (a link's target, else the path),
   whether a file stood there when the run first changed it and its permission
   bits (-1 when none stood there), which the run's file takes.  During a commit:
   how the file went in place (done) and where the file it replaced is kept
   until the commit stands (old) */
struct stg_ent {
  std::string tmp, nm, dst;
  bool had = false;
  int mode = -1;
  char done = 0; /* 'x' exchanged, 'h' the old one held by a link or moved aside, 'a' added, 'd' removed */
  std::string old;
};

static std::unordered_map<std::string, stg_ent> &stg_tab()
{
  static std::unordered_map<std::string, stg_ent> t;
  return t;
}

/* the commit in the order it went, to be undone backwards */
static std::vector<stg_ent *> &stg_done()
{
  static std::vector<stg_ent *> v;
  return v;
}

/* the files a commit could not put back, under their staged names: no listing
   of this run takes them for leftovers; the next run removes them */
static std::vector<std::string> &stg_kept()
{
  static std::vector<std::string> v;
  return v;
}

bool stg_on;
static unsigned stg_seq;
static std::string stg_pid; /* of the process that stages, taken when it starts */
static mode_t stg_mask;     /* the process's umask: what a new file's mode lacks */
/* set while the table changes: a signal then waits for the change to end */
static volatile sig_atomic_t stg_busy, stg_sig;

bool stg_name(const std::string &leaf, long *pid)
{
  if (leaf.compare(0, 4, ".~gw") != 0)
    return false;
  size_t i = 4, d0 = i;
  long v = 0;
  for (; i < leaf.size() && leaf[i] >= '0' && leaf[i] <= '9' && i - d0 < 9; ++i)
    v = v * 10 + (leaf[i] - '0');
  if (i == d0 || i >= leaf.size() || leaf[i] != '-')
    return false;
  size_t s0 = ++i;
  for (; i < leaf.size() && leaf[i] >= '0' && leaf[i] <= '9'; ++i)
    ;
  if (i == s0 || i != leaf.size())
    return false;
  *pid = v;
  return true;
}

/* the number is the run's own, so the name alone tells */
bool stg_own(const std::string &leaf)
{
  auto ends = [&](const std::string &p) {
    size_t n = p.size(), m = leaf.size();
    return n >= m && p.compare(n - m, m, leaf) == 0 && (n == m || p[n - m - 1] == '/');
  };
  for (const auto &[path, e] : stg_tab())
    if (ends(e.tmp) || ends(e.old))
      return true;
  return std::any_of(stg_kept().begin(), stg_kept().end(), ends);
}

void stg_over(const std::string &key, dir_ls &ls)
{
  for (const auto &[path, e] : stg_tab()) {
    std::string dir, leaf;
    path_split(path, dir, leaf);
    if (dir_key(dir) != key)
      continue;
    std::vector<std::string> &v = ls[nm_fold(leaf)];
    std::erase(v, leaf);
    if (!e.tmp.empty())
      v.push_back(leaf);
    if (v.empty())
      ls.erase(nm_fold(leaf));
  }
}

/* the table changes with signals held back: a signal that came meanwhile
   takes its course when the change is done */
struct stg_hold {
  stg_hold() { stg_busy = stg_busy + 1; }
  ~stg_hold()
  {
    stg_busy = stg_busy - 1;
    if (stg_busy == 0 && stg_sig)
      raise(stg_sig);
  }
};

/* a new staged name in the folder of dst */
static std::string stg_new(const std::string &dst)
{
  std::string dir, leaf;
  path_split(dst, dir, leaf);
  return dir_pfx(dir) + ".~gw" + stg_pid + "-" + std::to_string(++stg_seq);
}

/* the file the commit replaces: a link's target, so that the link stays */
static std::string stg_dst(const std::string &path)
{
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char *rp = realpath(path.c_str(), nullptr);
    if (rp) {
      std::string d(rp);
      free(rp);
      return d;
    }
  }
  return path;
}

/* a file made by fopen has 0666 less the umask: the one that replaces
   another takes that one's bits, as a file rewritten in place kept them */
static bool stg_mode(FILE *fp, mode_t mode)
{
  mode &= 07777;
  return mode == (0666 & ~stg_mask) || fchmod(fileno(fp), mode) == 0;
}

/* from to a new file to, bytes and permission bits as they are; false with errno set */
static bool stg_copy(const std::string &from, const std::string &to)
{
  FILE *in = fopen(from.c_str(), "rb");
  if (!in)
    return false;
  FILE *out = fopen(to.c_str(), "wb");
  struct stat st;
  bool ok = out != nullptr && fstat(fileno(in), &st) == 0 && stg_mode(out, st.st_mode);
  char buf[65536];
  for (size_t n; ok && (n = fread(buf, 1, sizeof buf, in)) > 0;)
    ok = fwrite(buf, 1, n, out) == n;
  ok = ok && !ferror(in);
  int err = errno;
  fclose(in);
  if (out && fclose(out) != 0)
    ok = false;
  if (!ok) {
    if (out)
      unlink(to.c_str());
    errno = err ? err : EIO;
  }
  return ok;
}

/* the entry of path, made when the run first changes it (mode: the permission
   bits of the file that stands there, -1 when none does; lnk: the path may be a link) */
static stg_ent &stg_get(const std::string &path, const char *name, int mode, bool lnk = true)
{
  auto it = stg_tab().find(path);
  if (it != stg_tab().end())
    return it->second;
  stg_ent &e = stg_tab()[path];
  e.nm = name;
  e.dst = lnk ? stg_dst(path) : path;
  e.had = mode >= 0;
  e.mode = mode;
  return e;
}

/* does the file exist as the run sees it; its entry when it has one, else
   its permission bits in *mode */
static bool stg_sees(const std::string &path, const stg_ent **e, int *mode)
{
  auto it = stg_tab().find(path);
  *e = it == stg_tab().end() ? nullptr : &it->second;
  *mode = -1;
  if (*e)
    return !(*e)->tmp.empty();
  struct stat st;
  if (stat(path.c_str(), &st) != 0)
    return false;
  *mode = st.st_mode & 07777;
  return true;
}

/* may this process write the file: its owner with the owner's write bit can,
   whatever else holds; the rest (groups, access lists, root) the system tells */
static bool stg_may(const std::string &path, mode_t mode, uid_t uid)
{
  static uid_t me = geteuid();
  return (uid == me && (mode & S_IWUSR)) || access(path.c_str(), W_OK) == 0;
}

FILE *stg_open(const std::string &path, const char *name, const std::string &bm, bool is, bool lnk, mode_t mode,
               uid_t uid)
{
  auto it = stg_tab().find(path);
  const stg_ent *e0 = it == stg_tab().end() ? nullptr : &it->second;
  bool has = e0 ? !e0->tmp.empty() : is;
  bool keep = bm[0] != 'w'; /* append and update start from the file as it is */
  if (bm[0] == 'r' && !has) {
    errno = ENOENT;
    return nullptr;
  }
  if (!e0 && has && !stg_may(path, mode, uid)) /* a read-only file stays refused, as it was */
    return nullptr;
  stg_hold h;
  stg_ent &e = stg_get(path, name, is ? (int)(mode & 07777) : -1, lnk);
  bool fresh = e.tmp.empty();
  if (fresh)
    e.tmp = stg_new(e.dst);
  bool copied = fresh && keep && has; /* the copy has the bits of what it copies */
  if (copied && !stg_copy(path, e.tmp)) {
    int err = errno;
    e.tmp.clear();
    errno = err;
    return nullptr;
  }
  FILE *fp = fopen(e.tmp.c_str(), bm.c_str());
  if (fp && fresh && !copied && e.mode >= 0 && !stg_mode(fp, e.mode)) { /* also made anew after a removal */
    int err = errno;
    fclose(fp);
    fp = nullptr;
    errno = err;
  }
  if (!fp && fresh) {
    int err = errno;
    unlink(e.tmp.c_str());
    e.tmp.clear();
    errno = err;
  }
  if (fp)
    ls_add(path);
  return fp;
}

bool stg_read(const std::string &path, const std::string &bm, FILE **fp)
{
  auto e = stg_tab().find(path);
  if (e == stg_tab().end())
    return false;
  *fp = nullptr;
  if (e->second.tmp.empty())
    errno = ENOENT;
  else
    *fp = fopen(e->second.tmp.c_str(), bm.c_str());
  return true;
}

/* a removal the run makes: the staged copy goes now, the file at the commit */
int stg_remove(const std::string &path, const char *name)
{
  const stg_ent *e0;
  int mode;
  if (!stg_sees(path, &e0, &mode)) {
    errno = ENOENT;
    return -1;
  }
  stg_hold h;
  stg_ent &e = stg_get(path, name, mode, false); /* a link goes, not what it points to */
  if (!e.tmp.empty())
    unlink(e.tmp.c_str());
  e.tmp.clear();
  return 0;
}

/* a rename the run makes: the content of from becomes the staged copy of to,
   with the permission bits of the file it replaces */
int stg_rename(const std::string &src, const char *from, const std::string &dst, const char *to)
{
  const stg_ent *e0;
  int smode, dmode;
  if (!stg_sees(src, &e0, &smode)) {
    errno = ENOENT;
    return -1;
  }
  if (src == dst)
    return 0;
  stg_hold h;
  const stg_ent *d0;
  stg_sees(dst, &d0, &dmode); /* a link that leads nowhere the commit finds standing */
  stg_ent &d = stg_get(dst, to, dmode);
  std::string tmp = d.tmp.empty() ? stg_new(d.dst) : d.tmp;
  int r = e0 ? rename(e0->tmp.c_str(), tmp.c_str()) : stg_copy(src, tmp) ? 0 : -1;
  if (r != 0) {
    if (d.tmp.empty() && !e0)
      unlink(tmp.c_str());
    return -1;
  }
  d.tmp = tmp;
  stg_get(src, from, smode, false).tmp.clear(); /* no staged copy: removed at the commit */
  return d.mode >= 0 ? chmod(tmp.c_str(), d.mode) : 0;
}

void plat_stage(bool on)
{
  stg_on = on;
  stg_pid = std::to_string(getpid());
  stg_mask = umask(0);
  umask(stg_mask);
}

/* ---- the commit ---- */

/* a file system without the exchange: the file that stands at dst is kept
   by a second name (moved aside where it takes none) while e's takes its place */
static bool stg_beside(stg_ent &e)
{
  const char *dst = e.dst.c_str();
  std::string old = stg_new(e.dst);
  bool held = link(dst, old.c_str()) == 0, moved = false;
  if (!held && errno != ENOENT && !(moved = rename(dst, old.c_str()) == 0))
    return false;
  if (rename(e.tmp.c_str(), dst) != 0) {
    int err = errno;
    if (moved)
      rename(old.c_str(), dst);
    else if (held)
      unlink(old.c_str());
    errno = err;
    return false;
  }
  e.tmp.clear();
  if (held || moved)
    e.old = std::move(old);
  e.done = held || moved ? 'h' : 'a';
  return true;
}

/* e's file in place, what stood there kept under a staged name; false with errno set.
   Nothing is allocated once the file system has changed, so that a run out of
   memory cannot leave a change the commit does not know of */
static bool stg_put(stg_ent &e)
{
  const char *tmp = e.tmp.c_str(), *dst = e.dst.c_str();
  if (e.tmp.empty()) { /* the run removed it: set aside until the commit stands */
    std::string old = stg_new(e.dst);
    if (rename(dst, old.c_str()) != 0)
      return errno == ENOENT;
    e.old = std::move(old);
    e.done = 'd';
    return true;
  }
  if (e.had) {
    if (renameat2(AT_FDCWD, tmp, AT_FDCWD, dst, RENAME_EXCHANGE) == 0) {
      std::swap(e.old, e.tmp); /* the old file now has the staged name */
      e.done = 'x';
      return true;
    }
    if (errno == EINVAL || errno == ENOSYS)
      return stg_beside(e);
    if (errno != ENOENT) /* gone since: nothing to replace */
      return false;
  }
  if (renameat2(AT_FDCWD, tmp, AT_FDCWD, dst, RENAME_NOREPLACE) == 0) {
    e.tmp.clear();
    e.done = 'a';
    return true;
  }
  if (errno == EINVAL || errno == ENOSYS)
    return stg_beside(e);
  if (errno != EEXIST || e.had)
    return false;
  e.had = true; /* come since: replaced */
  return stg_put(e);
}

/* what stg_put did, undone; a file that did not take its place by the exchange
   back is put back by a rename over the run's, the call a file system is likeliest to take */
static bool stg_back(stg_ent &e)
{
  const char *dst = e.dst.c_str();
  bool ok = true;
  if (e.done == 'x' && renameat2(AT_FDCWD, e.old.c_str(), AT_FDCWD, dst, RENAME_EXCHANGE) == 0) {
    std::swap(e.old, e.tmp); /* the run's file back under its staged name, dropped with it */
  } else if (e.done == 'a') {
    ok = unlink(dst) == 0;
  } else if (e.done != 0) { /* 'x' too when its exchange back failed: the old file over the run's */
    ok = rename(e.old.c_str(), dst) == 0;
    if (ok)
      e.old.clear();
  }
  if (ok)
    e.done = 0;
  return ok;
}

/* the staged files that are left go, and the staging ends */
static void stg_drop()
{
  stg_hold h;
  plat_discard_sig();
  stg_tab().clear();
  stg_done().clear();
  stg_on = false;
}

std::string plat_commit()
{
  stg_hold h;
  stg_on = false; /* from here a file is written where it stands */
  std::vector<stg_ent *> del;
  del.reserve(stg_tab().size());
  stg_done().reserve(stg_tab().size());
  for (auto &[path, e] : stg_tab()) {
    if (e.tmp.empty()) {
      del.push_back(&e);
      continue;
    }
    if (!stg_put(e))
      return e.nm;
    stg_done().push_back(&e);
  }
  for (stg_ent *e : del) { /* removals last: their files are kept aside until the end */
    if (!stg_put(*e))
      return e->nm;
    stg_done().push_back(e);
  }
  return "";
}

void plat_keep()
{
  stg_hold h;
  for (stg_ent *e : stg_done())
    if (!e->old.empty())
      unlink(e->old.c_str()); /* one that stays goes with the next run's listing */
  stg_done().clear();
  stg_tab().clear();
  stg_on = false;
}

std::string plat_undo()
{
  stg_hold h;
  const stg_ent *lf = nullptr;
  std::vector<stg_ent *> &v = stg_done();
  stg_kept().reserve(stg_kept().size() + v.size());
  for (auto it = v.rbegin(); it != v.rend(); ++it) {
    stg_ent &e = **it;
    if (stg_back(e))
      continue;
    lf = lf ? lf : &e;
    if (!e.old.empty()) /* the file it replaced: kept, not dropped with the staged ones */
      stg_kept().push_back(std::move(e.old));
  }
  std::string left = lf ? lf->nm : "";
  stg_drop();
  plat_reset(); /* the listings show the run's files */
  return left;
}

void plat_discard()
{
  if (!stg_done().empty()) { /* stopped in the commit: what it put in place goes back */
    plat_undo();
    return;
  }
  stg_drop();
  plat_reset(); /* the listings showed the staged files */
}

bool plat_sig_hold(int sig)
{
  if (!stg_busy)
    return false;
  stg_sig = sig;
  return true;
}

void plat_discard_sig()
{
  for (auto &[path, e] : stg_tab())
    if (!e.tmp.empty())
      unlink(e.tmp.c_str());
}
