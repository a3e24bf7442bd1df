/* fishing-port chapter pages: every directive and field line in the order written */
#include "gravcalc/loads/hg_rep.h"

#include <cstring>

#include "common/cur.h"
#include "common/jkn.h"
#include "gravcalc/loads/hg_wav.h"
#include "gravcalc/work.h"
#include "tests/gravcalc/loads/chap_fix.h"

/* L.W.L. at +0.50, chapter 3, two planes; the wave values are set by each test */
class HgRep : public ChapFix {
protected:
  // The hg_* results are set directly, not computed, so each expected page can be read straight
  // off these numbers. They match the breaking-wave case worked by hand in hg_wav_test: L 61.373,
  // p1 42.809, pu 40.4, p' 16.16.
  void SetUp() override
  {
    ChapFix::SetUp();
    planes(2);
    cur_tide = 1;
    cur_pat = 0;
    // chap_no 3 and pat_no 1 print as "3.波圧時" and "3-1"; pat_no 2 later gives "3-2".
    chap_no = 3;
    pat_no = 1;
    std::strcpy(tide_nm[1], "L.W.L.");
    // Printed as "+0.500m" in the head; -0.25 later prints as "-0.250m", so the sign is always
    // written.
    tide_lv[1] = 0.5;
    wav_t[1] = 8.0;
    wl_sw[1] = 0;
    beta[1] = 20.0;
    alp1[1] = 1.5;
    alp2[1] = 0.8;
    w0 = 10.1;
    base_lv = -5.0;
    // hap_sw 0 means computed distributions; 1 and 2 reduce the head and uplift pages to the short
    // forms tested below.
    hap_sw = 0;
    upl_sw1 = upl_sw2 = 0;
    slp_sw[0] = slp_sw[1] = 0;
    // Type 1 selects the breaking-wave crest page QTV_HG2 in hg_yrep.
    hg_type = 1;
    hg_wh = 3.2;
    hg_l = 61.373;
    hg_h = 7.5;
    hg_dl0 = 0.42;
    hg_p1 = 42.809;
    hg_p2 = 15.731;
    hg_pb = 27.775;
    hg_pu = 40.4;
    hg_pt = 16.16;
  }
  /* what one writer puts into a fresh chapter */
  std::string out(int (*wr)(FILE *))
  {
    wr(fp);
    std::string s = chap();
    // Mode "w" truncates "chap", so the next out() in the same test starts from an empty chapter.
    fp = fopen("chap", "w");
    return s;
  }
};

TEST_F(HgRep, HeadComputedAndGivenWaveLength)
{
  // With wl_sw 0 the QTV_HK01 page lists L, h and T (61.373, 7.500, 8.000). wl_sw 1 gives QTV_HK02
  // with L alone. cur_pat 0 prints 波の山 and 1 prints 波の谷.
  EXPECT_EQ(out(hg_head), "$1  QTV_HK00.PFM\n"
                          "00  3.波圧時\n"
                          "01  3-1\n"
                          "02  波の山\n"
                          "03  〈L.W.L.時   +0.500m〉\n"
                          "$0  QTV_HK01.PFM\n"
                          "00   61.373\n"
                          "01   7.500\n"
                          "02   8.000\n"
                          "$0  QTV_HG0.PFM\n"
                          "00    3.200\n");
  wl_sw[1] = 1;
  cur_pat = 1;
  pat_no = 2;
  tide_lv[1] = -0.25;
  EXPECT_EQ(out(hg_head), "$1  QTV_HK00.PFM\n"
                          "00  3.波圧時\n"
                          "01  3-2\n"
                          "02  波の谷\n"
                          "03  〈L.W.L.時   -0.250m〉\n"
                          "$0  QTV_HK02.PFM\n"
                          "00   61.373\n"
                          "$0  QTV_HG0.PFM\n"
                          "00    3.200\n");
  // For hap_sw 1 or 2 only the $1 head and its four fields appear: no wave-length page and no
  // QTV_HG0 page.
  for (int sw : {1, 2}) { /* given distributions: the head alone */
    hap_sw = sw;
    EXPECT_EQ(out(hg_head), "$1  QTV_HK00.PFM\n00  3.波圧時\n01  3-2\n02  波の谷\n03  〈L.W.L.時   -0.250m〉\n");
  }
}

