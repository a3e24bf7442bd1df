/* mode.flg across the five programs: -1 from the start, 0 only at a normal end */
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <filesystem>
#include <functional>
#include <linux/capability.h>
#include <map>
#include <set>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/frame.h"
#include "platform/plat.h"
#include "tests/common/kid.h"
#include "tests/util.h"

namespace fs = std::filesystem;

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
  auto ulimit_f0 = [] { /* "ulimit -f 0" in a shell: the write would raise the signal that kills */
    signal(SIGXFSZ, SIG_DFL);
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
      {"ulimit -f 0, 0 of an earlier run", [](const std::string &d) { wr_file(d + "/mode.flg", "0\r\n"); },
       ulimit_f0, 1, nullptr},
      /* no flag made where it would stand empty a moment */
      {"flag not put in place, none before", [](const std::string &d) { fs::remove(d + "/mode.flg"); },
       [] { fault("flag=1"); }, 1, nullptr},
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
      EXPECT_EQ(r.sig, 0);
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
   kill the program; a sheet drawn in memory that could not be had is a write error
   too; a 0 that cannot be written at the end takes back the outputs already in
   place; a signal that comes before the first file ends the run as one that comes
   later does.  Under leak detection nothing leaks.  The next run that reaches its
   end writes 0 (and, where the design was changed, new outputs) */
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
    const char *fault = nullptr; /* what the preloaded library fails */
    bool pre = false; /* msg is the start of the message */
  };
  const char8_t *flg_msg = u8"error: 状態ファイル (mode.flg) に書き込めません。\n";
  const char8_t *sig_msg = u8"error: 実行が中断されました（シグナル 15）。\n";
  const late cs[] = {
      {"gravcalc", "other force spreading no width", jkn(366, "-20000.00"), 0,
       u8"error: 地盤断面 A の荷重分散幅が正になりません (-2.140)\n"},
      {"gravcalc", "chart point off the sheet", nami, 0, u8"error: 図面座標が範囲外です。(-1.8e+301)\n"},
      {"gravcalc", "file-size limit", none, 16 * 512, nullptr},
      {"inchk", "file-size limit", none, 16 * 512, nullptr},
      {"caisdim", "file-size limit", none, 16 * 512, nullptr},
      {"blockdiv", "file-size limit", none, 2 * 512, nullptr},
      {"ressum", "file-size limit", none, 2 * 512, nullptr},
      {"gravcalc", "result-list sheet in memory not had", none, 0, nullptr, "memstream=1"},
      {"gravcalc", "final 0 not written", raise_h, 0, flg_msg, "flag=2"},
      {"inchk", "final 0 not written", raise_h, 0, flg_msg, "flag=2"},
      {"gravcalc", "signal at the first open", raise_h, 0, sig_msg, "term=1"},
      {"caisdim", "signal at the first open", raise_h, 0, sig_msg, "term=1"},
      {"inchk", "signal in the commit", raise_h, 0, sig_msg, "termrn=3"},
      {"gravcalc", "memory not had part way", raise_h, 0, u8"error: メモリー", "new=5000", true},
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
      if (c.fault)
        fault(c.fault);
      signal(SIGXFSZ, SIG_DFL);
      rlimit rl{c.lim, c.lim};
      if (c.lim && setrlimit(RLIMIT_FSIZE, &rl) != 0)
        _exit(126);
    });
    EXPECT_EQ(r.sig, 0);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(rd_file(d + "/mode.flg"), "-1\r\n");
    EXPECT_EQ(r.err.find("LeakSanitizer"), std::string::npos) << r.err;
    std::string last = last_ln(r.err);
    if (c.msg && c.pre) {
      EXPECT_EQ(last.rfind(U8(c.msg), 0), 0u) << last;
    } else if (c.msg) {
      EXPECT_EQ(last, U8(c.msg));
    } else {
      EXPECT_TRUE(wr_err(last, p)) << last;
    }
    auto after = snap(d);
    after.erase("mode.flg");
    EXPECT_TRUE(after == before) << "the stopped run changed its folder";

    if (!c.lim && !c.fault)
      continue; /* the input is still what it was */
    r = run_kid(p.exe, [&] { in_dir(d); });
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(rd_file(d + "/mode.flg"), "0\r\n");
    after = snap(d);
    after.erase("mode.flg");
    if (!c.dmg.target<decltype(none)>()) { /* the same design may rerun to the same bytes within a second */
      EXPECT_TRUE(after != before) << "the changed design shows";
    }
  }
}

