/* the programs format numbers only through the report layer's checked
   formatter, so that no writer, today's or a later one, can put a number that
   is not finite into a file unchecked */
#include <cctype>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

/* the code without its comments and its string and character literals */
std::string code_only(const std::string &s)
{
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s.compare(i, 2, "//") == 0) {
      i = s.find('\n', i);
      if (i == std::string::npos)
        break;
      out += '\n';
    } else if (s.compare(i, 2, "/*") == 0) {
      i = s.find("*/", i + 2);
      if (i == std::string::npos)
        break;
      ++i;
      out += ' ';
    } else if (s[i] == '"' || s[i] == '\'') {
      char q = s[i];
      for (++i; i < s.size() && s[i] != q; ++i)
        if (s[i] == '\\')
          ++i;
      out += "\"\"";
    } else {
      out += s[i];
    }
  }
  return out;
}

/* the formatters that turn a number into text */
const std::set<std::string> raw_fns = {
    "printf",   "fprintf",  "sprintf",   "snprintf", "dprintf",  "vprintf",   "vfprintf", "vsprintf",
    "vsnprintf", "vdprintf", "asprintf", "vasprintf", "strfromd", "strfromf", "strfroml", "to_string",
    "to_wstring", "to_chars", "ecvt",    "fcvt",      "gcvt",     "put_money"};
/* and the headers of the streams that do */
const char *const raw_hdrs[] = {"<sstream>", "<ostream>", "<iostream>", "<fstream>", "<format>", "<charconv>"};

/* the first call of a raw formatter in the code, or of a stream header; "" none */
std::string raw_fmt(const std::string &code)
{
  for (size_t i = 0; i < code.size();) {
    if (!isalpha((unsigned char)code[i]) && code[i] != '_') {
      ++i;
      continue;
    }
    size_t e = i;
    while (e < code.size() && (isalnum((unsigned char)code[e]) || code[e] == '_'))
      ++e;
    std::string id = code.substr(i, e - i);
    size_t p = e;
    while (p < code.size() && (code[p] == ' ' || code[p] == '\t'))
      ++p;
    if (raw_fns.count(id) && p < code.size() && code[p] == '(')
      return id + "(";
    if (id == "include" && i > 0)
      for (const char *h : raw_hdrs)
        if (code.compare(p, strlen(h), h) == 0)
          return std::string("#include ") + h;
    i = e;
  }
  return "";
}

/* the checked formatter itself, and the message and status texts of the frame and the platform */
bool exempt(const std::string &rel)
{
  return rel == "common/rpt.cpp" || rel == "common/frame.cpp" || rel.rfind("platform/", 0) == 0;
}

} // namespace

TEST(Sources, NumbersReachFilesOnlyThroughTheCheck)
{
  const fs::path root = fs::path(EXAMPLES_DIR).parent_path();
  int seen = 0;
  for (const char *top : {"common", "platform", "gravcalc", "blockdiv", "caisdim", "inchk", "ressum"})
    for (const auto &e : fs::recursive_directory_iterator(root / top)) {
      std::string ext = e.path().extension().string();
      if (ext != ".cpp" && ext != ".h")
        continue;
      std::string rel = fs::relative(e.path(), root).string();
      ++seen;
      if (exempt(rel))
        continue;
      EXPECT_EQ(raw_fmt(code_only(rd_file(e.path().string()))), "") << rel;
    }
  EXPECT_GT(seen, 100) << "sources not found under " << root;
}

/* the scan sees a call however it is spelt, and not one in a comment or a text */
TEST(Sources, ScanFindsRawFormattersOnlyInCode)
{
  const char *hit[] = {"  fprintf(fp, \"%f\", x);", "n = snprintf (b, 8, \"%g\", v);", "s = std::to_string(d);",
                       "vsnprintf(b, n, f, ap);", "#include <sstream>", "std::to_chars(b, e, v);"};
  for (const char *s : hit)
    EXPECT_NE(raw_fmt(code_only(s)), "") << s;
  const char *miss[] = {"rp_pr(fp, \"%f\", x);", "/* fprintf(fp, x) */", "x = 1; // snprintf(b)",
                        "msg(\"printf(\");", "__attribute__((format(printf, 1, 2)))", "rp_sn(b, 8, \"%d\", n);"};
  for (const char *s : miss)
    EXPECT_EQ(raw_fmt(code_only(s)), "") << s;
}
