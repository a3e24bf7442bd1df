/* util.cpp: scratch folders, file bytes and program runs for the tests */
#include "tests/util.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

void TmpDir::SetUp()
{
  old = fs::current_path();
  char tpl[] = "/tmp/gwtest.XXXXXX";
  dir = mkdtemp(tpl);
  fs::current_path(dir);
}

void TmpDir::TearDown()
{
  fs::current_path(old);
  fs::remove_all(dir);
}

std::string rd_file(const std::string &path)
{
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

void wr_file(const std::string &path, const std::string &bytes)
{
  std::ofstream f(path, std::ios::binary);
  f << bytes;
}

std::string crlf(const std::string &lf)
{
  std::string out;
  for (char c : lf) {
    if (c == '\n')
      out += '\r';
    out += c;
  }
  return out;
}

void wr_cond(const std::string &path, int nlines, const std::vector<std::pair<int, std::string>> &lines)
{
  std::map<int, std::string> m(lines.begin(), lines.end());
  std::string out;
  for (int i = 1; i <= nlines; ++i) {
    auto it = m.find(i);
    if (it != m.end())
      out += it->second;
    out += "\r\n";
  }
  wr_file(path, out);
}

std::string pdt_mask(const std::string &s)
{
  size_t a = s.find('\n');
  if (a == std::string::npos)
    return s;
  size_t b = s.find('\n', a + 1);
  return s.substr(0, a + 1) + "<header>" + (b == std::string::npos ? "" : s.substr(b));
}

std::string ex_tname(const ::testing::TestParamInfo<const char *> &i)
{
  std::string n = i.param;
  std::erase(n, '-');
  return n;
}

void set_line(const std::string &path, int n, const std::string &text)
{
  std::string s = rd_file(path), out;
  size_t at = 0;
  for (int i = 1; at <= s.size(); ++i) {
    size_t e = s.find("\r\n", at);
    if (e == std::string::npos)
      e = s.size();
    if (i == n)
      out += text;
    else
      out += s.substr(at, e - at);
    if (e == s.size())
      break;
    out += "\r\n";
    at = e + 2;
  }
  wr_file(path, out);
}

run_res run_exe(const std::string &exe)
{
  std::string err = "/tmp/gw_err." + std::to_string(getpid());
  std::string cmd = "'" + exe + "' 2>'" + err + "' </dev/null";
  int st = std::system(cmd.c_str());
  run_res r{WIFEXITED(st) ? WEXITSTATUS(st) : -1, rd_file(err)};
  fs::remove(err);
  return r;
}
