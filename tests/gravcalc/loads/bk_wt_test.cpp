/* per-kind weight tables: rectangle, given-weight rectangle, volume-table object, polygon elements */
#include <cmath>
#include <cstring>
#include <string>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "gravcalc/loads/bk_wt.h"
#include "gravcalc/loads/wt_res.h"
#include "tests/util.h"

namespace {

class Calc : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    memset(blk, 0, sizeof blk);
    memset(blk_tbl, 0, sizeof blk_tbl);
    memset(wt_res, 0, sizeof wt_res);
    for (int b = 0; b < 20; b++)
      blk[b].kind = -1, blk_ord[b] = b;
    cur_tide = 1, gen_mode = 0;
    w0 = 10.1;
    fp = fopen("CH.PDT", "w");
  }
  void TearDown() override
  {
    if (fp)
      fclose(fp);
    TmpDir::TearDown();
  }
  std::string chapter()
  {
    fclose(fp);
    fp = nullptr;
    return rd_file("CH.PDT");
  }
  FILE *fp = nullptr;
};

/* kind 1: 2 m wide, 3 m high, corner (1, -2); gamma 20, gamma' 11, gamma_sat 21 */
void rect(int b)
{
  blk_rec &k = blk[b];
  k.kind = 1;
  strcpy(k.name, "BLOCK");
  k.x0 = 1, k.y0 = -2;
  k.px[0] = 2, k.py[0] = 3;
  k.gam[0] = 20, k.gam[1] = 11, k.gam[2] = 21;
}

} // namespace

TEST_F(Calc, RectangleTideStates)
{
  rect(3);
  blk_ord[3] = 1; /* letter B */
  struct {
    double t;
    double w, yg;   /* weight set */
    int fr;         /* result of the below-tide call */
    double fw, yf;  /* below-tide set */
  } cs[] = {
      /* tide exactly at the top: cut, with an upper row of height 0 */
      {1.0, 2 * 3 * 21.0, -0.5, 0, 2 * 3 * 10.0, -0.5},
      /* inside: 2 x 1 in air at y 0.5, 2 x 2 saturated at y -1 */
      {0.0, 2 * 20.0 + 4 * 21.0, (40 * 0.5 + 84 * -1.0) / 124, 0, 2 * 2 * 10.0, -1.0},
      /* exactly at the base: wholly above, no buoyancy */
      {-2.0, 2 * 3 * 20.0, -0.5, -1, 0, 0},
      {5.0, 2 * 3 * 21.0, -0.5, 0, 2 * 3 * 10.0, -0.5},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.t);
    tide_lv[1] = c.t;
    wt_res[3].fw = 99;
    EXPECT_EQ(bk_ni(3, fp, 0), 0);
    EXPECT_NEAR(wt_res[3].w, c.w, 1e-9);
    EXPECT_NEAR(wt_res[3].xg, 2.0, 1e-9);
    EXPECT_NEAR(wt_res[3].yg, std::round(c.yg * 1000) / 1000, 1e-9);
    EXPECT_EQ(bk_ni(3, fp, 1), c.fr);
    EXPECT_NEAR(wt_res[3].fw, c.fw, 1e-9);
    if (c.fr == 0) {
      EXPECT_NEAR(wt_res[3].xf, 2.0, 1e-9);
      EXPECT_NEAR(wt_res[3].yf, c.yf, 1e-9);
    }
  }
  /* the last tables written are those of tide 5.0 */
  std::string bk = rd_file("BKNI_103.PFM");
  EXPECT_EQ(bk, crlf("BKNI_103.PFM\n11\n\n     《B:BLOCK》 \n"
                     "    ┌─┬─────────────┬────┬────┬─────┬─────┐\n"
                     "    │No│     底辺 x 高さ x  γ    │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │\n"
                     "    │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │\n"
                     "    ├─┼─────────────┼────┼────┼─────┼─────┤\n"
                     "    │ 1│     2.000x 3.000x21.000  │        │        │          │          │\n"
                     "    │  │                =  126.000│   2.000│  -0.500│   252.000│   -63.000│\n"
                     "    ├─┼─────────────┼────┼────┼─────┼─────┤\n"
                     "    │計│                   126.000│*  2.000│* -0.500│   252.000│   -63.000│\n"
                     "    └─┴─────────────┴────┴────┴─────┴─────┘\n"));
  std::string ch = chapter();
  EXPECT_NE(ch.find("$0  FRNI_103.PFM\n"), std::string::npos);
  /* rectangle cut exactly at its base: the no-buoyancy table was written */
  tide_lv[1] = -2.0;
  fp = fopen("CH.PDT", "w");
  bk_ni(3, fp, 1);
  EXPECT_EQ(rd_file("FRNI_103.PFM"), crlf("FRNI_103.PFM\n2\n\n     《B:BLOCK》 浮力は作用しない\n"));
}

