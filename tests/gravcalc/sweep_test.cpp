/* sweep_test.cpp: every nonzero real field of the condition files of the examples and of
   the large design set in turn to 0 and to its negation; no run may pass with a
   non-finite number in a file, nor fail late on one instead of at the input check */
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

const char *const cal_fl[] = {"QTVJKN.CAL", "QTVBLK.CAL", "QTVKNT.CAL", "QTVHAP.CAL"};

/* one run: a field of a design replaced, one program */
struct sw_case {
  std::string des;  /* design folder under the sweep's base */
  const char *file; /* condition file */
  int line, fld;    /* 1-based */
  std::string was, now;
  const char *exe;
};

/* lines of a CR LF file, without their ends */
std::vector<std::string> lines_of(const std::string &s)
{
  std::vector<std::string> v;
  size_t at = 0;
  while (at < s.size()) {
    size_t e = s.find("\r\n", at);
    if (e == std::string::npos)
      e = s.size();
    v.push_back(s.substr(at, e - at));
    at = e + 2;
  }
  return v;
}

/* a field that is wholly a real number with a decimal point and not 0 */
bool real_fld(const std::string &t)
{
  size_t a = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
  if (a == std::string::npos || t.find('.') == std::string::npos)
    return false;
  std::string c = t.substr(a, e - a + 1);
  char *end;
  double v = strtod(c.c_str(), &end);
  return *end == '\0' && v != 0.0 && c.find_first_not_of("+-.0123456789") == std::string::npos;
}

/* 0 with the field's decimals ("5.00" -> "0.00"), and the field negated */
std::string zero_of(const std::string &t) { return "0." + std::string(t.size() - t.find('.') - 1, '0'); }
std::string neg_of(const std::string &t)
{
  size_t a = t.find_first_not_of(" +");
  return t[a] == '-' ? t.substr(a + 1) : "-" + t.substr(a);
}

std::vector<std::string> split(const std::string &ln)
{
  std::vector<std::string> v;
  size_t at = 0;
  for (;;) {
    size_t e = ln.find(',', at);
    v.push_back(ln.substr(at, e == std::string::npos ? std::string::npos : e - at));
    if (e == std::string::npos)
      return v;
    at = e + 1;
  }
}

/* the runs of one design: each field twice, each under every program given; every
   step-th field only (a sample in the sanitizer build) */
void add_cases(std::vector<sw_case> &cs, const std::string &base, const std::string &des,
               const std::vector<const char *> &exes, int step, int &nth)
{
  for (const char *fl : cal_fl) {
    std::vector<std::string> ls = lines_of(rd_file(base + "/" + des + "/" + fl));
    for (size_t n = 0; n < ls.size(); ++n) {
      std::vector<std::string> fs_ = split(ls[n]);
      for (size_t k = 0; k < fs_.size(); ++k) {
        if (!real_fld(fs_[k]) || nth++ % step != 0)
          continue;
        for (const std::string &nw : {zero_of(fs_[k]), neg_of(fs_[k])})
          for (const char *exe : exes)
            cs.push_back({des, fl, (int)n + 1, (int)k + 1, fs_[k], nw, exe});
      }
    }
  }
}

/* the condition file with the case's field replaced */
std::string spoilt(const std::string &base, const sw_case &c)
{
  std::vector<std::string> ls = lines_of(rd_file(base + "/" + c.des + "/" + c.file));
  std::vector<std::string> f = split(ls[c.line - 1]);
  f[c.fld - 1] = c.now;
  std::string ln, out;
  for (size_t k = 0; k < f.size(); ++k)
    ln += (k ? "," : "") + f[k];
  ls[c.line - 1] = ln;
  for (const std::string &l : ls)
    out += l + "\r\n";
  return out;
}

/* runs exe in dir with stderr into err; the exit code, or 128 + the signal that ended it */
int fork_run(const char *exe, const std::string &dir, const std::string &err)
{
  char *const argv[] = {const_cast<char *>(exe), nullptr};
  pid_t pid = fork();
  if (pid == 0) {
    int in = open("/dev/null", O_RDONLY), out = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || chdir(dir.c_str()) != 0)
      _exit(125);
    dup2(in, 0), dup2(out, 1), dup2(out, 2);
    rlimit cpu{120, 120}, fsz{64 << 20, 64 << 20}; /* a loop without end, a file without end */
    setrlimit(RLIMIT_CPU, &cpu);
    setrlimit(RLIMIT_FSIZE, &fsz);
    execv(exe, argv);
    _exit(126);
  }
  int st = 0;
  if (pid < 0 || waitpid(pid, &st, 0) != pid)
    return -1;
  return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
}

