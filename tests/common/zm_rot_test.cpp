/* turning drawing files upside down and the ZUMEN.DAT switch */
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/zm_rot.h"
#include "platform/plat.h"
#include "tests/util.h"

using ZmRot = TmpDir;

namespace {

/* The turn is about (2050, 3250) by an angle a hair below pi: the exact
   mirror is (4100 - x, 6500 - y), and a coordinate that lands below its
   mirror truncates one unit lower.  sin(angle) > 0, so the new x lands below
   when y < 3250 and the new y lands below when x > 2050. */
int mx(int x, int y) { return 4100 - x - (y < 3250 ? 1 : 0); }
int my(int x, int y) { return 6500 - y - (x > 2050 ? 1 : 0); }

std::string fmt(const char *f, int a, int b, int c, int d)
{
  char s[128];
  snprintf(s, sizeof s, f, a, b, c, d);
  return s;
}

} // namespace

TEST_F(ZmRot, PointTurnScaleAndMove)
{
  double x, y;
  /* a quarter turn clockwise: (1, 0) about the origin goes to (0, -1), then x2 and moved */
  zm_rot(1, 0, 0, 0, 0.0, 1.0, 2.0, 10, 20, &x, &y);
  EXPECT_DOUBLE_EQ(x, 10.0);
  EXPECT_DOUBLE_EQ(y, 18.0);
  zm_rot(3, 5, 1, 1, -1.0, 0.0, 1.0, 1, 1, &x, &y); /* half turn */
  EXPECT_DOUBLE_EQ(x, -1.0);
  EXPECT_DOUBLE_EQ(y, -3.0);
}

TEST_F(ZmRot, FlipTurnsEveryCommand)
{
  wr_file("B_T.PZK", crlf("B_T.PZK\n46  65\n"
                          "L  100  300 4000  300 0 3\n"
                          "K  310 6000  120  120   90 2\n"
                          "《外力》\n"
                          "K 1000 1000   70   70    0 2\n"
                          "L 1000 2000\n"
                          "K 1000 1000   70   70  180 2\n"
                          "abc\n"
                          "K 3000 4000   70   70  270 2\n"
                          "def\n"
                          "Y 1000 2000 1500 2000   50   30 2\n"
                          "P 2050 3250 2050 3000 2300 3250 2\n"
                          "A 1000 3250   17 2\n"
                          "#\n"
                          "X something\n"
                          "L 1 1 1 1 0 1"));
  EXPECT_EQ(zm_flip("b_t.pzk", 100, 3900, 300, 5900), 0);
  std::string want = "B_T.PZK\n46  65\n";
  want += "L 3999 6200   99 6199 0 3\n";                  /* the first frame line */
  want += "K 3790  500  120  120  270 2\n《外力》\n";
  want += fmt("K %4d %4d   70   70  180 2\n", mx(1000, 1000), my(1000, 1000), 0, 0);
  want += "L 1000 2000\n"; /* a text line that looks like a command is copied */
  want += fmt("K %4d %4d   70   70    0 2\n", mx(1000, 1000), my(1000, 1000), 0, 0) + "abc\n";
  want += fmt("K %4d %4d   70   70   90 2\n", mx(3000, 4000), my(3000, 4000), 0, 0) + "def\n";
  want += fmt("Y %4d %4d %4d %4d   50   30 2\n", mx(1000, 2000), my(1000, 2000), mx(1500, 2000), my(1500, 2000));
  /* the centre stays put; a point straight below it or beside it moves along one axis */
  want += fmt("P %4d %4d %4d %4d ", 2050, 3250, mx(2050, 3000), my(2050, 3000)) +
          fmt("%4d %4d  2\n", mx(2300, 3250), my(2300, 3250), 0, 0);
  want += fmt("A %4d %4d   17 2\n", mx(1000, 3250), 3250, 0, 0); /* circles are kept */
  /* "#" and unknown lines dropped; the last line has no line end and is not taken */
  EXPECT_EQ(rd_file("B_T.PZK"), crlf(want));
  EXPECT_FALSE(std::filesystem::exists("ZUMEN.TMP"));
  EXPECT_EQ(mx(1000, 1000), 3099); /* the rule itself, worked once by hand */
  EXPECT_EQ(my(3000, 4000), 2499);
}

/* a drawing and its case twin: the turned drawing replaces the file it was read
   from, under its own name, and the twin is left as it was */
