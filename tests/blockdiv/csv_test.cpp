/* blockdiv division figure and division-point file */
#include <cmath>
#include <vector>

#include "blockdiv/csv.h"
#include "tests/blockdiv/bdv_fix.h"

namespace {

class BdvCsv : public Bdv {
protected:
  void SetUp() override
  {
    Bdv::SetUp();
    /* X(y) = 3000 - trunc((y + 1.00123) 100), Y(x) = 5000 - trunc((x + 0.00123) 100):
       offsets keep the hand values off the truncation steps */
    zm_view.xmin = -0.00123, zm_view.xmax = 8, zm_view.ymin = -1.00123, zm_view.ymax = 2;
    zm_view.s = 100, zm_view.xr = 3000, zm_view.yr = 5000;
    tide_use[0] = 1, tide_lv[0] = 0.0;
    crest = 1.0;
    /* the quadrilateral of the tests, clockwise; 22.6 above the tide, 20.0 below */
    poly(2, {0, 0, 7, 7.5}, {-0.5, 1, 1, -0.5}, 22.6, 20.0);
    blk_ord[2] = 3; /* printed as D */
  }
  std::string csv(int a) { return rd_file(a == 0 ? "QTV_DV00.CSV" : "QTV_DV01.CSV"); }
};

const char *HEAD0 = "ブロック分割構成点  H.W.L.時\nブロックNo,No,X,Y\n";
const char *HEAD1 = "ブロック分割構成点(浮力部分)  H.W.L.時\nブロックNo,No,X,Y\n";
const char *VERT = "D,1,0.0000,-0.5000\nD,2,0.0000,1.0000\nD,3,7.0000,1.0000\nD,4,7.5000,-0.5000\n";

} // namespace

TEST_F(BdvCsv, UnequalWeightsSplitAtTheTideUpperPieceFirst)
{
  std::string got = out([](FILE *fp) { bdv_csv(fp, 0, 0); });
  /* upper piece (0,0) (0,1) (7,1) (7.333,0): rectangle 7 x 1 at (3.5, 0.5), triangle at
     ((7 + 7 + 7.333)/3, 1/3); lower piece (0,-0.5) (0,0) (7.333,0) (7.5,-0.5): rectangle
     7.333 x 0.5 at (3.667, -0.25), triangle at ((7.333 + 7.5 + 7.333)/3, -1/3);
     numbers at (X(y) + 25, Y(x) + 50/4) */
  std::string want = K(2850 + 25, 4650 + 12, 50, 90, "1") + K(2867 + 25, 4289 + 12, 50, 90, "2") +
                     K(2925 + 25, 4634 + 12, 50, 90, "3") + K(2934 + 25, 4261 + 12, 50, 90, "4");
  EXPECT_EQ(got.substr(0, want.size()), want);
  /* the water line across the figure's box, type 3 */
  EXPECT_EQ(got.substr(got.size() - 26), L(2900, 5000, 2900, 4200, 3, 1));
  /* the vertices, then the new line ends */
  EXPECT_EQ(csv(0), crlf(std::string(HEAD0) + VERT +
                         "D,5,7.0000,0.0000\nD,6,0.0000,0.0000\nD,7,7.3333,0.0000\nD,8,7.3333,-0.5000\n"));
}

TEST_F(BdvCsv, EqualWeightsDivideThePartWhole)
{
  blk[2].gam[2] = 22.6;
  std::string got = out([](FILE *fp) { bdv_csv(fp, 0, 0); });
  /* rectangle 7 x 1.5 at (3.5, 0.25) and the triangle (7,1) (7.5,-0.5) (7,-0.5) at (7.167, 0) */
  std::string want = K(2875 + 25, 4650 + 12, 50, 90, "1") + K(2900 + 25, 4284 + 12, 50, 90, "2");
  EXPECT_EQ(got.substr(0, want.size()), want);
  EXPECT_EQ(got.find("\n3\n"), std::string::npos);
}

TEST_F(BdvCsv, BuoyancyAtTheTideLeavesOutTheWaterLine)
{
  gan_sw = 2; /* mode 0: clipped at the tide */
  std::string got = out([](FILE *fp) { bdv_csv(fp, 0, 1); });
  /* the lower piece: two elements, and no division line along the water (sheet x 2900) */
  EXPECT_NE(got.find(K(2950, 4646, 50, 90, "1")), std::string::npos);
  EXPECT_NE(got.find(K(2959, 4273, 50, 90, "2")), std::string::npos);
  size_t p = 0;
  int lines = 0;
  while ((p = got.find("L ", p)) != std::string::npos) {
    int a, b, c, d, s, w;
    sscanf(got.c_str() + p, "L %d %d %d %d %d %d", &a, &b, &c, &d, &s, &w);
    if (s == 1) {
      EXPECT_FALSE(a == 2900 && c == 2900) << got.substr(p, 26);
    }
    lines += s == 1;
    p += 2;
  }
  EXPECT_GT(lines, 0);
  /* the ends of the line along the water are still points: 4 vertices and 3 more */
  EXPECT_EQ(csv(1), crlf(std::string(HEAD1) + VERT + "D,5,0.0000,0.0000\nD,6,7.3333,0.0000\nD,7,7.3333,-0.5000\n"));
}