/* a commit that cannot put a file in place, at its first, a middle or its last
   step, with the exchange of the file system or without it (the old file then kept
   by a second name): every file it replaced goes back and every file it added goes,
   in the working folder and the export folder, the run ends with exit 1, -1 and
   the name of the file, and nothing staged is left.  The design was changed before
   the run, so a file left replaced would show; the next run puts the new set in place */
TEST_F(Status, CommitThatCannotFinishPutsBackWhatItReplaced)
{
  for (const prog &p : progs)
    for (const char *fs_kind : {"", "exchange=0,"}) {
      SCOPED_TRACE(std::string(p.name) + (*fs_kind ? ", no exchange" : ", exchange"));
      std::string d = dir + "/" + p.name + (*fs_kind ? "-x" : "");
      ex_dir(d, p);
      if (std::string(p.name) == "gravcalc") { /* the export goes into a folder below */
        fs::create_directory(d + "/dat");
        wr_file(d + "/DT_PATH", "dat\\CBN01\r\n");
      }
      kid_res r = run_kid(p.exe, [&] { in_dir(d); });
      ASSERT_EQ(r.code, 0) << r.err;
      raise_h(d);
      if (std::string(p.name) == "ressum") { /* its input is what gravcalc writes */
        r = run_kid(GRAVCALC_EXE, [&] { in_dir(d); });
        ASSERT_EQ(r.code, 0) << r.err;
      }
      /* where the commit's steps lie: the calls of a run that fails none, whose
         last rename puts its 0 in place */
      std::string cd = d + "-count", cnt = dir + "/count";
      fs::copy(d, cd, fs::copy_options::recursive);
      r = run_kid(p.exe, [&] {
        in_dir(cd);
        fault(fs_kind, cnt.c_str());
      });
      ASSERT_EQ(r.code, 0) << r.err;
      long total = 0, first = 0;
      ASSERT_EQ(sscanf(rd_file(cnt).c_str(), "%ld %ld", &total, &first), 2);
      ASSERT_GT(first, 0);
      auto before = snap(d);
      before.erase("mode.flg");
      for (long k : {first, (first + total - 1) / 2, total - 1}) {
        SCOPED_TRACE(std::to_string(k - first + 1) + " of " + std::to_string(total - first));
        std::string what = fs_kind + std::string("rename=") + std::to_string(k);
        r = run_kid(p.exe, [&] {
          in_dir(d);
          fault(what.c_str());
        });
        EXPECT_EQ(r.sig, 0);
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(rd_file(d + "/mode.flg"), "-1\r\n");
        EXPECT_TRUE(wr_err(last_ln(r.err), p)) << r.err;
        auto after = snap(d);
        after.erase("mode.flg");
        EXPECT_TRUE(after == before) << "the failed commit left a file replaced, added or staged";
      }
      r = run_kid(p.exe, [&] { in_dir(d); });
      EXPECT_EQ(r.code, 0) << r.err;
      auto after = snap(d);
      after.erase("mode.flg");
      EXPECT_TRUE(after != before) << "the changed design shows";
    }
}

/* the hidden files of a folder (staged files and journals), those of was apart */
static std::set<std::string> hidden_in(const std::string &d, const std::set<std::string> &was = {})
{
  std::set<std::string> s;
  for (const auto &e : fs::directory_iterator(d)) {
    std::string nm = e.path().filename().string();
    if (nm.rfind(".~gw", 0) == 0 && !was.count(nm))
      s.insert(nm);
  }
  return s;
}

