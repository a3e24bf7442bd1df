/* stage.cpp: the run's outputs staged beside their files while it runs, and the start and end of a run */
#include "platform/stage.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ls.h"
#include "platform/nm.h"

bool stg_on;
static mode_t stg_mask; /* the process's umask: what a new file's mode lacks */
static const uid_t stg_me = geteuid();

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

/* a file made by fopen has 0666 less the umask: the one that replaces another
   takes that one's bits, as a file rewritten in place kept them.  Staged, it
   stays writable to the run, which may append to it; the commit gives it the
   bits it goes in with */
static bool stg_mode(int fd, mode_t mode)
{
  mode = (mode & 07777) | S_IWUSR;
  return mode == (0666 & ~stg_mask) || fchmod(fd, mode) == 0;
}

/* the new file tmp (open on fd) takes what the file it replaces (from, stat st)
   had: its bits, its group and its access list */
static bool stg_like(int fd, const std::string &tmp, const std::string &from, const struct stat &st)
{
  if (!stg_mode(fd, st.st_mode))
    return false;
  jr_like(fd, tmp.c_str(), from.c_str(), st);
  return true;
}

/* from to a new file to, bytes, bits, group and access list as they are; false with errno set */
static bool stg_copy(const std::string &from, const std::string &to)
{
  FILE *in = fopen(from.c_str(), "rb");
  if (!in)
    return false;
  FILE *out = fopen(to.c_str(), "wb");
  struct stat st;
  bool ok = out != nullptr && fstat(fileno(in), &st) == 0 && stg_like(fileno(out), to, from, st);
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

/* does the file exist as the run sees it; its entry when it has one, else its stat in *st */
static bool stg_sees(const std::string &path, const jr_ent **e, struct stat *st)
{
  auto it = jr_tab().find(path);
  *e = it == jr_tab().end() ? nullptr : &it->second;
  if (*e)
    return !(*e)->tmp.empty();
  return stat(path.c_str(), st) == 0;
}

/* may this process write the file: its owner with the owner's write bit can,
   whatever else holds; the rest (groups, access lists, root) the system tells */
static bool stg_may(const std::string &path, const struct stat &st)
{
  return (st.st_uid == stg_me && (st.st_mode & S_IWUSR)) || access(path.c_str(), W_OK) == 0;
}

/* what the commit knows the file that stands at e's place by (is: one stands, stat st) */
static void stg_old(jr_ent &e, bool is, const struct stat &st)
{
  e.oino = is ? st.st_ino : 0;
  e.osz = is ? st.st_size : 0;
  e.omt = is ? st.st_mtim : timespec{};
  e.mine = !is || st.st_uid == stg_me;
}

/* the entry of a file the run changes first: named name, put in place at dst,
   what stood there (is, stat st) kept in mind */
static jr_ent stg_new(const char *name, const std::string &dst, bool is, const struct stat &st)
{
  jr_ent e;
  e.nm = name;
  e.dst = dst;
  e.had = is;
  e.mode = is ? (int)(st.st_mode & 07777) : -1;
  stg_old(e, is, st);
  return e;
}

FILE *stg_open(const std::string &path, const char *name, const std::string &bm, bool is, bool lnk,
               const struct stat &st)
{
  auto it = jr_tab().find(path);
  const jr_ent *e0 = it == jr_tab().end() ? nullptr : &it->second;
  bool has = e0 ? !e0->tmp.empty() : is;
  bool keep = bm[0] != 'w'; /* append and update start from the file as it is */
  if (bm[0] == 'r' && !has) {
    errno = ENOENT;
    return nullptr;
  }
  if (!e0 && has && !stg_may(path, st)) { /* a read-only file stays refused, as it was */
    errno = EROFS;
    return nullptr;
  }
  jr_hold h;
  /* into the table only once its file is open */
  jr_ent e = e0 ? *e0 : stg_new(name, lnk ? stg_dst(path) : path, is, st);
  if (e0 && e.tmp.empty() && e.had) { /* removed, now written again: rewritten, a link kept */
    e.dst = stg_dst(path);
    stg_old(e, is, st);
  }
  bool fresh = e.tmp.empty();
  if (fresh && (e.tmp = jr_new(e.dst)).empty())
    return nullptr;
  bool copied = fresh && keep && has; /* the copy has the bits of what it copies */
  if (copied && !stg_copy(path, e.tmp))
    return nullptr;
  FILE *fp = fopen(e.tmp.c_str(), bm.c_str());
  if (fp && fresh && !copied && e.mode >= 0 &&
      !(is ? stg_like(fileno(fp), e.tmp, path, st) : stg_mode(fileno(fp), (mode_t)e.mode))) {
    int err = errno;
    fclose(fp);
    fp = nullptr;
    errno = err;
  }
  if (!fp) {
    int err = errno;
    if (fresh)
      unlink(e.tmp.c_str());
    errno = err;
    return nullptr;
  }
  if (fresh)
    jr_tab()[path] = std::move(e);
  ls_add(path);
  return fp;
}

bool stg_read(const std::string &path, const std::string &bm, FILE **fp)
{
  auto e = jr_tab().find(path);
  if (e == jr_tab().end())
    return false;
  *fp = nullptr;
  if (e->second.tmp.empty())
    errno = ENOENT;
  else
    *fp = fopen(e->second.tmp.c_str(), bm.c_str());
  return true;
}

/* a removal the run makes: the staged copy goes now, the file at the commit;
   a link goes, not what it points to */
int stg_remove(const std::string &path, const char *name)
{
  const jr_ent *e0;
  struct stat st;
  if (!stg_sees(path, &e0, &st)) {
    errno = ENOENT;
    return -1;
  }
  if (!e0 && !stg_may(path, st)) {
    errno = EACCES;
    return -1;
  }
  jr_hold h;
  if (e0) {
    jr_ent &e = jr_tab()[path];
    unlink(e.tmp.c_str());
    e.tmp.clear();
    e.dst = path;
    return 0;
  }
  jr_tab()[path] = stg_new(name, path, true, st);
  return 0;
}

/* a rename the run makes: the content of src becomes the staged copy of dst,
   with the bits, group and access list of the file it replaces */
int stg_rename(const std::string &src, const char *from, const std::string &dst, const char *to)
{
  const jr_ent *e0, *d0;
  struct stat sst, dstt;
  if (!stg_sees(src, &e0, &sst)) {
    errno = ENOENT;
    return -1;
  }
  if (src == dst)
    return 0;
  bool dis = stg_sees(dst, &d0, &dstt); /* a link that leads nowhere the commit finds standing */
  if (dis && !d0 && !stg_may(dst, dstt)) {
    errno = EACCES;
    return -1;
  }
  jr_hold h;
  jr_ent d = d0 ? *d0 : stg_new(to, stg_dst(dst), dis, dstt);
  std::string tmp = d.tmp.empty() ? jr_new(d.dst) : d.tmp, stmp = e0 ? e0->tmp : "";
  if (tmp.empty())
    return -1;
  int r = e0 ? rename(stmp.c_str(), tmp.c_str()) : -1;
  if (!e0 || (r != 0 && errno == EXDEV)) { /* from the disk, or staged on another file system: a copy */
    std::string cp = jr_new(d.dst);
    r = !cp.empty() && stg_copy(e0 ? stmp : src, cp) ? rename(cp.c_str(), tmp.c_str()) : -1;
    if (r != 0 && !cp.empty())
      unlink(cp.c_str());
    if (r == 0 && e0)
      unlink(stmp.c_str());
  }
  if (r != 0) {
    int err = errno;
    if (d.tmp.empty())
      unlink(tmp.c_str());
    errno = err;
    return -1;
  }
  if (d.mode >= 0 && chmod(tmp.c_str(), (mode_t)d.mode | S_IWUSR) != 0)
    errno = 0;
  if (dis && !d0)
    jr_like(-1, tmp.c_str(), dst.c_str(), dstt);
  d.tmp = tmp;
  jr_tab()[dst] = std::move(d);
  jr_ent &s = jr_tab()[src]; /* no staged copy: removed at the commit, a link and not its target */
  if (s.nm.empty()) {
    s.nm = from;
    s.had = true;
    s.mode = (int)(sst.st_mode & 07777);
  }
  s.dst = src;
  s.tmp.clear();
  return 0;
}

/* ---- the start and the end of a run ---- */

/* where mode.flg is, as Windows would find it */
static std::string flg_path()
{
  std::string p;
  return path_of("mode.flg", p) ? p : std::string("mode.flg");
}

int plat_begin(const char *prog, jr_who &who)
{
  cwd_keep ck;
  stg_mask = umask(0);
  umask(stg_mask);
  jr_start(prog);
  plat_reset(); /* listed afresh: the dead runs met there go first */
  std::string fl = flg_path();
  if (jr_rival(who)) {
    jr_end();
    return 1;
  }
  if (!jr_flag(fl, -1, true)) {
    jr_end();
    return 2;
  }
  ls_add(fl);
  stg_on = true;
  cwd_pin(true);
  return 0;
}

plat_fin plat_end(int status)
{
  cwd_keep ck;
  plat_fin f;
  if (stg_on)
    cwd_pin(false);
  stg_on = false; /* from here a file is written where it stands */
  std::string fl = flg_path();
  if (status == 0) {
    jr_res r = jr_commit(fl);
    if (r.ok) {
      f.ok = true;
      return f;
    }
    f.bad = r.bad;
    f.sig = r.sig;
    f.zero_bad = r.zero_bad;
  }
  f.left = jr_drop();
  f.flag_bad = !jr_flag(fl, -1, status == 0);
  jr_end();
  plat_reset(); /* the listings showed the staged files */
  return f;
}

const std::vector<std::string> &plat_stuck() { return jr_stuck(); }

bool plat_sig_hold(int sig) { return jr_sig_hold(sig); }

void plat_discard_sig() { jr_drop_sig(); }
