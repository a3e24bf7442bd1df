/* the input-conditions chapter: report data file and its generated table */
#include <cstring>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "gravcalc/skj.h"
#include "tests/gravcalc/skj_want.h"
#include "tests/util.h"

using SkjPdt = TmpDir;

static void base_design()
{
  static const int dt[6] = {26, 12, 16, 9, 7, 3};
  memcpy(run_dt, dt, sizeof dt);
  strcpy(dt_fl, "CB-N01");
  gen_mode = 0;
  strcpy(tide_nm[0], "H.W.L.");
  strcpy(tide_nm[1], "L.W.L.");
  strcpy(tide_nm[2], "H.H.W.L.");
  memset(ken_sw, 0, sizeof ken_sw);
  memset(jiban, 0, sizeof jiban);
  static const double sf[7][2] = {{1.2, 1.0}, {1.2, 1.1}, {2.5, 1.5}, {2.0, 1.25}, {2.2, 1.75}};
  memcpy(sf_req, sf, sizeof sf);
}

/* harbour standard, wave and seismic cases, one sand section and one of no known kind */
TEST_F(SkjPdt, HarbourWaveAndSeismic)
{
  base_design();
  kijun = 1;
  crest = 5.0;
  base_lv = -10.0;
  static const int use[8] = {1, 1, 2, 2};
  memcpy(tide_use, use, sizeof use);
  static const double lv[8] = {1.8, 0.0, 2.5, 0.0};
  memcpy(tide_lv, lv, sizeof lv);
  kh[0] = 0.10;
  /* the only wave pattern sits in the row of a tide that is not examined: it still counts */
  static const int ks[4][4] = {{0, 0, 1, 1}, {0, 0, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}};
  memcpy(ken_sw, ks, sizeof ks);
  ndan = 2;
  jiban[0].kind = 1;
  jiban[1].kind = 9;
  jiban[2].kind = 3; /* beyond ndan */
  skj_pdt();

  EXPECT_EQ(rd_file("QV000SKJ.PDT"), crlf("入力条件\n"
                                          "  26  12  16   9   7   3        CB-N01\n"
                                          "$1  QTV_SKJ.PFM\n"
                                          "$E\n"));
  std::string want = skj_cb_table();
  EXPECT_EQ(rd_file("QTV_SKJ.PFM"), crlf(want));
}

/* fishing-port standard, seismic cases only, a clay and an SCP section, the arbitrary tide */
TEST_F(SkjPdt, FishingPortSeismicOnlyClay)
{
  base_design();
  kijun = 2;
  crest = 3.25;
  base_lv = -6.5;
  static const int use[8] = {1, 2, 2, 1};
  memcpy(tide_use, use, sizeof use);
  static const double lv[8] = {1.5, 0.0, 0.0, -0.75};
  memcpy(tide_lv, lv, sizeof lv);
  strcpy(tide_nm[3], "任意潮位");
  kh[0] = 0.15;
  static const int ks[8][4] = {{0, 0, 1, 1}, {0}, {0}, {0, 0, 0, 1}, {1, 1, 0, 0}}; /* row 4 is no tide */
  memcpy(ken_sw, ks, sizeof ks);
  ndan = 2;
  jiban[0].kind = 3;
  jiban[1].kind = 5;
  skj_pdt();

  std::string want = "qtv_skj.pfm\n60\n\n\n1.設計条件\n\n\n 1-1.形状寸法\n\n";
  want += "   壁体天端高" + sp(47) + "  3.250 m\n\n";
  want += "   壁体底面高" + sp(47) + " -6.500 m\n\n\n";
  want += " 1-2.潮　位\n";
  want += "\n   H.W.L.    " + sp(47) + "  1.500 m\n";
  want += "\n   任意潮位  " + sp(47) + " -0.750 m\n";
  want += "\n\n";
  want += "\n\n 1-3.安全率\n";
  want += sp(61) + "地震時\n";
  want += "   滑    動" + sp(51) + "1.000\n\n";
  want += "   転    倒" + sp(51) + "1.100\n\n";
  want += "   支 持 力(粘性土地盤)" + sp(39) + "1.250\n\n";
  want += "   支 持 力(ＳＣＰ地盤)" + sp(39) + "1.750\n\n";
  EXPECT_EQ(rd_file("QTV_SKJ.PFM"), crlf(want));

  /* wave only: the other one-column form; no case at all: no table */
  static const int kw[4][4] = {{0, 1, 0, 0}};
  memcpy(ken_sw, kw, sizeof kw);
  ndan = 0;
  skj_pdt();
  std::string pfm = rd_file("QTV_SKJ.PFM");
  std::string tail = crlf(" 1-3.安全率\n" + sp(61) + "波圧時\n" + "   滑    動" + sp(51) + "1.200\n\n" +
                          "   転    倒" + sp(51) + "1.200\n\n");
  ASSERT_GE(pfm.size(), tail.size());
  EXPECT_EQ(pfm.substr(pfm.size() - tail.size()), tail);
  memset(ken_sw, 0, sizeof ken_sw);
  skj_pdt();
  pfm = rd_file("QTV_SKJ.PFM");
  tail = crlf("\n\n 1-3.安全率\n");
  EXPECT_EQ(pfm.substr(pfm.size() - tail.size()), tail);
}

/* which bearing rows a ground section adds, by its kind: sand for 1, 2, 4; clay for 2, 3; SCP for 4, 5 */
TEST_F(SkjPdt, BearingRowsByGroundKind)
{
  base_design();
  kijun = 2;
  static const int use[8] = {1, 2, 2, 2};
  memcpy(tide_use, use, sizeof use);
  ken_sw[0][0] = 1; /* wave only: one-column rows */
  const std::string sand = "   支 持 力(砂質土地盤)" + sp(39) + "2.500\n\n";
  const std::string clay = "   支 持 力(粘性土地盤)" + sp(39) + "2.000\n\n";
  const std::string scp = "   支 持 力(ＳＣＰ地盤)" + sp(39) + "2.200\n\n";
  const std::string head = "   転    倒" + sp(51) + "1.200\n\n";
  const std::pair<int, std::string> tbl[] = {
      {0, ""}, {1, sand}, {2, sand + clay}, {3, clay}, {4, sand + scp}, {5, scp}, {6, ""},
  };
  for (auto &[kind, rows] : tbl) {
    SCOPED_TRACE(kind);
    ndan = 1;
    jiban[0].kind = kind;
    skj_pdt();
    std::string pfm = rd_file("QTV_SKJ.PFM");
    std::string tail = crlf(head + rows);
    ASSERT_GE(pfm.size(), tail.size());
    EXPECT_EQ(pfm.substr(pfm.size() - tail.size()), tail);
  }
}
