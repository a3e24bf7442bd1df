/* jr.cpp: the journal of a run: its outputs staged beside their places, the commit that puts them there all together, and the roll back of a run that died */
#include "platform/jr.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/nm.h"

/* The life of a run's outputs, in one place.

   start     jr_start makes the journal of the working folder, ".~gw<id>.jnl"
             (id: 16 random hex digits, unique beyond this host and its process
             ids), locked for the life of the process: a journal that nobody
             holds is a dead run's.  A journal is written under a staged name,
             locked, and renamed into place, so that it is never seen unlocked or
             without its head.  Each other folder the run writes in gets a journal
             of its own that names the first ("@"), which lists it ("d"), each
             by its path from the other.  The first listing of the working
             folder then meets the other runs' journals (jr_meet).
   staging   every output is written under a hidden name ".~gw<id>-<n>" beside
             its place, all entries JR_STAGED.
   commit    jr_commit writes the plan ("e": each entry's folder, staged name,
             the hidden name the file standing there is to take, that file's
             identity, the place), then puts each entry in place, one call a
             step: JR_STAGED -> JR_SWAPPED by the exchange, the old file left
             under the staged name; on a file system without the exchange
             JR_STAGED -> JR_HELD (the old file linked to its hidden name, or,
             where it takes no second name, moved there) -> JR_OVER (the run's
             file renamed over the place); JR_ADDED where nothing stood ("s"
             tells of a file that came since); a removal JR_STAGED -> JR_ASIDE.  Then
             "f" and the staged flag holding 0 renamed over mode.flg, then "c",
             then the old copies and the journals go.
   undo      a failure, or a signal held since the commit began, before the
             flag stands puts every entry back in reverse (jr_back); an entry
             that will not go back is kept, and the journal with it.
   recovery  a journal nobody holds is met when its folder is first listed:
             with "c", or "f" and its staged flag gone, the dead run stood and is
             finished (its old copies go); otherwise each entry goes back by
             jr_back, which reads the entry's state from the names on disk
             (the exchange alone from the files' identities): every step is one
             rename or link, which the file system makes whole or not at all,
             and the plan named every name a step can produce before the first
             step.  So a run killed between any two calls, or failing twice, is
             rolled back by the next, in its folder or in a copy of it.

   Invariant: mode.flg says 0 only when every entry is in place; until the old
   copies are dropped every replaced file's bytes are reachable under its name
   or its hidden name, and the journal on disk says which. */

std::unordered_map<std::string, jr_ent> &jr_tab()
{
  static std::unordered_map<std::string, jr_ent> t;
  return t;
}

/* a folder the run writes in: its path from the root (key), its path as the
   run writes in it (pfx: "" or ending in '/'), its journal and the locked
   descriptor of it (-1 until made) */
struct jr_dir {
  std::string key, pfx, jnl;
  int fd = -1;
  bool dacl = false; /* the folder hands its default access list down to a new file */
};

/* [0] is the working folder, whose journal holds the plan */
static std::vector<jr_dir> &jd()
{
  static std::vector<jr_dir> v;
  return v;
}

/* a folder's index by its path as the run gave it */
static std::unordered_map<std::string, int> &jd_by()
{
  static std::unordered_map<std::string, int> m;
  return m;
}

/* names that go only after the journals: the staged flag of a 0 that failed,
   whose presence tells a recovery that the 0 never stood */
static std::vector<std::string> &jr_late()
{
  static std::vector<std::string> v;
  return v;
}

std::vector<std::string> &jr_stuck()
{
  static std::vector<std::string> v;
  return v;
}

static std::string jr_id, jr_prog;
static unsigned jr_seq;
static std::string jr_last; /* the folder of the last name made: the run makes most of its names in one */
static int jr_last_k = -1;
static bool jr_run; /* a journal has been started and not ended */
static volatile sig_atomic_t jr_busy, jr_sig;

jr_hold::jr_hold() { jr_busy = jr_busy + 1; }

jr_hold::~jr_hold()
{
  jr_busy = jr_busy - 1;
  if (jr_busy == 0 && jr_sig)
    raise(jr_sig);
}

bool jr_sig_hold(int sig)
{
  if (!jr_busy)
    return false;
  jr_sig = sig;
  return true;
}

/* ---- names and records ---- */

/* 16 hex digits no other run, here or on another host, draws alike */
static std::string jr_newid()
{
  unsigned char b[8];
  if (getrandom(b, sizeof b, GRND_NONBLOCK) != (ssize_t)sizeof b) { /* no entropy yet: the clock and the process */
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    unsigned long long v = (unsigned long long)ts.tv_nsec ^ ((unsigned long long)ts.tv_sec << 30) ^
                           ((unsigned long long)getpid() << 44);
    memcpy(b, &v, sizeof b);
  }
  char s[17];
  for (int i = 0; i < 8; ++i)
    snprintf(s + 2 * i, 3, "%02x", b[i]);
  return s;
}

/* a name or path as one word of a record: no blank, no line end */
static std::string esc(std::string_view s)
{
  auto plain = [](unsigned char c) { return c > ' ' && c != 0x7F && c != '%'; };
  if (std::all_of(s.begin(), s.end(), plain))
    return std::string(s);
  std::string o;
  for (unsigned char c : s) {
    if (c <= ' ' || c == 0x7F || c == '%') {
      char h[4];
      snprintf(h, sizeof h, "%%%02X", c);
      o += h;
    } else {
      o += (char)c;
    }
  }
  return o;
}

