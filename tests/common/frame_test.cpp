/* exit flag, line trimming and checked output files */
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/frame.h"
#include "platform/plat.h"
#include "tests/util.h"

using Frame = TmpDir;

TEST(LnTrim, EndsTheStringAtItsLineFeed)
{
  char buf[256];
  memset(buf, 'x', sizeof buf);
  strcpy(buf, "ABC\n");
  ln_trim(buf, 256);
  EXPECT_STREQ(buf, "ABC");

  memset(buf, 'y', 255);
  buf[255] = '\0';
  ln_trim(buf, 256);
  EXPECT_EQ(strlen(buf), 255u);

  strcpy(buf, "\n");
  ln_trim(buf, 256);
  EXPECT_STREQ(buf, "");

  /* a line feed left behind by a longer earlier line is cleared too */
  strcpy(buf, "LONGER LINE\n");
  strcpy(buf, "AB");
  ln_trim(buf, 256);
  EXPECT_STREQ(buf, "AB");
  EXPECT_EQ(buf[11], '\0');
}

TEST_F(Frame, NormalEndWritesZero)
{
  EXPECT_EXIT(end_flg(0), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
}

TEST_F(Frame, FatalEndReplacesALongerFlag)
{
  wr_file("mode.flg", "123456789\r\n");
  EXPECT_EXIT(end_flg(-1), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

TEST_F(Frame, EndFlushesOpenOutputs)
{
  /* a fatal end in the middle of a chapter still leaves what was written */
  auto wr = [] {
    FILE *fp = out_open("QV001HAT.PDT");
    fputs("title\n$E\n", fp);
    end_flg(-1);
  };
  EXPECT_EXIT(wr(), ::testing::ExitedWithCode(1), "");
  EXPECT_EQ(rd_file("QV001HAT.PDT"), "title\r\n$E\r\n");
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

TEST_F(Frame, FatalMessageGoesToStderrInUtf8)
{
  EXPECT_EXIT(err_end("データパス"), ::testing::ExitedWithCode(1), U8(u8"error: データパス"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

TEST_F(Frame, UncreatableOutputIsFatalAndNamed)
{
  EXPECT_EXIT(out_open("nodir/OUT.PDT"), ::testing::ExitedWithCode(1), "nodir/OUT.PDT");
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

TEST_F(Frame, UncreatableOutputCanCarryTheWritersOwnMessage)
{
  EXPECT_EXIT(out_open("nodir/OUT.PZK", "wt", "図面 (%s) がオープンできません。"), ::testing::ExitedWithCode(1),
              U8(u8"error: 図面 \\(nodir/OUT.PZK\\) がオープンできません。"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

TEST_F(Frame, FailedWriteIsFatalAndNamed)
{
  /* the write fails only when the buffers reach the device, at the close */
  auto wr = [] {
    FILE *fp = out_open("/dev/full");
    fputs("line\n", fp);
    out_close(fp);
    exit(0);
  };
  EXPECT_EXIT(wr(), ::testing::ExitedWithCode(1), U8(u8"error: ファイル \\(/dev/full\\) に書き込めません。"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

TEST_F(Frame, LnGetReadsTrimmedLines)
{
  wr_file("IN.CAL", "first\r\n\r\nthird");
  FILE *fp = plat_open("in.cal", "rt");
  ASSERT_NE(fp, nullptr);
  char buf[256];
  ASSERT_TRUE(ln_get(buf, fp, "IN.CAL", 1));
  EXPECT_STREQ(buf, "first");
  ASSERT_TRUE(ln_get(buf, fp, "IN.CAL", 2));
  EXPECT_STREQ(buf, "");
  ASSERT_TRUE(ln_get(buf, fp, "IN.CAL", 3));
  EXPECT_STREQ(buf, "third");
  EXPECT_FALSE(ln_get(buf, fp, "IN.CAL", 4));
  fclose(fp);
}

/* reads lines 1, 2, ... until ln_get says the file ended; the process ends with 0 there */
static void rd_all(FILE *fp)
{
  char buf[256];
  for (int no = 1; ln_get(buf, fp, "IN.CAL", no); ++no)
    ;
  exit(0);
}

/* a line that is not CP932 is refused by its line and first such byte; a full
   line that ends in a kanji is read, and one longer than the reader is named as
   too long, not as the kanji its cut would split */
TEST_F(Frame, LnGetRefusesTextThatIsNotCp932)
{
  std::string kj;
  for (int i = 0; i < 127; ++i)
    kj += "表"; /* 254 bytes */
  struct {
    const char *what;
    std::string src;
    const char8_t *err; /* nullptr: every line read */
  } cs[] = {
      {"kanji, half-width katakana and the extensions", "ケーソン\r\nﾌｰﾁﾝｸﾞ\r\n\x87\x40\xED\x40\xF0\x40\xFC\x4B\r\n", nullptr},
      {"a full line ending in a kanji", "x" + kj + "\r\n", nullptr},
      {"a UTF-8 name on line 2", "1\r\n" + U8(u8"中詰砂") + "\r\n",
       u8"error: ファイル \\(IN.CAL\\) の 2 行目の 9 バイト目が CP932 \\(Shift-JIS\\) の文字ではありません。UTF-8 で保存したファイルは "
       u8"iconv -f UTF-8 -t CP932 で CP932 に変換してください。"},
      {"a lead byte before the line end", "ab\x82\r\n", u8"の 1 行目の 3 バイト目が CP932"},
      {"a lead byte at the end of the file", "ab\r\ncd\x82", u8"の 2 行目の 3 バイト目が CP932"},
      {"a longer line cut inside a kanji", "xx" + kj + "\r\n", u8"の 1 行目が長すぎます"},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.what);
    wr_file("IN.CAL", c.src);
    FILE *fp = plat_open("IN.CAL", "rt");
    ASSERT_NE(fp, nullptr);
    if (c.err)
      EXPECT_EXIT(rd_all(fp), ::testing::ExitedWithCode(1), U8(c.err));
    else
      EXPECT_EXIT(rd_all(fp), ::testing::ExitedWithCode(0), "");
    fclose(fp);
  }
}

/* a line the programs read back: "" once none is left; the line that meets the
   end of the file comes with false, with its line end or without */
TEST_F(Frame, LnNextTellsTheLastLineApart)
{
  struct {
    const char *src;
    std::vector<std::pair<bool, std::string>> want; /* what each call gives */
  } cs[] = {
      {"first\r\n\r\nthird", {{true, "first"}, {true, ""}, {false, "third"}, {false, ""}}},
      {"first\r\nsecond\r\n", {{true, "first"}, {true, "second"}, {false, ""}}},
      {"", {{false, ""}}},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.src);
    wr_file("IN.TMP", c.src);
    FILE *fp = plat_open("IN.TMP", "rt");
    ASSERT_NE(fp, nullptr);
    char buf[256] = "stale";
    for (auto &[more, ln] : c.want) {
      EXPECT_EQ(ln_next(buf, fp, "IN.TMP"), more);
      EXPECT_EQ(std::string(buf), ln);
    }
    fclose(fp);
  }
}

/* a stream that gives the bytes of src up to fail_at, then fails as a disk
   or a network share can (errno EIO, the stream's error flag set) */
struct rd_fail {
  std::string src;
  size_t fail_at, pos;
};

static ssize_t rd_fail_read(void *c, char *buf, size_t n)
{
  rd_fail *f = (rd_fail *)c;
  if (f->pos >= f->fail_at) {
    errno = EIO;
    return -1;
  }
  size_t k = std::min(n, f->fail_at - f->pos);
  memcpy(buf, f->src.data() + f->pos, k);
  f->pos += k;
  return (ssize_t)k;
}

/* a read error is no end of the file: the lines after it would be lost unsaid */
TEST_F(Frame, LnGetReadErrorIsFatalAndNamed)
{
  const std::string full(255, 'x'); /* a full buffer: the byte after it is read too */
  struct {
    const char *what;
    std::string src;
    size_t fail_at;
    int no;
  } cs[] = {
      {"inside a line", "first\nsecond\nthird\n", 9, 2},
      {"at the start of a line", "first\nsecond\n", 6, 2},
      {"after a full line", full + "\nnext\n", 255, 1},
      {"in the first byte", "first\n", 0, 1},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.what);
    rd_fail f{c.src, c.fail_at, 0};
    FILE *fp = fopencookie(&f, "r", {rd_fail_read, nullptr, nullptr, nullptr});
    ASSERT_NE(fp, nullptr);
    std::string want = U8(u8"error: ファイル \\(IN.CAL\\) の ") + std::to_string(c.no) + U8(u8" 行目が読み込めません。");
    EXPECT_EXIT(rd_all(fp), ::testing::ExitedWithCode(1), want);
    fclose(fp);
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  }
  rd_fail f{"first\nsecond\n", 9, 0}; /* a line read back: the file is named */
  FILE *cf = fopencookie(&f, "r", {rd_fail_read, nullptr, nullptr, nullptr});
  ASSERT_NE(cf, nullptr);
  char buf[256];
  EXPECT_EXIT((ln_next(buf, cf, "IN.TMP"), ln_next(buf, cf, "IN.TMP"), exit(0)), ::testing::ExitedWithCode(1),
              U8(u8"error: ファイル \\(IN.TMP\\) が読み込めません。"));
  fclose(cf);
  /* a text-mode stream of the platform layer passes the error on: one opened for writing reads nothing */
  FILE *fp = plat_open("IN.CAL", "wt");
  ASSERT_NE(fp, nullptr);
  EXPECT_EXIT(rd_all(fp), ::testing::ExitedWithCode(1), U8(u8"error: ファイル \\(IN.CAL\\) の 1 行目が読み込めません。"));
  fclose(fp);
}
