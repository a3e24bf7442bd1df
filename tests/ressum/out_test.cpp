/* the summary pages, byte for byte */
#include <cstring>

#include "common/frame.h"
#include "common/rpt.h"
#include "ressum/mat.h"
#include "tests/ressum/mat_util.h"

namespace {

// Each test gets a fresh folder and resets the globals mat_out reads, because they keep their
// values from one test to the next.
class MatOut : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    // Starts from one pair, one section and one point; ket_ sets the decimals printed, 3 giving
    // "1.200" and 2 giving "1.00".
    ket_ = 3, njib_ = 1, knt_ = 1, pr_n = 1;
    ken_mode = 0, ken_pfx[0] = '\0';
    // kkk_tnm names the tide for tide number 3, giving "〔任意時" in the page title.
    strcpy(kkk_tnm, "任意");
    for (auto &pr : mtm)
      pr.assign(1, mat_rec{});
    // k[0] = 0 gives the column "波圧時（波の山が作用）", and k[1] = -1 leaves out the second value column,
    // so the box has one label column and one value column.
    m0().k[0] = 0, m0().k[1] = -1;
  }
  // The first record of the first pair, which mat_out writes as B_MAT00.PFM.
  static mat_rec &m0() { return mtm[0][0]; }
  /* the text lines of a page, after its name and count */
  static std::vector<std::string> body(const std::string &file)
  {
    std::string s = rd_file(file);
    std::vector<std::string> ln;
    // Only text ended by CR LF counts as a line; a last line without one is dropped.
    for (size_t a = 0, b; (b = s.find("\r\n", a)) != std::string::npos; a = b + 2)
      ln.push_back(s.substr(a, b - a));
    EXPECT_GE(ln.size(), 2u);
    EXPECT_EQ(ln[0], file);
    EXPECT_EQ(std::to_string(ln.size() - 2), ln[1]) << "count of " << file;
    return std::vector<std::string>(ln.begin() + 2, ln.end());
  }
};

/* every line of the box is as wide as its top line once the markup is left out */
void box_even(const std::vector<std::string> &ln)
{
  size_t w = 0;
  for (std::string s : ln) {
    // Only box lines count: they start with two spaces and a character other than a space, so the
    // three-space title and the empty lines are skipped.
    if (s.rfind("  ", 0) != 0 || s.size() < 4 || s[2] == ' ')
      continue;
    // "$U" and "$Z" are markup around the superscript, so "kN/m$U2$Z" measures as "kN/m2"; widths
    // are compared in bytes.
    for (const char *mk : {"$U", "$Z"})
      for (size_t i; (i = s.find(mk)) != std::string::npos;)
        s.erase(i, 2);
    if (w == 0)
      w = s.size();
    EXPECT_EQ(s.size(), w) << s;
  }
}

} // namespace

/* two columns, the first page: marks at equality and above, title lines counted */
TEST_F(MatOut, TwoColumnsFirstPage)
{
  mat_rec &m = m0();
  m.tide = 0, m.tlv = 1.8, m.pz[0] = -10.0;
  m.fs[0][0] = 1.2, m.fsa[0][0] = 1.2;  /* equal: passes */
  m.fo[0][0] = 1.1, m.foa[0][0] = 1.2;  /* below */
  // Two surfaces, each taking two lines; snm2 holds the second line of a surface name, and a blank
  // one is padded with spaces.
  m.nsf = 2;
  strcpy(m.snm[0], "壁 体 底 面");
  m.sp[0][0] = 500.0, m.sqa[0][0] = 500.0; /* equal: passes */
  strcpy(m.snm[1], "砂 質 土 面");
  strcpy(m.snm2[1], "(基礎地盤面)");
  m.sp[0][1] = 600.5, m.sqa[0][1] = 600.0; /* above */
  // With only slot 0 shown and every slf[0] zero, the page has no slip rows.
  m.slf[1][0] = 2.0, m.slfa[1][0] = 1.2;    /* slot 1 is empty: not shown */
  // The date, time and data name go to the second line of QTVMATOM.PDT.
  ymd[0] = 26, ymd[1] = 4, ymd[2] = 1, tim[0] = 9, tim[1] = 7, tim[2] = 3;
  strcpy(dt_fl, "T-01");
  mat_out();
  EXPECT_EQ(rd_file("QTVMATOM.PDT"),
            crlf_lines({"検討結果のまとめ", "  26   4   1   9   7   3        T-01", "$0  B_MAT00.PFM", "$E"}));
  /* 5 + 2 + 2 + 3 x 2 + 4 = 19 lines */
  EXPECT_EQ(rd_file("B_MAT00.PFM"),
            crlf_lines({"B_MAT00.PFM", "19", "", "", "", "   《検討結果のまとめ》", "",
                        "   〔Ｈ.Ｗ.Ｌ時  +1.800m〕 A 断面",
                        "  ┌────────────┬────────────┐",
                        "  │     種          別     │ 波圧時（波の山が作用） │",
                        "  ├───┬────────┼────────────┤",
                        "  │滑  動│ a点 (-10.000m) │      1.200 ≧ 1.200    │",
                        "  ├───┼────────┼────────────┤",
                        "  │転  倒│ a点 (-10.000m) │      1.100 ＜ 1.200    │",
                        "  ├───┼────────┼────────────┤",
                        "  │支持力│壁 体 底 面     │P = 500.000 kN/m$U2$Z       │",
                        "  │      │                │   ≦ qa = 500.000 kN/m$U2$Z│",
                        "  │      ├────────┼────────────┤",
                        "  │      │砂 質 土 面     │P = 600.500 kN/m$U2$Z       │",
                        "  │      │(基礎地盤面)    │   ＞ qa = 600.000 kN/m$U2$Z│",
                        "  └───┴────────┴────────────┘"}));
  box_even(body("B_MAT00.PFM"));
}

