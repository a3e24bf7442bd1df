/* fault.cpp: preloaded into a program under test, fails the system call a test names.
   GW_FAULT is a list of "what=n", separated by commas:
     rename=n     the n-th call of the rename family (rename, renameat, renameat2) fails, EIO;
                  rename=n+ that one and every one after it, rename=n:m the m calls from it
     link=n       the n-th call of link or linkat fails, EPERM, as on a file system that
                  takes no second name; link=n+ that one and every one after it
     new=n        the n-th operator new throws std::bad_alloc
     exchange=0   every exchange (renameat2 with RENAME_EXCHANGE) fails with EINVAL, as on a
                  file system that has none
     flag=n       the n-th time mode.flg is put in place fails: an open of it opens /dev/full,
                  whose writes fail for want of room; a rename onto it fails, EIO
     term=n       SIGTERM is raised at the n-th fopen, before it opens anything
     termrn=n     SIGTERM is raised at the n-th call of the rename family, before it renames
     sig=S:C:n    signal S is sent to the program before the n-th call of family C (rename,
                  link, unlink, open, write), before it does anything; S 9 kills the program
                  there; any number, the two the C library keeps for itself too
     unlink=n     the n-th call of unlink or unlinkat fails, EIO
     flock=0      every flock fails with ENOLCK, as on a file system that has no locks
     memstream=n  the n-th open_memstream gives a stream whose writes fail
   GW_FAULT_COUNT names a file that receives, at exit, "rename calls, the first rename of the
   commit (the first after a call of link or renameat2, which only the commit makes; 0 when
   none), operator new calls, link calls, unlink calls, open calls, write calls", so that a
   test can aim at the first or the last step of a commit, or at the
   middle of a run.  Only the program's own calls are seen: the C library's calls inside
   itself (stdio's writes among them) are not. */
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <new>
#include <string_view>
#include <strings.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

enum fam { F_RENAME, F_LINK, F_UNLINK, F_OPEN, F_WRITE, F_N };

struct plan {
  long rename = 0, link = 0, flag = 0, term = 0, termrn = 0, memstream = 0, nw = 0, rename_n = 1, unlink = 0;
  bool no_exchange = false, rename_on = false, link_on = false, no_flock = false;
  int sig = 0, sig_fam = -1;
  long sig_at = 0;
};

plan &want()
{
  static plan s;
  static bool read = false;
  if (read)
    return s;
  read = true;
  const char *v = getenv("GW_FAULT");
  for (const char *p = v; p && *p;) {
    const char *eq = strchr(p, '=');
    if (!eq)
      break;
    char *end = nullptr;
    long n = strtol(eq + 1, &end, 10);
    std::string_view k(p, eq - p);
    if (k == "rename") {
      s.rename = n;
      s.rename_on = *end == '+';
      if (*end == ':')
        s.rename_n = strtol(end + 1, nullptr, 10);
    } else if (k == "link") {
      s.link = n;
      s.link_on = *end == '+';
    } else if (k == "new")
      s.nw = n;
    else if (k == "flag")
      s.flag = n;
    else if (k == "term")
      s.term = n;
    else if (k == "termrn")
      s.termrn = n;
    else if (k == "memstream")
      s.memstream = n;
    else if (k == "exchange")
      s.no_exchange = true;
    else if (k == "unlink")
      s.unlink = n;
    else if (k == "flock")
      s.no_flock = true;
    else if (k == "sig" && *end == ':') {
      s.sig = (int)n;
      const char *f = end + 1, *c = strchr(f, ':');
      static const char *fams[F_N] = {"rename", "link", "unlink", "open", "write"};
      for (int i = 0; c && i < F_N; ++i)
        if (std::string_view(f, c - f) == fams[i])
          s.sig_fam = i;
      s.sig_at = c ? strtol(c + 1, nullptr, 10) : 0;
    }
    const char *c = strchr(eq, ',');
    p = c ? c + 1 : nullptr;
  }
  return s;
}

long n_call[F_N], first_r2, n_flag, n_open, n_mem, n_new;

