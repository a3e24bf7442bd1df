/* eccentricity and ground reactions at the wall base, and the bearing chapter up to the toe pressure */
#include <cstring>
#include <filesystem>
#include <string>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "gravcalc/stability/hsj_kt.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/stability/jbk_sel.h"
#include "gravcalc/stability/jbs_dsp.h"
#include "gravcalc/work.h"
#include "tests/util.h"

namespace {

const std::string NEG_MSG = U8(u8"error: 壁体底面における地盤反力値がマイナスになりました。    \n"
                               u8"支持力検討、地盤反力図の帳票作成をキャンセルします。  \n");

class Hsj : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    nknt = 1;
    mem_alc();
    rct_b_sw = 0, rct_b = 0, e_neg_rct = 1, gan_sw = 2, ndan = 0, kentoh_n = 0;
    sf_req[5][0] = 500, sf_req[5][1] = 600;
    case_fix(6);
  }
  void set(double mr, double md, double sv, double b, double sh = 300)
  {
    g[0].smv = mr, g[0].smh = md, g[0].sv = sv, g[0].sh = sh;
    f[0].b = b;
  }
  std::string chap() { return rd_file(cur_pat == 0 ? "QV007HSJ.PDT" : "QV017HSJ.PDT"); }
};

struct rct_case {
  const char *what;
  double mr, md, sv, b;
  int eneg, pat;
  int code;
  double x, e, p1, p2, bd;
  const char *step; /* the reaction step of the chapter */
};

/* x = (MR - MD) / V, e = B/2 - x; trapezoid (1 +- 6|e|/B) V/B, triangle
   V/x 2/3 with b' = 3x (or 3(B - x)), uniform V/B; reactions rounded up */
const rct_case rct_tbl[] = {
    {"trapezoid at the toe", 6000, 1500, 1000, 10, 1, 0, 0, 4.5, 0.5, 130, 70, 10,
     "$0  QTV_HSJ1.PFM    QTV_HSJ1.PZK\n00   0.500\n01  10.000\n02  1000.000\n03   130.000\n04    70.000\n"},
    {"trough: the heel is its toe", 6000, 1500, 1000, 10, 1, 1, 3, 4.5, 0.5, 130, 70, 10,
     "$0  QTV_HSJ1.PFM    QTV_HSJ1.PZK\n00   0.500\n01  10.000\n02  1000.000\n03   130.000\n04    70.000\n"},
    {"triangle at the toe: 1000 / 2 x 2/3", 3000, 1000, 1000, 10, 1, 0, 1, 2, 3, 333.334, 0, 6,
     "$0  QTV_HSJ2.PFM\n00  1000.000\n01   2.000\n02   333.334\n03   6.000\n"},
    {"trough triangle", 3000, 1000, 1000, 10, 1, 1, 4, 2, 3, 333.334, 0, 6,
     "$0  QTV_HSJ2.PFM\n00  1000.000\n01   2.000\n02   333.334\n03   6.000\n"},
    {"triangle at the heel: 1000 / 3 x 2/3", 8000, 1000, 1000, 10, 1, 0, 4, 7, -2, 222.223, 0, 9,
     "$0  QTV_HSJ7.PFM\n00  1000.000\n01   7.000\n02   222.223\n03   9.000\n04  10.000\n05   3.000\n"},
    {"heel side uniform without e_neg_rct", 8000, 1000, 1000, 10, 0, 0, 2, 7, -2, 100, 100, 10,
     "$0  QTV_HSJ3.PFM\n00  1000.000\n01  10.000\n02   100.000\n"},
    {"e 1.667 above B/6: triangle, 1000 / 3.333 x 2/3 = 200.0200", 3333, 0, 1000, 10, 1, 0, 1, 3.333, 1.667,
     200.021, 0, 9.999, "$0  QTV_HSJ2.PFM\n00  1000.000\n01   3.333\n02   200.021\n03   9.999\n"},
    {"e 1.666 below B/6: trapezoid 1.9996 x 100", 3334, 0, 1000, 10, 1, 0, 0, 3.334, 1.666, 199.96, 0.04, 10,
     "$0  QTV_HSJ1.PFM    QTV_HSJ1.PZK\n00   1.666\n01  10.000\n02  1000.000\n03   199.960\n04     0.040\n"},
    {"e exactly 0: uniform", 5000, 0, 1000, 10, 1, 0, 2, 5, 0, 100, 100, 10,
     "$0  QTV_HSJ3.PFM\n00  1000.000\n01  10.000\n02   100.000\n"},
    {"e exactly B/6: trapezoid, p2 0", 2000, 0, 1000, 6, 1, 0, 0, 2, 1, 333.334, 0, 6,
     "$0  QTV_HSJ1.PFM    QTV_HSJ1.PZK\n00   1.000\n01   6.000\n02  1000.000\n03   333.334\n04     0.000\n"},
    {"e exactly -B/6: trapezoid at the heel", 4000, 0, 1000, 6, 1, 0, 3, 4, -1, 333.334, 0, 6,
     "$0  QTV_HSJ1.PFM    QTV_HSJ1.PZK\n00   1.000\n01   6.000\n02  1000.000\n03   333.334\n04     0.000\n"},
    {"e exactly -B/6 without e_neg_rct: uniform 1000/6", 4000, 0, 1000, 6, 0, 0, 2, 4, -1, 166.667, 166.667, 6,
     "$0  QTV_HSJ3.PFM\n00  1000.000\n01   6.000\n02   166.667\n"},
    /* trough with the resultant on the heel side: the uniform rule comes before
       the swap, and after the swap the sign of e picks the triangle's side */
    {"trough, heel side without e_neg_rct: uniform", 6500, 1000, 1000, 10, 0, 1, 2, 5.5, -0.5, 100, 100, 10,
     "$0  QTV_HSJ3.PFM\n00  1000.000\n01  10.000\n02   100.000\n"},
    {"trough, far on the heel side without e_neg_rct: uniform", 8000, 1000, 1000, 10, 0, 1, 2, 7, -2, 100, 100, 10,
     "$0  QTV_HSJ3.PFM\n00  1000.000\n01  10.000\n02   100.000\n"},
    {"trough trapezoid on the heel side: code 0 with |e|", 6500, 1000, 1000, 10, 1, 1, 0, 5.5, -0.5, 130, 70, 10,
     "$0  QTV_HSJ1.PFM    QTV_HSJ1.PZK\n00   0.500\n01  10.000\n02  1000.000\n03   130.000\n04    70.000\n"},
    {"trough triangle on the heel side: code 1 over B - x = 3", 8000, 1000, 1000, 10, 1, 1, 1, 7, -2, 222.223, 0, 9,
     "$0  QTV_HSJ7.PFM\n00  1000.000\n01   7.000\n02   222.223\n03   9.000\n04  10.000\n05   3.000\n"},
};

} // namespace