/* three columns with every row: knt 3, three surfaces, eccentric and all slip rows */
TEST_F(MatOut, ThreeColumnsEveryRow)
{
  // knt_ = 3 gives the rows a, b and c for sliding and overturning, and ket_ = 2 prints two
  // decimals.
  knt_ = 3, ket_ = 2;
  mat_rec &m = m0();
  // Tide 3 takes its name from kkk_tnm, and the level keeps three decimals in the title, so -0.25
  // shows as "-0.250m"; k values 2 and 3 give the two seismic columns.
  m.tide = 3, m.tlv = -0.25, m.k[0] = 2, m.k[1] = 3;
  for (int q = 0; q < 3; ++q)
    for (int s = 0; s < 2; ++s) {
      // Points at 3.5, -2.5 and -8.5 for a, b and c; fs[s][q] = 1 + q + s, so point c in slot 1 is
      // 4.00.
      m.pz[q] = 3.5 - 6.0 * q;
      m.fs[s][q] = 1.0 + q + s, m.fsa[s][q] = 1.0;
      m.fo[s][q] = 0.5 + s, m.foa[s][q] = 1.1;
    }
  m.nsf = 3;
  const char *nm[3] = {"壁 体 底 面", "砂 質 土 面", "改良地盤面"};
  for (int s = 0; s < 3; ++s) {
    strcpy(m.snm[s], nm[s]);
    m.sp[0][s] = 100.0 * (s + 1), m.sqa[0][s] = 150.0 * (s + 1);
    m.sp[1][s] = 200.0 * (s + 1), m.sqa[1][s] = 150.0 * (s + 1);
  }
  // eon picks which slots show the eccentric-load row: 1 gives slot 0, 2 gives slot 1 and 3 gives
  // both, as the cases of SlipAndEccentricRows show.
  m.eon = 3, m.ef[0] = 1.3, m.efa[0] = 1.0, m.ef[1] = 0.9, m.efa[1] = 1.0;
  strcpy(m.enm, "偏心傾斜荷重");
  // Index 0 is the straight slip row and indexes 1 and 2 are circular rows; slot 1 of index 0 is
  // 1.25 - 0.3 = 0.95, below 1.20.
  for (int k = 0; k < 3; ++k)
    for (int s = 0; s < 2; ++s)
      m.slf[s][k] = 1.25 + 0.1 * k - 0.3 * s, m.slfa[s][k] = 1.2;
  strcpy(m.slnm[0], "マウンド内");
  strcpy(m.slnm[1], "置換砂");
  strcpy(m.slnm[2], "ＳＣＰ改良体");
  mat_out();
  std::vector<std::string> ln = body("B_MAT00.PFM");
  /* 5 + 12 + 9 + 2 + 6 + 4 = 38 */
  ASSERT_EQ(ln.size(), 38u);
  const char *want[] = {
      "   〔任意時  -0.250m〕 A 断面",
      "  ┌────────────┬────────────┬────────────┐",
      "  │     種          別     │地震時（港外側から作用）│地震時（港内側から作用）│",
      "  ├───┬────────┼────────────┼────────────┤",
      "  │滑  動│ a点 ( +3.500m) │       1.00 ≧  1.00    │       2.00 ≧  1.00    │",
      "  │      ├────────┼────────────┼────────────┤",
      "  │      │ b点 ( -2.500m) │       2.00 ≧  1.00    │       3.00 ≧  1.00    │",
      "  │      ├────────┼────────────┼────────────┤",
      "  │      │ c点 ( -8.500m) │       3.00 ≧  1.00    │       4.00 ≧  1.00    │",
      "  ├───┼────────┼────────────┼────────────┤",
      "  │転  倒│ a点 ( +3.500m) │       0.50 ＜  1.10    │       1.50 ≧  1.10    │",
      "  │      ├────────┼────────────┼────────────┤",
      "  │      │ b点 ( -2.500m) │       0.50 ＜  1.10    │       1.50 ≧  1.10    │",
      "  │      ├────────┼────────────┼────────────┤",
      "  │      │ c点 ( -8.500m) │       0.50 ＜  1.10    │       1.50 ≧  1.10    │",
      "  ├───┼────────┼────────────┼────────────┤",
      "  │支持力│壁 体 底 面     │P =  100.00 kN/m$U2$Z       │P =  200.00 kN/m$U2$Z       │",
      "  │      │                │   ≦ qa =  150.00 kN/m$U2$Z│   ＞ qa =  150.00 kN/m$U2$Z│",
      "  │      ├────────┼────────────┼────────────┤",
      "  │      │砂 質 土 面     │P =  200.00 kN/m$U2$Z       │P =  400.00 kN/m$U2$Z       │",
      "  │      │                │   ≦ qa =  300.00 kN/m$U2$Z│   ＞ qa =  300.00 kN/m$U2$Z│",
      "  │      ├────────┼────────────┼────────────┤",
      "  │      │改良地盤面      │P =  300.00 kN/m$U2$Z       │P =  600.00 kN/m$U2$Z       │",
      "  │      │                │   ≦ qa =  450.00 kN/m$U2$Z│   ＞ qa =  450.00 kN/m$U2$Z│",
      "  │      ├────────┼────────────┼────────────┤",
      "  │      │偏心傾斜荷重    │   F=  1.30 ≧ Fa=  1.00│   F=  0.90 ＜ Fa=  1.00│",
      "  ├───┴─┬──────┼────────────┼────────────┤",
      "  │直線すべり│マウンド内  │Fmin=  1.25 ≧ Fa=  1.20│Fmin=  0.95 ＜ Fa=  1.20│",
      "  ├─────┼──────┼────────────┼────────────┤",
      "  │円形すべり│置換砂      │Fmin=  1.35 ≧ Fa=  1.20│Fmin=  1.05 ＜ Fa=  1.20│",
      "  │          ├──────┼────────────┼────────────┤",
      "  │          │ＳＣＰ改良体│Fmin=  1.45 ≧ Fa=  1.20│Fmin=  1.15 ＜ Fa=  1.20│",
      "  └─────┴──────┴────────────┴────────────┘",
  };
  // Index 5 is the section title, after the three empty lines, the heading and one more empty
  // line.
  for (size_t i = 0; i < std::size(want); ++i)
    EXPECT_EQ(ln[5 + i], want[i]) << "line " << 5 + i;
  box_even(ln);
}