static std::string unesc(const std::string &s)
{
  std::string o;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && isxdigit((unsigned char)s[i + 1]) &&
        isxdigit((unsigned char)s[i + 2])) {
      o += (char)strtol(s.substr(i + 1, 2).c_str(), nullptr, 16);
      i += 2;
    } else {
      o += s[i];
    }
  }
  return o;
}

/* the journal of run id in the folder of prefix pfx */
static std::string jnl_of(const std::string &pfx, const std::string &id) { return pfx + ".~gw" + id + ".jnl"; }

static std::string_view leaf_of(const std::string &path)
{
  size_t sl = path.rfind('/');
  return sl == std::string::npos ? std::string_view(path) : std::string_view(path).substr(sl + 1);
}

static bool wr_all(int fd, const char *p, size_t n)
{
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w < 0 && errno == EINTR)
      continue;
    if (w <= 0)
      return false;
    p += w;
    n -= (size_t)w;
  }
  return true;
}

/* a record appended to the working folder's journal, in one write */
static bool jr_rec(const char *s, size_t n)
{
  return !jd().empty() && jd()[0].fd >= 0 && wr_all(jd()[0].fd, s, n);
}

static bool jr_rec(const std::string &s) { return jr_rec(s.data(), s.size()); }

int jr_hid(const std::string &leaf, std::string *id)
{
  if (leaf.size() < 21 || leaf.compare(0, 4, ".~gw") != 0)
    return 0;
  for (size_t i = 4; i < 20; ++i)
    if (!isdigit((unsigned char)leaf[i]) && !(leaf[i] >= 'a' && leaf[i] <= 'f'))
      return 0;
  int k = 0;
  if (leaf.compare(20, std::string::npos, ".jnl") == 0) {
    k = 2;
  } else if (leaf[20] == '-' && leaf.size() > 21) {
    k = std::all_of(leaf.begin() + 21, leaf.end(), [](char c) { return c >= '0' && c <= '9'; }) ? 1 : 0;
  }
  if (k && id)
    *id = leaf.substr(4, 16);
  return k;
}

/* ---- the journals of the run ---- */

/* where this process runs: the boot of its host and its process-id space, which
   tell whether its process id can be looked up here ("?" when unknown) */
static std::string jr_where()
{
  static std::string w;
  if (!w.empty())
    return w;
  char boot[64] = "?";
  if (FILE *fp = fopen("/proc/sys/kernel/random/boot_id", "re")) {
    if (!fgets(boot, sizeof boot, fp))
      strcpy(boot, "?");
    fclose(fp);
  }
  boot[strcspn(boot, "\n")] = '\0';
  struct stat ns;
  w = esc(boot[0] ? boot : "?") + " " + (stat("/proc/self/ns/pid", &ns) == 0 ? std::to_string(ns.st_ino) : "?");
  return w;
}

/* the identity of folder dir, which a copy of it does not share */
static std::string dir_id(const std::string &dir)
{
  struct stat st;
  return stat(dir.empty() ? "." : dir.c_str(), &st) == 0 ? std::to_string(st.st_ino) : "?";
}

/* the head of a journal: its kind, the program, the host, the process, where it
   runs, and the identity of its folder */
static std::string jr_head(bool main, const std::string &key)
{
  char host[256] = "";
  if (gethostname(host, sizeof host - 1) != 0 || !host[0])
    strcpy(host, "?");
  return std::string("GWJ1 ") + (main ? "main " : "side ") + esc(jr_prog) + " " + esc(host) + " " +
         std::to_string(getpid()) + " " + jr_where() + " " + dir_id(key) + "\n";
}

/* folder to as seen from folder from, both paths from the root: a folder copied or
   moved with the folders it names finds them in the copy */
static std::string rel_path(const std::string &from, const std::string &to)
{
  auto parts = [](const std::string &p) {
    std::vector<std::string> v;
    for (size_t i = 0, j; i <= p.size(); i = j + 1) {
      j = p.find('/', i);
      if (j == std::string::npos)
        j = p.size();
      if (j > i)
        v.push_back(p.substr(i, j - i));
    }
    return v;
  };
  auto f = parts(from), t = parts(to);
  size_t c = 0;
  while (c < f.size() && c < t.size() && f[c] == t[c])
    ++c;
  std::string r;
  for (size_t i = c; i < f.size(); ++i)
    r += "../";
  for (size_t i = c; i < t.size(); ++i)
    r += t[i] + "/";
  return r.empty() ? "." : r.substr(0, r.size() - 1);
}

/* folder rel (as rel_path gives it) seen from the folder of prefix pfx */
static std::string rel_join(const std::string &pfx, const std::string &rel)
{
  return rel == "." ? pfx : dir_pfx(pfx + rel);
}

/* the journal of folder k, made under a staged name, locked, then renamed into
   place; false with errno set */