TEST_F(Hsj, ReactionsByDistribution)
{
  for (const rct_case &c : rct_tbl) {
    SCOPED_TRACE(c.what);
    set(c.mr, c.md, c.sv, c.b);
    e_neg_rct = c.eneg, cur_pat = c.pat, cur_k = c.pat;
    hsj_th = -1;
    EXPECT_EQ(hsj_kt(), 0);
    EXPECT_EQ(hsj_dist, c.code);
    EXPECT_DOUBLE_EQ(hsj_x, c.x);
    EXPECT_DOUBLE_EQ(hsj_e, c.e);
    EXPECT_NEAR(hsj_p1, c.p1, 1e-9);
    EXPECT_NEAR(hsj_p2, c.p2, 1e-9);
    EXPECT_DOUBLE_EQ(hsj_bd, c.bd);
    EXPECT_EQ(hsj_b, c.b);
    EXPECT_DOUBLE_EQ(hsj_th, 16.7); /* atan(300 / 1000) = 16.699 degrees */
    if (c.e < 0 && (c.code == 4 || c.code == 1)) {
      EXPECT_DOUBLE_EQ(hsj_bx, 3);
    }
    std::string s = chap();
    EXPECT_NE(s.find(crlf(c.step) + "$0  QTV_HSJ4.PFM\r\n"), std::string::npos) << s;
  }
}

/* the whole chapter: the given width, e_neg_rct's eccentricity template,
   and the toe pressure equal to its allowable value */
