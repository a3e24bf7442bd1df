/* blockdiv as a whole program on designs derived from the quay-wall example */
#include <filesystem>
#include <string>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

void copy_quay()
{
  for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/cellular-quay-wall"))
    fs::copy_file(e.path(), e.path().filename());
}

/* an element number as bdv_text writes it */
std::string num(int X, int Y, const char *n)
{
  char s[64];
  snprintf(s, sizeof s, "K %4d %4d   50   50   90 2\r\n%s\r\n", X, Y, n);
  return s;
}

bool has(const std::string &file, const std::string &s) { return rd_file(file).find(s) != std::string::npos; }

} // namespace

/* The quay wall built of solid blocks: lower block A -8.0..-3.5 with its
   footing, B -3.5..-0.5, C -0.5..+1.0 (22.6 above the tide, 20.0 below),
   superstructure D +1.0..+3.0, each letter in the middle of its part.
   s = 2600/12, X(y) = 3600 - trunc((y + 9) s), Y(x) = 3832 - trunc(x s);
   every letter and number at Y(3.55) = 3063, written at 3063 + 12. */
class BdvBlockWall : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    copy_quay();
    fs::copy_file(EXAMPLES_DIR "/../tests/blockdiv/block-wall.cal", "QTVBLK.CAL", fs::copy_options::overwrite_existing);
    set_line("QTVKNT.CAL", 3, "3");
    set_line("QTVKNT.CAL", 4, "0,1,1,1,0,0,0,0,0,0");  /* plane a: B, C, D */
    set_line("QTVKNT.CAL", 21, "4");
    set_line("QTVKNT.CAL", 22, "1,1,1,1,0,0,0,0,0,0"); /* plane b: all */
    set_line("QTVJKN.CAL", 289, "5,2,3");              /* the block joints on the right */
    set_line("QTVJKN.CAL", 305, "-8.00,-3.50,-0.50,1.00,3.00,0.00,0.00,0.00,0.00,0.00");
    run_res r = run_exe(BLOCKDIV_EXE);
    ASSERT_EQ(r.code, 0) << r.err;
  }
};

TEST_F(BdvBlockWall, SplitBlockNumbersStayOnTheirElements)
{
  /* L.W.L. 0.0 splits C: upper rectangle at (3.55, 0.5), X 1542, beside the letter
     (X(0.25) = 1596); lower one at (3.55, -0.25), X 1705. Moved, the "1" would land at
     1596 + 70 = 1666, below the water line (X 1650) beside the "2". */
  EXPECT_TRUE(has("B_BLKDV1.PZK", num(1542 + 25, 3075, "1") + num(1705 + 25, 3075, "2")));
  EXPECT_FALSE(has("B_BLKDV1.PZK", num(1666 + 25, 3075, "1")));
  /* the points of C: its vertices, then the ends of the line along the tide */
  EXPECT_NE(rd_file("QTV_DV10.CSV").find("C,1,0.8000,-0.5000\r\nC,2,0.8000,1.0000\r\nC,3,6.3000,1.0000\r\n"
                                         "C,4,6.3000,-0.5000\r\nC,5,6.3000,0.0000\r\nC,6,0.8000,0.0000\r\n"),
            std::string::npos);
}

TEST_F(BdvBlockWall, OneElementNumbersLeaveTheirLetter)
{
  /* one element centred on its letter: written 70 below it */
  struct {
    const char *sheet;
    int X;
  } cs[] = {
      {"B_BLKDV0.PZK", 1596 + 70}, /* C wholly below H.W.L. +1.6 */
      {"B_BLKDV0.PZK", 1217 + 70}, /* D at X(2.0), one weight: one piece across the tide */
      {"B_BLKDV1.PZK", 1217 + 70},
      {"B_BLKDV1.PZK", 2084 + 70}, /* B at X(-2.0) */
  };
  for (const auto &c : cs)
    EXPECT_TRUE(has(c.sheet, num(c.X + 25, 3075, "1"))) << c.sheet << " " << c.X;
}

/* A third tide, H.H.W.L. +1.0 inside the wall's height, examined for
   earthquakes only: H1/3 0, period 0. */
class BdvQuakeTide : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    copy_quay();
    set_line("QTVJKN.CAL", 7, "1,1,1,2,2,2,2,2");
    set_line("QTVJKN.CAL", 14, "2,2,1,1");
    set_line("QTVJKN.CAL", 20, "1.00,1.00,0.00,0.00,0.00,0.00,0.00,0.00");
    set_line("QTVJKN.CAL", 21, "1.60,0.00,1.00,0.00,0.00,0.00,0.00,0.00");
    set_line("QTVJKN.CAL", 23, "6.00,6.00,0.00,0.00,0.00,0.00,0.00,0.00");
  }
  run_res run(const char *gan)
  {
    set_line("QTVJKN.CAL", 11, gan);
    return run_exe(BLOCKDIV_EXE);
  }
};

TEST_F(BdvQuakeTide, EverySheetIsDrawn)
{
  run_res r = run("2");
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  std::string pdt = rd_file("QTVBLKDV.PDT");
  EXPECT_EQ(pdt.substr(pdt.find("$1")), crlf("$1                  B_BLKDV0.PZK\n$1                  B_FRKDV0.PZK\n"
                                             "$1                  B_BLKDV1.PZK\n$1                  B_FRKDV1.PZK\n"
                                             "$1                  B_BLKDV2.PZK\n$1                  B_FRKDV2.PZK\n"));
  /* the superstructure below the tide, 0.5..1.0, and the water line across the figure */
  EXPECT_EQ(rd_file("QTV_DV21.CSV"), crlf("ブロック分割構成点(浮力部分)  H.H.W.L.時\nブロックNo,No,X,Y\n"
                                          "C,1,0.8000,1.0000\nC,2,6.3000,1.0000\nC,3,6.3000,0.5000\nC,4,0.8000,0.5000\n"));
  EXPECT_TRUE(has("B_FRKDV2.PZK", "L 1434 3832 1434 2359 3 1\r\n"));
  EXPECT_TRUE(has("B_FRKDV2.PZK", num(1488 + 25, 3075, "1"))); /* the piece 0.5..1.0 at X(0.75) */
  EXPECT_TRUE(fs::exists("B_BLKDV2.PZK") && fs::exists("QTV_DV20.CSV"));
}

/* With the sloped water line the tide without a wave gives no slope: the
   line runs at the tide from the front face (0.8) to the back face (6.3),
   X(1.0) = 1434, Y 3659 to 2467, and cuts the same piece. */
TEST_F(BdvQuakeTide, SlopedLineWithoutAWaveLiesAtTheTide)
{
  ASSERT_EQ(run("2").code, 0);
  std::string level = rd_file("QTV_DV21.CSV");
  run_res r = run("1"); /* founded on rock, the crown not reached */
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(rd_file("QTV_DV21.CSV"), level);
  std::string f = rd_file("B_FRKDV2.PZK");
  EXPECT_NE(f.find("L 1434 3659 1434 2467 3 1\r\n"), std::string::npos);
  EXPECT_EQ(f.find("1434 3832 1434 2359 3 1"), std::string::npos);
}

/* a wave of type 0 without a period still has no length */
TEST_F(BdvQuakeTide, TypeZeroWaveWithoutPeriodFails)
{
  set_line("QTVJKN.CAL", 20, "1.00,1.00,1.00,0.00,0.00,0.00,0.00,0.00");
  run_res r = run("1");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: H.H.W.L.時の波長が計算できません。(周期 T=0 s, 水深 h=10 m)\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}
