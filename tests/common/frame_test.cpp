/* exit flag, line trimming and checked output files */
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
