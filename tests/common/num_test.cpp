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

/* valid text reads as sscanf reads it, blanks around a value allowed */
TEST(NumScan, ReadsAsSscanf)
{
  {
    double v[4] = {9, 9, 9, 9};
    num_scan("1.5, -2,3e2,+.25", v, 4, "F", 1);
    EXPECT_DOUBLE_EQ(v[0], 1.5);
    EXPECT_DOUBLE_EQ(v[1], -2.0);
    EXPECT_DOUBLE_EQ(v[2], 300.0);
    EXPECT_DOUBLE_EQ(v[3], 0.25);
  }
  struct {
    const char *s;
    int n;
    std::vector<int> want;
    const char *end; /* the next field, not looked at */
  } cs[] = {
      {" 7, 8", 2, {7, 8}, ""},
      {"1 ,2 ", 2, {1, 2}, ""},
      {" +3\t", 1, {3}, ""},
      {"1,2,", 2, {1, 2}, ""},
      {"1,2,abc,", 2, {1, 2}, "abc,"}, /* fields beyond those read stay unread */
      {"4,1.5x", 1, {4}, "1.5x"},
      {"-2147483648,2147483647", 2, {-2147483647 - 1, 2147483647}, ""},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.s);
    int v[3] = {9, 9, 9};
    const char *end = nullptr;
    num_scan(c.s, v, c.n, "F", 1, &end);
    for (int i = 0; i < c.n; ++i)
      EXPECT_EQ(v[i], c.want[i]) << "field " << i;
    EXPECT_STREQ(end, c.end);
  }
  /* every real text a file holds converts bit for bit as sscanf converts it */
  for (const char *t : {"5.00", "-15.50", " 1.5 ", "0.1", "1.8", "-0.000", "123456.789", "3e2", ".25", "2.",
                        "0x1p-3", "9.999999999999999999", "1e-400"}) {
    SCOPED_TRACE(t);
    double d, want_d;
    float f, want_f;
    ASSERT_EQ(sscanf(t, "%lf", &want_d), 1);
    ASSERT_EQ(sscanf(t, "%f", &want_f), 1);
    num_scan(t, &d, 1, "F", 1);
    num_scan(t, &f, 1, "F", 1);
    EXPECT_EQ(memcmp(&d, &want_d, sizeof d), 0);
    EXPECT_EQ(memcmp(&f, &want_f, sizeof f), 0);
  }
  /* read as whole lines: blanks, or one empty field after a trailing comma, may end them */
  for (const char *t : {"1.5,2", "1.5,2,", "1.5,2,  ", "1.5,2  \r", " 1.5 , 2 ,"}) {
    double v[2] = {9, 9};
    num_scan(t, v, 2, "F", 1);
    EXPECT_DOUBLE_EQ(v[0], 1.5) << t;
    EXPECT_DOUBLE_EQ(v[1], 2.0) << t;
  }
  float f = 0;
  num_scan("3.4e38", &f, 1, "F", 1);
  EXPECT_FLOAT_EQ(f, 3.4e38f);
  struct {
    const char *f;
    double want;
  } csv[] = {{" 2.5 ", 2.5}, {"-15.50", -15.5}, {"", 0.0}, {"  ", 0.0}, {"1e-400", 0.0}};
  for (auto &c : csv)
    EXPECT_EQ(num_atof(c.f, "F", 1), c.want) << c.f;
  EXPECT_EQ(num_int(" -12 ", "F", 1), -12);
  /* a one-number line counts its first four bytes, less the character that would be cut */
  EXPECT_EQ(num_one("123漢", "F", 1), 123);
  EXPECT_EQ(num_one("00001", "F", 1), 0);
}

