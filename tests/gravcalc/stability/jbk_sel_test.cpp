/* bearing capacity of the ground sections by ground type */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/stability/jbk_sel.h"
#include "gravcalc/stability/jbs_dsp.h"
#include "gravcalc/work.h"
#include "tests/util.h"

namespace {

/* a wall base at -5 under water (tide 0); section A has a 2 m mound with
   submerged weight 10; the widths and reactions are set by each test */
class Jbk : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    nknt = 1;
    mem_alc();
    g[0].sh = 0, g[0].sv = 1000;
    knt[0].pz[0] = knt[0].pz[1] = -5;
    cur_tide = 0, cur_pat = 0, cur_case = 0;
    tide_lv[0] = 0;
    kijun = 1, ndan = 1, lay2_mth = 0, e_neg_ang = 0, back_ang = 0;
    hsj_bd = 10, hsj_p1 = 100, hsj_p2 = 100, hsj_dist = 2;
    for (jib_rec &jb : jiban)
      jb = jib_rec{};
    jiban[0].ga[0] = 18, jiban[0].ga[1] = 10;
    jiban[0].ds[0] = 2;
    jiban[0].gc[0] = 17, jiban[0].gc[1] = 8;
    sf_req[2][0] = sf_req[3][0] = 2.5, sf_req[4][0] = 1.5;
  }
  std::string run(int (*op)(FILE *, int, int))
  {
    return mem_out([op](FILE *fp) { EXPECT_EQ(op(fp, 0, 0), 0); });
  }
  std::string sel()
  {
    return mem_out([](FILE *fp) { EXPECT_EQ(jbk_sel(fp, 0), 0); });
  }
};

} // namespace

/* qa = (beta gb' B Ng + (D1 ga') Nq) / F + D2 gc':
   (0.5 x 10 x 15 x 20 + 2 x 10 x 30) / 2.5 + 1 x 8 = 2100 / 2.5 + 8 = 848 */
TEST_F(Jbk, Sand)
{
  jib_rec &jb = jiban[0];
  jb.kind = 1, jb.beta = 0.5, jb.gb[1] = 10, jb.nr[0] = 20, jb.nr[1] = 30, jb.ds[1] = 1, jb.n_avg = 25, jb.phi = 40;
  jb1_b[0] = 15, jb1_p1[0] = 848;
  /* phi_eq 5 and 0: sqrt(15 x 25) + 15 = 34.36 -> 34.4 */
  for (int eq : {5, 0}) {
    jb.phi_eq = eq;
    EXPECT_EQ(run(jbs_sand), "$0  QTV_JBS3.PFM    QTV_JBS3.PZK\n00   25.0\n01   15\n02   15\n03  34.4\n"
                             "04   40\n05   20.00\n06   30.00\n07  0.5\n08   2.5\n09  10.000\n10  15.000\n"
                             "11  10.000x 2.000x 30.00)\n12   8.000x 1.000\n14   848.000\n15  848.000\n"
                             "16  ≦\n17  ＯＫ\n");
    EXPECT_DOUBLE_EQ(jb1_qa[0], 848);
  }
  /* 6 the given phi; a reaction 0.001 above fails */
  jb.phi_eq = 6, jb1_p1[0] = 848.001;
  std::string s = run(jbs_sand);
  EXPECT_EQ(s.substr(0, 22), "$0  QTV_JBS1.PFM\n04   ");
  EXPECT_NE(s.find("16  ＞\n17  ＯＵＴ\n"), std::string::npos) << s;
  /* phi_eq 1: sqrt(12 x 25) + 15 = 32.32; the mound half in air (tide -6),
     the cover's top at the tide: partly, with nothing in air */
  jb.phi_eq = 1, tide_lv[0] = -6;
  s = run(jbs_sand);
  EXPECT_NE(s.find("01   12\n02   15\n03  32.3\n"), std::string::npos) << s;
  EXPECT_NE(s.find("11  (18.000x 1.000+10.000x 1.000)x 30.00)\n12  17.000x 0.000+ 8.000x 1.000\n"), std::string::npos) << s;
}

