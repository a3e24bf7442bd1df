/* the base reaction spread through the mound to the ground surfaces */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/stability/jbs_dsp.h"
#include "gravcalc/work.h"
#include "tests/util.h"

namespace {

/* b' 10, p 200 / 100, theta 10 over a wall base at -5 under water (tide 0);
   section A: a 2 m mound (10 / 10 submerged) over 3 m of a layer (19 / 9) */
class Jbs : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    nknt = 1;
    mem_alc();
    g[0].sh = 300, g[0].sv = 1000;
    knt[0].pz[0] = -5, knt[0].pz[1] = -5;
    cur_tide = 0, cur_pat = 0;
    tide_lv[0] = 0;
    hsj_bd = 10, hsj_p1 = 200, hsj_p2 = 100, hsj_th = 10, hsj_dist = 0;
    e_neg_ang = 0, back_ang = 0;
    jiban[0] = jib_rec{};
    jiban[0].kind = 2;
    jiban[0].ga[0] = 18, jiban[0].ga[1] = 10;
    jiban[0].gb[0] = 19, jiban[0].gb[1] = 9;
    jiban[0].ds[0] = 2, jiban[0].ds[1] = 1;
    jiban[0].dn[0] = 3, jiban[0].dn[1] = 4;
  }
  /* the lines an operation writes */
  std::string run(int (*op)(FILE *, int, int))
  {
    return mem_out([op](FILE *fp) { EXPECT_EQ(op(fp, 0, 0), 0); });
  }
};

} // namespace

/* B = w + (tan(30 + thf) + tan(30 - thb)) t rounded to 0.001; reactions
   (w / B) p + weight, rounded away from zero; values worked by hand */
TEST_F(Jbs, FirstSurfaceWithTheSpreadAngles)
{
  /* back_ang 1: tan 40 + tan 30 = 1.416450, B1 = 12.833;
     2000 / 12.833 + 20 = 175.8482, 1000 / 12.833 + 20 = 97.9241 */
  back_ang = 1;
  EXPECT_EQ(run(jbs_dsp), "$0  QTV_JBS2.PFM    QTV_JBS2.PZK\n"
                          "00   -7.000\n01  [砂質土地盤]\n02   300.000\n03  1000.000\n04   10.0\n13    0.0\n"
                          "05  10.000\n06   2.000\n07  12.833\n08  200.000\n09  10.000x 2.000\n"
                          "10  175.849\n11  100.000\n12   97.925\n");
  EXPECT_DOUBLE_EQ(jb1_b[0], 12.833);
  EXPECT_DOUBLE_EQ(jb1_p1[0], 175.849);
  EXPECT_DOUBLE_EQ(jb1_p2[0], 97.925);

  /* both sides: tan 40 + tan 20 = 1.203070, B1 = 12.406;
     2000 / 12.406 + 20 = 181.2123, 1000 / 12.406 + 20 = 100.6061 */
  back_ang = 0;
  std::string s = run(jbs_dsp);
  EXPECT_NE(s.find("04   10.0\n13   10.0\n"), std::string::npos) << s;
  EXPECT_DOUBLE_EQ(jb1_b[0], 12.406);
  EXPECT_DOUBLE_EQ(jb1_p1[0], 181.213);
  EXPECT_DOUBLE_EQ(jb1_p2[0], 100.607);

  /* a uniform reaction with e_neg_ang 1 spreads at 30 both ways whatever
     theta: 2 tan 30 = 1.154701, B1 = 12.309; no figure, no force fields */
  hsj_dist = 2, e_neg_ang = 1;
  EXPECT_EQ(run(jbs_dsp), "$0  QTV_JBS8.PFM\n00   -7.000\n01  [砂質土地盤]\n"
                          "05  10.000\n06   2.000\n07  12.309\n08  200.000\n09  10.000x 2.000\n"
                          "10  182.483\n11  100.000\n12  101.242\n");
}

/* the three water positions of the mound between -5 and -7 */
TEST_F(Jbs, MoundWeightByTide)
{
  hsj_th = 0;
  const struct {
    double tide;
    const char *w; /* field 09 */
    double p1;     /* 2000 / 12.309 = 162.4827 plus the weight */
  } tbl[] = {
      {-5, "09  18.000x 0.000+10.000x 2.000\n", 182.483}, /* at the plane: partly, none in air */
      {-6, "09  18.000x 1.000+10.000x 1.000\n", 190.483},
      {-7, "09  18.000x 2.000+10.000x 0.000\n", 198.483}, /* at the surface: still partly */
      {-8, "09  18.000x 2.000\n", 198.483},
  };
  for (const auto &c : tbl) {
    SCOPED_TRACE(c.tide);
    tide_lv[0] = c.tide;
    std::string s = run(jbs_dsp);
    EXPECT_NE(s.find(c.w), std::string::npos) << s;
    EXPECT_DOUBLE_EQ(jb1_p1[0], c.p1);
  }
}