static bool jr_open(int k)
{
  jr_dir &d = jd()[k];
  std::string hd = jr_head(k == 0, d.key);
  if (k > 0)
    hd += "@ " + esc(dir_pfx(rel_path(d.key, jd()[0].key)) + std::string(leaf_of(jd()[0].jnl))) + "\n";
  std::string t0 = d.pfx + ".~gw" + jr_id + "-0";
  if (k > 0 && !jr_rec("d " + std::to_string(k) + " " + esc(rel_path(jd()[0].key, d.key)) + "\n"))
    return false; /* named first: a run killed while it makes this one is rolled back here too */
  for (int i = 0; i < 8; ++i) {
    int fd = open(t0.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0)
      return false;
    flock(fd, LOCK_EX | LOCK_NB); /* a file system without locks: the run is taken for alive */
    if (wr_all(fd, hd.data(), hd.size()) && rename(t0.c_str(), d.jnl.c_str()) == 0) {
      d.fd = fd;
      d.dacl = getxattr(d.key.c_str(), "system.posix_acl_default", nullptr, 0) > 0;
      return true;
    }
    int err = errno;
    close(fd);
    unlink(t0.c_str());
    errno = err;
    if (err != ENOENT) /* else taken away meanwhile by a run that found it without a journal */
      return false;
  }
  return false;
}

/* a run of this process begun: its id and the working folder */
static void jr_init(const char *prog)
{
  jr_prog = prog;
  jr_id = jr_newid();
  jr_seq = 0;
  jr_run = true;
  jr_last_k = -1;
  char *rp = realpath(".", nullptr);
  std::string key = rp ? rp : ".";
  free(rp);
  jd().push_back({key, "", jnl_of("", jr_id), -1});
  jd_by()[""] = 0;
}

/* the index of folder dir (as the run gives it), its journal made; -1 with errno set */
static int jr_dir_of(const std::string &dir)
{
  if (!jr_run) /* a flag written outside a run */
    jr_init(program_invocation_short_name);
  auto it = jd_by().find(dir);
  int k = -1;
  if (it != jd_by().end()) {
    k = it->second;
  } else {
    char *rp = realpath(dir.empty() ? "." : dir.c_str(), nullptr);
    if (!rp)
      return -1;
    std::string key(rp);
    free(rp);
    for (size_t i = 0; i < jd().size() && k < 0; ++i)
      if (jd()[i].key == key)
        k = (int)i;
    if (k < 0) {
      std::string pfx = dir_pfx(dir);
      jd().push_back({key, pfx, jnl_of(pfx, jr_id), -1});
      k = (int)jd().size() - 1;
    }
    jd_by()[dir] = k;
  }
  return jd()[k].fd >= 0 || jr_open(k) ? k : -1;
}

static std::string jr_new_k(const std::string &path, int *k)
{
  size_t sl = path.rfind('/');
  std::string_view dir = sl == std::string::npos ? "" : std::string_view(path).substr(0, sl ? sl : 1);
  if (jr_last_k < 0 || dir != jr_last) {
    *k = jr_dir_of(std::string(dir));
    if (*k < 0)
      return "";
    jr_last = dir;
    jr_last_k = *k;
  }
  *k = jr_last_k;
  char no[24] = "-";
  char *end = std::to_chars(no + 1, no + sizeof no, ++jr_seq).ptr;
  const std::string &pfx = jd()[*k].pfx;
  std::string nm;
  nm.reserve(pfx.size() + 20 + (size_t)(end - no));
  return nm.append(pfx).append(".~gw").append(jr_id).append(no, end);
}

std::string jr_new(const std::string &path)
{
  int k;
  return jr_new_k(path, &k);
}

/* ---- one entry: a step forward, and the way back read from the disk ---- */

/* e's file over its place, what stands there kept under the old name: by the
   exchange, else (a file system without it) by a second name, else moved aside,
   the place then empty a moment; *none when nothing stands there */
static bool jr_over(jr_ent &e, bool *none)
{
  const char *t = e.tmp.c_str(), *d = e.dst.c_str(), *o = e.old.c_str();
  *none = false;
  if (renameat2(AT_FDCWD, t, AT_FDCWD, d, RENAME_EXCHANGE) == 0) {
    e.st = JR_SWAPPED;
    return true;
  }
  if (errno != EINVAL && errno != ENOSYS) {
    *none = errno == ENOENT; /* gone since: nothing to replace */
    return *none;
  }
  /* another user's file takes no second name: in a folder with the sticky bit it
     could not be taken away again */
  bool linked = false;
  if (e.mine) {
    linked = link(d, o) == 0;
    if (!linked && errno == ENOENT) { /* gone since */
      *none = true;
      return true;
    }
  }
  if (!linked && rename(d, o) != 0) {
    *none = errno == ENOENT;
    return *none;
  }
  e.st = JR_HELD;
  if (rename(t, d) != 0)
    return false;
  e.st = JR_OVER;
  return true;
}

/* e in place; false with errno set.  Nothing is allocated here: memory that
   runs out cannot come between a step and its state */
