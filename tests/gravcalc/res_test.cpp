/* the result files QTVCHK.DAT and QTVHSK.DAT of the summary program */
#include <cstring>
#include <filesystem>
#include <string>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/loads/hg_wav.h"
#include "gravcalc/res.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/stability/jbk_sel.h"
#include "gravcalc/stability/jbs_dsp.h"
#include "gravcalc/work.h"
#include "tests/util.h"

namespace {

/* two planes, the base at -10 in the crest pattern (-11 in the trough);
   five sections of kinds 1, 2, 3, 4 and 6 */
class Res : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    nknt = 2;
    mem_alc();
    strcpy(dt_fl, "CB-N01");
    kijun = 1, shoha_sw = 1, hg_type = 0;
    cur_tide = 0, cur_k = 0, cur_case = 0, cur_pat = 0;
    tide_lv[0] = 2.5, tide_lv[1] = 0;
    knt[0].px[0] = 1, knt[0].pz[0] = -2, knt[0].px[1] = 15, knt[0].pz[1] = -3;
    knt[1].px[0] = 0.5, knt[1].pz[0] = -10, knt[1].px[1] = 15.5, knt[1].pz[1] = -11;
    f[0].fs = 1.5, f[0].fo = 2.25, f[1].fs = 1.25, f[1].fo = 3;
    f[1].b = 16;
    g[1].sv = 2014.175, g[1].sh = 1091.58;
    sf_req[0][0] = 1.2, sf_req[1][0] = 1.2, sf_req[5][0] = 500, sf_req[6][0] = 1.2;
    sf_req[0][1] = 1.0, sf_req[1][1] = 1.1, sf_req[5][1] = 600, sf_req[6][1] = 1.0;
    hsj_p1 = 383.543, hsj_p2 = 0, hsj_bd = 10.503, hsj_x = 3.501, hsj_e = 4.499, hsj_b = 99;
    ndan = 5;
    const int kinds[5] = {1, 2, 3, 4, 6};
    for (int j = 0; j < 5; j++) {
      jiban[j] = jib_rec{};
      jiban[j].kind = kinds[j];
      jiban[j].ds[0] = 5, jiban[j].dn[0] = 3;
      jb1_qa[j] = 1000 + j, jb1_p1[j] = 200 + j, jb2_qa[j] = 100 + j, jb2_p1[j] = 50 + j;
    }
    memset(ken_sw, 0, sizeof ken_sw);
    for (int &u : tide_use)
      u = 1;
    ken_sw[0][0] = ken_sw[0][1] = ken_sw[3][0] = ken_sw[3][3] = 1;
    ken_sw[4][0] = 1; /* beyond the four examined tides: not counted */
    static const int dt[6] = {26, 12, 16, 9, 7, 3};
    memcpy(run_dt, dt, sizeof dt);
  }
};

/* one case block: H.W.L. wave crest of the harbour standard with dissipating works */
const std::string CASE0 = "   0,   0,   1,   2.500\n"
                          "   1.000,  -2.000\n   0.500, -10.000\n"
                          "   1.500,   1.200,   2.250,   1.200\n   1.250,   1.200,   3.000,   1.200\n"
                          " -10.000, 383.543, 500.000\n";
/* ground lines of sections A to D: z - DS1 = -15, z - DS1 - DN1 = -18, clay z - DN1 = -13 */
const std::string GND = "0, -15.000,1000.000, 200.000,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000\n"
                          "1, -15.000,1001.000, 201.000, -18.000, 101.000,  51.000,   0.000,   0.000,   0.000\n"
                          "2,   0.000,   0.000,   0.000, -13.000, 102.000,  52.000,   0.000,   0.000,   0.000\n"
                          "3, -15.000,1003.000, 203.000,   0.000,   0.000,   0.000, -18.000, 103.000,  53.000\n";

} // namespace