/* which slip and eccentric rows show, and the cells without a value */
TEST_F(MatOut, SlipAndEccentricRows)
{
  // A value that rounds to zero at the decimals shown prints as a dash cell; 0.00009 prints this
  // way in "circular only", and a slip row appears only when some shown slot has a value.
  struct {
    const char *what;
    bool three;
    double slf0[3], slf1[3];
    int eon;
    std::vector<std::string> tail; /* the lines after the last bearing row */
  } cs[] = {
      {"no slip", true, {0, 0, 0}, {0, 0, 0}, 0, {"  └───┴────────┴────────────┴────────────┘"}},
      {"circular only", true, {0, 1.3, 0}, {0, 0.00009, 0}, 0,
       {"  ├───┴─┬──────┼────────────┼────────────┤",
        "  │円形すべり│円弧        │Fmin= 1.300 ≧ Fa= 1.300│  ──────────  │",
        "  └─────┴──────┴────────────┴────────────┘"}},
      {"slot 1 only", true, {0, 0, 0}, {1.1, 0, 0}, 0,
       {"  ├───┴─┬──────┼────────────┼────────────┤",
        "  │直線すべり│直線        │  ──────────  │Fmin= 1.100 ＜ Fa= 1.300│",
        "  └─────┴──────┴────────────┴────────────┘"}},
      {"eccentric load of slot 1 only", true, {0, 0, 0}, {0, 0, 0}, 2,
       {"  │      ├────────┼────────────┼────────────┤",
        "  │      │偏心傾斜荷重    │  ──────────  │   F= 1.500 ≧ Fa= 1.200│",
        "  └───┴────────┴────────────┴────────────┘"}},
      {"two columns: slot 1 is not shown", false, {1.4, 0, 0}, {0, 1.5, 0}, 1,
       {"  │      ├────────┼────────────┤", "  │      │偏心傾斜荷重    │   F= 1.000 ＜ Fa= 1.200│",
        "  ├───┴─┬──────┼────────────┤", "  │直線すべり│直線        │Fmin= 1.400 ≧ Fa= 1.300│",
        "  └─────┴──────┴────────────┘"}},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.what);
    // SetUp and TearDown are called by hand so each case starts in a fresh folder; SetUp is called
    // once more after the loop so that the fixture's own TearDown has a folder to remove.
    SetUp(); /* a fresh record in a fresh folder */
    njib_ = 2, pr_n = 1;
    mtm[0].assign(2, mat_rec{});
    // The record at index 1 is section B, so its page is B_MAT01.PFM.
    mat_rec &m = mtm[0][1]; /* a second page: no title lines */
    // The first record must also be filled in, because mat_out writes every record.
    mtm[0][0].k[0] = 0, mtm[0][0].k[1] = -1, mtm[0][0].nsf = 1;
    m.k[0] = 1, m.k[1] = c.three ? 3 : -1;
    m.nsf = 1;
    m.eon = c.eon, m.ef[0] = 1.0, m.efa[0] = 1.2, m.ef[1] = 1.5, m.efa[1] = 1.2;
    strcpy(m.enm, "偏心傾斜荷重");
    strcpy(m.slnm[0], "直線");
    strcpy(m.slnm[1], "円弧");
    for (int k = 0; k < 3; ++k)
      m.slf[0][k] = c.slf0[k], m.slf[1][k] = c.slf1[k], m.slfa[0][k] = m.slfa[1][k] = 1.3;
    mat_out();
    std::vector<std::string> ln = body("B_MAT01.PFM");
    /* empty line, title, head of 2, sliding 2, overturning 2, one surface 3 */
    ASSERT_EQ(ln.size(), 11 + c.tail.size());
    // ln[0] is the single empty line before the title; tide 0 gives Ｈ.Ｗ.Ｌ and a zero level prints
    // as +0.000m.
    EXPECT_EQ(ln[1], "   〔Ｈ.Ｗ.Ｌ時  +0.000m〕 B 断面");
    EXPECT_EQ(std::vector<std::string>(ln.begin() + 11, ln.end()), c.tail);
    box_even(ln);
    TearDown();
  }
  SetUp();
}

/* points named by KENTOH: letters, or the prefix and the point number */
TEST_F(MatOut, PointNames)
{
  m0().pz[0] = -12.0;
  struct {
    const char *kentoh; /* nullptr: no file */
    const char *label;
  } cs[] = {{nullptr, " a点 (-12.000m) "}, {"0\r\nSec.\r\n", " a点 (-12.000m) "}, {"1\r\nSec.\r\n", "Sec.1 (-12.000m)"}};
  for (auto &c : cs) {
    SCOPED_TRACE(c.label);
    // The file is removed first so that a case with no file does not read the one left by the case
    // before.
    std::remove("KENTOH");
    if (c.kentoh)
      wr_file("KENTOH", c.kentoh);
    // mat_ken is called again each time KENTOH changes, so the labels follow the current file.
    mat_ken();
    mat_out();
    std::vector<std::string> ln = body("B_MAT00.PFM");
    ASSERT_GT(ln.size(), 9u);
    // Index 9 is the first sliding row, after the title, the box top, the head and its rule; both
    // factors are zero, and equal values print as passing.
    EXPECT_EQ(ln[9], std::string("  │滑  動│") + c.label + "│      0.000 ≧ 0.000    │");
  }
}
