/* per-plane wave force and uplift tables, chapter heads and the stage entry */
#include "gravcalc/loads/hat_tbl.h"

#include <algorithm>
#include <cstring>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rnd.h"
#include "common/rpt.h"
#include "gravcalc/loads/hat_kt.h"
#include "gravcalc/loads/hk_rep.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/work.h"
#include "tests/gravcalc/loads/chap_fix.h"
#include "tests/util.h"

/* two planes, wave crest of H.W.L., one chapter file open */
class Tbl : public ChapFix {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    planes(2);
    cur_tide = cur_case = cur_pat = cur_k = 0;
    hap_sw = 0;
    w0 = 10.1;
  }
  /* plane i: one segment from zt to zb, pressures pt, pb, plane level zp */
  void seg1(int i, int kind, double zt, double zb, double pt, double pb, double zp)
  {
    ha[i].nseg = ha[i].nabove = 1;
    ha[i].kind[0] = kind;
    ha[i].z[0][0] = zt;
    ha[i].z[0][1] = zb;
    ha[i].p[0][0] = pt;
    ha[i].p[0][1] = pb;
    knt[i].pz[0] = knt[i].pz[1] = zp;
  }
};

static const char *head4 = "    ┌─┬────────────┬─────┬────┬──────┐\n"
                           "    │  │    計   算   式        │ 水平波力 │作用長さ│  ﾓｰﾒﾝﾄ Ｍ$Sp$Z │\n"
                           "    │NO│      波圧強度    高 さ │ Ｐ(kN/m) │  ｙ(m) │  (kN･m/m)  │\n"
                           "    ├─┼────────────┼─────┼────┼──────┤\n";

TEST_F(Tbl, SingleLinearSegment)
{
  seg1(0, 3, 5.0, 0.0, 0.0, 50.0, 0.0); /* 0 to 50 kN/m2 over 5 m, plane at its bottom */
  EXPECT_EQ(hat_tbl(0, fp), 0);
  /* P = 1/2 x 50 x 5 = 125; y = 5 - 2 x 5/3 = 1.6667 -> 1.667; M = 1.667 x 125 = 208.375 */
  EXPECT_DOUBLE_EQ(g[0].ph, 125.0);
  EXPECT_DOUBLE_EQ(g[0].mph, 208.375);
  EXPECT_EQ(g[0].pv, 0.0);
  EXPECT_DOUBLE_EQ(ha[0].P[0][1], 125.0);
  EXPECT_EQ(ha[0].P[0][0], 0.0);
  EXPECT_EQ(rd_file("B_HAT00A.PFM"),
            crlf(std::string("B_HAT00A.PFM\n10\n\n     a点 <  +0.000m 面 >\n") + head4 +
                 "    │ 1│ 1/2 x  50.000 x  5.000 │   125.000│   1.667│     208.375│\n"
                 "    ├─┴────────────┼─────┼────┼──────┤\n"
                 "    │ 合 計                      │   125.000│        │     208.375│\n"
                 "    └──────────────┴─────┴────┴──────┘\n"));
  EXPECT_EQ(chap(), "$R  13\n$0  QTV_HAT.PFM\n99  [4]\n$0  B_HAT00A.PFM\n");
}