template <class F> F real(const char *name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

/* one more call of family f: the signal a test asked for comes before it */
void count(fam f)
{
  ++n_call[f];
  if (want().sig && want().sig_fam == f && n_call[f] == want().sig_at) /* not raise: it refuses the library's own */
    syscall(SYS_tgkill, getpid(), gettid(), want().sig);
}

bool is_flag(const char *path)
{
  const char *leaf = strrchr(path, '/');
  return strcasecmp(leaf ? leaf + 1 : path, "mode.flg") == 0;
}

/* true when this call of the rename family (onto b) is the one to fail */
bool rn_fail(const char *b)
{
  count(F_RENAME);
  long n = n_call[F_RENAME];
  if (n == want().termrn)
    raise(SIGTERM);
  if ((want().rename && n >= want().rename && (want().rename_on || n < want().rename + want().rename_n)) ||
      (is_flag(b) && ++n_flag == want().flag)) {
    errno = EIO;
    return true;
  }
  return false;
}

bool ln_fail()
{
  if (!first_r2)
    first_r2 = n_call[F_RENAME] + 1;
  count(F_LINK);
  long n = n_call[F_LINK];
  if (want().link && (n == want().link || (want().link_on && n > want().link))) {
    errno = EPERM;
    return true;
  }
  return false;
}

__attribute__((destructor)) void count_out()
{
  const char *f = getenv("GW_FAULT_COUNT");
  if (!f)
    return;
  if (FILE *fp = real<FILE *(*)(const char *, const char *)>("fopen")(f, "w")) {
    fprintf(fp, "%ld %ld %ld %ld %ld %ld %ld\n", n_call[F_RENAME], first_r2, n_new, n_call[F_LINK],
            n_call[F_UNLINK], n_call[F_OPEN], n_call[F_WRITE]);
    fclose(fp);
  }
}

FILE *open_hook(const char *path, const char *mode, const char *sym)
{
  auto fo = real<FILE *(*)(const char *, const char *)>(sym);
  count(F_OPEN);
  if (want().term && ++n_open == want().term)
    raise(SIGTERM);
  if (is_flag(path) && ++n_flag == want().flag)
    return fo("/dev/full", mode);
  return fo(path, mode);
}

int open_fd(int dir, const char *path, int flags, va_list ap, const char *sym)
{
  mode_t md = (flags & (O_CREAT | O_TMPFILE)) ? (mode_t)va_arg(ap, int) : 0;
  count(F_OPEN);
  if (is_flag(path) && ++n_flag == want().flag)
    path = "/dev/full";
  if (dir == -1)
    return real<int (*)(const char *, int, ...)>(sym)(path, flags, md);
  return real<int (*)(int, const char *, int, ...)>(sym)(dir, path, flags, md);
}

ssize_t bad_wr(void *, const char *, size_t) { return -1; }

} // namespace

extern "C" {

int rename(const char *a, const char *b) noexcept
{
  return rn_fail(b) ? -1 : real<int (*)(const char *, const char *)>("rename")(a, b);
}

int renameat(int fa, const char *a, int fb, const char *b) noexcept
{
  return rn_fail(b) ? -1 : real<int (*)(int, const char *, int, const char *)>("renameat")(fa, a, fb, b);
}

int renameat2(int fa, const char *a, int fb, const char *b, unsigned fl) noexcept
{
  if (!first_r2)
    first_r2 = n_call[F_RENAME] + 1;
  if (rn_fail(b))
    return -1;
  if ((fl & RENAME_EXCHANGE) && want().no_exchange) {
    errno = EINVAL;
    return -1;
  }
  return real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2")(fa, a, fb, b, fl);
}

int link(const char *a, const char *b) noexcept
{
  return ln_fail() ? -1 : real<int (*)(const char *, const char *)>("link")(a, b);
}

int linkat(int fa, const char *a, int fb, const char *b, int fl) noexcept
{
  return ln_fail() ? -1 : real<int (*)(int, const char *, int, const char *, int)>("linkat")(fa, a, fb, b, fl);
}

int unlink(const char *p) noexcept
{
  count(F_UNLINK);
  if (n_call[F_UNLINK] == want().unlink) {
    errno = EIO;
    return -1;
  }
  return real<int (*)(const char *)>("unlink")(p);
}

int flock(int fd, int op) noexcept
{
  if (want().no_flock) {
    errno = ENOLCK;
    return -1;
  }
  return real<int (*)(int, int)>("flock")(fd, op);
}

int unlinkat(int d, const char *p, int fl) noexcept
{
  count(F_UNLINK);
  return real<int (*)(int, const char *, int)>("unlinkat")(d, p, fl);
}

ssize_t write(int fd, const void *b, size_t n)
{
  count(F_WRITE);
  return real<ssize_t (*)(int, const void *, size_t)>("write")(fd, b, n);
}

int open(const char *path, int flags, ...)
{
  va_list ap;
  va_start(ap, flags);
  int r = open_fd(-1, path, flags, ap, "open");
  va_end(ap);
  return r;
}

int open64(const char *path, int flags, ...)
{
  va_list ap;
  va_start(ap, flags);
  int r = open_fd(-1, path, flags, ap, "open64");
  va_end(ap);
  return r;
}

int openat(int dir, const char *path, int flags, ...)
{
  va_list ap;
  va_start(ap, flags);
  int r = open_fd(dir, path, flags, ap, "openat");
  va_end(ap);
  return r;
}

FILE *fopen(const char *path, const char *mode) { return open_hook(path, mode, "fopen"); }
FILE *fopen64(const char *path, const char *mode) { return open_hook(path, mode, "fopen64"); }

FILE *open_memstream(char **buf, size_t *len) noexcept
{
  if (want().memstream && ++n_mem == want().memstream) {
    *buf = nullptr;
    *len = 0;
    cookie_io_functions_t io = {nullptr, bad_wr, nullptr, nullptr};
    return fopencookie(nullptr, "w", io);
  }
  return real<FILE *(*)(char **, size_t *)>("open_memstream")(buf, len);
}
}

/* memory of new and delete from malloc and free, whatever the program was linked with */
void *operator new(size_t n)
{
  if (++n_new == want().nw)
    throw std::bad_alloc();
  void *p = malloc(n ? n : 1);
  if (!p)
    throw std::bad_alloc();
  return p;
}
void *operator new[](size_t n) { return operator new(n); }
void operator delete(void *p) noexcept { free(p); }
void operator delete[](void *p) noexcept { free(p); }
void operator delete(void *p, size_t) noexcept { free(p); }
void operator delete[](void *p, size_t) noexcept { free(p); }