TEST_F(Hsj, ChapterWithGivenWidth)
{
  set(6000, 1500, 1000, -19999.998); /* the plane's own width is not used */
  rct_b_sw = 1, rct_b = 10;
  sf_req[5][0] = 130;
  EXPECT_EQ(hsj_kt(), 0);
  const std::string head = "地盤支持力[H.W.L.  ]波圧時,波の山\n"
                           "  26  12  16  10  30   0        T1\n"
                           "$1  QTV_BWT.PFM\n"
                           "00  2-1-6.支持力の検討\n";
  const std::string ecc = "00    6000.000\n01    1500.000\n02  1000.000\n03   4.500\n04  10.000\n05   0.500\n"
                          "$0  QTV_HSJ1.PFM    QTV_HSJ1.PZK\n"
                          "00   0.500\n01  10.000\n02  1000.000\n03   130.000\n04    70.000\n"
                          "$0  QTV_HSJ4.PFM\n"
                          "00   130.000\n";
  EXPECT_EQ(chap(), crlf(head + "$0  QTV_HSJ5.PFM    QTV_HSJ0.PZK\n" + ecc +
                         "01   130.000\n02  ≦\n03  ＯＫ\n04  基礎捨石の許容支持力　ならば　ＯＫ\n$E\n"));

  /* 0.001 above the allowable value fails; a rock foundation's text; the
     uniform template without e_neg_rct */
  sf_req[5][0] = 129.999, gan_sw = 1, e_neg_rct = 0;
  EXPECT_EQ(hsj_kt(), 0);
  EXPECT_EQ(chap(), crlf(head + "$0  QTV_HSJ0.PFM    QTV_HSJ0.PZK\n" + ecc +
                         "01   129.999\n02  ＞\n03  ＯＵＴ\n04  岩盤の許容支持力　ならば　ＯＫ\n$E\n"));
}

/* a resultant beyond the toe: the triangle gives a negative peak; the chapter
   ends after the toe step, the run goes on, and theta is not the last case's */
TEST_F(Hsj, NegativeReactionCancelsTheRest)
{
  set(-500, 0, 1000, 10);
  hsj_th = 12.3;
  testing::internal::CaptureStderr();
  EXPECT_EQ(hsj_kt(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), NEG_MSG);
  EXPECT_DOUBLE_EQ(hsj_x, -0.5);
  EXPECT_DOUBLE_EQ(hsj_e, 5.5);
  EXPECT_DOUBLE_EQ(hsj_p1, -1333.334); /* 1000 / -0.5 x 2/3, away from zero */
  EXPECT_EQ(hsj_th, 0);
  std::string s = chap();
  EXPECT_NE(s.find(crlf("$0  QTV_HSJ2.PFM\n00  1000.000\n01  -0.500\n02  -1333.334\n03  -1.500\n"
                        "$0  QTV_HSJ4.PFM\n00  -1333.334\n01   500.000\n02  ≦\n03  ＯＫ\n"
                        "04  基礎捨石の許容支持力　ならば　ＯＫ\n$E\n")),
            std::string::npos)
      << s;
  EXPECT_EQ(s.substr(s.size() - 4), "$E\r\n");
}

/* a wall pulled up (V < 0) has no reaction even where the triangle formula
   turns the peak positive */
TEST_F(Hsj, UpwardResultantHasNoReaction)
{
  set(500, 0, -1000, 10); /* x = -0.5, p1 = -1000 / -0.5 x 2/3 = +1333.334 */
  hsj_th = 12.3;
  testing::internal::CaptureStderr();
  EXPECT_EQ(hsj_kt(), -1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), NEG_MSG);
  EXPECT_DOUBLE_EQ(hsj_p1, 1333.334);
  EXPECT_EQ(hsj_th, 0);
  EXPECT_EQ(chap().substr(chap().size() - 4), "$E\r\n");
}

/* nothing to divide by: the eccentricity step only, then the message and -1
   with no reaction; x and e 0 when V is 0 */
TEST_F(Hsj, NoDivisorNoReaction)
{
  struct {
    const char *what;
    double mr, md, sv;
    const char *ecc;
  } tbl[] = {
      {"V 0", 500, 100, 0, "00     500.000\n01     100.000\n02     0.000\n03   0.000\n04  10.000\n05   0.000\n"},
      {"x 0: triangle of no width at the toe", 700, 700, 1000,
       "00     700.000\n01     700.000\n02  1000.000\n03   0.000\n04  10.000\n05   5.000\n"},
      {"x rounds to 0", 700.4, 700, 1000,
       "00     700.400\n01     700.000\n02  1000.000\n03   0.000\n04  10.000\n05   5.000\n"},
      {"x = B: triangle of no width at the heel", 10000, 0, 1000,
       "00   10000.000\n01       0.000\n02  1000.000\n03  10.000\n04  10.000\n05  -5.000\n"},
  };
  for (auto &c : tbl) {
    SCOPED_TRACE(c.what);
    set(c.mr, c.md, c.sv, 10);
    hsj_p1 = hsj_p2 = hsj_bd = hsj_th = 9;
    testing::internal::CaptureStderr();
    EXPECT_EQ(hsj_kt(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), NEG_MSG);
    EXPECT_EQ(hsj_p1, 0);
    EXPECT_EQ(hsj_p2, 0);
    EXPECT_EQ(hsj_bd, 0);
    EXPECT_EQ(hsj_th, 0);
    std::string s = chap();
    EXPECT_NE(s.find(crlf("$0  QTV_HSJ5.PFM    QTV_HSJ0.PZK\n" + std::string(c.ecc) + "$E\n")), std::string::npos)
        << s;
  }
}