/* theta 0, DN1 3 submerged (9): from the first surface or from the base */
TEST_F(Jbs, SecondSurface)
{
  hsj_th = 0;
  run(jbs_dsp); /* B1 12.309, p1' 182.483, p2' 1000 / 12.309 + 20 = 101.2414 -> 101.242 */
  /* B2 = 12.309 + 1.154701 x 3 = 15.773; (12.309 / 15.773) x 182.483 + 27 = 169.4069,
     x 101.242 + 27 = 106.0077 */
  EXPECT_EQ(run(jbs_dsp2), "$0  QTV_JBS2.PFM    QTV_JBS2.PZK\n"
                           "00  -10.000\n01  [粘性土地盤]\n02   300.000\n03  1000.000\n04    0.0\n13    0.0\n"
                           "05  12.309\n06   3.000\n07  15.773\n08  182.483\n09   9.000x 3.000\n"
                           "10  169.407\n11  101.242\n12  106.008\n");
  EXPECT_DOUBLE_EQ(jb2_b[0], 15.773);
  EXPECT_DOUBLE_EQ(jb2_p1[0], 169.407);
  EXPECT_DOUBLE_EQ(jb2_p2[0], 106.008);

  /* B2 = 10 + 1.154701 x 5 = 15.7735 -> 15.774; 2000 / 15.774 + 20 + 27 = 173.7909,
     1000 / 15.774 + 47 = 110.3955 */
  jiban[0].kind = 4;
  EXPECT_EQ(run(jbs_dsp2b), "$0  QTV_JBS2.PFM    QTV_JBS2.PZK\n"
                            "00  -10.000\n01  [ＳＣＰ改良地盤]\n02   300.000\n03  1000.000\n04    0.0\n13    0.0\n"
                            "05  10.000\n06   5.000\n07  15.774\n08  200.000\n09  10.000x 2.000+ 9.000x 3.000\n"
                            "10  173.791\n11  100.000\n12  110.396\n");
  EXPECT_DOUBLE_EQ(jb2_b[0], 15.774);
  EXPECT_DOUBLE_EQ(jb2_p1[0], 173.791);
}

/* the terms of the soil from the base at -7 down to -12 (first surface -9) */
TEST_F(Jbs, TermsFromTheBase)
{
  knt[0].pz[0] = -7, hsj_th = 0;
  const struct {
    const char *what;
    double tide, gas, gbs, gb; /* gamma a' and gamma b', gamma b; gamma a is 18 */
    const char *w;
  } tbl[] = {
      {"under water, equal submerged weights", 0, 9, 9, 19, "09   9.000x 5.000\n10"},
      {"under water", 0, 10, 9, 19, "09  10.000x 2.000+ 9.000x 3.000\n10"},
      {"tide in the mound, equal", -8, 9, 9, 19, "09  18.000x 1.000+ 9.000x 4.000\n10"},
      {"tide in the mound", -8, 10, 9, 19, "09  18.000x 1.000+10.000x 1.000\n14  + 9.000x 3.000\n10"},
      {"tide in the layer, equal in air", -10, 10, 9, 18, "09  18.000x 3.000+ 9.000x 2.000\n10"},
      {"tide in the layer", -10, 10, 9, 19, "09  18.000x 2.000+19.000x 1.000\n14  + 9.000x 2.000\n10"},
      {"dry, equal", -12, 10, 9, 18, "09  18.000x 5.000\n10"},
      {"dry", -13, 10, 9, 19, "09  18.000x 2.000+19.000x 3.000\n10"},
  };
  for (const auto &c : tbl) {
    SCOPED_TRACE(c.what);
    tide_lv[0] = c.tide, jiban[0].ga[1] = c.gas, jiban[0].gb[1] = c.gbs, jiban[0].gb[0] = c.gb;
    std::string s = run(jbs_dsp2b);
    EXPECT_NE(s.find(c.w), std::string::npos) << s;
  }
  /* the last one by value: 2000 / 15.774 + 36 + 57 = 219.7909 */
  EXPECT_DOUBLE_EQ(jb2_p1[0], 219.791);
}

/* a clay section judges its clay surface: DN over DS for good, and the
   first-surface results are the second surface's */
TEST_F(Jbs, ClaySectionTakesItsLayerDepths)
{
  jiban[0].kind = 3, hsj_th = 0;
  std::string s = run(jbs_dsp);
  EXPECT_NE(s.find("00   -8.000\n01  [粘性土地盤]\n"), std::string::npos) << s;
  EXPECT_DOUBLE_EQ(jiban[0].ds[0], 3);
  EXPECT_DOUBLE_EQ(jiban[0].ds[1], 4);
  /* B1 = 10 + 1.154701 x 3 = 13.464; 2000 / 13.464 + 30 = 178.5443 */
  EXPECT_DOUBLE_EQ(jb1_b[0], 13.464);
  EXPECT_DOUBLE_EQ(jb1_p1[0], 178.545);
  EXPECT_DOUBLE_EQ(jb2_b[0], jb1_b[0]);
  EXPECT_DOUBLE_EQ(jb2_p1[0], jb1_p1[0]);
  EXPECT_DOUBLE_EQ(jb2_p2[0], jb1_p2[0]);
}

/* the reactions are divided by the spread width: none is an input error */
TEST_F(Jbs, NoSpreadWidthIsFatal)
{
  hsj_bd = 0, jiban[0].ds[0] = 0;
  EXPECT_EXIT(run(jbs_dsp), testing::ExitedWithCode(1), U8(u8"地盤断面 A の荷重分散幅が正になりません \\(0.000\\)"));
  EXPECT_EQ(rd_file("mode.flg").substr(0, 2), "-1");
}
