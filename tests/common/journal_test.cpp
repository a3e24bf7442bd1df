/* the journal of a run's outputs: two failures or a kill at any call lose no file, the next run
   of any program rolls a dead run back, runs from other process-id spaces are kept apart */
#include <csignal>
#include <cstring>
#include <set>
#include <sys/stat.h>

#include "tests/common/kid.h"
#include "tests/util.h"

namespace {

/* the calls of a run that fails none (see fault.cpp) */
struct calls {
  long rename = 0, first = 0, nw = 0, link = 0, unlink = 0, open = 0, write = 0;
};

calls count_in(const std::string &d, const prog &p, const char *fs_kind)
{
  std::string cd = d + "-count", cnt = d + "-cnt";
  fs::copy(d, cd, fs::copy_options::recursive);
  kid_res r = run_kid(p.exe, [&] {
    in_dir(cd);
    fault(fs_kind, cnt.c_str());
  });
  EXPECT_EQ(r.code, 0) << r.err;
  calls c;
  EXPECT_EQ(sscanf(rd_file(cnt).c_str(), "%ld %ld %ld %ld %ld %ld %ld", &c.rename, &c.first, &c.nw, &c.link,
                   &c.unlink, &c.open, &c.write),
            7);
  fs::remove_all(cd);
  return c;
}

/* the hidden files of a run anywhere below d */
int hidden_below(const std::string &d)
{
  int n = 0;
  for (const auto &e : fs::recursive_directory_iterator(d))
    n += e.path().filename().string().rfind(".~gw", 0) == 0;
  return n;
}

/* the files below d as a report compares them (run dates masked), without mode.flg and the names of skip */
std::map<std::string, std::string> seen(const std::string &d, const std::set<std::string> &skip = {})
{
  auto m = snap(d);
  std::erase_if(m, [&](const auto &e) { return e.first == "mode.flg" || skip.count(e.first); });
  for (auto &[nm, bytes] : m)
    bytes = pdt_mask(bytes);
  return m;
}

/* the caisson example run once by p (gravcalc with its export in a folder below), then
   changed as an engineer reruns it, so that a file left new would show */
void rerun_dir(const std::string &d, const prog &p)
{
  ex_dir(d, p);
  if (std::string(p.name) == "gravcalc") {
    fs::create_directory(d + "/dat");
    wr_file(d + "/DT_PATH", "dat\\CBN01\r\n");
  }
  kid_res r = run_kid(p.exe, [&] { in_dir(d); });
  ASSERT_EQ(r.code, 0) << r.err;
  raise_h(d);
}

/* what the other program writes in d: the names a run of it there changes or adds */
std::set<std::string> outs_of(const std::string &d, const prog &o)
{
  std::string cd = d + "-outs";
  fs::copy(d, cd, fs::copy_options::recursive);
  auto was = snap(cd);
  kid_res r = run_kid(o.exe, [&] { in_dir(cd); });
  EXPECT_EQ(r.code, 0) << r.err;
  std::set<std::string> s;
  for (const auto &[nm, bytes] : snap(cd))
    if (!was.count(nm) || was[nm] != bytes)
      s.insert(nm);
  fs::remove_all(cd);
  return s;
}

const prog &by_name(const char *nm)
{
  return *std::find_if(std::begin(progs), std::end(progs), [&](const prog &q) { return std::string(q.name) == nm; });
}

/* a middle step of the commit: a rename half way through its files */
long mid_step(const calls &c) { return (c.first + c.rename - 1) / 2; }
/* the last step of its files: every file in place but the last */
long last_file(const calls &c) { return c.rename - 1; }

/* a run of p in d (as rerun_dir leaves it) killed at the rename of its commit that
   step picks, under the faults pre: the names the next run of o writes (skip), the
   folder before the run as seen past them, and how the run ended */
struct killed {
  std::set<std::string> skip;
  std::map<std::string, std::string> before;
  kid_res r;
};
killed kill_in(const std::string &d, const prog &p, const prog &o, const std::string &pre,
               long (*step)(const calls &))
{
  rerun_dir(d, p);
  calls c = count_in(d, p, "");
  killed k;
  k.skip = outs_of(d, o);
  k.before = seen(d, k.skip);
  std::string what = pre + "sig=9:rename:" + std::to_string(step(c));
  k.r = run_kid(p.exe, [&] {
    in_dir(d);
    fault(what.c_str());
  });
  return k;
}

} // namespace

