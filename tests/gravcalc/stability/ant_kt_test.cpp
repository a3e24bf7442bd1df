/* the stability chapter: per-plane force table and sliding and overturning judgement */
#include <cstring>
#include <filesystem>
#include <string>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/stability/ant_kt.h"
#include "gravcalc/work.h"
#include "tests/util.h"

namespace {

const std::string TOP = "    ┌──────────┬─────┬─────┬──────┬──────┐\n"
                        "    │                    │ Ｖ (kN/m)│ Ｈ (kN/m)│Ｍ$SR$Z (kN･m/m)│Ｍ$SD$Z (kN･m/m)│\n"
                        "    ├──────────┼─────┼─────┼──────┼──────┤\n";
const std::string RULE = "    ├──────────┼─────┼─────┼──────┼──────┤\n";
const std::string BOT = "    └──────────┴─────┴─────┴──────┴──────┘\n";
const std::string JHEAD = "    ┌───────────────────┬┬───────────────┐\n"
                          "    │             滑        動             ││          転      倒          │\n"
                          "    ├───────────────┬───┼┼───────────┬───┤\n"
                          "    │         安全率   Ｆ          │許容値││      安全率  Ｆ      │許容値│\n"
                          "    ├──────────┬────┼───┼┼──────┬────┼───┤\n";
const std::string JBOT = "    └──────────┴────┴───┴┴──────┴────┴───┘\n";
/* the loads of the wave case, as the totals stage leaves them */
const std::string WAVE = "    │波          圧      │─────│   200.000│──────│    1000.000│\n";
const std::string UPL = "    │揚    圧    力      │   -50.000│─────│    -333.333│──────│\n";
const std::string WT = "    │壁  体  重  量      │   500.000│─────│    2500.000│──────│\n"
                       "    │浮          力      │  -100.000│─────│    -500.000│──────│\n";

class Ant : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    memset(knt, 0, sizeof knt);
    memset(ext_n, 0, sizeof ext_n);
    memset(ext_f, 0, sizeof ext_f);
    nknt = 1;
    mem_alc();
    knt[0].pz[0] = -10, knt[0].pz[1] = -10.5;
    knt[0].mu = 0.6;
    kentoh_n = 0, slope_sw = 0;
    sf_req[0][0] = 1.2, sf_req[1][0] = 1.2, sf_req[0][1] = 1.0, sf_req[1][1] = 1.1;
    case_fix(5);
    g_rec &gi = g[0];
    gi.ph = 200, gi.mph = 1000, gi.u = -50, gi.mu = -333.333;
    gi.w = 500, gi.mw = 2500, gi.fb = -100, gi.mfb = -500;
    gi.sv = 350, gi.sh = 200, gi.smv = 1666.667, gi.smh = 1000;
    f[0].fs = 1.05, f[0].fo = 1.666;
  }
  std::string tbl(int i = 0)
  {
    FILE *fp = fopen("chap", "w");
    ant_tbl(i, fp);
    fclose(fp);
    char nm[16];
    snprintf(nm, sizeof nm, "B_ANT%1d%1d%c.PFM", cur_tide, cur_k, 'A' + i);
    EXPECT_EQ(rd_file("chap"), "$0  " + std::string(nm) + "\n");
    return rd_file(nm);
  }
};

} // namespace

/* three item shapes (an all-zero item prints nothing); Fs equal to its
   required value passes, Fo 0.001 below it fails */
TEST_F(Ant, WaveCaseWithItems)
{
  strcpy(ext_f[0][0].name, "鉛直");
  strcpy(ext_f[1][0].name, "水平");
  strcpy(ext_f[2][0].name, "両方");
  strcpy(ext_f[3][0].name, "なし");
  ext_n[0][0] = 4;
  sg_rec &s = sg[0];
  s.v[0] = 20, s.mv[0] = 140;
  s.h[1] = 10, s.mh[1] = 70;
  s.v[2] = 5, s.h[2] = -3, s.mv[2] = 15, s.mh[2] = -6;
  g_rec &gi = g[0];
  gi.sv = 375, gi.sh = 207, gi.smv = 1821.667, gi.smh = 1064;
  f[0].fs = 1.2, f[0].fo = 1.199;
  EXPECT_EQ(tbl(), crlf("B_ANT00A.PFM\n25\n\n\n     a点 < -10.000m 面 >\n" + TOP + WAVE + UPL + WT +
                        "    │鉛直                │    20.000│─────│     140.000│──────│\n"
                        "    │水平                │─────│    10.000│──────│      70.000│\n"
                        "    │両方                │     5.000│    -3.000│      15.000│      -6.000│\n" +
                        RULE + "    │合       計         │   375.000│   207.000│    1821.667│    1064.000│\n" + BOT +
                        JHEAD +
                        "    │ 0.600 x    375.000 │        │      ││    1821.667│        │      │\n"
                        "    │──────────│   1.200│≧1.20││──────│   1.199│＜1.20│\n"
                        "    │        207.000     │        │      ││    1064.000│        │      │\n" +
                        JBOT));
}

/* a plane of no width has no uplift row; the count is one lower */
TEST_F(Ant, PlaneOfNoWidthHasNoUpliftRow)
{
  ha[0].zerow = 1.0;
  EXPECT_EQ(tbl(), crlf("B_ANT00A.PFM\n21\n\n\n     a点 < -10.000m 面 >\n" + TOP + WAVE + WT + RULE +
                        "    │合       計         │   350.000│   200.000│    1666.667│    1000.000│\n" + BOT +
                        JHEAD +
                        "    │ 0.600 x    350.000 │        │      ││    1666.667│        │      │\n"
                        "    │──────────│   1.050│＜1.20││──────│   1.666│≧1.20│\n"
                        "    │        200.000     │        │      ││    1000.000│        │      │\n" +
                        JBOT));
}

