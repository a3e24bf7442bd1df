/* mode.flg across the five programs: -1 from the start, 0 only at a normal end */
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <map>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/frame.h"
#include "platform/plat.h"
#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

struct kid_res {
  int code = -1; /* exit code; -1 when a signal ended it */
  int sig = 0;
  std::string err; /* stderr, UTF-8 */
};

/* runs exe as a child of its own; pre runs in the child right before the exec
   (folder, limits, environment); a pre that cannot do its part exits 126 */
kid_res run_kid(const char *exe, const std::function<void()> &pre)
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

void in_dir(const std::string &d)
{
  if (chdir(d.c_str()) != 0)
    _exit(126);
}

/* root writes through permission bits: without this capability it does not */
void as_user()
{
  if (geteuid() == 0 && prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0)
    _exit(126);
}

/* every entry of a folder and the folders below: file bytes, where a link points,
   or "/" for a folder */
std::map<std::string, std::string> snap(const std::string &d)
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
const prog progs[] = {{"gravcalc", GRAVCALC_EXE, "error"},
                      {"inchk", INCHK_EXE, "error"},
                      {"blockdiv", BLOCKDIV_EXE, "error"},
                      {"caisdim", CAISDIM_EXE, "error"},
                      {"ressum", RESSUM_EXE, "Message"}};

/* the example breakwater in folder d; the summary program reads what gravcalc
   wrote, computed once into "run" beside d */
void ex_dir(const std::string &d, const prog &p)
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

} // namespace

using Status = TmpDir;

/* a flag that cannot be written at the start: an earlier run's read-only flag
   makes way for a new one where the folder allows it; otherwise the run stops
   before it reads or writes anything, and a flag it could not write is gone
   rather than left empty or stale (a front end would read either as 0) */
TEST_F(Status, UnwritableFlagAtTheStart)
{
  auto ro = [](const std::string &path) {
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
  };
  auto no_room = [] { /* the disk takes no byte: files are created, writes fail */
    signal(SIGXFSZ, SIG_IGN);
    rlimit rl{0, 0};
    if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
      _exit(126);
  };
  struct how {
    const char *name;
    std::function<void(const std::string &)> make;
    std::function<void()> pre; /* in the child, after the capability is dropped */
    int code;
    const char *flg; /* mode.flg after the run; nullptr: none */
  };
  const how hows[] = {
      {"read-only 0 of an earlier run", [&](const std::string &d) {
         wr_file(d + "/mode.flg", "0\r\n");
         ro(d + "/mode.flg");
       }, [] {}, 0, "0\r\n"},
      {"read-only 0 in a read-only folder", [&](const std::string &d) { /* nothing can take it away */
         wr_file(d + "/mode.flg", "0\r\n");
         ro(d + "/mode.flg");
         ro(d);
       }, [] {}, 1, "0\r\n"},
      {"read-only folder", [&](const std::string &d) {
         fs::remove(d + "/mode.flg");
         ro(d);
       }, [] {}, 1, nullptr},
      {"full disk", [](const std::string &d) {
         fs::remove(d + "/mode.flg");
         fs::create_symlink("/dev/full", d + "/mode.flg");
       }, [] {}, 1, nullptr},
      {"no room, no flag", [](const std::string &d) { fs::remove(d + "/mode.flg"); }, no_room, 1, nullptr},
      {"no room, 0 of an earlier run", [](const std::string &d) { wr_file(d + "/mode.flg", "0\r\n"); }, no_room,
       1, nullptr},
  };
  for (const prog &p : progs)
    for (const how &h : hows) {
      SCOPED_TRACE(std::string(p.name) + ", " + h.name);
      std::string d = dir + "/" + p.name + "-" + std::to_string(&h - hows);
      ex_dir(d, p);
      h.make(d);
      auto before = snap(d);
      kid_res r = run_kid(p.exe, [&] {
        in_dir(d);
        as_user();
        h.pre();
      });
      fs::permissions(d, fs::perms::owner_all, fs::perm_options::add);
      EXPECT_EQ(r.code, h.code) << r.err;
      if (h.flg) {
        EXPECT_EQ(rd_file(d + "/mode.flg"), h.flg);
      } else {
        EXPECT_FALSE(fs::exists(fs::symlink_status(d + "/mode.flg")));
      }
      if (h.code == 0)
        continue;
      EXPECT_EQ(r.err, std::string(p.cap) + U8(u8": 状態ファイル (mode.flg) に書き込めません。\n"));
      before.erase("mode.flg");
      auto after = snap(d);
      after.erase("mode.flg");
      EXPECT_TRUE(after == before) << "the run wrote into its folder";
    }
}

