/* what is CP932 text: the first byte that is not, against the code page itself */
#include <iconv.h>

#include <string>

#include "common/txt.h"
#include "tests/util.h"

namespace {

/* glibc's CP932 converter, strict: true when it takes the bytes whole */
bool iconv_takes(iconv_t cd, const std::string &in)
{
  std::string src = in;
  char out[64], *ip = src.data(), *op = out;
  size_t il = src.size(), ol = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &ip, &il, &op, &ol) == (size_t)-1)
    return false;
  return iconv(cd, nullptr, nullptr, &op, &ol) != (size_t)-1 && il == 0;
}

} // namespace

/* every byte alone and every byte pair a lead byte can start, taken or refused as
   glibc's converter takes or refuses it: one table of the code page, not two */
TEST(TxtBad, AgreesWithTheCodePageOnEveryPair)
{
  iconv_t cd = iconv_open("UTF-8", "CP932");
  ASSERT_NE(cd, (iconv_t)-1);
  int differ = 0;
  for (int c = 0; c < 256; c++) {
    std::string one(1, (char)c);
    bool alone = txt_bad(one.data(), 1) == 1;
    EXPECT_EQ(alone, iconv_takes(cd, one)) << "byte " << c;
    if (alone) /* ASCII or half-width katakana: a character of its own */
      continue;
    for (int d = 0; d < 256; d++) {
      std::string two{(char)c, (char)d};
      bool ok = txt_bad(two.data(), 2) == 2;
      if (ok != iconv_takes(cd, two) && ++differ <= 10)
        ADD_FAILURE() << "pair " << std::hex << c << " " << d << (ok ? " taken" : " refused");
    }
  }
  EXPECT_EQ(differ, 0);
  iconv_close(cd);
}

/* where a line stops being CP932: Windows text of every kind runs through, a file
   saved in UTF-8 stops at its first byte that CP932 does not continue */
TEST(TxtBad, FirstByteThatIsNotCp932)
{
  struct {
    const char *what;
    std::string s;
    size_t at; /* npos: all of it */
  } cs[] = {
      {"digits and commas", "12.000,0.800,0.700,0.000", std::string::npos},
      {"a kanji name", "ケーソン（本体）", std::string::npos},
      {"half-width katakana", "ﾌｰﾁﾝｸﾞ･ﾊﾝﾁ", std::string::npos},
      {"NEC row 13, circled 1", "\x87\x40", std::string::npos},
      {"NEC-selected IBM extension", "A\xED\x40", std::string::npos},
      {"IBM extension, its first and last", "\xFA\x40\xFC\x4B", std::string::npos},
      {"user-defined area, its first and last", "\xF0\x40\xF9\xFC", std::string::npos},
      {"a control byte and a CR", "\t1\r", std::string::npos},
      {"0x80 alone", "ab\x80", 2},
      {"0xA0 alone", "\xA0", 0},
      {"0xFD to 0xFF", "\x82\xA0\xFD", 2},
      {"a lead byte at the end", "AB\x82", 2},
      {"a lead byte before the line feed", "\x82\n", 0},
      {"a trail byte below 0x40", "x\x81\x39", 1},
      {"an undefined row 0x85", "\x85\x40", 0},
      {"an undefined lead 0xEB", "\xEB\x9F", 0},
      {"past the IBM extensions", "\xFC\x4C", 0},
      {"a gap of row 2", "\x81\xAD", 0},
      {"a UTF-8 byte-order mark", "\xEF\xBB\xBF" "1", 0},
      /* UTF-8 蓋コンクリート: its pairs read as kanji and katakana up to its last byte, 0x88, a lead byte left alone */
      {"a UTF-8 fill name", U8(u8"蓋コンクリート"), 20},
  };
  for (const auto &c : cs) {
    SCOPED_TRACE(c.what);
    size_t want = c.at == std::string::npos ? c.s.size() : c.at;
    EXPECT_EQ(txt_bad(c.s.data(), c.s.size()), want);
  }
}