using Journal = TmpDir;

/* a run killed (SIGKILL, which nothing can hold) at a call of its commit: at the first,
   a middle and the last step of its files and at the rename of its 0, with the exchange,
   with a second name kept by a hard link and with the old file moved aside; and, for the
   small program, at every call of the families that make the commit (renames, links,
   writes of the journal and the flag, opens, the removals after the 0).  mode.flg reads
   "-1" or "0" at whatever call the run died, and after the next run of another program
   every file but that program's own is as before the run (-1) or as a whole run leaves
   it (0), in the working folder and the export folder, with no hidden file left */
TEST_F(Journal, KilledRunIsRolledBackByTheNextRunOfAnyProgram)
{
  struct way {
    const char *prog, *other, *fs_kind;
    bool every; /* every call of every family, else the four steps of the renames */
  };
  const way ways[] = {
      {"inchk", "caisdim", "", true},
      {"inchk", "caisdim", "exchange=0,", true},
      {"inchk", "caisdim", "exchange=0,link=1+,", true},
      {"gravcalc", "inchk", "", false},
      {"gravcalc", "inchk", "exchange=0,link=1+,", false},
  };
  for (const way &w : ways) {
    SCOPED_TRACE(std::string(w.prog) + (*w.fs_kind ? ", " : "") + w.fs_kind);
    const prog &p = by_name(w.prog), &o = by_name(w.other);
    std::string d = dir + "/" + std::to_string(&w - ways);
    rerun_dir(d, p);
    calls c = count_in(d, p, w.fs_kind);
    ASSERT_GT(c.first, 0);
    auto skip = outs_of(d, o);
    auto before = seen(d, skip);
    std::string wd = d + "-whole"; /* the folder after a whole run and the other's */
    fs::copy(d, wd, fs::copy_options::recursive);
    ASSERT_EQ(run_kid(p.exe, [&] { in_dir(wd); }).code, 0);
    ASSERT_EQ(run_kid(o.exe, [&] { in_dir(wd); }).code, 0);
    auto whole = seen(wd, skip);
    ASSERT_TRUE(whole != before);

    std::vector<std::pair<std::string, long>> at; /* family and call */
    if (w.every) {
      for (auto [fam, n] : {std::pair<const char *, long>{"rename", c.rename}, {"link", c.link},
                            {"write", c.write}, {"unlink", c.unlink}, {"open", c.open}})
        for (long k = 1; k <= n; ++k)
          at.emplace_back(fam, k);
    } else {
      for (long k : {c.first, mid_step(c), c.rename - 1, c.rename})
        at.emplace_back("rename", k);
    }
    for (const auto &[fam, k] : at) {
      SCOPED_TRACE(fam + " " + std::to_string(k));
      std::string kd = d + "-k";
      fs::remove_all(kd);
      fs::copy(d, kd, fs::copy_options::recursive);
      std::string what = w.fs_kind + std::string("sig=9:") + fam + ":" + std::to_string(k);
      kid_res r = run_kid(p.exe, [&] {
        in_dir(kd);
        fault(what.c_str());
      });
      ASSERT_EQ(r.sig, SIGKILL) << r.err;
      std::string flg = rd_file(kd + "/mode.flg");
      ASSERT_TRUE(flg == "-1\r\n" || flg == "0\r\n") << flg;
      r = run_kid(o.exe, [&] { in_dir(kd); });
      ASSERT_EQ(r.code, 0) << r.err;
      auto after = seen(kd, skip);
      if (flg == "0\r\n" && after != before) { /* the killed run's 0 stood: finished, not undone */
        EXPECT_TRUE(after == whole) << "a run whose 0 stood was not finished";
      } else {
        EXPECT_TRUE(after == before) << "the dead run was not rolled back";
      }
      EXPECT_EQ(hidden_below(kd), 0);
    }
  }
}

/* on a file system that has neither the exchange nor hard links (each old file moved
   aside to its hidden name while the new one takes its place), one rename that fails
   at the first, a middle or the last step of the commit, two in a row, and every rename
   from there on: no file is lost.  With one or two the folder is as it was at once;
   when the way back fails too the run says which file it could not put back, keeps its
   old copy hidden with the journal, and the next run of another program puts it back */