TEST_F(Tbl, TwoRowsAndUniformRows)
{
  /* a split linear segment and two uniform ones, the last below 1e-5 */
  ha[0].nseg = ha[0].nabove = 3;
  double z[3][2] = {{1.8, -0.2}, {-0.2, -4.0}, {-4.0, -10.0}};
  double p[3][2] = {{10.0, 20.209}, {20.209, 20.209}, {0.000001, 0.0}};
  for (int j = 0; j < 3; j++) {
    ha[0].kind[j] = j == 0 ? 3 : 4;
    for (int m = 0; m < 2; m++) {
      ha[0].z[j][m] = z[j][m];
      ha[0].p[j][m] = p[j][m];
    }
  }
  knt[0].pz[1] = -10.0;
  cur_pat = 1;
  cur_k = 1;
  hap_sw = 0;
  EXPECT_EQ(hat_tbl(0, fp), 0);
  /* rows: 1/2 x 10 x 2 = 10 at 1.8 - 2/3 + 10 = 11.133; 1/2 x 20.209 x 2 = 20.209 at
     1.8 - 4/3 + 10 = 10.467; 20.209 x 3.8 = 76.794 (76.7942) at -2.1 + 10 = 7.9 */
  double m1 = 11.133 * 10.0, m2 = 10.467 * 20.209, m3 = 7.9 * 76.794;
  EXPECT_DOUBLE_EQ(g[0].ph, 10.0 + 20.209 + 76.794);
  EXPECT_NEAR(g[0].mph, rnd_val(m1, 0.001, 0) + rnd_val(m2, 0.001, 0) + rnd_val(m3, 0.001, 0), 1e-9);
  std::string t = rd_file("B_HAT01A.PFM");
  EXPECT_NE(t.find(crlf("B_HAT01A.PFM\n12\n\n     a点 < -10.000m 面 >\n")), std::string::npos);
  EXPECT_NE(t.find(crlf("    │ 2│ 1/2 x  20.209 x  2.000 │    20.209│  10.467│     211.528│\n"
                        "    │ 3│        20.209 x  3.800 │    76.794│   7.900│     606.673│\n")),
            std::string::npos);
  EXPECT_EQ(chap(), "$R  15\n$0  QTV_HAT.PFM\n99  [4]\n$0  B_HAT01A.PFM\n");
}

TEST_F(Tbl, PlaneWithoutPressure)
{
  seg1(0, 3, 5.0, 0.0, 0.0, 50.0, 0.0);
  ha[1].nseg = 1;
  ha[1].nabove = 0; /* above the distribution */
  knt[1].pz[0] = 6.0;
  g[1].ph = g[1].mph = 99.0; /* an earlier case's values go */
  hap_sw = 1;
  hat_tbl(0, fp);
  EXPECT_EQ(hat_tbl(1, fp), -1);
  EXPECT_EQ(g[1].ph, 0.0);
  EXPECT_EQ(g[1].mph, 0.0);
  EXPECT_EQ(rd_file("B_HAT00B.PFM"),
            crlf("B_HAT00B.PFM\n3\n\n     b点 <  +6.000m 面 >\n    この検討面で波圧は作用しない\n"));
  EXPECT_EQ(chap(), "$R  13\n$0  QTV_HAT.PFM\n99  [1]\n$0  B_HAT00A.PFM\n$0  B_HAT00B.PFM\n");
}

TEST_F(Tbl, TroughWithoutPressureOnPlaneZero)
{
  ha[0].nseg = ha[0].nabove = 0;
  knt[0].pz[1] = 3.0;
  kentoh_n = 1;
  cur_pat = 1;
  cur_k = 1;
  EXPECT_EQ(hat_tbl(0, fp), -1);
  EXPECT_EQ(rd_file("B_HAT01A.PFM"),
            crlf("B_HAT01A.PFM\n3\n\n     Sec.1 <  +3.000m 面 >\n    この検討面で負の波圧は作用しない\n"));
  EXPECT_EQ(chap(), "$R  6\n$0  QTV_HAT.PFM\n99  [4]\n$0  B_HAT01A.PFM\n");
}

static const char *yhead = "    ┌────────────┬─────┬────┬──────┐\n"
                           "    │    計   算   式        │  揚圧力  │作用長さ│  ﾓｰﾒﾝﾄ Ｍ$SU$Z │\n"
                           "    │     揚圧力強度  作用幅 │ Ｐ$SU$Z(kN/m)│  ｘ(m) │  (kN･m/m)  │\n"
                           "    ├────────────┼─────┼────┼──────┤\n";

