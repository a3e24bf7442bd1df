/* the checked number reader and the line reader's limit */
#include <cstring>
#include <functional>

#include "common/frame.h"
#include "common/num.h"
#include "platform/plat.h"
#include "tests/util.h"

namespace {

using NumRd = TmpDir;

/* a message as a death-test pattern: every character literal */
std::string rx(const std::string &s)
{
  std::string out;
  for (char c : s) {
    if (strchr("\\^$.|?*+()[]{}", c) && c)
      out += '\\';
    out += c;
  }
  return out;
}

std::string bad_msg(const char *fn, int ln, const std::string &txt)
{
  char buf[512];
  snprintf(buf, sizeof buf, U8(u8"error: ファイル (%s) の %d 行目の数値が正しくありません。(%s)").c_str(), fn, ln,
           txt.c_str());
  return buf;
}

} // namespace

/* valid text reads as sscanf reads it: what parses is taken, the rest left */
TEST(NumScan, ReadsAsSscanf)
{
  {
    double v[4] = {9, 9, 9, 9};
    EXPECT_EQ(num_scan("1.5, -2,3e2,+.25", v, 4, "F", 1), 4);
    EXPECT_DOUBLE_EQ(v[0], 1.5);
    EXPECT_DOUBLE_EQ(v[1], -2.0);
    EXPECT_DOUBLE_EQ(v[2], 300.0);
    EXPECT_DOUBLE_EQ(v[3], 0.25);
  }
  struct {
    const char *s;
    int n, got;
    std::vector<int> want; /* all n fields after the read; 9 untouched */
    const char *end;       /* the text after the last value read */
  } cs[] = {
      {" 7, 8", 2, 2, {7, 8}, ""},
      {"1 ,2", 2, 1, {1, 9}, " ,2"}, /* no blank before a comma */
      {"abc", 1, 0, {9}, "abc"},
      {"", 2, 0, {9, 9}, ""},
      {"2.5,4", 2, 1, {2, 9}, ".5,4"},  /* an integer field takes the digits */
      {"1e5", 1, 1, {1}, "e5"},
      {"-2147483648,2147483647", 2, 2, {-2147483647 - 1, 2147483647}, ""},
      {"1,2,", 3, 2, {1, 2, 9}, ","},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.s);
    int v[3] = {9, 9, 9};
    const char *end = nullptr;
    EXPECT_EQ(num_scan(c.s, v, c.n, "F", 1, &end), c.got);
    for (int i = 0; i < c.n; ++i)
      EXPECT_EQ(v[i], c.want[i]) << "field " << i;
    EXPECT_STREQ(end, c.end);
  }
  float f = 0;
  EXPECT_EQ(num_scan("3.4e38", &f, 1, "F", 1), 1);
  EXPECT_FLOAT_EQ(f, 3.4e38f);
  double tiny = 9;
  EXPECT_EQ(num_scan("1e-400", &tiny, 1, "F", 1), 1); /* underflow is a finite zero */
  EXPECT_EQ(tiny, 0.0);
  EXPECT_DOUBLE_EQ(num_atof("  2.5abc", "F", 1), 2.5);
  EXPECT_EQ(num_atof("", "F", 1), 0.0);
  EXPECT_EQ(num_int(" -12 ", "F", 1), -12);
}

/* a field no value of its type holds is fatal, with file, line and the text */
TEST_F(NumRd, NonNumbersAreFatal)
{
  struct {
    const char *what;
    std::function<void()> rd;
    std::string txt;
  } cs[] = {
      {"nan real", [] { double v[3]; num_scan("1,2,nan,4", v, 3, "QTVJKN.CAL", 20); }, "nan"},
      {"NaN real", [] { double v; num_scan(" NaN", &v, 1, "QTVJKN.CAL", 20); }, "NaN"},
      {"inf real", [] { double v; num_scan("inf", &v, 1, "QTVJKN.CAL", 20); }, "inf"},
      {"-Infinity real", [] { double v; num_scan("-Infinity", &v, 1, "QTVJKN.CAL", 20); }, "-Infinity"},
      {"1e999 real", [] { double v; num_scan("1e999", &v, 1, "QTVJKN.CAL", 20); }, "1e999"},
      {"-1e999 real", [] { double v[2]; num_scan("0,-1e999", v, 2, "QTVJKN.CAL", 20); }, "-1e999"},
      {"beyond a float", [] { float v; num_scan("1e39", &v, 1, "QTVJKN.CAL", 20); }, "1e39"},
      {"nan integer", [] { int v; num_scan("nan", &v, 1, "QTVJKN.CAL", 20); }, "nan"},
      {"1e999 integer", [] { int v; num_scan("1e999", &v, 1, "QTVJKN.CAL", 20); }, "1e999"},
      {"integer beyond 32 bits", [] { int v[2]; num_scan("0,2147483648", v, 2, "QTVJKN.CAL", 20); }, "2147483648"},
      {"integer below 32 bits", [] { int v; num_scan("-2147483649", &v, 1, "QTVJKN.CAL", 20); }, "-2147483649"},
      {"CSV nan", [] { num_atof("nan", "QTVJKN.CAL", 20); }, "nan"},
      {"CSV 1e999", [] { num_atof(" 1e999", "QTVJKN.CAL", 20); }, "1e999"},
      {"whole line 1e999", [] { num_int("1e999", "QTVJKN.CAL", 20); }, "1e999"},
      {"whole line 3.5", [] { num_int("3.5", "QTVJKN.CAL", 20); }, "3.5"},
      {"whole line empty", [] { num_int("", "QTVJKN.CAL", 20); }, ""},
      {"whole line 12x", [] { num_int("12x", "QTVJKN.CAL", 20); }, "12x"},
      {"whole line 99999999999", [] { num_int("99999999999", "QTVJKN.CAL", 20); }, "99999999999"},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.what);
    wr_file("mode.flg", "0\r\n");
    EXPECT_EXIT(c.rd(), ::testing::ExitedWithCode(1), rx(bad_msg("QTVJKN.CAL", 20, c.txt)) + "\n");
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  }
}

/* a line of 255 bytes fits the 256-byte reader whole; a longer one is not split */
TEST_F(NumRd, LineLongerThanTheReaderIsFatal)
{
  const std::string l255(255, 'a');
  wr_file("IN.CAL", l255 + "\r\nnext\r\n" + l255);
  FILE *fp = plat_open("IN.CAL", "rt");
  ASSERT_NE(fp, nullptr);
  char buf[256];
  ASSERT_TRUE(ln_get(buf, fp, "IN.CAL", 1));
  EXPECT_EQ(std::string(buf), l255);
  ASSERT_TRUE(ln_get(buf, fp, "IN.CAL", 2));
  EXPECT_STREQ(buf, "next"); /* not an empty line left of the first */
  ASSERT_TRUE(ln_get(buf, fp, "IN.CAL", 3));
  EXPECT_EQ(std::string(buf), l255);
  EXPECT_FALSE(ln_get(buf, fp, "IN.CAL", 4));
  fclose(fp);

  for (const std::string &tail : {std::string("\r\n"), std::string("")}) {
    wr_file("IN.CAL", "1\r\n" + std::string(256, '1') + tail);
    auto rd = [] {
      FILE *f = plat_open("IN.CAL", "rt");
      char b[256];
      for (int ln = 1; ln_get(b, f, "IN.CAL", ln); ++ln) {
      }
      exit(0);
    };
    EXPECT_EXIT(rd(), ::testing::ExitedWithCode(1),
                rx(U8(u8"error: ファイル (IN.CAL) の 2 行目が長すぎます（255 バイトを超えています）。")) + "\n");
  }
}