static bool jr_put(jr_ent &e)
{
  const char *t = e.tmp.c_str(), *d = e.dst.c_str();
  if (e.tmp.empty()) { /* the run removed it: aside until the commit stands */
    if (rename(d, e.old.c_str()) != 0)
      return errno == ENOENT;
    e.st = JR_ASIDE;
    return true;
  }
  bool none = true;
  if (e.had && !jr_over(e, &none))
    return false;
  if (!none) /* in place */
    return true;
  if (renameat2(AT_FDCWD, t, AT_FDCWD, d, RENAME_NOREPLACE) == 0) {
    e.st = JR_ADDED;
    return true;
  }
  if (errno == EINVAL || errno == ENOSYS) { /* a file system without it: what came since is kept as any */
    if (!jr_over(e, &none))
      return false;
    if (!none)
      return true;
    if (rename(t, d) != 0)
      return false;
    e.st = JR_ADDED;
    return true;
  }
  if (errno != EEXIST || e.had)
    return false;
  struct stat st; /* come since: replaced, and the journal told what stands there */
  char rec[64];
  int n = lstat(d, &st) == 0 ? snprintf(rec, sizeof rec, "s %d %llu %lld %lld %ld\n", e.no, (unsigned long long)st.st_ino,
                                        (long long)st.st_size, (long long)st.st_mtim.tv_sec, st.st_mtim.tv_nsec)
                              : 0;
  if (n <= 0 || n >= (int)sizeof rec || !jr_rec(rec, (size_t)n))
    return false;
  e.oino = st.st_ino;
  e.osz = st.st_size;
  e.omt = st.st_mtim;
  e.had = true;
  return jr_put(e);
}

/* which of two files, a under e's staged name and b in its place (nullptr where
   none), is the one that stood in the place: 1 a, 2 b, 0 neither, -1 no telling.
   Its identity tells in its folder and in the folder moved; in a copy (e.ids
   false) the files have new identities, and the old one is told by its size and
   time (kept by cp -a), else by its size alone */
static int jr_which(const struct stat *a, const struct stat *b, const jr_ent &e)
{
  if (!e.oino)
    return 0;
  if (e.ids)
    return a && a->st_ino == e.oino ? 1 : b && b->st_ino == e.oino ? 2 : 0;
  for (bool tm : {true, false}) {
    auto fit = [&](const struct stat *s) {
      return s && s->st_size == e.osz &&
             (!tm || (s->st_mtim.tv_sec == e.omt.tv_sec && s->st_mtim.tv_nsec == e.omt.tv_nsec));
    };
    if (fit(a) != fit(b))
      return fit(a) ? 1 : 2;
    if (!tm && !fit(a))
      return 0;
  }
  return -1;
}

/* e's place as it was before the commit, whatever step it reached: read from
   what stands under its three names, and, where the exchange leaves no name to
   tell, from which file is the one that stood there, so that a live run and the
   recovery of a dead one take the same way.  A file put back by the exchange
   leaves the run's file under the staged name, dropped with the others; where
   there is no telling, both stay, and so does the journal */
static bool jr_back(const jr_ent &e)
{
  struct stat sd, st, so;
  const char *t = e.tmp.c_str(), *d = e.dst.c_str(), *o = e.old.c_str();
  bool ho = !e.old.empty() && lstat(o, &so) == 0;
  bool hd = lstat(d, &sd) == 0;
  if (ho) {
    if (hd && so.st_ino == sd.st_ino) /* kept by a link, the run's file not yet over it */
      return unlink(o) == 0 || errno == ENOENT;
    return rename(o, d) == 0; /* over the run's file, or into the place it left */
  }
  if (e.tmp.empty()) /* a removal not begun, or put back */
    return true;
  bool ht = lstat(t, &st) == 0;
  int w = jr_which(ht ? &st : nullptr, hd ? &sd : nullptr, e);
  if (w < 0)
    return false;
  if (ht) {
    if (w != 1) /* the run's file not yet in place */
      return true;
    if (renameat2(AT_FDCWD, t, AT_FDCWD, d, RENAME_EXCHANGE) == 0) /* exchanged: back */
      return true;
    return rename(t, d) == 0; /* the old file over the run's, the call a file system is likeliest to take */
  }
  if (!hd || w == 2) /* the old file in its place again */
    return true;
  return unlink(d) == 0 || errno == ENOENT; /* added where nothing stood */
}

/* the old copy of an entry that stands, dropped */
static bool jr_gone(const jr_ent &e)
{
  const char *o = e.st == JR_SWAPPED ? e.tmp.c_str() : e.st == JR_ADDED || e.st == JR_STAGED ? nullptr : e.old.c_str();
  return !o || unlink(o) == 0 || errno == ENOENT;
}

/* ---- the flag ---- */

/* where the flag goes (a link's target; a dangling link is replaced by the
   flag itself) and what stands there; false for a device or a folder, which
   is written where it stands */
static bool fl_place(const std::string &path, std::string &dst, struct stat &st, bool &is)
{
  dst = path;
  is = false;
  struct stat ls;
  if (lstat(path.c_str(), &ls) != 0)
    return true;
  if (S_ISLNK(ls.st_mode)) {
    if (stat(path.c_str(), &st) != 0)
      return true;
    char *rp = realpath(path.c_str(), nullptr);
    if (rp)
      dst = rp;
    free(rp);
  } else {
    st = ls;
  }
  is = true;
  return S_ISREG(st.st_mode);
}

/* the line in a new staged file beside dst, with the bits, group and access
   list of the flag it replaces: its name, else "" with errno set */
static std::string fl_stage(const std::string &dst, const char *ln, size_t n, bool is, const struct stat &st, int *k)
{
  std::string t = jr_new_k(dst, k);
  if (t.empty())
    return t;
  int fd = open(t.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0)
    return "";
  bool ok = true;
  if (is) { /* an earlier run's read-only flag is replaced by one the next run can replace too */
    ok = fchmod(fd, (st.st_mode & 07777) | S_IWUSR) == 0;
    jr_like(fd, t.c_str(), dst.c_str(), st);
  }
  ok = ok && wr_all(fd, ln, n);
  ok = close(fd) == 0 && ok;
  if (!ok) {
    int err = errno;
    unlink(t.c_str());
    errno = err;
    return "";
  }
  return t;
}