TEST_F(Calc, RectangleOfUniformUnitWeightIsNotSplit)
{
  rect(0);
  blk[0].gam[2] = 20.00005;
  tide_lv[1] = 0.0;
  bk_ni(0, fp, 0);
  EXPECT_NEAR(wt_res[0].w, 120.0, 1e-9);
  EXPECT_EQ(rd_file("BKNI_100.PFM").substr(0, 18), crlf("BKNI_100.PFM\n11\n"));
}

TEST_F(Calc, GivenWeightRectangle)
{
  blk_rec &k = blk[2];
  k.kind = 4;
  strcpy(k.name, "WAVE BLOCK");
  k.y0 = 0;
  k.w_in[0] = 100, k.w_in[1] = 2, k.w_in[2] = 2.5, k.w_in[3] = 1; /* W, b, h, L */
  k.vol = 4;
  k.cg[0] = 3.0004, k.cg[1] = 1.2;
  /* V = 5: gamma = 100 / 5, gamma' = (100 - 10.1 * 4) / 5 */
  tide_lv[1] = 1.0;
  bk_sh(2, fp, 0);
  EXPECT_DOUBLE_EQ(k.gam[0], 20.0);
  EXPECT_DOUBLE_EQ(k.gam[1], 11.92);
  EXPECT_NEAR(wt_res[2].w, 100.0, 1e-9);
  EXPECT_NEAR(wt_res[2].xg, 3.0, 1e-9);
  EXPECT_NEAR(wt_res[2].yg, 1.2, 1e-9);
  struct {
    double t;
    int r;
    double fw;
  } cs[] = {
      {1.0, 0, 2 * 1.0 * (20 - 11.92)},    /* cut: the part below the tide */
      {2.5, 0, 10.1 * 4},                  /* top at the tide: the water of its volume */
      {9.0, 0, 10.1 * 4},
      {0.0, -1, 0},                        /* base at the tide */
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.t);
    tide_lv[1] = c.t;
    EXPECT_EQ(bk_sh(2, fp, 1), c.r);
    EXPECT_NEAR(wt_res[2].fw, c.fw, 1e-9);
    if (c.r == 0) { /* the given centre, also for the part below the tide */
      EXPECT_NEAR(wt_res[2].xf, 3.0, 1e-9);
    }
  }
  EXPECT_NE(rd_file("FRSH_102.PFM").find("γ-γ'"), std::string::npos);
  EXPECT_EQ(rd_file("FRNI_102.PFM"), crlf("FRNI_102.PFM\n2\n\n     《C:WAVE BLOCK》 浮力は作用しない\n"));
}

TEST_F(Calc, VolumeTableObject)
{
  blk_rec &k = blk[5];
  k.kind = 8;
  strcpy(k.name, "TETRA");
  k.x0 = 10, k.y0 = -4;
  k.gam[0] = 23.0;
  k.vt_idx[0] = 1;
  tbl_rec &tb = blk_tbl[1];
  double geo[6] = {3, 4, 2, 20, 1, 1.5}; /* width, H, L, V, centroid offsets */
  memcpy(tb.geo, geo, sizeof geo);
  tb.nlv = 3;
  double dep[] = {1, 2, 4}, vol[] = {4, 9, 20};
  for (int j = 0; j < 3; j++)
    tb.lv[0][j] = dep[j], tb.lv[1][j] = 777, tb.lv[2][j] = vol[j];

  tide_lv[1] = 0;
  bk_st(5, fp, 0);
  EXPECT_NEAR(wt_res[5].w, 20 * 23.0 / 2, 1e-9);
  EXPECT_NEAR(wt_res[5].xg, 11.0, 1e-9);
  EXPECT_NEAR(wt_res[5].yg, -2.5, 1e-9);
  struct {
    double t;
    int r;
    double vol;
  } cs[] = {
      {-2.5, 0, 6.5},        /* depth 1.5: between rows 1 and 2 */
      {-3.5, 0, 2.0},        /* depth 0.5: from (0, 0) to row 1 */
      {-1.99995, 0, 9.0},    /* within 0.0001 of row 2: its volume as it stands */
      {0.00005, 0, 20.0},    /* within 0.0001 of the top: wholly submerged */
      {3.0, 0, 20.0},
      {-4.00005, -1, 0},     /* within 0.0001 of the base: dry */
      {-5.0, -1, 0},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.t);
    tide_lv[1] = c.t;
    EXPECT_EQ(bk_st(5, fp, 1), c.r);
    EXPECT_NEAR(wt_res[5].fw, c.vol * 10.1 / 2, 1e-9);
    if (c.r == 0) { /* the centre of the whole object */
      EXPECT_NEAR(wt_res[5].xf, 11.0, 1e-9);
      EXPECT_NEAR(wt_res[5].yf, -2.5, 1e-9);
    }
  }
  k.vt_idx[1] = 1; /* mirrored: the offset from the far side */
  tide_lv[1] = -2.5;
  bk_st(5, fp, 1);
  EXPECT_NEAR(wt_res[5].xf, 12.0, 1e-9);
  EXPECT_EQ(rd_file("FKST_105.PFM"), crlf("FKST_105.PFM\n9\n\n     《F:TETRA》 \n"
                     "    ┌─┬─────────────┬────┬────┬─────┬─────┐\n"
                     "    │No│    Ｖ   x   γw  /  Ｌ   │重心座標│重心座標│   Ｗ･ｘ  │   Ｗ･ｙ  │\n"
                     "    │  │                  Ｗ(kN/m)│ ｘ (m) │ ｙ (m) │ (kN･m/m) │ (kN･m/m) │\n"
                     "    ├─┼─────────────┼────┼────┼─────┼─────┤\n"
                     "    │ 1│   6.500 x 10.100 / 2.000 │        │        │          │          │\n"
                     "    │  │               =    32.825│  12.000│  -2.500│   393.900│   -82.062│\n"
                     "    └─┴─────────────┴────┴────┴─────┴─────┘\n"));
}