TEST_F(BdvCsv, RockFoundedCutAtTheCrestDividesTheWholePart)
{
  gan_sw = 1, bdv_wave.crn = 1; /* mode 1: the line 10 m over the crest */
  std::string got = out([](FILE *fp) { bdv_csv(fp, 0, 1); });
  std::string want = K(2900, 4662, 50, 90, "1") + K(2925, 4296, 50, 90, "2");
  EXPECT_EQ(got.substr(0, want.size()), want);
  EXPECT_EQ(got.substr(got.size() - 26), L(2900, 5000, 2900, 4200, 3, 1)); /* horizontal at the tide */
}

TEST_F(BdvCsv, SlopedWaterLine)
{
  gan_sw = 1, bdv_wave.crn = 0, bdv_wave.wh = 0.5;
  std::string got = out([](FILE *fp) { bdv_csv(fp, 0, 1); });
  /* from the front face at 0.5, x 0, to the back face at the tide, x = 7 + 0.5/1.5
     rounded to 7.333: sheet (X(0.5), Y(0)) = (2850, 5000) to (X(0), Y(7.333)) = (2900, 4267) */
  EXPECT_EQ(got.substr(got.size() - 26), L(2850, 5000, 2900, 4267, 3, 1));
  /* the piece below the line: nothing of it above the line */
  std::string c = csv(1);
  size_t p = c.find("D,5,");
  ASSERT_NE(p, std::string::npos);
  for (int n = 0; (p = c.find("\nD,", p)) != std::string::npos && n < 20; n++) {
    int no;
    double x, y;
    sscanf(c.c_str() + p + 1, "D,%d,%lf,%lf", &no, &x, &y);
    if (no > 4) { /* the division points: on or below the line */
      EXPECT_LE(y, 0.5 - x * 0.5 / 7.333 + 0.0001) << no;
    }
    p++;
  }
}

TEST_F(BdvCsv, SlopedLineMissingTheOutlineFallsBackToTheTide)
{
  gan_sw = 1, bdv_wave.crn = 0, bdv_wave.wh = 50.0; /* no outline reaches 50 m */
  std::string got = out([](FILE *fp) { bdv_csv(fp, 0, 1); });
  EXPECT_EQ(got.substr(got.size() - 26), L(2900, 5000, 2900, 4200, 3, 1));
  EXPECT_EQ(csv(1), crlf(std::string(HEAD1) + VERT + "D,5,0.0000,0.0000\nD,6,7.3333,0.0000\nD,7,7.3333,-0.5000\n"));
}

TEST_F(BdvCsv, RectangleStartsFromItsLineEnds)
{
  blk[2].kind = -1;
  blk_rec &k = blk[5];
  k.kind = 1, k.n[0] = 1; /* n[0] of a rectangle is no vertex count */
  k.px[0] = 2, k.py[0] = 3; /* width and height */
  double cx[4] = {1, 1, 3, 3}, cy[4] = {-1, 2, 2, -1};
  for (int j = 0; j < 4; j++)
    k.px[10 + j] = cx[j], k.py[10 + j] = cy[j];
  k.gam[0] = k.gam[2] = 20;
  knt[0].on[5] = 1;
  blk[7] = blk[5], blk[7].kind = 4; /* other kinds: outlined elsewhere, never divided */
  knt[0].on[7] = 1;
  blk_ord[5] = 0;
  k.lbl_pos[0] = 2, k.lbl_pos[1] = 0.5; /* the letter in the middle, where the one element is */
  std::string got = out([](FILE *fp) { bdv_csv(fp, 0, 0); });
  /* centroid (2, 0.5) at sheet (2850, 4800): the number goes below the letter,
     2850 + (70 + 50)/2 + 10 = 2920, written at (2920 + 25, 4800 + 12) */
  EXPECT_EQ(got.substr(0, 31), K(2945, 4812, 50, 90, "1"));
  /* one rectangle; its division lines give the four corners */
  EXPECT_EQ(csv(0), crlf(std::string(HEAD0) + "A,1,1.0000,2.0000\nA,2,3.0000,2.0000\nA,3,3.0000,-1.0000\nA,4,1.0000,-1.0000\n"));
}

/* A part split at the tide has several elements: its numbers stay on their
   elements even where one touches the letter. With the letter at the middle
   of the part, (X 2875, Y 4625), the upper rectangle's "1" at (2850, 4650)
   touches it; moved below the letter it would land at 2945, across the water
   line (2900) in the lower piece beside its "3". */
TEST_F(BdvCsv, SplitPartNumbersStayOnTheirElements)
{
  blk[2].lbl_pos[0] = 3.75, blk[2].lbl_pos[1] = 0.25;
  std::string got = out([](FILE *fp) { bdv_csv(fp, 0, 0); });
  std::string want = K(2850 + 25, 4650 + 12, 50, 90, "1") + K(2867 + 25, 4289 + 12, 50, 90, "2") +
                     K(2925 + 25, 4634 + 12, 50, 90, "3") + K(2934 + 25, 4261 + 12, 50, 90, "4");
  EXPECT_EQ(got.substr(0, want.size()), want);
  /* the same outline of one weight is one piece: its rectangle's "1" at (2875, 4650) is
     on the letter and the triangle's "2" beside it; neither moves */
  blk[2].gam[2] = 22.6;
  got = out([](FILE *fp) { bdv_csv(fp, 0, 0); });
  want = K(2875 + 25, 4650 + 12, 50, 90, "1") + K(2900 + 25, 4284 + 12, 50, 90, "2");
  EXPECT_EQ(got.substr(0, want.size()), want);
}