TEST_F(Res, FirstCaseThenAppended)
{
  EXPECT_EQ(chk_out(0), 0);
  EXPECT_EQ(hsk_out(0), 0);
  EXPECT_EQ(rd_file("QTVCHK.DAT"), crlf("   2,   5,\"CB-N01\"\n" + CASE0 + GND)); /* no line for kind 6 */
  const std::string hsk_head = "潮位番号,ﾊﾟﾀｰﾝ,断面No,Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ\n"
                               "   0,   4,   1,  26,  12,  16,   9,   7,   3,\"CB-N01\"\n";
  /* the plane's own width 16, not the reaction step's B */
  const std::string hsk0 = "0,0,0,2.500,2014.175,1091.580,16.000,10.503,3.501,4.499,383.543,0.000,1.200,"
                           "0.000,0.000,0.000,45\n";
  EXPECT_EQ(rd_file("QTVHSK.DAT"), crlf(hsk_head + hsk0));

  /* L.W.L. seismic landward (trough pattern): the seismic columns; the toe
     line keeps the crest pattern's level; section E now of kind 5 */
  cur_tide = 1, cur_k = 3, cur_case = 1, cur_pat = 1, shoha_sw = 2;
  jiban[4].kind = 5;
  EXPECT_EQ(chk_out(1), 0);
  EXPECT_EQ(hsk_out(1), 0);
  const std::string case1 = "   1,   3,   0,   0.000\n"
                            "  15.000,  -3.000\n  15.500, -11.000\n"
                            "   1.500,   1.000,   2.250,   1.100\n   1.250,   1.000,   3.000,   1.100\n"
                            " -10.000, 383.543, 600.000\n";
  std::string all = rd_file("QTVCHK.DAT");
  EXPECT_EQ(all.substr(all.find(crlf(case1))), crlf(case1 + GND +
                                                     "4,   0.000,   0.000,   0.000,   0.000,   0.000,   0.000, -15.000, 104.000, 204.000\n"));
  EXPECT_EQ(rd_file("QTVHSK.DAT"), crlf(hsk_head + hsk0 +
                                        "1,3,0,0.000,2014.175,1091.580,16.000,10.503,3.501,4.499,383.543,0.000,1.000,"
                                        "0.000,0.000,0.000,45\n"));
}

/* the standard field: harbour without dissipating works, and the fishing-port formula type + 2 */
TEST_F(Res, StandardField)
{
  shoha_sw = 2;
  chk_out(0);
  EXPECT_EQ(rd_file("QTVCHK.DAT").substr(20, 24), "   0,   0,   0,   2.500\r");
  kijun = 2, hg_type = 1;
  chk_out(0);
  hsk_out(0);
  EXPECT_EQ(rd_file("QTVCHK.DAT").substr(20, 24), "   0,   0,   3,   2.500\r");
  std::string h = rd_file("QTVHSK.DAT");
  EXPECT_EQ(h.substr(h.find("\r\n") + 2, 10), "   1,   4,");
}

/* the head counts the cases that will write a line: a tide not examined writes none,
   whatever its marks say */
TEST_F(Res, HeadCountsTheCasesThatRun)
{
  tide_use[0] = 1, tide_use[1] = 1, tide_use[2] = 2, tide_use[3] = 2;
  ken_sw[2][0] = ken_sw[2][2] = 1;
  hsk_out(0);
  std::string h = rd_file("QTVHSK.DAT");
  EXPECT_EQ(h.substr(h.find("\r\n") + 2, 10), "   0,   2,"); /* H.W.L. crest and trough only */
  tide_use[3] = 1;
  hsk_out(0);
  h = rd_file("QTVHSK.DAT");
  EXPECT_EQ(h.substr(h.find("\r\n") + 2, 10), "   0,   4,");
}

/* a run that computes no case leaves no earlier run's results */
TEST_F(Res, ClearedBeforeTheRun)
{
  wr_file("qtvchk.dat", "old");
  wr_file("QTVHSK.DAT", "old");
  res_clr();
  EXPECT_FALSE(std::filesystem::exists("qtvchk.dat"));
  EXPECT_FALSE(std::filesystem::exists("QTVHSK.DAT"));
  res_clr(); /* nothing there: nothing to do */
}