/* the flag rewritten where it stands, cut to its line: a device, or -1 where
   the folder takes no new flag; a flag this call made, or with fresh any, goes
   when it cannot be written */
static bool fl_inplace(const std::string &path, const char *ln, size_t n, bool fresh)
{
  const char *p = path.c_str();
  int fd = open(p, O_RDWR | O_CLOEXEC);
  bool made = false;
  if (fd < 0)
    made = (fd = open(p, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) >= 0;
  if (fd < 0 && fresh && errno != EISDIR && unlink(p) == 0)
    made = (fd = open(p, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) >= 0;
  if (fd < 0)
    return false;
  struct stat st;
  bool ok = wr_all(fd, ln, n) && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ftruncate(fd, (off_t)n) == 0);
  ok = close(fd) == 0 && ok;
  if (!ok && (made || fresh))
    unlink(p);
  return ok;
}

/* a flag put in place by rename, which no reader and no kill sees half done.
   Where the folder takes no new flag, or refuses to let this user replace it
   (another user's flag in a folder with the sticky bit), one that stands is
   rewritten where it stands: the one moment a kill can cut short; no flag is
   made that way, which could be seen empty */
bool jr_flag(const std::string &path, int status, bool fresh)
{
  char ln[16];
  size_t n = (size_t)snprintf(ln, sizeof ln, "%d\r\n", status);
  std::string dst;
  struct stat st;
  bool is;
  if (!fl_place(path, dst, st, is))
    return fl_inplace(path, ln, n, fresh);
  int k;
  std::string t = fl_stage(dst, ln, n, is, st, &k);
  if (!t.empty()) {
    if (rename(t.c_str(), dst.c_str()) == 0)
      return true;
    int err = errno;
    unlink(t.c_str());
    errno = err;
  }
  if (is && (status != 0 || errno == EPERM || errno == EACCES || errno == EROFS))
    return fl_inplace(path, ln, n, fresh);
  if (fresh && is) /* a stale flag would read as the word it holds */
    unlink(path.c_str());
  return false;
}

/* ---- the commit ---- */

/* a signal held since the commit began whose course would end the process: its
   number, else 0.  Asked of the kernel, which also holds the two the C library
   keeps for itself and will not name */
static int jr_sig_due()
{
  unsigned long long ps = 0;
  if (syscall(SYS_rt_sigpending, &ps, sizeof ps) != 0)
    return 0;
  for (int s = 1; s <= 64; ++s) {
    struct sigaction sa;
    if (!((ps >> (s - 1)) & 1))
      continue;
    if (sigaction(s, nullptr, &sa) != 0) /* the C library's own: no handler, and its course ends the process */
      return s;
    if (sa.sa_handler == SIG_IGN)
      continue;
    bool quiet = s == SIGCHLD || s == SIGCONT || s == SIGURG || s == SIGWINCH || s == SIGSTOP || s == SIGTSTP ||
                 s == SIGTTIN || s == SIGTTOU; /* their course ignores or stops: no end */
    if (sa.sa_handler != SIG_DFL || !quiet)
      return s;
  }
  return 0;
}

/* the entries in the order of the commit: removals last, their files kept aside until the end */
static std::vector<jr_ent *> jr_order()
{
  std::vector<jr_ent *> v;
  v.reserve(jr_tab().size());
  for (auto &[path, e] : jr_tab())
    if (!e.tmp.empty())
      v.push_back(&e);
  for (auto &[path, e] : jr_tab())
    if (e.tmp.empty())
      v.push_back(&e);
  return v;
}

jr_res jr_commit(const std::string &flag)
{
  jr_res r;
  jr_hold h;
  std::vector<jr_ent *> v = jr_order();
  /* the plan: every name a step can produce, named before the first step */
  std::string plan;
  plan.reserve(v.size() * 96);
  int no = 0;
  for (jr_ent *e : v) {
    int k;
    e->no = no++;
    e->old = jr_new_k(e->dst, &k);
    if (e->old.empty() ||
        (!e->tmp.empty() && e->mode >= 0 && !(e->mode & S_IWUSR) && chmod(e->tmp.c_str(), (mode_t)e->mode) != 0)) {
      r.bad = e->nm; /* staged writable to the run, it goes in read-only */
      return r;
    }
    char num[24]; /* the hidden names are the run's own: plain */
    plan.append("e ").append(num, std::to_chars(num, num + sizeof num, k).ptr).append(" ");
    plan.append(e->tmp.empty() ? std::string_view("-") : leaf_of(e->tmp)).append(" ").append(leaf_of(e->old));
    for (long long v : {(long long)e->oino, (long long)e->osz, (long long)e->omt.tv_sec, (long long)e->omt.tv_nsec})
      plan.append(" ").append(num, std::to_chars(num, num + sizeof num, v).ptr);
    plan.append(" ").append(esc(leaf_of(e->dst))).append("\n");
  }
  std::string fdst, ft;
  struct stat fst;
  bool fis, fdev = !fl_place(flag, fdst, fst, fis);
  int fk = 0;
  if (!fdev && (ft = fl_stage(fdst, "0\r\n", 3, fis, fst, &fk)).empty()) {
    r.zero_bad = true;
    return r;
  }
  std::string frec = "f " + std::to_string(fk) + " " + (fdev ? "-" : esc(leaf_of(ft))) + " " + esc(leaf_of(fdst)) + "\n";
  jr_late().reserve(jr_late().size() + 1);
  if (!jr_rec(plan)) {
    if (!ft.empty())
      unlink(ft.c_str());
    r.bad = leaf_of(jd().empty() ? std::string("mode.flg") : jd()[0].jnl);
    return r;
  }
  const jr_ent *bad = nullptr;
  for (jr_ent *e : v)
    if (!jr_put(*e)) {
      bad = e;
      break;
    }
  if (!bad && (r.sig = jr_sig_due()) == 0) {
    bool put = jr_rec(frec) && (fdev ? fl_inplace(flag, "0\r\n", 3, false) : rename(ft.c_str(), fdst.c_str()) == 0);
    if (!put && !fdev && fis && (errno == EPERM || errno == EACCES)) { /* another user's flag in a sticky folder */
      unlink(ft.c_str()); /* its going tells a recovery the 0 may stand; "u" below says it does not */
      put = fl_inplace(flag, "0\r\n", 3, false);
    }
    if (put) {
      jr_rec("c\n", 2);
      for (jr_ent *e : v)
        if (!jr_gone(*e))
          e->kept = true; /* the journal stays: the next run drops it */
      r.ok = true;
      jr_end();
      return r;
    }
    r.zero_bad = true;
    if (!ft.empty())
      jr_late().push_back(ft); /* there until the journal goes: the 0 never stood */
    jr_rec("u\n", 2);
  } else if (!ft.empty()) {
    unlink(ft.c_str()); /* no "f": its presence tells nothing */
  }
  for (auto it = v.rbegin(); it != v.rend(); ++it) {
    jr_ent &e = **it;
    if (e.st == JR_STAGED)
      continue;
    if (jr_back(e))
      e.st = JR_STAGED;
    else
      e.kept = true; /* jr_drop tries it once more */
  }
  if (bad)
    r.bad = bad->nm;
  return r;
}

static bool jr_sweep(const std::string &pfx, const std::string &id, const std::vector<std::string> &keep);

std::string jr_drop()
{
  jr_hold h;
  const jr_ent *left = nullptr;
  for (auto &[path, e] : jr_tab()) { /* a commit cut short, or one part undone: back first */
    if (e.st == JR_STAGED)
      continue;
    e.kept = !jr_back(e);
    if (e.kept)
      left = left ? left : &e;
    else
      e.st = JR_STAGED;
  }
  std::vector<std::string> keep(jr_late());
  for (auto &[path, e] : jr_tab()) {
    if (e.kept) {
      keep.push_back(e.tmp);
      keep.push_back(e.old);
    } else if (!e.tmp.empty()) {
      unlink(e.tmp.c_str());
    }
  }
  for (const jr_dir &d : jd()) /* a file staged by a call that memory cut short has no entry */
    if (d.fd >= 0)
      jr_sweep(d.pfx, jr_id, keep);
  return left ? left->nm : "";
}

void jr_end()
{
  jr_hold h;
  bool keep = std::any_of(jr_tab().begin(), jr_tab().end(), [](const auto &pe) { return pe.second.kept; });
  for (size_t k = jd().size(); k-- > 0;) { /* the working folder's last: it lists the others */
    jr_dir &d = jd()[k];
    if (d.fd < 0)
      continue;
    if (!keep && unlink(d.jnl.c_str()) != 0 && errno != ENOENT)
      keep = true; /* one that stays is found by the working folder's, which then stays too */
    close(d.fd);
  }
  if (!keep)
    for (const std::string &t : jr_late())
      unlink(t.c_str());
  jr_late().clear();
  jr_tab().clear();
  jd().clear();
  jd_by().clear();
  jr_run = false;
  jr_last_k = -1;
}

void jr_drop_sig()
{
  for (auto &[path, e] : jr_tab())
    if (!e.tmp.empty())
      unlink(e.tmp.c_str());
  for (size_t k = jd().size(); k-- > 0;)
    if (jd()[k].fd >= 0)
      unlink(jd()[k].jnl.c_str());
}

/* ---- the files of other runs ---- */

static std::vector<std::vector<std::string>> jr_lines(const std::string &s);
static std::string jr_read(int fd);

/* is the run of the journal on fd gone: this process now holds its lock, or, on a
   file system without locks, the run was of this boot and process-id space (its
   head says) and its process is no more; a run of another host or space, there,
   is taken for alive */
static bool jr_lock(int fd)
{
  if (flock(fd, LOCK_EX | LOCK_NB) == 0)
    return true;
  if (errno == EWOULDBLOCK)
    return false;
  auto ls = jr_lines(jr_read(fd));
  if (ls.empty() || ls[0].size() < 7 || ls[0][0] != "GWJ1" || ls[0][5] == "?" || ls[0][6] == "?" ||
      ls[0][5] + " " + ls[0][6] != jr_where())
    return false;
  long pid = strtol(ls[0][4].c_str(), nullptr, 10);
  return pid > 0 && kill((pid_t)pid, 0) != 0 && errno == ESRCH;
}

/* fd is still the file at path: not removed or replaced since it was opened */
static bool jr_same(int fd, const std::string &path)
{
  struct stat a, b;
  return fstat(fd, &a) == 0 && stat(path.c_str(), &b) == 0 && a.st_ino == b.st_ino && a.st_dev == b.st_dev;
}

static std::string jr_read(int fd)
{
  std::string s;
  char buf[65536];
  off_t at = 0;
  for (ssize_t n; (n = pread(fd, buf, sizeof buf, at)) > 0; at += n)
    s.append(buf, (size_t)n);
  return s;
}

/* the words of each whole line of a journal; a last line cut short is not one */
static std::vector<std::vector<std::string>> jr_lines(const std::string &s)
{
  std::vector<std::vector<std::string>> v;
  size_t at = 0;
  for (size_t nl; (nl = s.find('\n', at)) != std::string::npos; at = nl + 1) {
    std::vector<std::string> w;
    size_t i = at;
    while (i < nl) {
      size_t sp = s.find(' ', i);
      if (sp == std::string::npos || sp > nl)
        sp = nl;
      w.push_back(s.substr(i, sp - i));
      i = sp + 1;
    }
    v.push_back(std::move(w));
  }
  return v;
}

/* every hidden file of run id in folder pfx but those in keep: true when one went */
static bool jr_sweep(const std::string &pfx, const std::string &id, const std::vector<std::string> &keep)
{
  DIR *d = opendir(pfx.empty() ? "." : pfx.c_str());
  if (!d)
    return false;
  std::vector<std::string> v;
  while (struct dirent *de = readdir(d)) {
    std::string n = de->d_name, i;
    if (jr_hid(n, &i) == 1 && i == id && std::find(keep.begin(), keep.end(), pfx + n) == keep.end())
      v.push_back(pfx + n);
  }
  closedir(d);
  bool any = false;
  for (const std::string &p : v)
    any = unlink(p.c_str()) == 0 || any;
  return any;
}

/* the identity of the file that stood in e's place, as a record gives it from word i
   on: inode, size, and time in seconds and nanoseconds */
static void jr_oid(const std::vector<std::string> &w, size_t i, jr_ent &e)
{
  e.oino = (ino_t)strtoull(w[i].c_str(), nullptr, 10);
  e.osz = (off_t)strtoll(w[i + 1].c_str(), nullptr, 10);
  e.omt = {(time_t)strtoll(w[i + 2].c_str(), nullptr, 10), strtol(w[i + 3].c_str(), nullptr, 10)};
}

/* the plan of a dead run's journal (its lines ls; held locked, at jp in folder
   pfx): finished where its 0 stood, else rolled back, entry by entry from the
   last; its files and journals go unless an entry cannot be put back (then they
   stay for the next run); true when whole */
static bool jr_redo(const std::vector<std::vector<std::string>> &ls, const std::string &jp, const std::string &pfx,
                    const std::string &id)
{
  std::vector<std::string> dirs = {pfx};
  std::vector<jr_ent> es;
  std::string ft;
  bool f = false, c = false, u = false;
  /* in its own folder (or that folder moved), the files' identities tell; in a copy, not */
  bool ids = !ls.empty() && ls[0].size() >= 8 && ls[0][7] != "?" && ls[0][7] == dir_id(pfx);
  for (const auto &w : ls) {
    size_t k = w.size() > 1 ? strtoul(w[1].c_str(), nullptr, 10) : 0;
    if (w.size() == 3 && w[0] == "d" && k > 0 && k < 4096) {
      dirs.resize(std::max(dirs.size(), k + 1));
      dirs[k] = rel_join(pfx, unesc(w[2]));
    } else if (w.size() == 9 && w[0] == "e" && k < dirs.size() && (k == 0 || !dirs[k].empty())) {
      jr_ent e;
      e.tmp = w[2] == "-" ? "" : dirs[k] + unesc(w[2]);
      e.old = dirs[k] + unesc(w[3]);
      jr_oid(w, 4, e);
      e.dst = dirs[k] + unesc(w[8]);
      e.ids = ids;
      es.push_back(std::move(e));
    } else if (w.size() == 6 && w[0] == "s" && k < es.size()) {
      jr_oid(w, 2, es[k]);
    } else if (w.size() == 4 && w[0] == "f" && k < dirs.size()) {
      f = true;
      ft = w[2] == "-" ? "" : dirs[k] + unesc(w[2]);
    } else if (w.size() == 1 && w[0] == "c") {
      c = true;
    } else if (w.size() == 1 && w[0] == "u") {
      u = true;
    }
  }
  struct stat s;
  bool stood = c || (f && !u && (ft.empty() || lstat(ft.c_str(), &s) != 0));
  std::vector<std::string> keep;
  if (stood) {
    for (const jr_ent &e : es)
      for (const std::string *p : {&e.tmp, &e.old})
        if (!p->empty() && unlink(p->c_str()) != 0 && errno != ENOENT)
          keep.push_back(*p);
  } else {
    for (auto it = es.rbegin(); it != es.rend(); ++it)
      if (!jr_back(*it)) {
        keep.push_back(it->tmp);
        keep.push_back(it->old);
        jr_stuck().push_back(it->dst);
      }
  }
  for (const std::string &d : dirs)
    if (!d.empty() || &d == &dirs[0])
      jr_sweep(d, id, keep);
  if (!keep.empty())
    return false;
  for (size_t k = dirs.size(); k-- > 1;)
    if (!dirs[k].empty())
      unlink(jnl_of(dirs[k], id).c_str());
  unlink(jp.c_str());
  return true;
}

/* the journal of a run that is gone, held locked on fd: the run's plan done
   with, whichever folder the journal is in; true when a folder changed */
static bool jr_dead(int fd, const std::string &jp, const std::string &pfx, const std::string &id)
{
  auto ls = jr_lines(jr_read(fd));
  bool side = !ls.empty() && ls[0].size() > 1 && ls[0][1] == "side";
  if (!side) {
    jr_redo(ls, jp, pfx, id);
    return true;
  }
  std::string mp = ls.size() > 1 && ls[1].size() == 2 && ls[1][0] == "@" ? pfx + unesc(ls[1][1]) : "";
  int mfd = mp.empty() ? -1 : open(mp.c_str(), O_RDONLY | O_CLOEXEC);
  if (mfd < 0 && !mp.empty() && errno != ENOENT)
    return false; /* the plan is out of reach: left for a run that can read it */
  bool whole = true;
  if (mfd >= 0) {
    if (!jr_lock(mfd) || !jr_same(mfd, mp)) {
      close(mfd);
      return false;
    }
    std::string mdir, mleaf;
    path_split(mp, mdir, mleaf);
    whole = jr_redo(jr_lines(jr_read(mfd)), mp, dir_pfx(mdir), id);
    close(mfd);
  }
  if (whole) { /* the plan gone: what is left here is the dead run's staging */
    jr_sweep(pfx, id, {});
    unlink(jp.c_str());
  }
  return true;
}

/* a live run of this program met in the working folder */
static jr_who jr_other;

/* the other runs whose names folder dir holds (hid): the dead rolled back, the
   live left alone, a live one of this program in the working folder noted */
bool jr_meet(const std::string &dir, const std::vector<std::string> &hid)
{
  std::string pfx = dir_pfx(dir);
  std::vector<std::string> ids;
  for (const std::string &n : hid) {
    std::string id;
    if (jr_hid(n, &id) && !(jr_run && id == jr_id) && std::find(ids.begin(), ids.end(), id) == ids.end())
      ids.push_back(id);
  }
  bool changed = false;
  for (const std::string &id : ids) {
    std::string jp = jnl_of(pfx, id);
    int fd = open(jp.c_str(), O_RDONLY | O_CLOEXEC); /* looked for anew: it may have come since the listing */
    if (fd < 0) {
      if (errno == ENOENT) /* files without a journal: a run gone before it could keep one */
        changed = jr_sweep(pfx, id, {}) || changed;
      continue;
    }
    bool gone = jr_lock(fd);
    if (!gone && dir.empty() && jr_run && jr_other.prog.empty()) { /* the working folder's, alive */
      auto ls = jr_lines(jr_read(fd));
      if (!ls.empty() && ls[0].size() >= 5 && ls[0][0] == "GWJ1" && ls[0][1] == "main" && ls[0][2] == esc(jr_prog))
        jr_other = {jr_prog, unesc(ls[0][3]), ls[0][4]};
    }
    if (gone && jr_same(fd, jp))
      changed = jr_dead(fd, jp, pfx, id) || changed;
    close(fd);
  }
  return changed;
}

void jr_start(const char *prog)
{
  if (jr_run)
    jr_end();
  jr_init(prog);
  jr_other = {};
  jr_open(0); /* a folder that takes no file runs on to the refusal of its first output */
}

bool jr_rival(jr_who &who)
{
  who = jr_other;
  return !who.prog.empty();
}

/* does the folder of the run's hidden name tmp hand down a default access list */
static bool jr_dacl(const char *tmp)
{
  std::string_view t(tmp);
  size_t sl = t.rfind('/');
  std::string_view dir = sl == std::string_view::npos ? "" : t.substr(0, sl + 1);
  if (jr_last_k >= 0 && jd()[jr_last_k].pfx == dir) /* the folder of the last name made, mostly */
    return jd()[jr_last_k].dacl;
  for (const jr_dir &d : jd())
    if (d.pfx == dir)
      return d.dacl;
  return false;
}

void jr_like(int fd, const char *tmp, const char *from, const struct stat &old)
{
  static gid_t eg = getegid(); /* the group a new file gets, but in a folder that hands down its own */
  if (old.st_gid != eg && (fd >= 0 ? fchown(fd, (uid_t)-1, old.st_gid) : chown(tmp, (uid_t)-1, old.st_gid)) != 0)
    errno = 0; /* not one of the user's groups: the file keeps the user's */
  /* the access list, asked for by its name: one call a file, as listing every
     attribute of every output would cost a run measurably more */
  static const char *acl = "system.posix_acl_access";
  static char v[65536]; /* the largest value a file system takes: nothing allocated beside a new file */
  ssize_t vn = getxattr(from, acl, v, sizeof v);
  if (vn >= 0) {
    if ((fd >= 0 ? fsetxattr(fd, acl, v, (size_t)vn, 0) : setxattr(tmp, acl, v, (size_t)vn, 0)) != 0)
      errno = 0;
    return;
  }
  if (!jr_dacl(tmp))
    return;
  /* the folder's default handed down to a file whose forerunner had none: taken back */
  mode_t md = (old.st_mode & 07777) | S_IWUSR;
  if ((fd >= 0 ? fremovexattr(fd, acl) : removexattr(tmp, acl)) != 0 || (fd >= 0 ? fchmod(fd, md) : chmod(tmp, md)) != 0)
    errno = 0;
}