/* a base of no width is fatal, naming the plane and the width */
TEST_F(Hsj, BaseWithoutWidthIsFatal)
{
  struct {
    const char *what;
    int sw;
    double rb, fb;
    const char8_t *msg;
  } tbl[] = {
      {"no vertex at the level", 0, 0, -19999.998, u8"error: a点の壁体底面幅が正しくありません。\\(B = -19999.998\\)"},
      {"one vertex", 0, 0, 0, u8"error: a点の壁体底面幅が正しくありません。\\(B = 0.000\\)"},
      {"given width 0", 1, 0, 10, u8"error: a点の壁体底面幅が正しくありません。\\(B = 0.000\\)"},
  };
  for (auto &c : tbl) {
    SCOPED_TRACE(c.what);
    set(6000, 1500, 1000, c.fb);
    rct_b_sw = c.sw, rct_b = c.rb;
    EXPECT_EXIT(hsj_kt(), ::testing::ExitedWithCode(1), U8(c.msg));
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    EXPECT_FALSE(std::filesystem::exists("QV007HSJ.PDT"));
  }
  nknt = 3;
  mem_alc();
  kentoh_n = 1;
  g[2].sv = 1000;
  f[2].b = -2;
  rct_b_sw = 0;
  EXPECT_EXIT(hsj_kt(), ::testing::ExitedWithCode(1), U8(u8"error: Sec.3の壁体底面幅が正しくありません。\\(B = -2.000\\)"));
}

TEST_F(Hsj, NoPlaneNoOutput)
{
  nknt = 0;
  hsj_p1 = 5;
  EXPECT_EQ(hsj_kt(), -1);
  EXPECT_EQ(hsj_p1, 5);
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

/* the limit-state passes compute as usual into the dummy chapter */
TEST_F(Hsj, DummyChapterInTheLimitStatePasses)
{
  set(6000, 1500, 1000, 10);
  gen_mode = 1;
  dmy_keep();
  EXPECT_EQ(hsj_kt(), 0);
  gen_mode = 0;
  EXPECT_DOUBLE_EQ(hsj_p1, 130);
  EXPECT_FALSE(std::filesystem::exists("QV007HSJ.PDT"));
  EXPECT_NE(rd_file("QV_PDT.DMY").find("03   130.000\r\n"), std::string::npos);
}

/* the ground sections append to the chapter before its end, in the ordinary
   run only; a section the case does not reach (here B, beyond ndan, and every
   section after a negative reaction) holds no earlier case's values */
TEST_F(Hsj, GroundSectionsJoinTheChapter)
{
  ndan = 1, jiban[0] = jib_rec{}, jiban[0].kind = 1, sf_req[2][0] = 2.5;
  set(6000, 1500, 1000, 10);
  jb1_qa[1] = jb2_qa[1] = jb1_p1[1] = 99;
  EXPECT_EQ(hsj_kt(), 0);
  std::string s = chap();
  size_t at = s.find("$1  QTV_JBK0.PFM    QTV_JBK0.PZK\r\n");
  EXPECT_NE(at, std::string::npos) << s;
  EXPECT_LT(at, s.find("$E\r\n"));
  EXPECT_DOUBLE_EQ(jb1_b[0], 10); /* no mound: the base width itself */
  EXPECT_EQ(jb1_qa[1], 0);
  EXPECT_EQ(jb2_qa[1], 0);
  EXPECT_EQ(jb1_p1[1], 0);

  set(-500, 0, 1000, 10); /* negative reaction */
  testing::internal::CaptureStderr();
  EXPECT_EQ(hsj_kt(), -1);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(jb1_b[0], 0);
  EXPECT_EQ(jb1_p1[0], 0);
  EXPECT_EQ(chap().find("QTV_JBK0"), std::string::npos);

  gen_mode = 1; /* the limit-state passes neither clear nor compute */
  jb1_qa[0] = 5;
  set(6000, 1500, 1000, 10);
  EXPECT_EQ(hsj_kt(), 0);
  gen_mode = 0;
  EXPECT_EQ(jb1_qa[0], 5);
}
