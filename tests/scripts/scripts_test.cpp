/* the scripts: the jobs a build and a test run take, an example name that is none,
   the exit status of the example runs,
   what deps.sh installs and how; and the workers of the input sweep */
#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include <sys/wait.h>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

const std::string scripts = EXAMPLES_DIR "/../scripts";

/* an executable script at path */
void wr_exe(const std::string &path, const std::string &body)
{
  wr_file(path, "#!/bin/sh\n" + body);
  fs::permissions(path, fs::perms::owner_all);
}

/* runs a shell command line; its exit code */
int sh(const std::string &cmd)
{
  int st = std::system(cmd.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

/* A copy of the scripts in a repository of two examples, alpha and beta, without a
   build; cmake, ctest and nproc (5 cores) are fakes first on PATH that write their
   arguments to log, and so does deps.sh, so that nothing is built or installed. */
class Scripts : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    fs::create_directories("repo/scripts");
    for (const char *s : {"test.sh", "run-example.sh"})
      fs::copy_file(scripts + "/" + s, std::string("repo/scripts/") + s);
    wr_exe("repo/scripts/deps.sh", "echo deps >>\"$LOG\"\n");
    for (const char *ex : {"alpha", "beta"}) {
      fs::create_directories(std::string("repo/examples/") + ex);
      wr_file(std::string("repo/examples/") + ex + "/QTVJKN.CAL", "x\r\n");
    }
    fs::create_directories("fake");
    wr_exe("fake/cmake", "echo \"cmake $*\" >>\"$LOG\"\n");
    wr_exe("fake/ctest", "echo \"ctest $* [CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL-unset}]\" >>\"$LOG\"\n");
    wr_exe("fake/nproc", "echo 5\n");
    wr_file("log", "");
  }

  /* runs a script of the copy with the two variables as given (nullptr: unset) */
  int run(const std::string &script, const char *bld, const char *tst)
  {
    std::string env = "env -u CMAKE_BUILD_PARALLEL_LEVEL -u CTEST_PARALLEL_LEVEL";
    if (bld)
      env += std::string(" CMAKE_BUILD_PARALLEL_LEVEL=") + bld;
    if (tst)
      env += std::string(" CTEST_PARALLEL_LEVEL=") + tst;
    return sh(env + " LOG=\"$PWD/log\" PATH=\"$PWD/fake:$PATH\" bash " + script + " >out 2>err");
  }
};

} // namespace

/* both variables honoured, each for its own tool, every core when unset; the tests
   (the input sweep among them) see the test variable as it was given */
TEST_F(Scripts, BuildAndTestJobsFollowTheTwoVariables)
{
  const struct {
    const char *bld, *tst;
    const char *b, *t, *env;
  } cases[] = {
      {"2", "2", "-j2", "-j2", "2"},
      {nullptr, nullptr, "-j5", "-j5", "unset"},
      {"3", "4", "-j3", "-j4", "4"},
      {"", "", "-j5", "-j5", ""}, /* empty: as unset */
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.b) + " " + c.t);
    wr_file("log", "");
    ASSERT_EQ(run("repo/scripts/test.sh", c.bld, c.tst), 0) << rd_file("err");
    std::string b = c.b, t = c.t, e = c.env;
    EXPECT_EQ(rd_file("log"), "deps\n"
                              "cmake -S . -B build -DGW_SANITIZE=OFF\n"
                              "cmake --build build " + b + "\n"
                              "ctest --test-dir build --output-on-failure " + t + " [CTEST_PARALLEL_LEVEL=" + e + "]\n"
                              "cmake -S . -B build-asan -DGW_SANITIZE=ON\n"
                              "cmake --build build-asan " + b + "\n"
                              "ctest --test-dir build-asan --output-on-failure " + t + " [CTEST_PARALLEL_LEVEL=" + e + "]\n");

    wr_file("log", "");
    ASSERT_EQ(run("repo/scripts/run-example.sh alpha", c.bld, c.tst), 0) << rd_file("err");
    EXPECT_EQ(rd_file("log"), "deps\ncmake -S . -B build\ncmake --build build " + b + "\n");
  }
}