TEST_F(Tbl, UpliftBothPatterns)
{
  ha[0].pu = 30.0;
  knt[0].front[0] = 0.0;
  knt[0].rear[0] = 16.0;
  knt[0].px[0] = 16.0; /* landward toe for the crest */
  knt[0].px[1] = 0.0;  /* seaward toe for the trough */
  knt[0].pz[0] = knt[0].pz[1] = -10.0;
  EXPECT_EQ(yat_tbl(0, fp), 0);
  /* U = 1/2 x 16 x 30 = 240; x = 16 - 16/3 = 10.667; M = 10.667 x 240 = 2560.08 */
  EXPECT_DOUBLE_EQ(g[0].u, 240.0);
  EXPECT_DOUBLE_EQ(g[0].mu, 2560.08);
  EXPECT_EQ(rd_file("B_YAT00A.PFM"),
            crlf(std::string("B_YAT00A.PFM\n8\n\n     a点 < -10.000m 面 >\n") + yhead +
                 "    │ 1/2 x  30.000 x 16.000 │   240.000│  10.667│    2560.080│\n"
                 "    └────────────┴─────┴────┴──────┘\n"));
  cur_pat = 1;
  cur_k = 1;
  EXPECT_EQ(yat_tbl(0, fp), 0);
  /* x = 0 + 16/3 - 0 = 5.333; M = 5.333 x 240 = 1279.92 */
  EXPECT_DOUBLE_EQ(g[0].mu, 1279.92);
  EXPECT_EQ(chap(), "$R  11\n$0  QTV_YAT.PFM\n99  [2]\n$0  B_YAT00A.PFM\n"
                    "$R  11\n$0  QTV_YAT.PFM\n99  [2]\n$0  B_YAT01A.PFM\n");
}

/* a linear segment's top pressure below 1e-5 gives no row, so only the bottom triangle */
TEST_F(Tbl, TinyTopPressureGivesNoRow)
{
  seg1(0, 3, 5.0, 0.0, 0.000009, 50.0, 0.0);
  EXPECT_EQ(hat_tbl(0, fp), 0);
  EXPECT_DOUBLE_EQ(g[0].ph, 125.0);
  EXPECT_EQ(ha[0].P[0][0], 0.0);
  std::string t = rd_file("B_HAT00A.PFM");
  EXPECT_EQ(t.substr(0, 18), crlf("B_HAT00A.PFM\n10\n")); /* 1 row + 9 lines */
  EXPECT_NE(t.find("    │ 1│ 1/2 x  50.000 x  5.000 │   125.000│   1.667│     208.375│"), std::string::npos);
}

/* each value of a row is rounded before the next one uses it */
TEST_F(Tbl, RowValuesRoundedInTurn)
{
  seg1(0, 4, -0.2, -4.001, 20.209, 20.209, -10.0);
  hat_tbl(0, fp);
  /* P = 3.801 x 20.209 = 76.814409 -> 76.814; y = -2.1005 + 10 = 7.8995 -> 7.900 (tie
     to even); M = 7.900 x 76.814 = 606.8306 -> 606.831 (606.792 from the unrounded arm) */
  EXPECT_DOUBLE_EQ(g[0].ph, 76.814);
  EXPECT_DOUBLE_EQ(g[0].mph, 606.831);
  EXPECT_NE(rd_file("B_HAT00A.PFM").find("    │ 1│        20.209 x  3.801 │    76.814│   7.900│     606.831│"),
            std::string::npos);

  ha[1].pu = 30.003;
  knt[1].front[0] = 0.0;
  knt[1].rear[0] = 15.001;
  knt[1].px[0] = 16.0;
  yat_tbl(1, fp);
  /* U = 0.5 x 15.001 x 30.003 = 225.0375015 -> 225.038; x = 16 - 5.000333 -> 11.000;
     M = 11.000 x 225.038 = 2475.418 (2475.413 from the unrounded force) */
  EXPECT_DOUBLE_EQ(g[1].u, 225.038);
  EXPECT_DOUBLE_EQ(g[1].mu, 2475.418);
}

/* the fishing-port intensity line pu = c x w0 adds one line to the table */
TEST_F(Tbl, UpliftWithTheIntensityLine)
{
  ha[1].pu = 7.07;
  ha[1].puln = 1.0;
  ha[1].puc = 0.7;
  knt[1].front[0] = 0.0;
  knt[1].rear[0] = 16.0;
  knt[1].px[0] = 16.0;
  knt[1].pz[0] = -10.0;
  EXPECT_EQ(yat_tbl(1, fp), 0);
  /* U = 1/2 x 16 x 7.07 = 56.56; x = 10.667; M = 10.667 x 56.56 = 603.32552 -> 603.326 */
  EXPECT_DOUBLE_EQ(g[1].u, 56.56);
  EXPECT_DOUBLE_EQ(g[1].mu, 603.326);
  EXPECT_EQ(rd_file("B_YAT00B.PFM"),
            crlf(std::string("B_YAT00B.PFM\n9\n\n     b点 < -10.000m 面 >\n"
                             "      pu =  0.700 x 10.100 =   7.070  (kN/m$U2$Z)\n") +
                 yhead +
                 "    │ 1/2 x   7.070 x 16.000 │    56.560│  10.667│     603.326│\n"
                 "    └────────────┴─────┴────┴──────┘\n"));
  EXPECT_EQ(chap(), "$0  B_YAT00B.PFM\n"); /* not plane 0: the table's name alone */
}