TEST_F(ZmRot, CaseTwinIsLeftAlone)
{
  const std::string one = crlf("B_GZM00A.PZK\n46  65\nL  100  300 4000  300 0 3\n");
  const std::string two = crlf("b_gzm00a.pzk\n46  65\nL 1000 2000 1500 2000 0 1\n");
  const std::string one_t = crlf("B_GZM00A.PZK\n46  65\nL 3999 6200   99 6199 0 3\n");
  const std::string two_t = crlf("b_gzm00a.pzk\n46  65\n") +
                            fmt("L %4d %4d %4d %4d 0 1\r\n", mx(1000, 2000), my(1000, 2000), mx(1500, 2000), my(1500, 2000));
  const struct {
    const char *name;
    std::string big, small; /* B_GZM00A.PZK and b_gzm00a.pzk after the turn */
  } cs[] = {{"B_GZM00A.PZK", one_t, two}, {"b_gzm00a.pzk", one, two_t}};
  for (const auto &c : cs) {
    SCOPED_TRACE(c.name);
    wr_file("B_GZM00A.PZK", one);
    wr_file("b_gzm00a.pzk", two);
    plat_reset(); /* as a new run finds them */
    EXPECT_EQ(zm_flip(c.name, 100, 3900, 300, 5900), 0);
    EXPECT_EQ(rd_file("B_GZM00A.PZK"), c.big);
    EXPECT_EQ(rd_file("b_gzm00a.pzk"), c.small);
    EXPECT_FALSE(std::filesystem::exists("ZUMEN.TMP"));
  }
}

TEST_F(ZmRot, MissingDrawingIsLeftAlone)
{
  EXPECT_EQ(zm_flip("NONE.PZK", 100, 3900, 300, 5900), 0);
  EXPECT_FALSE(std::filesystem::exists("NONE.PZK"));
  EXPECT_FALSE(std::filesystem::exists("ZUMEN.TMP"));
}

TEST_F(ZmRot, ScratchFileNotCreatableIsFatal)
{
  wr_file("B_T.PZK", crlf("B_T.PZK\n46  65\nL  100  300 4000  300 0 3\n"));
  std::filesystem::create_directory("zumen.tmp");
  EXPECT_EXIT(zm_flip("B_T.PZK", 100, 3900, 300, 5900), ::testing::ExitedWithCode(1),
              U8(u8"ZUMEN.TMP"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

TEST_F(ZmRot, ZumenDatValue)
{
  EXPECT_EQ(zm_turn(), 0); /* no file */
  struct {
    const char *txt;
    int turn;
  } cs[] = {{"1\r\n", 1},  {"0001\r\n", 1}, {"00001\r\n", 0}, {"0\r\n", 0}, {"12\r\n", 12},
            {"\r\n", 0}, {"", 0},           {" 1 \r\n", 1},  {"1\r", 1},   {"1\n", 1}};
  for (const auto &c : cs) {
    wr_file("zumen.dat", c.txt);
    plat_reset(); /* as a new run finds it */
    EXPECT_EQ(zm_turn(), c.turn) << c.txt;
  }
}

/* a first line that is not wholly a whole number in its four characters says
   nothing the drawings can follow: refused, with what was read */
TEST_F(ZmRot, ZumenDatThatIsNoNumberIsRefused)
{
  struct {
    const char *txt, *shown;
  } cs[] = {{"abc\r\n", "abc"},   {"x1\r\n", "x1"},  {"\xEF\xBB\xBF" "1\r\n", nullptr}, {"1.9\r\n", "1.9"},
            {" 1x\r\n", "1x"},    {"1 2\r\n", "1 2"}, {"   \r\n", ""},  {"1\r2\r", "1\r2"}};
  for (const auto &c : cs) {
    SCOPED_TRACE(c.txt);
    wr_file("zumen.dat", c.txt);
    plat_reset(); /* as a new run finds it */
    std::string want = U8(u8"^error: ファイル \\(ZUMEN.DAT\\) の 1 行目の数値が正しくありません。");
    if (c.shown)
      want += "\\(" + std::string(c.shown) + "\\)";
    else /* a byte-order mark: a file saved in UTF-8, said before its number is read */
      want = U8(u8"^error: ファイル \\(ZUMEN.DAT\\) の 1 行目の 1 バイト目が CP932 \\(Shift-JIS\\) の文字ではありません。");
    EXPECT_EXIT(zm_turn(), ::testing::ExitedWithCode(1), want);
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  }
}