/* a name that is no example is refused before anything is installed or built, the
   examples listed; a name as the shell completes it is one */
TEST_F(Scripts, RunExampleRefusesANameThatIsNoExample)
{
  const std::string list = "; the examples are:\n  alpha\n  beta\n";
  const struct {
    const char *args;
    int code;
    std::string err;
  } cases[] = {
      {"nosuch", 1, "run-example.sh: no example named 'nosuch'" + list},
      {"alpha nosuch", 1, "run-example.sh: no example named 'nosuch'" + list}, /* not even alpha runs */
      {"Alpha", 1, "run-example.sh: no example named 'Alpha'" + list},
      {".", 1, "run-example.sh: no example named '.'" + list},
      {"../examples/alpha", 1, "run-example.sh: no example named '../examples/alpha'" + list},
      {"''", 1, "run-example.sh: no example named ''" + list},
      {"examples/beta/", 0, ""},
      {"beta alpha", 0, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args);
    fs::remove_all("repo/out");
    wr_file("log", "");
    EXPECT_EQ(run(std::string("repo/scripts/run-example.sh ") + c.args, "2", "2"), c.code);
    EXPECT_EQ(rd_file("err"), c.err);
    if (c.code != 0) {
      EXPECT_EQ(rd_file("log"), ""); /* neither deps.sh nor cmake ran */
      EXPECT_FALSE(fs::exists("repo/out"));
    } else {
      EXPECT_EQ(rd_file("log"), "deps\ncmake -S . -B build\ncmake --build build -j2\n");
      EXPECT_TRUE(fs::exists("repo/out/beta/QTVJKN.CAL"));
    }
  }
}

/* every program of every named example runs, a refusal or not; the script ends with 1
   when any ended otherwise than with 0, naming the example, the program and its code.
   The fake programs log their runs and end with the code in exit.<program> of their
   folder (0 when there is none), having written mode.flg as the programs do. */
TEST_F(Scripts, RunExampleFailsWhenAProgramOfAnExampleFails)
{
  const char *progs[] = {"gravcalc", "blockdiv", "caisdim", "inchk", "ressum"};
  fs::create_directories("repo/build/bin");
  for (const char *p : progs)
    wr_exe(std::string("repo/build/bin/") + p,
           std::string("echo \"${PWD##*/} ") + p + "\" >>\"$LOG\"\n"
           "c=0; [ -f exit." + p + " ] && c=$(cat exit." + p + ")\n"
           "if [ $c = 0 ]; then printf '0\\r\\n' >mode.flg; else printf -- '-1\\r\\n' >mode.flg; fi\n"
           "exit $c\n");
  const std::string head = "run-example.sh: not every program ended with exit code 0:\n";
  const struct {
    std::vector<std::string> exs;
    std::vector<std::pair<std::string, std::string>> codes; /* example/program, its exit code */
    int code;
    std::string err, out_has;
  } cases[] = {
      {{"alpha", "beta"}, {}, 0, "", ""},
      {{"beta"}, {{"beta/blockdiv", "0"}}, 0, "", ""}, /* an exit file of 0: as none */
      {{"beta"}, {{"beta/gravcalc", "1"}}, 1, head + "  beta: gravcalc ended with exit code 1\n",
       "gravcalc ended with exit code 1 (mode.flg: -1)\n"},
      {{"alpha", "beta"}, {{"alpha/ressum", "1"}}, 1, head + "  alpha: ressum ended with exit code 1\n",
       "ressum ended with exit code 1 (mode.flg: -1)\n"},
      {{"alpha", "beta"},
       {{"alpha/inchk", "3"}, {"beta/gravcalc", "1"}, {"beta/caisdim", "1"}},
       1,
       head + "  alpha: inchk ended with exit code 3\n  beta: gravcalc ended with exit code 1\n"
              "  beta: caisdim ended with exit code 1\n",
       "caisdim ended with exit code 1 (mode.flg: -1)\n"},
  };
  for (const auto &c : cases) {
    std::string args, want = "deps\ncmake -S . -B build\ncmake --build build -j2\n";
    for (const auto &ex : c.exs) {
      args += " " + ex;
      for (const char *p : progs) /* every program of every named example ran, in order */
        want += ex + " " + p + "\n";
    }
    SCOPED_TRACE(args + " " + std::to_string(c.codes.size()));
    for (const char *ex : {"alpha", "beta"})
      for (const char *p : progs)
        fs::remove(std::string("repo/examples/") + ex + "/exit." + p);
    for (const auto &[ep, code] : c.codes) {
      size_t sl = ep.find('/');
      wr_file("repo/examples/" + ep.substr(0, sl) + "/exit." + ep.substr(sl + 1), code);
    }
    wr_file("log", "");
    EXPECT_EQ(run("repo/scripts/run-example.sh" + args, "2", "2"), c.code);
    EXPECT_EQ(rd_file("err"), c.err);
    EXPECT_NE(rd_file("out").find(c.out_has), std::string::npos) << rd_file("out");
    EXPECT_EQ(rd_file("log"), want);
  }
}