TEST_F(Tbl, UpliftNotConsideredOrNotActing)
{
  ha[0].pu = 30.0;
  ha[0].zerow = 1.0; /* zero width beats a positive pu */
  ha[1].pu = 0.000009;
  g[0].u = g[1].u = 5.0;
  knt[1].pz[0] = 2.0;
  EXPECT_EQ(yat_tbl(0, fp), -1);
  EXPECT_EQ(yat_tbl(1, fp), -1);
  EXPECT_EQ(g[0].u, 0.0);
  EXPECT_EQ(g[1].u, 0.0);
  EXPECT_EQ(rd_file("B_YAT00A.PFM"),
            crlf("B_YAT00A.PFM\n3\n\n     a点 <  +0.000m 面 >\n    この検討面で揚圧力は考慮しない\n"));
  EXPECT_EQ(rd_file("B_YAT00B.PFM"),
            crlf("B_YAT00B.PFM\n3\n\n     b点 <  +2.000m 面 >\n    この検討面で揚圧力は作用しない\n"));
  cur_pat = 1;
  cur_k = 1;
  yat_tbl(1, fp);
  EXPECT_NE(rd_file("B_YAT01B.PFM").find("負の揚圧力は作用しない"), std::string::npos);
  EXPECT_EQ(chap(), "$R  6\n$0  QTV_YAT.PFM\n99  [2]\n$0  B_YAT00A.PFM\n$0  B_YAT00B.PFM\n"
                    "$0  B_YAT01B.PFM\n");
}

TEST_F(Tbl, LimitStatePassNamesTheDummy)
{
  seg1(0, 3, 5.0, 0.0, 0.0, 50.0, 0.0);
  gen_mode = 1;
  dmy_keep();
  hat_tbl(0, fp);
  gen_mode = 0;
  EXPECT_EQ(rd_file("B_DUMMY.PFM").substr(0, 13), "B_DUMMY.PFM\r\n");
  EXPECT_EQ(chap(), "$R  13\n$0  QTV_HAT.PFM\n99  [4]\n$0  B_DUMMY.PFM\n");
}

/* the impulsive block: factor texts and the parentheses of a delta not above zero */
TEST_F(Tbl, ImpulsiveFieldsBySign)
{
  wr_file("NAMI", std::string(11 * 4, '\0'));
  cur_tide = 0;
  shog_sw[0] = 1;
  double v[11] = {0.0, 1.2, -0.05, 0.0, -0.98, 0.0, -0.2, 0.3, 0.1, 0.5, 2.5};
  std::memcpy(hk_imp, v, sizeof v);
  hk_rep(fp);
  shog_sw[0] = 0;
  std::string s = chap();
  EXPECT_NE(s.find("$0  QTV_SH00.PFM    B_SH00.PZK\n$0  QTV_SH01.PFM\n00  0.100\n01  0.500\n"
                   "02   0.0000\n03  -0.2000\n04   20\n05  0.0000\n06  4.9\n07  -0.9800\n"),
            std::string::npos);
  EXPECT_NE(s.find("09  ( 0.0000)\n10  (-0.2000)\n$0  QTV_SH02.PFM\n"), std::string::npos);
  EXPECT_NE(s.find("$0  QTV_SH05.PFM\n"), std::string::npos);
  EXPECT_NE(s.find("$0  QTV_SH07.PFM\n$0  QTV_HK09.PFM    QTV_HK06.PZK\n"), std::string::npos);
  EXPECT_NE(s.find("17   0.000\n18   0.300\n"), std::string::npos);
}

