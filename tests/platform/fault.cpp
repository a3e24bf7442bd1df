/* fault.cpp: preloaded into a program under test, fails the system call a test names.
   GW_FAULT is a list of "what=n", separated by commas:
     rename=n     the n-th call of the rename family (rename, renameat, renameat2) fails, EIO;
                  rename=n+ that one and every one after it
     new=n        the n-th operator new throws std::bad_alloc
     exchange=0   every exchange (renameat2 with RENAME_EXCHANGE) fails with EINVAL, as on a
                  file system that has none
     flag=n       the n-th open of mode.flg opens /dev/full: its writes fail for want of room
     term=n       SIGTERM is raised at the n-th fopen, before it opens anything
     termrn=n     SIGTERM is raised at the n-th call of the rename family, before it renames
     memstream=n  the n-th open_memstream gives a stream whose writes fail
   GW_FAULT_COUNT names a file that receives, at exit, "rename calls, the first renameat2
   among them (0 when none), operator new calls", so that a test can aim at the first or the
   last step of a commit, or at the middle of a run. */
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <new>
#include <string_view>
#include <strings.h>
#include <sys/types.h>

namespace {

struct plan {
  long rename = 0, flag = 0, term = 0, termrn = 0, memstream = 0, nw = 0;
  bool no_exchange = false, rename_on = false;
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
    const char *c = strchr(eq, ',');
    p = c ? c + 1 : nullptr;
  }
  return s;
}

long n_rename, first_r2, n_flag, n_open, n_mem, n_new;

template <class F> F real(const char *name) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, name)); }

/* true when this call of the rename family is the one to fail */
bool rn_fail()
{
  ++n_rename;
  if (n_rename == want().termrn)
    raise(SIGTERM);
  if (want().rename && (n_rename == want().rename || (want().rename_on && n_rename > want().rename))) {
    errno = EIO;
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
    fprintf(fp, "%ld %ld %ld\n", n_rename, first_r2, n_new);
    fclose(fp);
  }
}

FILE *open_hook(const char *path, const char *mode, const char *sym)
{
  auto fo = real<FILE *(*)(const char *, const char *)>(sym);
  if (want().term && ++n_open == want().term)
    raise(SIGTERM);
  const char *leaf = strrchr(path, '/');
  leaf = leaf ? leaf + 1 : path;
  if (strcasecmp(leaf, "mode.flg") == 0 && ++n_flag == want().flag)
    return fo("/dev/full", mode);
  return fo(path, mode);
}

ssize_t bad_wr(void *, const char *, size_t) { return -1; }

} // namespace

extern "C" {

int rename(const char *a, const char *b) noexcept
{
  return rn_fail() ? -1 : real<int (*)(const char *, const char *)>("rename")(a, b);
}

int renameat(int fa, const char *a, int fb, const char *b) noexcept
{
  return rn_fail() ? -1 : real<int (*)(int, const char *, int, const char *)>("renameat")(fa, a, fb, b);
}

int renameat2(int fa, const char *a, int fb, const char *b, unsigned fl) noexcept
{
  if (!first_r2)
    first_r2 = n_rename + 1;
  if (rn_fail())
    return -1;
  if ((fl & RENAME_EXCHANGE) && want().no_exchange) {
    errno = EINVAL;
    return -1;
  }
  return real<int (*)(int, const char *, int, const char *, unsigned)>("renameat2")(fa, a, fb, b, fl);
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