TEST_F(Journal, MovedAsidePathLosesNoFileUnderTwoFailures)
{
  const char *fs_kind = "exchange=0,link=1+,";
  for (const char *pn : {"inchk", "gravcalc"}) {
    SCOPED_TRACE(pn);
    const prog &p = by_name(pn), &o = by_name(std::string(pn) == "inchk" ? "caisdim" : "inchk");
    std::string d = dir + "/" + pn;
    rerun_dir(d, p);
    calls c = count_in(d, p, fs_kind);
    auto skip = outs_of(d, o);
    auto before = snap(d);
    before.erase("mode.flg");
    for (long k : {c.first, mid_step(c), c.rename - 1})
      for (const char *how : {"", ":2", "+"}) {
        SCOPED_TRACE(std::to_string(k - c.first + 1) + " of " + std::to_string(c.rename - c.first) + how);
        std::string kd = d + "-k";
        fs::remove_all(kd);
        fs::copy(d, kd, fs::copy_options::recursive);
        std::string what = fs_kind + std::string("rename=") + std::to_string(k) + how;
        kid_res r = run_kid(p.exe, [&] {
          in_dir(kd);
          fault(what.c_str());
        });
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(rd_file(kd + "/mode.flg"), "-1\r\n");
        auto after = snap(kd);
        after.erase("mode.flg");
        bool left = r.err.find(U8(u8") を元に戻せません。")) != std::string::npos;
        if (*how != '+') {
          EXPECT_FALSE(left) << r.err;
          EXPECT_TRUE(after == before) << "a failure or two left the folder changed";
          continue;
        }
        std::set<std::string> held; /* the old bytes are all still there, under a name or hidden */
        for (const auto &[nm, bytes] : after)
          held.insert(bytes);
        for (const auto &[nm, bytes] : before)
          EXPECT_TRUE(held.count(bytes)) << nm << " lost";
        EXPECT_TRUE(left || after == before) << r.err;
        r = run_kid(o.exe, [&] { in_dir(kd); });
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(seen(kd, skip) == seen(d, skip)) << "the next run did not put the old files back";
        EXPECT_EQ(hidden_below(kd), 0);
      }
  }
}

/* a signal that no handler of the program waits for (power, timers, I/O, real time,
   those the C library keeps for itself, a fault's sent from outside) held through the
   commit and taken as a caught one is: the commit undone, exit 1, -1, the signal
   named, and the folder as it was */
TEST_F(Journal, SignalOfAnyKindInTheCommitUndoesIt)
{
  const prog &p = by_name("inchk");
  std::string d = dir + "/d";
  rerun_dir(d, p);
  calls c = count_in(d, p, "");
  auto before = snap(d);
  before.erase("mode.flg");
  /* 32 and 33 are the two the C library keeps for itself; SEGV and BUS sent from outside */
  for (int sig : {SIGPWR, SIGVTALRM, SIGPROF, SIGIO, SIGRTMIN + 2, 32, 33, SIGSEGV, SIGBUS})
    for (long k : {c.first, mid_step(c), c.rename - 1}) {
      SCOPED_TRACE(std::to_string(sig) + " at " + std::to_string(k));
      std::string what = "sig=" + std::to_string(sig) + ":rename:" + std::to_string(k);
      kid_res r = run_kid(p.exe, [&] {
        in_dir(d);
        fault(what.c_str());
      });
      EXPECT_EQ(r.sig, 0);
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(rd_file(d + "/mode.flg"), "-1\r\n");
      EXPECT_EQ(last_ln(r.err), U8(u8"error: 実行が中断されました（シグナル ") + std::to_string(sig) + U8(u8"）。\n"));
      auto after = snap(d);
      after.erase("mode.flg");
      EXPECT_TRUE(after == before) << "the signal left the folder changed";
    }
}

namespace {

/* a child that runs exe in folder d inside a process-id space of its own, where it is pid 1 */
pid_t in_own_space(const std::string &d, const char *exe, int err_fd)
{
  fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(err_fd, 2);
    int nul = open("/dev/null", O_RDWR);
    dup2(nul, 0);
    dup2(nul, 1);
    in_dir(d);
    execlp("unshare", "unshare", "-p", "-f", exe, (char *)nullptr);
    _exit(127);
  }
  return pid;
}