TEST_F(Tbl, UpliftHeadForms)
{
  chap_no = 2;
  pat_no = 1;
  upl_sw2 = 2;
  yk_rep(fp);
  upl_sw2 = 0;
  cur_pat = 1;
  hk_hmax = 4.0;
  hk_pu = 20.209;
  yk_rep(fp);
  EXPECT_EQ(chap(), "$1  QTV_YG9.PFM\n00  2-1\n"
                    "$1  QTV_YK00.PFM\n00  2-1\n$0  QTV_YK03.PFM\n$0  QTV_YK04.PFM\n00   4.000\n01   20.209\n"
                    "$0  QTV_YG5.PFM\n");
}

/* given pressures come before the uplift rule; the note on the other planes
   only where the rule takes their own pressure and there are other planes */
TEST_F(Tbl, UpliftHeadGivenPressuresAndNoPlaneNote)
{
  chap_no = 3;
  pat_no = 2;
  hap_sw = 1;
  upl_sw2 = 2;
  yk_rep(fp);
  hap_sw = 0;
  upl_sw2 = 1; /* pu on every plane */
  cur_pat = 0;
  beta[0] = 15.0;
  hk_a1 = 0.777;
  hk_a3 = 0.778;
  lam[2] = 0.9;
  hk_hmax = 9.0;
  hk_pu = 54.973;
  yk_rep(fp);
  upl_sw2 = 0;
  nknt = 1;
  yk_rep(fp);
  beta[0] = lam[2] = 0.0;
  EXPECT_EQ(chap(), "$1  QTV_YAK.PFM\n00  3-2\n"
                    "$1  QTV_YK00.PFM\n00  3-2\n$0  QTV_YK01.PFM\n$0  QTV_YK02.PFM\n01  15.000\n"
                    "02   0.777\n03   0.778\n04  0.900\n05   9.000\n06  54.973\n"
                    "$1  QTV_YK00.PFM\n00  3-2\n$0  QTV_YK01.PFM\n$0  QTV_YK02.PFM\n01  15.000\n"
                    "02   0.777\n03   0.778\n04  0.900\n05   9.000\n06  54.973\n");
}

using HatKt = Tbl;

TEST_F(HatKt, SeismicChapterMarksZeroWidthPlanes)
{
  std::strcpy(tide_nm[3], "AB");
  std::strcpy(case_nm[2], "地震時,港外側");
  kijun = 1;
  cur_tide = 3;
  cur_case = 1;
  cur_k = 2;
  knt[1].front[0] = knt[1].rear[0] = 4.0;
  knt[1].front[1] = 1.0;
  knt[1].rear[1] = 1.00005;
  knt[0].rear[0] = 1.0;
  hat_kt();
  EXPECT_EQ(ha[0].zerow, 0.0);
  EXPECT_EQ(ha[1].zerow, 1.0);
  std::string s = rd_file("QV321HAT.PDT");
  EXPECT_EQ(s.substr(0, s.find('\r')), "動 水 圧　[AB      ]地震時,港外側");
  EXPECT_EQ(s.substr(s.size() - 4), "$E\r\n");
  EXPECT_NE(s.find("\r\n$1  QTV_DS0.PFM     QTV_DS0.PZK\r\n"), std::string::npos);
}

TEST_F(Tbl, HeadFormsOfGivenLengthAndHeight)
{
  std::strcpy(tide_nm[0], "H.W.L.");
  chap_no = 3;
  pat_no = 2;
  cur_pat = 1;
  tide_lv[0] = -0.25;
  wl_sw[0] = 1;
  saiha_sw[0] = 2;
  hk_l = 95.5;
  hk_hmax = 7.25;
  hk_head(fp);
  wl_sw[0] = 0;
  saiha_sw[0] = 1;
  hap_sw = 1; /* given pressures: the head alone */
  hk_head(fp);
  hap_sw = 0;
  EXPECT_EQ(chap(), "$1  QTV_HK00.PFM\n00  3.波圧時\n01  3-2\n02  波の谷\n03  〈H.W.L.時   -0.250m〉\n"
                    "$0  QTV_HK02.PFM\n00   95.500\n$0  QTV_HK04.PFM\n00   7.250\n"
                    "$1  QTV_HK00.PFM\n00  3.波圧時\n01  3-2\n02  波の谷\n03  〈H.W.L.時   -0.250m〉\n");
}
