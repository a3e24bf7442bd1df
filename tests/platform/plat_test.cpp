/* Windows file names and text mode, messages in UTF-8 */
#include <cstring>
#include <filesystem>

#include "platform/plat.h"
#include "tests/util.h"

using Plat = TmpDir;

// The fixture gives each test its own temporary folder, so the bare names below are created and
// looked up there; lookup ignores case, so "qtvjkn.cal" opens the file written as "QTVJKN.CAL".
TEST_F(Plat, NamesMatchWithoutCase)
{
  wr_file("QTVJKN.CAL", "x\r\n");
  FILE *fp = plat_open("qtvjkn.cal", "rt");
  ASSERT_NE(fp, nullptr);
  fclose(fp);
  std::filesystem::create_directory("Data");
  wr_file("Data/Proj.SIN", "");
  plat_reset(); /* made behind the platform's back: seen by the next run */
  // A backslash is accepted as a separator and each part is matched without case; the path
  // returned is spelled as on disk, with forward slashes.
  EXPECT_EQ(plat_path("data\\PROJ.sin", false), "Data/Proj.SIN");
  EXPECT_EQ(plat_open("missing.cal", "rt"), nullptr);
  std::filesystem::create_directory("KESON");
  EXPECT_EQ(plat_open("keson", "rt"), nullptr); /* a folder of that name is not the file */
}

TEST_F(Plat, CreatedFileTakesThePlaceOfItsCaseTwin)
{
  wr_file("KENTOH", "old contents\r\n");
  // Opening "kentoh" for writing when "KENTOH" exists writes into the existing file, and the "\n"
  // written in text mode lands as "\r\n".
  FILE *fp = plat_open("kentoh", "wt");
  ASSERT_NE(fp, nullptr);
  fputs("0\n", fp);
  fclose(fp);
  EXPECT_EQ(rd_file("KENTOH"), "0\r\n");
  // This holds when only one of the two names exists, or when both resolve to the same file on a
  // file system that ignores case.
  EXPECT_FALSE(std::filesystem::exists("kentoh") && std::filesystem::exists("KENTOH") &&
               !std::filesystem::equivalent("kentoh", "KENTOH"));
  // With no file of that name in any case, the new file keeps the spelling it was given.
  fp = plat_open("NEW.PDT", "wt");
  fclose(fp);
  EXPECT_TRUE(std::filesystem::exists("NEW.PDT"));
}

TEST_F(Plat, TextModeConvertsLineEnds)
{
  FILE *fp = plat_open("OUT.TXT", "wt");
  fputs("a\nb\n\n", fp);
  fclose(fp);
  EXPECT_EQ(rd_file("OUT.TXT"), "a\r\nb\r\n\r\n");

  // The literal is split after "\x1A" because a hex escape would otherwise also take the hex
  // digits "af" of "after".
  wr_file("IN.TXT", std::string("one\r\ntwo\rX\r\nend\r\n\x1A" "after\r\n"));
  fp = plat_open("IN.TXT", "rt");
  std::string got;
  for (int c; (c = getc(fp)) != EOF;)
    got += (char)c;
  fclose(fp);
  EXPECT_EQ(got, "one\ntwo\rX\nend\n"); /* a lone CR stays; 0x1A ends the file */

  wr_file("BIN.DAT", "a\r\n");
  fp = plat_open("BIN.DAT", "rb");
  got.clear();
  for (int c; (c = getc(fp)) != EOF;)
    got += (char)c;
  fclose(fp);
  EXPECT_EQ(got, "a\r\n");
}

// fgets with a size of 256 reads at most 255 bytes, so the 256 'a's come back as 255 of them, then
// "a\n" with the CR LF turned into "\n", then "next\n".
TEST_F(Plat, LongLineSplitsAt255Bytes)
{
  wr_file("LONG.CAL", std::string(256, 'a') + "\r\nnext\r\n");
  FILE *fp = plat_open("LONG.CAL", "rt");
  char buf[256];
  ASSERT_NE(fgets(buf, 256, fp), nullptr);
  EXPECT_EQ(strlen(buf), 255u);
  ASSERT_NE(fgets(buf, 256, fp), nullptr);
  EXPECT_STREQ(buf, "a\n");
  ASSERT_NE(fgets(buf, 256, fp), nullptr);
  EXPECT_STREQ(buf, "next\n");
  fclose(fp);
}

TEST(PlatMsg, MessageBoxWritesUtf8)
{
  testing::internal::CaptureStderr();
  // msg_box writes "title: text" and a newline to stderr; prg_out writes its text and a newline,
  // and half-width katakana must come through as UTF-8.
  msg_box("正常終了しました。", "END");
  prg_out("ｹｰｿﾝ");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), U8(u8"END: 正常終了しました。\nｹｰｿﾝ\n"));
}

// A clock that always returns the same time, so the fields read back from plat_now can be checked
// exactly.
static plat_tm fixed() { return {24, 3, 5, 9, 7, 3}; }

TEST(PlatClock, ReplaceableClock)
{
  plat_set_clock(fixed);
  plat_tm t = plat_now();
  EXPECT_EQ(t.yy, 24);
  EXPECT_EQ(t.sec, 3);
  // Passing nullptr goes back to the real clock; this is needed so later tests do not see the
  // fixed time, and a month of at least 1 shows a real date came back.
  plat_set_clock(nullptr);
  EXPECT_GE(plat_now().mon, 1);
}