int code_of(pid_t pid)
{
  int st = 0;
  waitpid(pid, &st, 0);
  return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

bool own_spaces()
{
  return geteuid() == 0 && std::system("unshare -p -f true >/dev/null 2>&1") == 0;
}

} // namespace

/* two runs of gravcalc at once in one folder, each the process 1 of a space of its own:
   never a result mixed from both.  One ends normally and the other is refused at its
   start naming the first (both, when they start in the same instant); the folder then
   holds one whole run */
TEST_F(Journal, TwoRunsFromSeparateProcessIdSpacesNeverMix)
{
  if (!own_spaces())
    GTEST_SKIP() << "needs root and unshare to make process-id spaces";
  std::string d = dir + "/d", ref = dir + "/ref";
  fs::copy(EXAMPLES_DIR "/caisson-breakwater", d);
  fs::copy(EXAMPLES_DIR "/caisson-breakwater", ref);
  ASSERT_EQ(run_kid(GRAVCALC_EXE, [&] { in_dir(ref); }).code, 0);
  auto whole = seen(ref);
  const std::string refused = U8(u8"error: 同じフォルダーで gravcalc が実行中です（ホスト ");
  int ran = 0;
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    std::string e1 = dir + "/e1", e2 = dir + "/e2";
    int f1 = open(e1.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), f2 = open(e2.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t a = in_own_space(d, GRAVCALC_EXE, f1), b = in_own_space(d, GRAVCALC_EXE, f2);
    int ca = code_of(a), cb = code_of(b);
    close(f1);
    close(f2);
    for (auto [code, err] : {std::pair<int, std::string>{ca, rd_file(e1)}, {cb, rd_file(e2)}}) {
      EXPECT_TRUE(code == 0 || code == 1) << code;
      if (code == 1) {
        EXPECT_EQ(last_ln(err).rfind(refused, 0), 0u) << err;
        EXPECT_NE(last_ln(err).find(U8(u8"、プロセス 1）")), std::string::npos) << err;
      }
      ran += code == 0;
    }
    if (ca == 0 || cb == 0) {
      EXPECT_EQ(rd_file(d + "/mode.flg"), "0\r\n");
      EXPECT_TRUE(seen(d) == whole) << "the folder holds a result mixed from both";
    }
    EXPECT_EQ(hidden_below(d), 0);
  }
  EXPECT_GT(ran, 0);
}

/* a run of another program from a space of its own while gravcalc stages the large
   design: it leaves gravcalc's staged files alone, and gravcalc ends with its whole set */
TEST_F(Journal, RunFromAnotherSpaceLeavesALiveRunAlone)
{
  if (!own_spaces())
    GTEST_SKIP() << "needs root and unshare to make process-id spaces";
  std::string d = dir + "/big", ref = dir + "/ref";
  ASSERT_EQ(std::system(("bash '" MK_LARGE "' '" + d + "' >/dev/null").c_str()), 0);
  fs::copy(d, ref);
  ASSERT_EQ(run_kid(GRAVCALC_EXE, [&] { in_dir(ref); }).code, 0);
  int nul = open("/dev/null", O_WRONLY);
  fflush(nullptr);
  pid_t g = fork();
  if (g == 0) {
    dup2(nul, 2);
    in_dir(d);
    execl(GRAVCALC_EXE, GRAVCALC_EXE, (char *)nullptr);
    _exit(127);
  }
  bool seen100 = false;
  for (int i = 0; i < 200000 && !seen100; ++i)
    seen100 = hidden_below(d) >= 100;
  ASSERT_TRUE(seen100) << "gravcalc ended before the other run came";
  EXPECT_EQ(code_of(in_own_space(d, INCHK_EXE, nul)), 0);
  EXPECT_EQ(code_of(g), 0);
  close(nul);
  auto got = seen(d), want = seen(ref);
  std::erase_if(got, [&](const auto &e) { return !want.count(e.first); }); /* inchk's own */
  EXPECT_TRUE(got == want) << "gravcalc lost staged files to the other run";
  EXPECT_EQ(hidden_below(d), 0);
}

/* gravcalc removes QTVCHK.DAT before it writes it again, case by case: to the folder
   that is a rewrite.  A symbolic link there stays and the file it points to takes the
   new content; a read-only one is refused at the first case, whatever the number of
   cases, saying so, and the folder is as it was */