TEST_F(Calc, PolygonElementsBelowTheTide)
{
  blk_rec &k = blk[0];
  k.kind = 0;
  strcpy(k.name, "P");
  k.gam[0] = 22.6, k.gam[1] = 12.6, k.gam[2] = 23.0;
  /* a rectangle 2 x 3 and a triangle with base 2 and height 3 */
  double ex[2] = {1, 2.6666666}, ey[2] = {1.5, 1}, eb[2] = {2.0004, 2}, eh[2] = {3, 3};
  int ek[2] = {4, 3}, fl[2] = {1, 1};
  EXPECT_EQ(bk_elem(0, ex, ey, eb, eh, ek, fl, 2, 1, fp), 0);
  double c = 23.0 - 12.6;
  double w1 = std::round(2 * 3 * c * 1000) / 1000, w2 = std::round(3 * c * 1000) / 1000;
  EXPECT_NEAR(wt_res[0].fw, w1 + w2, 1e-9);
  EXPECT_NEAR(wt_res[0].xf, std::round((w1 * 1 + w2 * 2.667) / (w1 + w2) * 1000) / 1000, 1e-9);
  EXPECT_EQ(eb[0], 2.0); /* rounded in place */
  std::string ch = chapter();
  EXPECT_NE(ch.find("$R  13\n$T  \n$0  QTV_BK00.PFM\n00  《A:P》 \n01  γ-γ'\n$H  QTV_BK03.PFM\n"
                    "01  γ-γ'\n$F  QTV_BK04.PFM\n$0  QTV_BK01.PFM\n00   1│\n01      \n02   2.000\n"
                    "03   3.000\n04  10.400\n05     62.400\n06     1.000\n07     1.500\n"
                    "08      62.400\n09      93.600\n$0  QTV_BK01.PFM\n00   2│\n01  1/2x\n"),
            std::string::npos);
  EXPECT_NE(ch.find("$H  \n$F  \n$0  QTV_BK02.PFM\n00     93.600\n"), std::string::npos);
}

TEST_F(Calc, PolygonWithoutBuoyancy)
{
  blk_rec &k = blk[0];
  k.kind = 0;
  strcpy(k.name, "P");
  k.gam[0] = 22.6, k.gam[1] = 22.6 - 0.000005, k.gam[2] = 23.0;
  double ex[1] = {1}, ey[1] = {1}, eb[1] = {1}, eh[1] = {1};
  int ek[1] = {4}, fl[1] = {1};
  wt_res[0].fw = 5;
  EXPECT_EQ(bk_elem(0, ex, ey, eb, eh, ek, fl, 1, 1, fp), -1); /* gamma = gamma' */
  EXPECT_EQ(wt_res[0].fw, 0.0);
  k.gam[1] = 12.6;
  wt_res[0].fw = 5;
  EXPECT_EQ(bk_elem(0, ex, ey, eb, eh, ek, fl, 0, 1, fp), -1); /* nothing below */
  EXPECT_EQ(wt_res[0].fw, 0.0);
  EXPECT_EQ(bk_elem(0, ex, ey, eb, eh, ek, fl, 0, 0, fp), 0); /* a weight set is always written */
  EXPECT_NE(chapter().find("$0  FRNI_100.PFM\n"), std::string::npos);
}
