/* mode.flg across the five programs: -1 from the start, 0 only at a normal end */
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

/* every entry of a folder: file bytes, or where a link points */
std::map<std::string, std::string> snap(const std::string &d)
{
  std::map<std::string, std::string> m;
  for (const auto &e : fs::directory_iterator(d)) {
    std::string nm = e.path().filename().string();
    m[nm] = e.is_symlink() ? "-> " + fs::read_symlink(e.path()).string() : rd_file(e.path().string());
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

/* a run that a signal ends leaves -1 in place of an earlier run's 0; the next
   run that reaches its end writes 0 */
TEST_F(Status, RunKilledByTheFileSizeLimitLeavesMinusOne)
{
  /* each limit is below the program's largest file of the example */
  const std::map<std::string, rlim_t> lim = {
      {"gravcalc", 16 * 512}, {"inchk", 16 * 512}, {"caisdim", 16 * 512}, {"blockdiv", 2 * 512}, {"ressum", 2 * 512}};
  for (const prog &p : progs) {
    SCOPED_TRACE(p.name);
    std::string d = dir + "/" + p.name;
    ex_dir(d, p);
    wr_file(d + "/mode.flg", "0\r\n");
    kid_res r = run_kid(p.exe, [&] {
      in_dir(d);
      signal(SIGXFSZ, SIG_DFL);
      rlimit rl{lim.at(p.name), lim.at(p.name)};
      if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
        _exit(126);
    });
    EXPECT_EQ(r.sig, SIGXFSZ) << r.code << r.err;
    EXPECT_EQ(rd_file(d + "/mode.flg"), "-1\r\n");

    r = run_kid(p.exe, [&] { in_dir(d); });
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(rd_file(d + "/mode.flg"), "0\r\n");
  }
}

/* a fatal end in mid-chapter under leak detection: nothing leaks, and the
   chapter keeps what was written before the fault, as the plain build leaves it */
TEST_F(Status, FatalEndLeavesThePartialChapterAndNoLeak)
{
  fs::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
  std::string nami = rd_file("NAMI");
  wr_file("NAMI", nami.substr(0, 100)); /* the impulsive-pressure chart is drawn in the first wave chapter */
  kid_res r = run_kid(GRAVCALC_EXE, [] { setenv("ASAN_OPTIONS", "detect_leaks=1", 1); });
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err.find("LeakSanitizer"), std::string::npos) << r.err;
  std::string last = U8(u8"error: 衝撃砕波圧係数図のデータファイル (NAMI) が壊れています。(曲線 1)\n");
  ASSERT_GE(r.err.size(), last.size());
  EXPECT_EQ(r.err.substr(r.err.size() - last.size()), last);
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");

  std::string got = pdt_mask(rd_file("QV001HAT.PDT"));
  std::string full = pdt_mask(rd_file(EXAMPLES_DIR "/../tests/golden/caisson-breakwater/QV001HAT.PDT"));
  EXPECT_GT(got.size(), 100u); /* the title, the header and the fields before the chart */
  EXPECT_LT(got.size(), full.size());
  EXPECT_EQ(full.substr(0, got.size()), got);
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