static int staged_in(const std::string &d) { return (int)hidden_in(d).size(); }

/* the commit cannot put a file in place and then cannot put back the files it
   replaced either (every rename from the failing one on fails): the run says both,
   ends with exit 1 and -1, and loses no old file (what could not go back stays
   under its hidden name); the next run makes the set whole and leaves nothing hidden */
TEST_F(Status, CommitThatCannotBeUndoneKeepsTheOldFiles)
{
  const prog &p = progs[0];
  std::string d = dir + "/d";
  ex_dir(d, p);
  kid_res r = run_kid(p.exe, [&] { in_dir(d); });
  ASSERT_EQ(r.code, 0) << r.err;
  raise_h(d);
  auto before = snap(d);
  r = run_kid(p.exe, [&] {
    in_dir(d);
    fault("rename=50+");
  });
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(rd_file(d + "/mode.flg"), "-1\r\n");
  std::string fst = r.err.substr(0, r.err.size() - last_ln(r.err).size());
  EXPECT_TRUE(wr_err(last_ln(fst), p)) << r.err;
  EXPECT_NE(last_ln(r.err).find(U8(u8") を元に戻せません。")), std::string::npos) << r.err;
  auto after = snap(d);
  std::set<std::string> held;
  for (const auto &[nm, bytes] : after)
    if (nm.rfind(".~gw", 0) == 0)
      held.insert(bytes);
  EXPECT_FALSE(held.empty());
  for (const auto &[nm, bytes] : before)
    if (nm != "mode.flg") {
      EXPECT_TRUE(after.count(nm) && (after[nm] == bytes || held.count(bytes))) << nm << " lost";
    }
  r = run_kid(p.exe, [&] { in_dir(d); });
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(staged_in(d), 0);
}

/* memory that cannot be had, at any allocation of a run, the commit's and the end's
   included: exit 1, -1, the message and the folder as it was */
TEST_F(Status, MemoryNotHadAnywhereLeavesTheFolderAsItWas)
{
  const prog &p = progs[1]; /* inchk: a few hundred allocations */
  std::string d = dir + "/d", cd = dir + "/count", cnt = dir + "/cnt";
  ex_dir(d, p);
  kid_res r = run_kid(p.exe, [&] { in_dir(d); });
  ASSERT_EQ(r.code, 0) << r.err;
  raise_h(d);
  fs::copy(d, cd);
  r = run_kid(p.exe, [&] {
    in_dir(cd);
    fault("", cnt.c_str());
  });
  ASSERT_EQ(r.code, 0) << r.err;
  long rn = 0, r2 = 0, total = 0;
  ASSERT_EQ(sscanf(rd_file(cnt).c_str(), "%ld %ld %ld", &rn, &r2, &total), 3);
  ASSERT_GT(total, 50);
  auto before = snap(d);
  before.erase("mode.flg");
  for (long k = 1; k <= total; ++k) {
    SCOPED_TRACE(std::to_string(k) + " of " + std::to_string(total));
    std::string what = "new=" + std::to_string(k);
    r = run_kid(p.exe, [&] {
      in_dir(d);
      fault(what.c_str());
    });
    ASSERT_EQ(r.sig, 0);
    ASSERT_EQ(r.code, 1);
    ASSERT_EQ(rd_file(d + "/mode.flg"), "-1\r\n");
    ASSERT_EQ(last_ln(r.err).rfind(U8(u8"error: メモリー"), 0), 0u) << r.err;
    auto after = snap(d);
    after.erase("mode.flg");
    ASSERT_TRUE(after == before) << "the run changed its folder";
  }
}

/* the folder itself refuses the commit: in a shared folder with the sticky bit, one
   output belongs to root (mode 666, so that a run rewriting it in place could), and the
   run is another user's; the commit cannot replace that file and puts back every one
   it did replace */