/* no horizontal force: the judgement is left out (14 + m lines); the
   sloping top prints its vertical wave force */
TEST_F(Ant, NoHorizontalForceOmitsTheJudgement)
{
  slope_sw = 1;
  g_rec &gi = g[0];
  gi.ph = 0, gi.mph = 0, gi.pv = 30, gi.mpv = 90;
  gi.sv = 380, gi.sh = 0, gi.smv = 1756.667, gi.smh = 0;
  strcpy(ext_f[0][0].name, "H");
  ext_n[0][0] = 1;
  sg[0].h[0] = 0.0; /* an item without share prints nothing and does not count */
  EXPECT_EQ(tbl(), crlf("B_ANT00A.PFM\n14\n\n\n     a点 < -10.000m 面 >\n" + TOP +
                        "    │波          圧      │    30.000│     0.000│      90.000│       0.000│\n" + UPL + WT +
                        RULE + "    │合       計         │   380.000│     0.000│    1756.667│       0.000│\n" + BOT +
                        "      水平力が作用しないので検討を省略する\n"));
}

/* a horizontal force that prints as 0.000 (forces that cancel leave rounding
   noise) is none: the omission line; one that prints 0.001 gets the judgement */
TEST_F(Ant, HorizontalForceAsPrinted)
{
  struct {
    double sh;
    bool none;
  } tbl_c[] = {{8.881784197001252e-16, true}, {-8.881784197001252e-16, true}, {0.0004, true},
               {-0.0004, true},           {0.0006, false},                {-0.0006, false}};
  for (const auto &c : tbl_c) {
    SCOPED_TRACE(c.sh);
    g[0].sh = c.sh;
    std::string t = tbl();
    EXPECT_EQ(t.substr(0, 16), c.none ? "B_ANT00A.PFM\r\n14" : "B_ANT00A.PFM\r\n22");
    EXPECT_EQ(t.find("水平力が作用しないので") != std::string::npos, c.none);
  }
}

/* the seismic rows, the seismic required factors, the pattern-1 level and
   the item names of the case's own set; the third plane named by prefix */
TEST_F(Ant, SeismicLandwardThirdPlaneByPrefix)
{
  nknt = 3;
  mem_alc();
  knt[2].pz[1] = -10.5, knt[2].mu = 0.6;
  cur_tide = 1, cur_case = 1, cur_pat = 1, cur_k = 3;
  kentoh_n = 1;
  strcpy(ext_f[0][2].name, "L.W.L.波");
  strcpy(ext_f[0][3].name, "L.W.L.地震");
  ext_n[1][1] = 1;
  g_rec &gi = g[2];
  gi.ph = 40, gi.mph = 120, gi.wh = 50, gi.mwh = 250, gi.u = 7; /* no uplift row in a seismic case */
  gi.w = 500, gi.mw = 2500, gi.fb = -100, gi.mfb = -500;
  sg[2].v[0] = 10, sg[2].h[0] = -20, sg[2].mv[0] = 30, sg[2].mh[0] = -40;
  gi.sv = 410, gi.sh = 70, gi.smv = 2030, gi.smh = 330;
  f[2].fs = 3.514, f[2].fo = 1.099;
  EXPECT_EQ(tbl(2), crlf("B_ANT13C.PFM\n23\n\n\n     Sec.3 < -10.500m 面 >\n" + TOP +
                         "    │動    水    圧      │─────│    40.000│──────│     120.000│\n"
                         "    │壁 体 地 震 力      │─────│    50.000│──────│     250.000│\n" +
                         WT + "    │L.W.L.地震          │    10.000│   -20.000│      30.000│     -40.000│\n" + RULE +
                         "    │合       計         │   410.000│    70.000│    2030.000│     330.000│\n" + BOT + JHEAD +
                         "    │ 0.600 x    410.000 │        │      ││    2030.000│        │      │\n"
                         "    │──────────│   3.514│≧1.00││──────│   1.099│＜1.10│\n"
                         "    │         70.000     │        │      ││     330.000│        │      │\n" +
                         JBOT));
}

/* the chapter names every plane's table and resets the backfill marks */
TEST_F(Ant, Chapter)
{
  nknt = 2;
  mem_alc();
  g[0].znt_on = 1, g[1].znt_on = 1;
  EXPECT_EQ(ant_kt(), 0);
  EXPECT_EQ(rd_file("QV005ANT.PDT"), crlf("安定検討　[H.W.L.  ]波圧時,波の山\n"
                                          "  26  12  16  10  30   0        T1\n"
                                          "$1  QTV_ANT.PFM\n"
                                          "00  2-1-5.壁体の安定検討\n"
                                          "$0  B_ANT00A.PFM\n"
                                          "$0  B_ANT00B.PFM\n"
                                          "$E\n"));
  EXPECT_TRUE(std::filesystem::exists("B_ANT00B.PFM"));
  EXPECT_EQ(g[0].znt_on, 0);
  EXPECT_EQ(g[1].znt_on, 0);

  gen_mode = 2; /* the limit-state passes: the same into the dummy files */
  dmy_keep();
  EXPECT_EQ(ant_kt(), 0);
  gen_mode = 0;
  std::string d = rd_file("QV_PDT.DMY");
  EXPECT_NE(d.find("$0  B_DUMMY.PFM\r\n$0  B_DUMMY.PFM\r\n$E\r\n"), std::string::npos);
  EXPECT_EQ(rd_file("B_DUMMY.PFM").substr(0, 17), "B_DUMMY.PFM\r\n14\r\n"); /* fresh records: no H */
}