/* a stop that comes after the run has begun writing: exit 1, -1 and the message,
   every other file of the folder and of the export folder as the previous run left
   it, names and bytes, and nothing staged left behind; a file-size limit that a
   later file exceeds is a write error naming a file, not the signal that would
   kill the program.  Under leak detection nothing leaks.  The next run that
   reaches its end writes 0 */
TEST_F(Status, LateStopLeavesTheFolderAsItWas)
{
  auto jkn = [](int n, const char *v) { return [=](const std::string &d) { set_line(d + "/QTVJKN.CAL", n, v); }; };
  auto nami = [](const std::string &d) { /* the first point of the first curve: off the sheet */
    std::string b = rd_file(d + "/NAMI");
    double v = 1e300;
    b.replace(4, 8, reinterpret_cast<const char *>(&v), 8);
    wr_file(d + "/NAMI", b);
  };
  auto none = [](const std::string &) {};
  struct late {
    const char *prog, *name;
    std::function<void(const std::string &)> dmg;
    rlim_t lim; /* file-size limit in bytes, 0 none: below the program's largest file */
    const char8_t *msg; /* nullptr: a write error naming a file */
  };
  const late cs[] = {
      {"gravcalc", "other force spreading no width", jkn(366, "-20000.00"), 0,
       u8"error: 地盤断面 A の荷重分散幅が正になりません (-2.140)\n"},
      {"gravcalc", "chart point off the sheet", nami, 0, u8"error: 図面座標が範囲外です。(-1.8e+301)\n"},
      {"gravcalc", "file-size limit", none, 16 * 512, nullptr},
      {"inchk", "file-size limit", none, 16 * 512, nullptr},
      {"caisdim", "file-size limit", none, 16 * 512, nullptr},
      {"blockdiv", "file-size limit", none, 2 * 512, nullptr},
      {"ressum", "file-size limit", none, 2 * 512, nullptr},
  };
  for (const late &c : cs) {
    SCOPED_TRACE(std::string(c.prog) + ", " + c.name);
    const prog &p = *std::find_if(std::begin(progs), std::end(progs),
                                  [&](const prog &q) { return std::string(q.name) == c.prog; });
    std::string d = dir + "/" + std::to_string(&c - cs);
    ex_dir(d, p);
    if (std::string(c.prog) == "gravcalc") { /* the export goes into a folder below */
      fs::create_directory(d + "/dat");
      wr_file(d + "/DT_PATH", "dat\\CBN01\r\n");
    }
    kid_res r = run_kid(p.exe, [&] { in_dir(d); });
    ASSERT_EQ(r.code, 0) << r.err;
    c.dmg(d);
    auto before = snap(d);
    before.erase("mode.flg");
    r = run_kid(p.exe, [&] {
      in_dir(d);
      setenv("ASAN_OPTIONS", "detect_leaks=1", 1);
      signal(SIGXFSZ, SIG_DFL);
      rlimit rl{c.lim, c.lim};
      if (c.lim && setrlimit(RLIMIT_FSIZE, &rl) != 0)
        _exit(126);
    });
    EXPECT_EQ(r.sig, 0);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(rd_file(d + "/mode.flg"), "-1\r\n");
    EXPECT_EQ(r.err.find("LeakSanitizer"), std::string::npos) << r.err;
    std::string last = r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1);
    if (c.msg) {
      EXPECT_EQ(last, U8(c.msg));
    } else {
      std::string pre = std::string(p.cap) + U8(u8": ファイル ("), post = U8(u8") に書き込めません。\n");
      EXPECT_TRUE(last.rfind(pre, 0) == 0 && last.size() > pre.size() + post.size() &&
                  last.compare(last.size() - post.size(), post.size(), post) == 0)
          << last;
    }
    auto after = snap(d);
    after.erase("mode.flg");
    EXPECT_TRUE(after == before) << "the stopped run changed its folder";

    if (!c.lim)
      continue; /* the input is still what it was */
    r = run_kid(p.exe, [&] { in_dir(d); });
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(rd_file(d + "/mode.flg"), "0\r\n");
  }
}

