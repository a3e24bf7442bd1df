/* the programs format numbers only through the report layer's checked
   formatter, so that no writer, today's or a later one, can put a number that
   is not finite into a file unchecked */
#include <filesystem>
#include <regex>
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

/* the formatters that turn a number into text, and the headers of the streams that do */
const std::regex raw_fmt(R"(\b(v?[sfd]?n?printf|v?asprintf|strfrom[dfl]|to_w?string|to_chars|[efg]cvt|put_money)\s*\()"
                         R"(|#\s*include\s*<(sstream|ostream|iostream|fstream|format|charconv)>)");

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
      std::string code = code_only(rd_file(e.path().string()));
      std::smatch m;
      EXPECT_FALSE(std::regex_search(code, m, raw_fmt)) << rel << ": " << m.str(0);
    }
  EXPECT_GT(seen, 100) << "sources not found under " << root;
}

/* the scan sees a call however it is spelt, and not one in a comment or a text */
TEST(Sources, ScanFindsRawFormattersOnlyInCode)
{
  const char *hit[] = {"  fprintf(fp, \"%f\", x);", "n = snprintf (b, 8, \"%g\", v);", "s = std::to_string(d);",
                       "vsnprintf(b, n, f, ap);", "#include <sstream>", "std::to_chars(b, e, v);"};
  for (const char *s : hit)
    EXPECT_TRUE(std::regex_search(code_only(s), raw_fmt)) << s;
  const char *miss[] = {"rp_pr(fp, \"%f\", x);", "/* fprintf(fp, x) */", "x = 1; // snprintf(b)",
                        "msg(\"printf(\");", "__attribute__((format(printf, 1, 2)))", "rp_sn(b, 8, \"%d\", n);"};
  for (const char *s : miss)
    EXPECT_FALSE(std::regex_search(code_only(s), raw_fmt)) << s;
}