/* a field that is not wholly a number of its kind is fatal, with file, line and the text */
TEST_F(NumRd, NonNumbersAreFatal)
{
  auto d1 = [](const char *s) { double v; num_scan(s, &v, 1, "QTVJKN.CAL", 20); };
  auto i1 = [](const char *s) { int v; num_scan(s, &v, 1, "QTVJKN.CAL", 20); };
  struct {
    const char *what;
    std::function<void()> rd;
    std::string txt;
  } cs[] = {
      {"nan real", [] { double v[3]; num_scan("1,2,nan,4", v, 3, "QTVJKN.CAL", 20); }, "nan"},
      {"NaN real", [=] { d1(" NaN"); }, "NaN"},
      {"inf real", [=] { d1("inf"); }, "inf"},
      {"-Infinity real", [=] { d1("-Infinity"); }, "-Infinity"},
      {"1e999 real", [=] { d1("1e999"); }, "1e999"},
      {"-1e999 real", [] { double v[2]; num_scan("0,-1e999", v, 2, "QTVJKN.CAL", 20); }, "-1e999"},
      {"beyond a float", [] { float v; num_scan("1e39", &v, 1, "QTVJKN.CAL", 20); }, "1e39"},
      {"nan integer", [=] { i1("nan"); }, "nan"},
      {"1e999 integer", [=] { i1("1e999"); }, "1e999"},
      {"integer beyond 32 bits", [] { int v[2]; num_scan("0,2147483648", v, 2, "QTVJKN.CAL", 20); }, "2147483648"},
      {"integer below 32 bits", [=] { i1("-2147483649"); }, "-2147483649"},
      {"empty real", [=] { d1(""); }, ""},
      {"blank real", [=] { d1("   "); }, ""},
      {"empty middle field", [] { double v[3]; num_scan("1, ,3", v, 3, "QTVJKN.CAL", 20); }, ""},
      {"text real", [=] { d1("abc"); }, "abc"},
      {"trailing x", [] { double v[2]; num_scan("1.0,1.2x,3", v, 2, "QTVJKN.CAL", 20); }, "1.2x"},
      {"letter O for zero", [=] { d1(" 1.2O"); }, "1.2O"},
      {"exponent without digits", [=] { d1("1.5e"); }, "1.5e"}, /* sscanf alone takes it as 1.5 */
      {"two numbers in a field", [=] { d1("1.5 2"); }, "1.5 2"},
      {"text float", [] { float v; num_scan("x1", &v, 1, "QTVJKN.CAL", 20); }, "x1"},
      {"2.9 integer", [=] { i1("2.9"); }, "2.9"},
      {"1e5 integer", [=] { i1("1e5"); }, "1e5"},
      {"5.00 integer", [=] { i1("5.00"); }, "5.00"},
      {"0x10 integer", [=] { i1("0x10"); }, "0x10"},
      {"empty integer", [=] { i1(""); }, ""},
      {"short integer line", [] { int v[3]; num_scan("1,2", v, 3, "QTVJKN.CAL", 20); }, ""},
      {"short real line", [] { double v[8]; num_scan("1.0,2.0,3.0,4.0,5.0,6.0,7.0", v, 8, "QTVJKN.CAL", 20); }, ""},
      {"integers then a missing real", [] {
         int v;
         double d;
         const char *p;
         num_scan("0", &v, 1, "QTVJKN.CAL", 20, &p);
         num_scan(p, &d, 1, "QTVJKN.CAL", 20);
       }, ""},
      /* more fields than the line is read with: a comma typed as the decimal point */
      {"comma decimal, one value", [=] { d1("0,6"); }, "6"},
      {"comma decimal, one level", [=] { d1("-8,50"); }, "50"},
      {"comma decimal, one integer", [=] { i1("1,5"); }, "5"},
      {"comma decimal in a line of values", [] { double v[3]; num_scan("1.5,2,3,5", v, 3, "QTVJKN.CAL", 20); }, "5"},
      {"a field after blanks", [] { double v[2]; num_scan("1,2 , x", v, 2, "QTVJKN.CAL", 20); }, "x"},
      {"two trailing commas", [] { double v[2]; num_scan("1,2,,", v, 2, "QTVJKN.CAL", 20); }, ""},
      {"integers, a real, one more", [] {
         int v[3];
         double d;
         const char *p;
         num_scan("0,1,2,0,5", v, 3, "QTVJKN.CAL", 20, &p);
         num_scan(p, &d, 1, "QTVJKN.CAL", 20);
       }, "5"},
      {"CSV nan", [] { num_atof("nan", "QTVJKN.CAL", 20); }, "nan"},
      {"CSV 1e999", [] { num_atof(" 1e999", "QTVJKN.CAL", 20); }, "1e999"},
      {"CSV text", [] { num_atof("CB-N01", "QTVJKN.CAL", 20); }, "CB-N01"},
      {"CSV trailing junk", [] { num_atof("  2.5abc", "QTVJKN.CAL", 20); }, "2.5abc"},
      {"CSV 234.4x", [] { num_atof("234.4x", "QTVJKN.CAL", 20); }, "234.4x"},
      {"whole line 1e999", [] { num_int("1e999", "QTVJKN.CAL", 20); }, "1e999"},
      {"whole line 3.5", [] { num_int("3.5", "QTVJKN.CAL", 20); }, "3.5"},
      {"whole line empty", [] { num_int("", "QTVJKN.CAL", 20); }, ""},
      {"whole line 12x", [] { num_int("12x", "QTVJKN.CAL", 20); }, "12x"},
      {"whole line 99999999999", [] { num_int("99999999999", "QTVJKN.CAL", 20); }, "99999999999"},
      /* four bytes would end on the lead byte of 字: the message shows whole characters */
      {"one-number line, a double-byte character across byte 4", [] { num_one("1漢字", "QTVJKN.CAL", 20); },
       U8(u8"1漢")},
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