/* the staged files of a folder; of process pid alone when given */
static int staged_in(const std::string &d, pid_t pid = 0)
{
  std::string pre = pid ? ".~gw" + std::to_string(pid) + "-" : ".~gw";
  int n = 0;
  for (const auto &e : fs::directory_iterator(d))
    n += e.path().filename().string().rfind(pre, 0) == 0;
  return n;
}

/* gravcalc on the large design, killed part way (by a signal it cannot catch,
   and by one it can): the previous run's outputs stay as they were; the signal
   it catches drops what it staged at once, and what the killed run left staged
   goes at the start of the next run, which ends normally with none left */
TEST_F(Status, RunKilledPartWayKeepsThePreviousOutputs)
{
  ASSERT_EQ(std::system(("bash '" MK_LARGE "' '" + dir + "/big' >/dev/null").c_str()), 0);
  std::string d = dir + "/big";
  kid_res r = run_kid(GRAVCALC_EXE, [&] { in_dir(d); });
  ASSERT_EQ(r.code, 0) << r.err;
  auto before = snap(d);
  before.erase("mode.flg");
  for (int sig : {SIGKILL, SIGTERM}) {
    SCOPED_TRACE(sig);
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
      int nul = open("/dev/null", O_WRONLY);
      dup2(nul, 2);
      in_dir(d);
      execl(GRAVCALC_EXE, GRAVCALC_EXE, (char *)nullptr);
      _exit(127);
    }
    int st = 0;
    bool seen = false; /* a hundred files staged: well into the run */
    for (int i = 0; i < 200000 && !seen && waitpid(pid, &st, WNOHANG) == 0; ++i)
      seen = staged_in(d, pid) >= 100;
    ASSERT_TRUE(seen) << "the run ended before it was killed";
    kill(pid, sig);
    waitpid(pid, &st, 0);
    EXPECT_EQ(rd_file(d + "/mode.flg"), "-1\r\n");
    if (sig == SIGKILL) {
      EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
      EXPECT_GT(staged_in(d), 0);
    } else {
      EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << st;
      EXPECT_EQ(staged_in(d, pid), 0);
    }
    auto after = snap(d);
    after.erase("mode.flg");
    std::erase_if(after, [](const auto &e) { return e.first.rfind(".~gw", 0) == 0; });
    EXPECT_TRUE(after == before) << "the killed run changed its folder";
  }
  r = run_kid(GRAVCALC_EXE, [&] { in_dir(d); });
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(rd_file(d + "/mode.flg"), "0\r\n");
  EXPECT_EQ(staged_in(d), 0);
}

/* the status of a run that reached its end but could not say so */
TEST_F(Status, FinalZeroThatCannotBeWrittenIsSaid)
{
  auto run = [] {
    run_prog([] {
      if (rd_file("mode.flg") != "-1\r\n") /* the run is marked failed while it runs */
        exit(7);
      fs::remove("mode.flg");
      fs::create_directory("mode.flg");
      return 0;
    });
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), U8(u8"^error: 状態ファイル \\(mode.flg\\) に書き込めません。\n$"));
}

/* a flag gone during the run and a disk that then takes no byte: the file the end
   created and could not write does not stay empty */
TEST_F(Status, FinalFlagCreatedOnAFullDiskIsNotLeftEmpty)
{
  auto run = [] {
    run_prog([] {
      fs::remove("mode.flg");
      signal(SIGXFSZ, SIG_IGN);
      rlimit rl{0, 0};
      if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
        exit(7);
      return 0;
    });
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), ""); /* the message cannot reach the captured stderr either */
  EXPECT_FALSE(fs::exists("mode.flg"));
}

/* a file left open at the normal end is written before the 0, and a failed write is no success */
TEST_F(Status, OutputLeftOpenAtTheEndIsWrittenFirst)
{
  auto left = [] {
    FILE *fp = plat_open("OUT.PDT", "wt");
    fputs("a\n", fp);
    end_flg(0);
  };
  EXPECT_EXIT(left(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(rd_file("OUT.PDT"), "a\r\n");
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");

  auto full = [] {
    FILE *fp = plat_open("/dev/full", "wt");
    fputs("a\n", fp);
    end_flg(0);
  };
  EXPECT_EXIT(full(), ::testing::ExitedWithCode(1), U8(u8"^error: ファイル \\(/dev/full\\) に書き込めません。\n$"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}