/* a clay section of B' 10 with no overburden: qa = (alpha k B + Nc c) / F */
TEST_F(Jbk, ClayForms)
{
  jib_rec &jb = jiban[0];
  jb.kind = 3, jb.dn[0] = 2;
  jb.zc = -7; /* the clay surface: c is c0 there */
  jb2_b[0] = 10, jb2_p1[0] = 40;
  const struct {
    int kijun;
    double k, c0;
    const char *head; /* the formula line */
    double qa;
  } tbl[] = {
      /* harbour: (1.018 x 2 x 10 + 5.14 x 20) / 2.5 = 49.264 */
      {1, 2, 20, "$0  QTV_JBS5.PFM\n00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z = 1.000\n01  1.018\n02  5.14\n", 49.264},
      /* k B / c exactly 4: (20.36 + 25.7) / 2.5 = 18.424 */
      {1, 2, 5, "$0  QTV_JBS5.PFM\n00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z = 4.000\n", 18.424},
      /* fishing port, H/B = 8 / 2 / 10 = 0.4: (1.84 x 20 + 5.52 x 8) / 2.5 = 32.384 */
      {0, 2, 8, "$0  QTV_JBS5.PFM\n00  (H/B≧0.4の場合)  H/B = ｃ$So$Z/(k･B) = 0.400\n01  1.840\n02  5.52\n", 32.384},
      /* H/B 0.3: (1.18 x 20 + 6.94 x 6) / 2.5 = 26.096 */
      {0, 2, 6, "$0  QTV_JBS5.PFM\n00  (H/B＜0.4の場合)  H/B = ｃ$So$Z/(k･B) = 0.300\n01  1.180\n02  6.94\n", 26.096},
  };
  for (const auto &c : tbl) {
    SCOPED_TRACE(c.qa);
    kijun = c.kijun, jb.k = c.k, jb.c0 = c.c0;
    std::string s = run(jbs_clay);
    EXPECT_EQ(s.substr(0, std::string(c.head).size()), c.head);
    EXPECT_DOUBLE_EQ(jb2_qa[0], c.qa);
  }
  /* k 0, c 20, 1 m of submerged cover: 5.52 x 20 / 2.5 + 8 = 52.16 */
  kijun = 0, jb.k = 0, jb.c0 = 20, jb.dn[1] = 1;
  EXPECT_EQ(run(jbs_clay), "$0  QTV_JBS4.PFM\n00  2.50\n01  20.000\n02   8.000x 1.000\n04    52.160\n"
                           "$0  QTV_JBS6.PFM\n00   40.000\n01    52.160\n02  ≦\n03  ＯＫ\n");
  EXPECT_DOUBLE_EQ(jb2_qa[0], 52.16);
}

TEST_F(Jbk, HarbourClayOutOfRangeEndsTheRun)
{
  jib_rec &jb = jiban[0];
  jb.kind = 3, jb.dn[0] = 2, jb.zc = -7, jb.k = 2, jb.c0 = 4.999;
  jb2_b[0] = 10;
  EXPECT_EXIT(run(jbs_clay), testing::ExitedWithCode(1), U8(u8"粘性土許容支持力: 実用式の範囲外のため処理を中止します"));
  EXPECT_EQ(rd_file("mode.flg").substr(0, 2), "-1");
  /* the clay between sand piles too */
  jb.kind = 5, jb.k_s = 2, jb.c_s = 4.999, jb.zc_s = -7, jb.as = 0.5;
  jb1_b[0] = 10;
  EXPECT_EXIT(run(jbs_scp), testing::ExitedWithCode(1), U8(u8"粘性土許容支持力: 実用式の範囲外のため処理を中止します"));
  /* a cohesion of nothing is an input error, not a division */
  kijun = 0, jb.c_s = 0;
  EXPECT_EXIT(run(jbs_scp), testing::ExitedWithCode(1), U8(u8"地盤断面 A の粘着力が正になりません \\(0.000\\)"));
}

/* kind 5, harbour, F 1.5: qs = 0.7 (0.5 x 10 x 10 x 20 + 20 x 30) / 1.5 = 746.667;
   qc = (1.018 x 2 x 10 + 5.14 x 20) x 0.3 / 1.5 = 24.632; cover 1 x 10 */
TEST_F(Jbk, ImprovedGround)
{
  jib_rec &jb = jiban[0];
  jb.kind = 5, jb.as = 0.7, jb.g_s = 10, jb.nr_s[0] = 20, jb.nr_s[1] = 30, jb.phi_s = 30;
  jb.k_s = 2, jb.c_s = 20, jb.zc_s = -7, jb.ds[1] = 1;
  jb1_b[0] = 10, jb1_p1[0] = 781.3;
  EXPECT_EQ(run(jbs_scp), "$0  QTV_SCP0.PFM\n00   30.0\n01   20.00\n02   30.00\n03  0.5\n04   1.5\n05  0.70\n"
                          "06  10.000\n07  10.000\n08  10.000\n09   2.000\n10   746.667\n"
                          "$0  QTV_SCP3.PFM\n00  (k･B/ｃ$So$Z≦4.0)  k･B/ｃ$So$Z = 1.000\n01  1.018\n02  5.14\n03   1.5\n"
                          "04   2.000\n05  10.000\n06   20.000\n07  0.700\n08    24.632\n"
                          "$0  QTV_SCP4.PFM\n00   746.667\n01    24.632\n02  10.000x 1.000\n04   781.299\n05  781.300\n"
                          "06  ＞\n07  ＯＵＴ\n");
  EXPECT_DOUBLE_EQ(jb2_qa[0], 781.299);
}

/* the water codes of the piles' embedment; base -5, first surface -7,
   second -10 (kind 4, DN1 3); weights ga 18/10, gb 19/9 */