/* deps.sh names what it installs and installs it as root or through sudo; not root
   and without sudo it names the packages and fails, installing nothing */
TEST_F(Scripts, DepsInstallsAsRootOrThroughSudoOrSaysWhatToInstall)
{
  const struct {
    int uid;
    bool sudo;
    int code;
    const char *log, *err;
  } cases[] = {
      {0, false, 0, "apt-get update -q\napt-get install -y -q cmake g++", "deps.sh: installing cmake g++"},
      {1000, true, 0, "sudo apt-get update -q\nsudo apt-get install -y -q cmake g++",
       "deps.sh: installing cmake g++"},
      {1000, false, 1, "", "deps.sh: missing cmake g++"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.uid * 10 + c.sudo);
    /* no cmake nor g++ on PATH: only the tools deps.sh needs besides them */
    fs::remove_all("bin");
    fs::create_directories("bin");
    fs::create_symlink("/bin/ls", "bin/ls");
    wr_exe("bin/id", "echo " + std::to_string(c.uid) + "\n");
    wr_exe("bin/apt-get", "echo \"apt-get $*\" >>\"$LOG\"\n");
    if (c.sudo)
      wr_exe("bin/sudo", "printf 'sudo ' >>\"$LOG\"; exec \"$@\"\n");
    wr_file("log", "");
    int code = sh("LOG=\"$PWD/log\" PATH=\"$PWD/bin\" /bin/bash " + scripts + "/deps.sh >out 2>err");
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(rd_file("log").rfind(c.log, 0), 0u) << rd_file("log");
    EXPECT_EQ(rd_file("err").rfind(c.err, 0), 0u) << rd_file("err");
    if (c.code != 0) {
      EXPECT_NE(rd_file("err").find("apt-get install cmake g++"), std::string::npos) << rd_file("err");
    }
  }
}

/* the sweep's workers: the test level when it is a whole number above 0, else the cores */
TEST(SweepWorkers, FollowTheTestLevel)
{
  const struct {
    const char *lvl;
    unsigned hw, want;
  } cases[] = {
      {"2", 8, 2},     {"16", 4, 16}, {nullptr, 8, 8}, {nullptr, 0, 1}, {"", 8, 8},  {"0", 8, 8},
      {"-3", 8, 8},    {"x", 8, 8},   {"2x", 8, 8},    {"1.5", 8, 8},   {"0", 0, 1},
      {"99999999999999999999", 8, 8},
  };
  for (const auto &c : cases)
    EXPECT_EQ(sw_workers(c.lvl, c.hw), c.want) << (c.lvl ? c.lvl : "unset") << " " << c.hw;
}
