/* kid.h: whole-program runs of the status tests: a child of its own, its folder, faults preloaded */
#pragma once
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <map>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/util.h"

namespace fs = std::filesystem;

struct kid_res {
  int code = -1; /* exit code; -1 when a signal ended it */
  int sig = 0;
  std::string err; /* stderr, UTF-8 */
};

/* runs exe as a child of its own; pre runs in the child right before the exec
   (folder, limits, environment); a pre that cannot do its part exits 126 */
inline kid_res run_kid(const char *exe, const std::function<void()> &pre)
{
  int pp[2];
  if (pipe(pp) != 0)
    return {};
  fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(pp[1], 2);
    close(pp[0]);
    close(pp[1]);
    int nul = open("/dev/null", O_RDONLY);
    dup2(nul, 0);
    pre();
    execl(exe, exe, (char *)nullptr);
    _exit(127);
  }
  close(pp[1]);
  kid_res r;
  char buf[4096];
  for (ssize_t n; (n = read(pp[0], buf, sizeof buf)) > 0;)
    r.err.append(buf, n);
  close(pp[0]);
  int st = 0;
  waitpid(pid, &st, 0);
  if (WIFEXITED(st))
    r.code = WEXITSTATUS(st);
  if (WIFSIGNALED(st))
    r.sig = WTERMSIG(st);
  return r;
}

inline void in_dir(const std::string &d)
{
  if (chdir(d.c_str()) != 0)
    _exit(126);
}

/* root writes through permission bits: without this capability it does not */
inline void as_user()
{
  if (geteuid() == 0 && prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0)
    _exit(126);
}

/* every entry of a folder and the folders below: file bytes, where a link points,
   or "/" for a folder */
inline std::map<std::string, std::string> snap(const std::string &d)
{
  std::map<std::string, std::string> m;
  for (const auto &e : fs::recursive_directory_iterator(d)) {
    std::string nm = e.path().lexically_relative(d).string();
    m[nm] = e.is_symlink()     ? "-> " + fs::read_symlink(e.path()).string()
            : e.is_directory() ? "/"
                               : rd_file(e.path().string());
  }
  return m;
}

struct prog {
  const char *name, *exe, *cap;
};
inline const prog progs[] = {{"gravcalc", GRAVCALC_EXE, "error"},
                      {"inchk", INCHK_EXE, "error"},
                      {"blockdiv", BLOCKDIV_EXE, "error"},
                      {"caisdim", CAISDIM_EXE, "error"},
                      {"ressum", RESSUM_EXE, "Message"}};

/* the example breakwater in folder d; the summary program reads what gravcalc
   wrote, computed once into "run" beside d */
inline void ex_dir(const std::string &d, const prog &p)
{
  if (std::string(p.name) != "ressum") {
    fs::copy(EXAMPLES_DIR "/caisson-breakwater", d);
    return;
  }
  std::string run = fs::path(d).parent_path().string() + "/run";
  if (!fs::exists(run)) {
    fs::copy(EXAMPLES_DIR "/caisson-breakwater", run);
    kid_res r = run_kid(GRAVCALC_EXE, [&] { in_dir(run); });
    ASSERT_EQ(r.code, 0) << r.err;
  }
  fs::copy(run, d);
}

/* the fault library preloaded into the child with what it is to fail (see fault.cpp) */
inline void fault(const char *what, const char *count = nullptr)
{
  setenv("LD_PRELOAD", GW_FAULT_LIB, 1);
  setenv("GW_FAULT", what, 1);
  if (count)
    setenv("GW_FAULT_COUNT", count, 1);
  const char *a = getenv("ASAN_OPTIONS"); /* the sanitizer's runtime then comes second */
  setenv("ASAN_OPTIONS", (std::string(a ? a : "") + ":verify_asan_link_order=0").c_str(), 1);
}

/* a design changed as an engineer reruns it: another processing name, which every
   report header prints, and a higher wave */
inline void raise_h(const std::string &d)
{
  set_line(d + "/QTVJKN.CAL", 2, "CB-N02");
  set_line(d + "/QTVJKN.CAL", 20, "5.50,5.00,0.00,0.00,0.00,0.00,0.00,0.00");
}

/* the last line a run wrote on stderr */
inline std::string last_ln(const std::string &err) { return err.substr(err.rfind('\n', err.size() - 2) + 1); }

/* "caption: ファイル (X) に書き込めません。" for some X */
inline bool wr_err(const std::string &ln, const prog &p)
{
  std::string pre = std::string(p.cap) + U8(u8": ファイル ("), post = U8(u8") に書き込めません。\n");
  return ln.rfind(pre, 0) == 0 && ln.size() > pre.size() + post.size() &&
         ln.compare(ln.size() - post.size(), post.size(), post) == 0;
}