TEST_F(Jbk, PileWaterCodes)
{
  jib_rec &jb = jiban[0];
  jb.gb[0] = 19, jb.gb[1] = 9, jb.dn[0] = 3, jb.nr_s[1] = 30, jb.k_s = 0, jb.c_s = 10, jb.as = 0.5;
  kijun = 0;
  const struct {
    int kind;
    double tide;
    const char *lines;
  } tbl[] = {
      {4, 0, "$0  QTV_SCP1.PFM\n"},                     /* 1 */
      {4, -6, "$0  QTV_SCP5.PFM\n"},                    /* 2 */
      {4, -8, "$0  QTV_SCP5.PFM\n"},                    /* 3 */
      {4, -11, "$0  QTV_SCP1.PFM\n"},                   /* 4 */
      {5, 0, "$0  QTV_SCP0.PFM\n"},                     /* 5 */
      {5, -6, "$0  QTV_SCP1.PFM\n"},                    /* 6 */
      {5, -8, "$0  QTV_SCP0.PFM\n"},                    /* 7 */
  };
  const char *rows[] = {
      "08  10.000x 2.000+ 9.000x 3.000)x 30.00)\n12  ",
      "08  18.000x 1.000\n09  +10.000x 1.000+ 9.000x 3.000)x 30.00)\n12  ",
      "08  18.000x 2.000\n09  +19.000x 1.000+ 9.000x 2.000)x 30.00)\n12  ",
      "08  18.000x 2.000+19.000x 3.000)x 30.00)\n12  ",
      "08  10.000\n09   2.000\n10  ",
      "08  18.000x 1.000+10.000x 1.000)x 30.00)\n12  ",
      "08  18.000\n09   2.000\n10  ",
  };
  for (int i = 0; i < 7; i++) {
    SCOPED_TRACE(i + 1);
    jb.kind = tbl[i].kind, tide_lv[0] = tbl[i].tide;
    std::string s = run(jbs_scp);
    EXPECT_EQ(s.substr(0, 17), tbl[i].lines);
    EXPECT_NE(s.find(rows[i]), std::string::npos) << s;
  }
}

/* the method notes by the families present, sections in order, kind 6 skipped */
TEST_F(Jbk, NotesAndSections)
{
  jib_rec base = jiban[0];
  base.beta = 0.5, base.nr[0] = 20, base.nr[1] = 30, base.phi_eq = 6;
  base.dn[0] = 3, base.k = 0, base.c0 = 20, base.zc = -10, base.c_s = 20, base.zc_s = -10, base.as = 0.5;
  kijun = 0;
  const struct {
    int n;
    int kinds[3];
    const char *skip; /* the kind-6 section */
    const char *notes;
  } tbl[] = {
      {1, {1}, "Ｂ断面", "$0  QTV_JBK1.PFM\n$0  QTV_JBK2.PFM\n00  a) \n$1  QTV_JBS7.PFM\n00  Ａ断面\n01  （砂質土）\n"},
      {2, {6, 2}, "Ａ断面", "$1  QTV_JBK1.PFM\n$0  QTV_JBK2.PFM\n00  a) \n$0  QTV_JBK3.PFM\n00  b) \n"
                  "$1  QTV_JBS7.PFM\n00  Ｂ断面\n01  （砂質土＋粘性土）\n"},
      {3, {3, 6, 4}, "Ｂ断面", "$0  QTV_JBK1.PFM\n$0  QTV_JBK2.PFM\n00  a) \n$0  QTV_JBK3.PFM\n00  b) \n"
                     "$0  QTV_JBK4.PFM\n00  c) \n$1  QTV_JBS7.PFM\n00  Ａ断面\n01  （粘性土）\n"},
      {2, {5, 0}, "Ｂ断面", "$0  QTV_JBK1.PFM\n$0  QTV_JBK4.PFM\n00  a) \n$1  QTV_JBS7.PFM\n00  Ａ断面\n01  （改良地盤）\n"},
  };
  for (const auto &c : tbl) {
    SCOPED_TRACE(c.notes);
    ndan = c.n;
    for (int j = 0; j < 3; j++)
      jiban[j] = base, jiban[j].kind = c.kinds[j];
    std::string s = sel();
    std::string want = std::string("$1  QTV_JBK0.PFM    QTV_JBK0.PZK\n") + c.notes;
    EXPECT_EQ(s.substr(0, want.size()), want);
    EXPECT_EQ(s.find(c.skip), std::string::npos);
  }
  /* sand over clay: first spread, sand, second spread, clay */
  ndan = 1, jiban[0] = base, jiban[0].kind = 2;
  std::string s = sel();
  size_t p1 = s.find("01  [砂質土地盤]"), p2 = s.find("QTV_JBS1.PFM"), p3 = s.find("01  [粘性土地盤]"),
         p4 = s.find("QTV_JBS4.PFM");
  EXPECT_TRUE(p1 < p2 && p2 < p3 && p3 < p4 && p4 != std::string::npos) << s;
  /* harbour notes; a clay section's DS are its DN in the next case */
  kijun = 1, jiban[0].kind = 3, jiban[0].dn[1] = 1.5, jiban[0].k = 0.1;
  s = sel();
  EXPECT_NE(s.find("$0  QTV_JBK5.PFM\n00  a) \n"), std::string::npos) << s;
  EXPECT_DOUBLE_EQ(jiban[0].ds[0], 3);
  EXPECT_DOUBLE_EQ(jiban[0].ds[1], 1.5);
}