TEST_F(HgRep, BreakingCrestFieldOrder)
{
  // The test pins the written field order, in which 06 precedes 05 and 09 precedes 08. At beta 20
  // < 45 the page has the 07 cos line, and field 09 is alp1 1.50.
  EXPECT_EQ(out(hg_yrep), "$0  QTV_HG2.PFM\n"
                          "00  20.000\n"
                          "01  10.100\n"
                          "02   7.500\n"
                          "03   3.200\n"
                          "04   61.373\n"
                          "06  1.50\n"
                          "05  β＜45ﾟ\n"
                          "07   x cos$U2$Z20.000\n"
                          "09  1.50\n"
                          "08   42.809\n"
                          "10  0.80\n");
  // At 45 the sign becomes ≧, the 07 cos line is dropped and field 09 switches to alp2 0.80.
  beta[1] = 45.0;
  EXPECT_EQ(out(hg_yrep), "$0  QTV_HG2.PFM\n"
                          "00  45.000\n"
                          "01  10.100\n"
                          "02   7.500\n"
                          "03   3.200\n"
                          "04   61.373\n"
                          "06  1.50\n"
                          "05  β≧45ﾟ\n"
                          "09  0.80\n"
                          "08   42.809\n"
                          "10  0.80\n");
}

TEST_F(HgRep, OtherCrestPages)
{
  hg_type = 0;
  const std::string sf = "00  10.100\n01   7.500\n02   3.200\n03   61.373\n04   0.420\n"
                         "05   27.775\n06   15.731\n07   42.809\n08  1.50\n";
  // The QTV_HG1 fields run w0, h, H, L, delta0, pb, p2, p1, alp1. slp_sw[1] changes only the page
  // name to HG8.
  EXPECT_EQ(out(hg_yrep), "$0  QTV_HG1.PFM     QTV_HG1.PZK\n" + sf);
  slp_sw[1] = 1; /* partial breaking not considered */
  EXPECT_EQ(out(hg_yrep), "$0  QTV_HG8.PFM     QTV_HG8.PZK\n" + sf);

  hg_type = 2;
  EXPECT_EQ(out(hg_yrep), "$0  QTV_HG3.PFM\n00  10.100\n01   3.200\n02   42.809\n");

  hg_type = 3;
  // Type 3 at beta 20 prints coefficient 1.0 and "xcos20.000". At 60 it prints 0.7 and a blank
  // field 05.
  EXPECT_EQ(out(hg_yrep), "$0  QTV_HG4.PFM\n00  20.000\n01  10.100\n02   3.200\n"
                          "03  β＜45ﾟ\n04  1.0\n05  xcos20.000\n06   42.809\n");
  beta[1] = 60.0;
  EXPECT_EQ(out(hg_yrep), "$0  QTV_HG4.PFM\n00  60.000\n01  10.100\n02   3.200\n"
                          "03  β≧45ﾟ\n04  0.7\n05            \n06   42.809\n");

  hg_type = 4;
  // Type 4 has no field 00. Field 03 is the beta of 60 carried over from the previous case.
  EXPECT_EQ(out(hg_yrep), "$0  QTV_HG7.PFM\n01  10.100\n02   3.200\n03  60.000\n04   42.809\n");
}

TEST_F(HgRep, TroughPages)
{
  cur_pat = 1;
  hg_type = 0;
  hg_p1 = 21.008;
  // The trough page prints the trough p1 21.008 set just above. Type 1 prints hg_pt 16.160, and
  // types 2 to 4 write nothing.
  EXPECT_EQ(out(hg_trep), "$0  QTV_HG5.PFM     QTV_HG5.PZK\n00  10.100\n01   7.500\n02   3.200\n"
                          "03   61.373\n04   0.420\n05   21.008\n06   15.731\n");
  hg_type = 1;
  EXPECT_EQ(out(hg_trep), "$0  QTV_HG6.PFM\n00  10.100\n01   3.200\n02   16.160\n");
  for (int ty : {2, 3, 4}) {
    hg_type = ty;
    EXPECT_EQ(out(hg_trep), "");
  }
}