/* the line of err that holds position at (the progress lines come before it) */
std::string ln_at(const std::string &err, size_t at)
{
  size_t b = err.rfind('\n', at == 0 ? 0 : at - 1), e = err.find('\n', at);
  b = b == std::string::npos ? 0 : b + 1;
  return err.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

/* what is wrong with a finished run, or "" */
std::string judge(const std::string &dir, int code, const std::string &err)
{
  static const std::string late[] = {U8(u8"に書き込む数値が正しくありません。"), U8(u8"図面座標が範囲外です")};
  std::string flg = rd_file(dir + "/mode.flg");
  for (const char *san : {"Sanitizer", "runtime error"})
    if (size_t at = err.find(san); at != std::string::npos)
      return "sanitizer report: " + ln_at(err, at);
  for (const std::string &m : late)
    if (size_t at = err.find(m); at != std::string::npos)
      return "exit " + std::to_string(code) + ", refused late: " + ln_at(err, at);
  if (code == 0) {
    if (flg != "0\r\n")
      return "exit 0 with mode.flg \"" + flg + "\"";
    std::string bad = naninf_dir(dir);
    return bad.empty() ? "" : "exit 0 with " + bad;
  }
  if (code == 1) {
    if (flg != "-1\r\n")
      return "exit 1 with mode.flg \"" + flg + "\"";
    return err.empty() ? "exit 1 without a message" : "";
  }
  return "exit " + std::to_string(code) + ": " + ln_at(err, err.size() > 1 ? err.size() - 1 : 0);
}

/* a fresh folder of the case's design, the spoilt file, the program; its verdict */
std::string run_case(const std::string &base, const std::string &root, const sw_case &c, size_t i)
{
  std::string dir = root + "/r" + std::to_string(i), err = dir + ".err";
  fs::create_directory(dir);
  for (const auto &e : fs::directory_iterator(base + "/" + c.des))
    fs::copy_file(e.path(), dir + "/" + e.path().filename().string());
  wr_file(dir + "/" + c.file, spoilt(base, c));
  int code = fork_run(c.exe, dir, err);
  std::string v = judge(dir, code, rd_file(err));
  fs::remove_all(dir);
  fs::remove(err);
  return v;
}

double now_s() /* <chrono> does not compile to CP932 */
{
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec + ts.tv_nsec * 1e-9;
}

std::string prog_nm(const char *exe) { return fs::path(exe).filename().string(); }

class Sweep : public ::testing::Test {
protected:
  void SetUp() override
  {
    std::string tpl = (fs::is_directory("/dev/shm") ? "/dev/shm" : fs::temp_directory_path().string()) + "/gwsweep.XXXXXX";
    root = mkdtemp(tpl.data());
  }
  void TearDown() override { fs::remove_all(root); }
  std::string root;
};

} // namespace

/* the judge of the sweep: a printed non-finite number is found, a word is not */
TEST(NanInf, PrintedNumbersOnly)
{
  const struct {
    const char *s, *hit;
  } cs[] = {
      {"02  inf\n", "inf"},
      {"00    -nan\r\n", "nan"},
      {"(   +infm)", "infm)"},            /* "%+7.3fm" */
      {"11   nanx 1.000)", "nanx 1.000)"}, /* "%6.3fx" */
      {"P = INF", "INF"},
      {"reinforced concrete", ""},
      {"1.000 2.000", ""},
      {"\x83\x69nf \x83\x6e" "an", ""}, /* ナ, ハ: their trail bytes are i and n */
  };
  for (const auto &c : cs)
    EXPECT_EQ(naninf_in(c.s), c.hit) << c.s;
}

TEST_F(Sweep, NoRunPassesWithANonFiniteNumber)
{
#ifdef GW_SANITIZED
  const int step = 10; /* a sample: the sanitizer build runs every program ten times slower */
#else
  const int step = 1;
#endif
  const double t0 = now_s();
  const std::string base = root + "/base";
  for (const char *ex : {"caisson-breakwater", "cellular-quay-wall", "fishing-port-breakwater"}) {
    fs::create_directories(base + "/" + ex);
    for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/" + std::string(ex)))
      if (e.path().filename() != "README.md")
        fs::copy_file(e.path(), base + "/" + ex + "/" + e.path().filename().string());
  }
  std::string mk = "bash '" MK_LARGE "' '" + base + "/large' >/dev/null";
  ASSERT_EQ(std::system(mk.c_str()), 0);

  std::vector<sw_case> cs;
  int nth = 0;
  add_cases(cs, base, "caisson-breakwater", {GRAVCALC_EXE, BLOCKDIV_EXE, CAISDIM_EXE, INCHK_EXE}, step, nth);
  for (const char *d : {"cellular-quay-wall", "fishing-port-breakwater", "large"})
    add_cases(cs, base, d, {GRAVCALC_EXE}, step, nth);
  ASSERT_GT(cs.size(), 0u);

  std::vector<std::string> verdict(cs.size());
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  unsigned nw = sw_workers(std::getenv("CTEST_PARALLEL_LEVEL"), std::thread::hardware_concurrency());
  for (unsigned w = 0; w < nw; ++w)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < cs.size();)
        verdict[i] = run_case(base, root, cs[i], i);
    });
  for (std::thread &t : pool)
    t.join();

  int bad = 0;
  for (size_t i = 0; i < cs.size(); ++i) {
    if (verdict[i].empty())
      continue;
    const sw_case &c = cs[i];
    ++bad;
    ADD_FAILURE() << prog_nm(c.exe) << " on " << c.des << ": " << c.file << " line " << c.line << " field " << c.fld
                  << " '" << c.was << "' -> '" << c.now << "': " << verdict[i];
  }
  double s = now_s() - t0;
  std::cout << "sweep: " << cs.size() << " runs on " << nw << " workers, " << bad << " failed, " << s << " s\n";
}