TEST_F(Journal, FileRemovedAndWrittenAgainIsRewritten)
{
  std::string d = dir + "/d", ref = dir + "/ref", tgt = dir + "/elsewhere";
  rerun_dir(d, progs[0]);
  fs::copy(d, ref, fs::copy_options::recursive);
  ASSERT_EQ(run_kid(GRAVCALC_EXE, [&] { in_dir(ref); }).code, 0);
  fs::create_directory(tgt);
  fs::rename(d + "/QTVCHK.DAT", tgt + "/QTVCHK.DAT");
  fs::create_symlink(tgt + "/QTVCHK.DAT", d + "/QTVCHK.DAT");
  kid_res r = run_kid(GRAVCALC_EXE, [&] { in_dir(d); });
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(d + "/QTVCHK.DAT"));
  EXPECT_EQ(fs::read_symlink(d + "/QTVCHK.DAT"), tgt + "/QTVCHK.DAT");
  EXPECT_EQ(rd_file(tgt + "/QTVCHK.DAT"), rd_file(ref + "/QTVCHK.DAT"));
  EXPECT_EQ(hidden_below(tgt), 0);

  for (bool one : {true, false}) {
    SCOPED_TRACE(one ? "one case" : "every case");
    std::string rd = dir + (one ? "/ro1" : "/ro");
    rerun_dir(rd, progs[0]);
    if (one) {
      set_line(rd + "/QTVJKN.CAL", 12, "1,0,0,0");
      set_line(rd + "/QTVJKN.CAL", 13, "0,0,0,0");
    }
    fs::permissions(rd + "/QTVCHK.DAT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    auto before = snap(rd);
    before.erase("mode.flg");
    r = run_kid(GRAVCALC_EXE, [&] {
      in_dir(rd);
      as_user();
    });
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(last_ln(r.err), U8(u8"error: ファイル (QTVCHK.DAT) は読み取り専用のため書き込めません。\n"));
    EXPECT_EQ(rd_file(rd + "/mode.flg"), "-1\r\n");
    auto after = snap(rd);
    after.erase("mode.flg");
    EXPECT_TRUE(after == before) << "the refused run changed its folder";
    EXPECT_EQ(fs::status(rd + "/QTVCHK.DAT").permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  }
}

/* drawings turned for the printer (ZUMEN.DAT 1) are written aside and renamed over the
   drawing: one that is a symbolic link into another file system is turned where it lies,
   the link kept */
TEST_F(Journal, TurnedDrawingLinkedToAnotherFileSystemIsReplacedThere)
{
  struct stat a, b;
  std::string far = "/dev/shm/gwtest-" + fs::path(dir).filename().string();
  if (stat(dir.c_str(), &a) != 0 || stat("/dev/shm", &b) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "needs /dev/shm on a file system of its own";
  std::string d = dir + "/d", ref = dir + "/ref";
  rerun_dir(d, progs[0]);
  wr_file(d + "/ZUMEN.DAT", "1\r\n");
  fs::copy(d, ref, fs::copy_options::recursive);
  ASSERT_EQ(run_kid(GRAVCALC_EXE, [&] { in_dir(ref); }).code, 0);
  fs::create_directory(far);
  fs::copy_file(d + "/B_GZM00A.PZK", far + "/B_GZM00A.PZK");
  fs::remove(d + "/B_GZM00A.PZK");
  fs::create_symlink(far + "/B_GZM00A.PZK", d + "/B_GZM00A.PZK");
  kid_res r = run_kid(GRAVCALC_EXE, [&] { in_dir(d); });
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(d + "/B_GZM00A.PZK"));
  EXPECT_EQ(rd_file(far + "/B_GZM00A.PZK"), rd_file(ref + "/B_GZM00A.PZK"));
  EXPECT_EQ(hidden_below(far), 0);
  fs::remove_all(far);
}

/* a run killed while it makes its journals, while an output of it that is a symbolic
   link into another folder is staged beside its target there, and in its commit: the
   next run of another program, which never lists that folder nor the export folder,
   still rolls the dead run back there and leaves nothing hidden */
TEST_F(Journal, KilledRunIsRolledBackBesideALinkedOutputToo)
{
  std::string d = dir + "/d", tgt = dir + "/elsewhere";
  rerun_dir(d, progs[0]);
  fs::create_directory(tgt);
  fs::rename(d + "/QTVCHK.DAT", tgt + "/QTVCHK.DAT");
  fs::create_symlink(tgt + "/QTVCHK.DAT", d + "/QTVCHK.DAT");
  calls c = count_in(d, progs[0], "");
  std::string was = rd_file(tgt + "/QTVCHK.DAT");
  std::vector<std::pair<std::string, long>> at = {{"open", c.open / 2}, {"rename", mid_step(c)}};
  for (long k = 1; k < c.first; ++k) /* the journals as they are made, the run's own renames */
    at.emplace_back("rename", k);
  for (const auto &[fam, k] : at) {
    SCOPED_TRACE(fam + " " + std::to_string(k));
    std::string what = "sig=9:" + fam + ":" + std::to_string(k);
    kid_res r = run_kid(GRAVCALC_EXE, [&] {
      in_dir(d);
      fault(what.c_str());
    });
    ASSERT_EQ(r.sig, SIGKILL) << r.err;
    if (fam == "open") {
      EXPECT_GT(hidden_below(tgt), 0);
    }
    r = run_kid(CAISDIM_EXE, [&] { in_dir(d); });
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(hidden_below(tgt), 0);
    EXPECT_EQ(hidden_below(d), 0);
    EXPECT_EQ(rd_file(tgt + "/QTVCHK.DAT"), was);
    EXPECT_TRUE(fs::is_symlink(d + "/QTVCHK.DAT"));
  }
}

/* a folder copied (as cp -a and cp -r copy it) or moved after a run died in its commit:
   the next run of another program in the copy rolls the dead run back in the copy, its
   export folder included, and leaves the original alone, which its own next run rolls
   back.  A copy without the files' times (cp -r) may leave no telling which of two files
   of one size stood there: the run then says so and loses neither */
TEST_F(Journal, DeadRunCopiedWithItsFolderIsRolledBackInTheCopy)
{
  for (const char *pn : {"inchk", "gravcalc"})
    for (const char *how : {"copy", "cp -a", "mv"}) {
      SCOPED_TRACE(std::string(pn) + ", " + how);
      const prog &p = by_name(pn), &o = by_name(std::string(pn) == "inchk" ? "caisdim" : "inchk");
      std::string d = dir + "/" + pn + "-" + std::to_string(how[0]) + std::to_string(strlen(how)), cd = d + "-c";
      auto [skip, before, r] = kill_in(d, p, o, "", mid_step);
      ASSERT_EQ(r.sig, SIGKILL) << r.err;
      auto dead = snap(d);
      if (std::string(how) == "copy")
        fs::copy(d, cd, fs::copy_options::recursive);
      else
        ASSERT_EQ(std::system((std::string(how) + " '" + d + "' '" + cd + "'").c_str()), 0);
      r = run_kid(o.exe, [&] { in_dir(cd); });
      EXPECT_EQ(r.code, 0) << r.err;
      if (std::string(how) == "copy" && r.err.find(U8(u8") を元に戻せません。")) != std::string::npos) {
        std::set<std::string> held; /* every file as it was, under its name or a hidden one */
        for (const auto &[nm, bytes] : snap(cd))
          held.insert(pdt_mask(bytes));
        for (const auto &[nm, bytes] : before)
          EXPECT_TRUE(held.count(bytes)) << nm << " lost";
      } else {
        EXPECT_TRUE(seen(cd, skip) == before) << "the copy was not rolled back";
        EXPECT_EQ(hidden_below(cd), 0);
      }
      if (std::string(how) == "mv")
        continue;
      EXPECT_TRUE(snap(d) == dead) << "the run in the copy reached into the original";
      r = run_kid(o.exe, [&] { in_dir(d); });
      EXPECT_EQ(r.code, 0) << r.err;
      EXPECT_TRUE(seen(d, skip) == before);
      EXPECT_EQ(hidden_below(d), 0);
    }
}

/* on a file system that has no locks, a run is known by its process, where that can be
   looked up (the same boot and process-id space): one that died is rolled back by the next
   run, one that is alive keeps a second run of its program out, naming it */
TEST_F(Journal, RunsOnAFileSystemWithoutLocksAreToldByTheirProcess)
{
  const prog &p = by_name("inchk"), &o = by_name("caisdim");
  std::string d = dir + "/d";
  auto [skip, before, r] = kill_in(d, p, o, "flock=0,", mid_step);
  ASSERT_EQ(r.sig, SIGKILL) << r.err;
  r = run_kid(o.exe, [&] {
    in_dir(d);
    fault("flock=0");
  });
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(seen(d, skip) == before) << "the dead run was not rolled back";
  EXPECT_EQ(hidden_below(d), 0);

  std::string big = dir + "/big";
  ASSERT_EQ(std::system(("bash '" MK_LARGE "' '" + big + "' >/dev/null").c_str()), 0);
  int nul = open("/dev/null", O_WRONLY);
  fflush(nullptr);
  pid_t g = fork();
  if (g == 0) {
    dup2(nul, 2);
    in_dir(big);
    fault("flock=0");
    execl(GRAVCALC_EXE, GRAVCALC_EXE, (char *)nullptr);
    _exit(127);
  }
  close(nul);
  bool seen100 = false;
  for (int i = 0; i < 200000 && !seen100; ++i)
    seen100 = hidden_below(big) >= 100;
  ASSERT_TRUE(seen100) << "gravcalc ended before the second run came";
  r = run_kid(GRAVCALC_EXE, [&] {
    in_dir(big);
    fault("flock=0");
  });
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(last_ln(r.err).rfind(U8(u8"error: 同じフォルダーで gravcalc が実行中です（ホスト "), 0), 0u) << r.err;
  EXPECT_NE(last_ln(r.err).find(U8(u8"プロセス ") + std::to_string(g) + U8(u8"）")), std::string::npos) << r.err;
  int st = 0;
  waitpid(g, &st, 0);
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
  EXPECT_EQ(rd_file(big + "/mode.flg"), "0\r\n");
  EXPECT_EQ(hidden_below(big), 0);
}

/* a folder's journal that cannot be removed at the end of a run that stood (the output
   linked into another folder, the export folder): the working folder's stays with it,
   and the next run of another program removes both */
TEST_F(Journal, JournalThatCannotGoIsFoundByTheNextRun)
{
  std::string d = dir + "/d", tgt = dir + "/elsewhere";
  rerun_dir(d, progs[0]);
  fs::create_directory(tgt);
  fs::rename(d + "/QTVCHK.DAT", tgt + "/QTVCHK.DAT");
  fs::create_symlink(tgt + "/QTVCHK.DAT", d + "/QTVCHK.DAT");
  calls c = count_in(d, progs[0], "");
  for (long k : {c.unlink - 1, c.unlink - 2}) { /* the journals go last, the working folder's after the others */
    SCOPED_TRACE(k);
    std::string kd = d + "-k";
    fs::remove_all(kd);
    fs::copy(d, kd, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    std::string what = "unlink=" + std::to_string(k);
    kid_res r = run_kid(GRAVCALC_EXE, [&] {
      in_dir(kd);
      fault(what.c_str());
    });
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(rd_file(kd + "/mode.flg"), "0\r\n");
    EXPECT_GT(hidden_below(kd) + hidden_below(tgt), 1);
    r = run_kid(CAISDIM_EXE, [&] { in_dir(kd); });
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(hidden_below(kd), 0);
    EXPECT_EQ(hidden_below(tgt), 0);
  }
}

/* a dead run that the next run cannot put back (its export folder made read-only
   meanwhile): that run says which file, keeps the journal, and a later run puts it back
   once it can */
TEST_F(Journal, RollBackThatCannotPutAFileBackSaysSo)
{
  const prog &p = by_name("gravcalc"), &o = by_name("caisdim");
  std::string d = dir + "/d";
  auto [skip, before, r] = kill_in(d, p, o, "", last_file);
  ASSERT_EQ(r.sig, SIGKILL) << r.err;
  fs::permissions(d + "/dat", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  r = run_kid(o.exe, [&] {
    in_dir(d);
    as_user();
  });
  fs::permissions(d + "/dat", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.err.find(U8(u8"error: 中断された実行のファイル (")), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(U8(u8") を元に戻せません。\n")), std::string::npos) << r.err;
  EXPECT_GT(hidden_below(d), 0);
  r = run_kid(o.exe, [&] { in_dir(d); });
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(seen(d, skip) == before);
  EXPECT_EQ(hidden_below(d), 0);
}