TEST_F(HgRep, UpliftPages)
{
  /* breaking crest: coefficient 1.25, the plane rule under mode 0 with two planes */
  EXPECT_EQ(out(yg_rep), "$1  QTV_YG1.PFM\n00  3-1\n01  1.25\n02  10.100\n03   3.200\n04   40.400\n"
                         "$0  QTV_YG5.PFM\n");
  // With one plane, type 2 prints coefficient 1.00 and no QTV_YG5 page follows. Type 4 gives
  // QTV_YG9 with only the pattern line.
  nknt = 1;
  hg_type = 2;
  EXPECT_EQ(out(yg_rep), "$1  QTV_YG1.PFM\n00  3-1\n01  1.00\n02  10.100\n03   3.200\n04   40.400\n");
  hg_type = 4;
  EXPECT_EQ(out(yg_rep), "$1  QTV_YG9.PFM\n00  3-1\n");
  nknt = 2;

  /* standing-wave crest: t - base 5.500; the coefficient line page only when a plane has it */
  hg_type = 0;
  hg_pu = 18.366;
  const std::string sf = "$1  QTV_YG0.PFM\n00  3-1\n01  10.100\n02   3.200\n03   5.500\n04   61.373\n05   18.366\n";
  EXPECT_EQ(out(yg_rep), sf + "$0  QTV_YG5.PFM\n");
  // QTV_YG6 appears only when ha[1].puln equals 1.0; 2.0 adds nothing. upl_sw2 1 then drops
  // QTV_YG5 but keeps YG6.
  ha[1].puln = 2.0;
  EXPECT_EQ(out(yg_rep), sf + "$0  QTV_YG5.PFM\n");
  ha[1].puln = 1.0;
  EXPECT_EQ(out(yg_rep), sf + "$0  QTV_YG5.PFM\n$0  QTV_YG6.PFM\n");
  upl_sw2 = 1;
  EXPECT_EQ(out(yg_rep), sf + "$0  QTV_YG6.PFM\n");
  upl_sw2 = 0;
  ha[1].puln = 0.0;

  /* mode 2: the pressure at each plane, no formula */
  upl_sw1 = 1;
  EXPECT_EQ(out(yg_rep), "$1  QTV_YG9.PFM\n00  3-1\n");
  hg_type = 2; /* upl_sw1 fixes only types 0 and 1 */
  hg_pu = 32.32;
  EXPECT_EQ(out(yg_rep), "$1  QTV_YG1.PFM\n00  3-1\n01  1.00\n02  10.100\n03   3.200\n04   32.320\n"
                         "$0  QTV_YG5.PFM\n");
  upl_sw1 = 0;

  cur_pat = 1;
  pat_no = 2;
  hg_type = 0;
  // The unrounded value prints as 18.366.
  hg_pu = 18.36596;
  EXPECT_EQ(out(yg_rep), "$1  QTV_YG2.PFM\n00  3-2\n01  10.100\n02   3.200\n03   5.500\n04   61.373\n"
                         "05   18.366\n$0  QTV_YG5.PFM\n");
  hg_type = 1;
  hg_pu = 16.16;
  EXPECT_EQ(out(yg_rep), "$1  QTV_YG3.PFM\n00  3-2\n01  10.100\n02   3.200\n03   16.160\n$0  QTV_YG5.PFM\n");
  hg_type = 3;
  // A type 3 trough writes no uplift page.
  EXPECT_EQ(out(yg_rep), "");

  for (int sw : {1, 2}) { /* given distributions */
    hap_sw = sw;
    // Given distributions reduce the uplift to QTV_YAK with only the pattern line.
    EXPECT_EQ(out(yg_rep), "$1  QTV_YAK.PFM\n00  3-2\n");
  }
}