TEST_F(Status, CommitRefusedByTheFolderPutsBackWhatItReplaced)
{
  if (geteuid() != 0)
    GTEST_SKIP() << "only root can give the files to another user";
  const uid_t who = 65534; /* nobody */
  std::string sh = dir + "/shared", exe = dir + "/gravcalc";
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::copy(EXAMPLES_DIR "/caisson-breakwater", sh);
  fs::permissions(sh, fs::perms::all | fs::perms::sticky_bit);
  fs::copy_file(GRAVCALC_EXE, exe); /* where the other user may run it */
  fs::permissions(exe, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const auto &e : fs::directory_iterator(sh))
    ASSERT_EQ(chown(e.path().c_str(), who, who), 0);
  auto as_who = [&] {
    in_dir(sh);
    if (setgroups(0, nullptr) != 0 || setgid(who) != 0 || setuid(who) != 0)
      _exit(126);
  };
  kid_res r = run_kid(exe.c_str(), as_who);
  ASSERT_EQ(r.code, 0) << r.err;
  ASSERT_EQ(chown((sh + "/KENTOH").c_str(), 0, 0), 0);
  fs::permissions(sh + "/KENTOH", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                      fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  raise_h(sh);
  auto before = snap(sh);
  before.erase("mode.flg");
  r = run_kid(exe.c_str(), as_who);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(rd_file(sh + "/mode.flg"), "-1\r\n");
  EXPECT_EQ(last_ln(r.err), U8(u8"error: ファイル (KENTOH) に書き込めません。\n"));
  auto after = snap(sh);
  after.erase("mode.flg");
  EXPECT_TRUE(after == before) << "the refused commit left a file replaced, added or staged";
}


/* a flag the folder will not let the run replace but lets it write (another user's,
   mode 666, in a shared folder with the sticky bit): written where it stands, at the
   start and at the end, as a rewrite in place wrote it */
TEST_F(Status, FlagOfAnotherUserInAStickyFolderIsWrittenWhereItStands)
{
  if (geteuid() != 0)
    GTEST_SKIP() << "only root can give the files to other users";
  const uid_t who = 65534, other = 4343;
  std::string sh = dir + "/shared", exe = dir + "/caisdim";
  fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  fs::copy(EXAMPLES_DIR "/caisson-breakwater", sh);
  fs::permissions(sh, fs::perms::all | fs::perms::sticky_bit);
  fs::copy_file(CAISDIM_EXE, exe);
  fs::permissions(exe, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  for (const auto &e : fs::directory_iterator(sh))
    ASSERT_EQ(chown(e.path().c_str(), who, who), 0);
  wr_file(sh + "/mode.flg", "0\r\n");
  ASSERT_EQ(chown((sh + "/mode.flg").c_str(), other, other), 0);
  fs::permissions(sh + "/mode.flg", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                        fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  kid_res r = run_kid(exe.c_str(), [&] {
    in_dir(sh);
    if (setgroups(0, nullptr) != 0 || setgid(who) != 0 || setuid(who) != 0)
      _exit(126);
  });
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(rd_file(sh + "/mode.flg"), "0\r\n");
  struct stat st;
  ASSERT_EQ(stat((sh + "/mode.flg").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, other);
}

/* gravcalc on the large design, killed part way (by a signal it cannot catch,
   and by one it can): the previous run's outputs stay as they were; the signal
   it catches drops what it staged at once, and what the killed run left (its
   journal nobody holds and its staged files) goes at the start of the next run,
   which ends normally with none left */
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
    auto was = hidden_in(d); /* a killed run's, which the next run rolls back at its start */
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
      seen = hidden_in(d, was).size() >= 100;
    ASSERT_TRUE(seen) << "the run ended before it was killed";
    kill(pid, sig);
    waitpid(pid, &st, 0);
    EXPECT_EQ(rd_file(d + "/mode.flg"), "-1\r\n");
    if (sig == SIGKILL) {
      EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL);
      EXPECT_GT(staged_in(d), 0);
    } else {
      EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 1) << st;
      EXPECT_EQ(staged_in(d), 0);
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
