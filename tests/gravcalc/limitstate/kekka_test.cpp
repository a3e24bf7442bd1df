/* the result list: its report data file, the layout of the ruled sheets, the
   reviewed sheets of the examples and the files that cannot be created */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/kek.h"
#include "gravcalc/limitstate/kekka.h"
#include "gravcalc/loads/hg_wav.h"
#include "gravcalc/work.h"
#include "tests/util.h"
#include "tests/zk_cmd.h"

namespace fs = std::filesystem;

namespace {

/* a text and a line of the list as they are written: size 75, angle 0; plain line of weight 1 */
std::string KK(int x, int y, const std::string &txt)
{
  char b[64];
  snprintf(b, sizeof b, "K %4d %4d   75   75    0  2", x, y);
  return b + ("\n" + txt);
}

std::string LL(int x1, int y1, int x2, int y2)
{
  char b[64];
  snprintf(b, sizeof b, "L %4d %4d %4d %4d  0  1", x1, y1, x2, y2);
  return b;
}

/* left edges of the eleven columns, worked by hand: x[c] = x[c-1] + width * 75 / 2 + 20
   with widths 10 (columns 0-8) and 7; texts stand 10 further right */
const int XE[11] = {0, 395, 790, 1185, 1580, 1975, 2370, 2765, 3160, 3555, 3837};
const int XR = 4119; /* 3837 + 7 * 75 / 2 + 20 */

/* conditions of a small run: two tides, np planes, no ground section, every slot off */
void kk_fix(int np)
{
  run_dt[0] = 26, run_dt[1] = 12, run_dt[2] = 16, run_dt[3] = 10, run_dt[4] = 30, run_dt[5] = 0;
  snprintf(dt_fl, sizeof dt_fl, "%s", "T1");
  gen_mode = 0;
  nknt = np;
  ndan = 0;
  const int use[8] = {1, 1, 2, 2, 2, 2, 2, 2};
  const double lv[8] = {1.8, 0.0, 2.5, -0.5};
  memcpy(tide_use, use, sizeof use);
  memcpy(tide_lv, lv, sizeof lv);
  tide_nm4[0] = '\0';
  sf_req[0][0] = 1.2, sf_req[1][0] = 1.3, sf_req[0][1] = 1.0, sf_req[1][1] = 1.1;
  for (int i = 0; i < 15; ++i) {
    knt[i].pz[0] = -2.0 * i;
    knt[i].zan = 1;
  }
  kek_clr();
}

/* the commands of drawing j after its two head lines */
std::vector<std::string> kk_cmds(int j)
{
  std::string s = rd_file("B_KEKKA" + std::to_string(j) + ".PZK");
  return zk_cmds(s);
}

/* where the run want starts within got, or npos */
size_t seq_at(const std::vector<std::string> &got, const std::vector<std::string> &want)
{
  auto it = std::search(got.begin(), got.end(), want.begin(), want.end());
  return it == got.end() ? std::string::npos : (size_t)(it - got.begin());
}

size_t find_txt(const std::vector<std::string> &got, const std::string &txt)
{
  for (size_t k = 0; k < got.size(); ++k)
    if (got[k][0] == 'K' && got[k].substr(got[k].find('\n') + 1) == txt)
      return k;
  return std::string::npos;
}

class Kekka : public TmpDir {};

} // namespace

TEST_F(Kekka, ReportNamesEveryComputedSlotInOrder)
{
  kk_fix(1);
  kekka_lst();
  /* no case computed: the title, the header line and the end, and no drawing */
  EXPECT_EQ(rd_file("QTVTTKEK.PDT"), crlf("結果一覧\n  26  12  16  10  30   0        T1\n$E\n"));
  EXPECT_FALSE(fs::exists("B_KEKKA0.PZK"));

  kek_rec[13].id = 13;
  kek_rec[0].id = 0;
  kek_rec[7].id = 7;
  kekka_lst();
  EXPECT_EQ(rd_file("QTVTTKEK.PDT"), crlf("結果一覧\n  26  12  16  10  30   0        T1\n"
                                          "$1                  B_KEKKA0.PZK\n"
                                          "$1                  B_KEKKA7.PZK\n"
                                          "$1                  B_KEKKA13.PZK\n$E\n"));
  for (int j : {0, 7, 13}) {
    SCOPED_TRACE(j);
    std::string s = rd_file("B_KEKKA" + std::to_string(j) + ".PZK");
    EXPECT_EQ(s.substr(0, s.find("\r\n", s.find("\r\n") + 2) + 2),
              "B_KEKKA" + std::to_string(j) + ".PZK\r\n46  65\r\n");
  }
  EXPECT_FALSE(fs::exists("B_KEKKA1.PZK"));
}

/* three planes without the backfill check: five rows each, Y(n) = 760 + (n + 5) 95 */
TEST_F(Kekka, ThreePlanesRulesAndRows)
{
  kk_fix(3);
  knt[0].pz[0] = 1.5, knt[1].pz[0] = -3.25, knt[2].pz[0] = -10.0;
  kek_rec_t &k = kek_rec[0];
  k.id = 0;
  k.lcal = 1;
  const double frc[9] = {1091.58, 0.5, -439.784, 4139.699, -1690.74, 0, 0, 5, -20};
  const double mom[9] = {8369.911, 1.25, -4691.176, 33659.992, -13586.52, 0, 0, 40, -100};
  k.ph[1] = frc[0], k.pv[1] = frc[1], k.pw[1] = frc[2], k.w[1] = frc[3], k.fw[1] = frc[4];
  k.wh[1] = frc[5], k.pdw[1] = frc[6], k.pk[1] = frc[7], k.pkh[1] = frc[8];
  k.mph[1] = mom[0], k.mpv[1] = mom[1], k.mpw[1] = mom[2], k.mw[1] = mom[3], k.mfw[1] = mom[4];
  k.mwh[1] = mom[5], k.mdw[1] = mom[6], k.mpk[1] = mom[7], k.mpkh[1] = mom[8];
  k.sv[1] = 2014.175, k.sh[1] = 1091.58, k.smv[1] = 15422.296, k.smh[1] = 8369.911, k.mu[1] = 0.6;
  k.fs[1] = 1.107, k.fo[1] = 1.842;
  k.p1 = 383.543, k.p2 = 0, k.e = 4.499, k.x = 3.501, k.bd = 10.503, k.th = 28.5;
  kekka_lst();
  std::vector<std::string> c = kk_cmds(0);

  /* the rules of the header: Q = Y(3 * 5) = 2660 ends the outer lines */
  const std::vector<std::string> head = {
      LL(0, 760, 0, 2660),       LL(395, 760, 395, 1235),   LL(790, 760, 790, 1235),   LL(1185, 760, 1185, 1235),
      LL(1580, 760, 1580, 1235), LL(1975, 760, 1975, 1235), LL(2370, 760, 2370, 1235), LL(2765, 760, 2765, 1235),
      LL(3160, 760, 3160, 1235), LL(3555, 760, 3555, 1235), LL(3837, 1045, 3837, 1235), LL(4119, 760, 4119, 2660),
      LL(0, 760, 4119, 760)};
  ASSERT_GT(c.size(), 70u);
  EXPECT_EQ(std::vector<std::string>(c.begin(), c.begin() + 13), head);
  /* the header texts row by row, at y = 760 + (u + 1) 95 - 5, then the rules of rows 3 and 5 */
  const int yu[5] = {850, 945, 1040, 1135, 1230};
  for (int u = 0; u < 5; ++u)
    for (int col = 0; col < 11; ++col)
      EXPECT_EQ(c[13 + u * 11 + col].substr(0, 28), KK(XE[col] + 10, yu[u], "").substr(0, 28)) << u << " " << col;
  EXPECT_EQ(c[13], KK(10, 850, " 波力水平 "));
  EXPECT_EQ(c[13 + 10], KK(3847, 850, ""));
  EXPECT_EQ(c[13 + 11 + 8], KK(3170, 945, "  (水平)  "));
  EXPECT_EQ(c[13 + 22 + 6], KK(2380, 1040, "    Pdw   "));
  EXPECT_EQ(c[13 + 33 + 9], KK(3565, 1135, " 滑 動 "));
  EXPECT_EQ(c[13 + 44 + 0], KK(10, 1230, "  kN･m/m  "));
  EXPECT_EQ(c[13 + 44 + 9], KK(3565, 1230, "  1.200")); /* wave slot: required sliding factor */
  EXPECT_EQ(c[13 + 44 + 10], KK(3847, 1230, "  1.300"));
  EXPECT_EQ(c[68], LL(0, 1045, 4119, 1045));
  EXPECT_EQ(c[69], LL(0, 1235, 4119, 1235));

  /* plane 1 (n = 5): heading Y(7) = 1900, forces Y(8) = 1995, moments Y(9) = 2090, totals Y(10) = 2185 */
  const char *ft[11] = {"  1091.580", "     0.500", "  -439.784", "  4139.699", " -1690.740", "     0.000",
                        "     0.000", "     5.000", "   -20.000", "       ",    "       "};
  const char *mt[11] = {"  8369.911", "     1.250", " -4691.176", " 33659.992", "-13586.520", "     0.000",
                        "     0.000", "    40.000", "  -100.000", "       ",    "       "};
  std::vector<std::string> pl = {LL(0, 1900, XR, 1900), KK(10, 1895, " -3.250 m 面")};
  for (int col = 0; col < 11; ++col)
    pl.push_back(KK(XE[col] + 10, 1990, ft[col]));
  for (int col = 0; col < 11; ++col) {
    pl.push_back(KK(XE[col] + 10, 2085, mt[col]));
    if (col < 10)
      pl.push_back(LL(XE[col + 1], 1900, XE[col + 1], 2090));
  }
  pl.push_back(LL(0, 2090, XR, 2090));
  pl.push_back(LL(0, 2185, XR, 2185));
  pl.push_back(KK(10, 2180, "  ΣＶ=2014.175   ΣＨ=1091.580   ΣＭV=15422.296   ΣＭH=8369.911   μ=0.60"));
  pl.push_back(KK(3565, 2180, "  1.107"));
  pl.push_back(KK(3847, 2180, "  1.842"));
  pl.push_back(LL(3555, 2185, 3555, 2090));
  pl.push_back(LL(3837, 2185, 3837, 2090));
  pl.push_back(LL(0, 2375, XR, 2375)); /* plane 2 follows directly: its heading at Y(12) */
  pl.push_back(KK(10, 2370, " -10.000 m 面"));
  EXPECT_NE(seq_at(c, pl), std::string::npos);
  EXPECT_NE(seq_at(c, {LL(0, 1425, XR, 1425), KK(10, 1420, " +1.500 m 面")}), std::string::npos);

  /* the base reactions below the last plane: heading at Y(17) - 5, no ground section after them */
  const std::vector<std::string> base = {
      KK(10, 2845, "  壁体底面反力"), KK(10, 2940, "    P1 = 383.543 (kN/m\\U2)    偏心量 e = 4.499 (m)"),
      KK(10, 3035, "    P2 =   0.000 (kN/m\\U2)           x = 3.501 (m)"),
      KK(10, 3130, "     b =  10.503 (m)               θ=  28.5 (度)")};
  ASSERT_GE(c.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(c.end() - 4, c.end()), base);
}

/* one plane with the backfill check gives six rows to every plane; the overturning
   factor of the check only for kind 2 */
TEST_F(Kekka, ProvisionalBackfillRow)
{
  struct {
    int zan;
    const char *txt, *fo;
  } tbl[] = {{2, "〔暫定裏込め時〕  Ｒ=1.250  Ｒm=0.800", "  2.010"}, {3, "〔暫定裏込め時〕  Ｒ=1.250", "  -----"}};
  for (const auto &t : tbl) {
    SCOPED_TRACE(t.zan);
    kk_fix(2);
    knt[0].pz[0] = 2.0, knt[1].pz[0] = -10.0;
    knt[1].zan = t.zan;
    kek_rec_t &k = kek_rec[4];
    k.id = 4;
    k.znt_on[1] = 1;
    k.r[1] = 1.25, k.rm[1] = 0.8, k.fs2[1] = 1.34, k.fo2[1] = 2.01;
    kekka_lst();
    std::vector<std::string> c = kk_cmds(4);
    /* Q = Y(2 * 6) = 2375 */
    EXPECT_EQ(c[0], LL(0, 760, 0, 2375));
    EXPECT_EQ(c[11], LL(4119, 760, 4119, 2375));
    EXPECT_NE(find_txt(c, " +2.000 m 面"), std::string::npos);
    EXPECT_EQ(c[find_txt(c, " -10.000 m 面")], KK(10, 1990, " -10.000 m 面")); /* Y(8) - 5 */
    /* plane 1: totals at Y(11) = 2280, the check at Y(12) = 2375 */
    std::vector<std::string> row = {LL(0, 2375, XR, 2375), KK(10, 2370, t.txt), KK(3565, 2370, "  1.340"),
                                    KK(3847, 2370, t.fo),  LL(3555, 2375, 3555, 2280), LL(3837, 2375, 3837, 2280),
                                    KK(10, 2560, "  壁体底面反力")}; /* Y(14) - 5 */
    EXPECT_NE(seq_at(c, row), std::string::npos);
    /* plane 0 leaves its sixth row, Y(6) = 1805, empty */
    for (const std::string &s : c)
      EXPECT_TRUE(s.find(" 1805 ") == std::string::npos && s.find(" 1800 ") == std::string::npos) << s;
  }
}

/* the tide block: names right-aligned in 8 bytes, or in the length of a longer used arbitrary name */
TEST_F(Kekka, TideBlockNameWidth)
{
  struct {
    int use[4];
    const char *nm4;
    std::vector<std::string> rows;
  } tbl[] = {
      {{1, 1, 2, 1},
       "ABCDEFGHIJ",
       {"       H.W.L.   +1.800 (m)", "       L.W.L.   +0.000 (m)", "   ABCDEFGHIJ   -0.500 (m)"}},
      {{1, 1, 1, 2},
       "ABCDEFGHIJ",
       {"     H.W.L.   +1.800 (m)", "     L.W.L.   +0.000 (m)", "   H.H.W.L.   +2.500 (m)"}},
      {{0, 1, 2, 1}, "XY", {"     L.W.L.   +0.000 (m)", "         XY   -0.500 (m)"}},
  };
  for (const auto &t : tbl) {
    SCOPED_TRACE(t.rows[0]);
    kk_fix(1);
    for (int i = 0; i < 4; ++i)
      tide_use[i] = t.use[i];
    snprintf(tide_nm4, sizeof tide_nm4, "%s", t.nm4);
    kek_rec[1].id = 1;
    kekka_lst();
    std::vector<std::string> c = kk_cmds(1);
    std::vector<std::string> want = {KK(10, 90, " 潮  位")};
    for (size_t r = 0; r < t.rows.size(); ++r)
      want.push_back(KK(10, 185 + 95 * (int)r, t.rows[r]));
    want.push_back(KK(1210, 90, " 波浪条件"));
    EXPECT_NE(seq_at(c, want), std::string::npos);
  }
}

/* wave and seismic slots: the wave block, the period line, the required factors and the title */
TEST_F(Kekka, SlotWaveBlockFactorsAndTitle)
{
  struct {
    int j, lcal;
    const char *sfs, *sfo;
    std::vector<std::string> wave;
    const char *title;
  } tbl[] = {
      {0, 1, "  1.200", "  1.300",
       {KK(1210, 90, " 波浪条件"), KK(1210, 185, "    Ｈ\\DD =   9.000 (m)"), KK(1210, 280, "    Ｔ  =  10.000 (s)"),
        KK(1210, 375, "    Ｌ  = 113.784 (m)"), KK(1210, 470, "    β  =  15.000 (ﾟ)")},
       " 検討潮位：H.W.L.  波圧時　波の山が作用"},
      {5, 0, "  1.200", "  1.300",
       {KK(1210, 90, " 波浪条件"), KK(1210, 185, "    Ｈ\\DD =   9.000 (m)"), KK(1210, 280, "    Ｌ  = 113.784 (m)"),
        KK(1210, 375, "    β  =  15.000 (ﾟ)")},
       " 検討潮位：L.W.L.  波圧時　波の谷が作用"},
      {2, 1, "  1.000", "  1.100", {}, " 検討潮位：H.W.L.  地震時　港外側から作用"},
      {15, 1, "  1.000", "  1.100", {}, " 検討潮位：ABC  地震時　港内側から作用"},
  };
  for (const auto &t : tbl) {
    SCOPED_TRACE(t.j);
    kk_fix(1);
    tide_use[3] = 1;
    snprintf(tide_nm4, sizeof tide_nm4, "%s", "ABC");
    kek_rec_t &k = kek_rec[t.j];
    k.id = t.j;
    k.lcal = t.lcal;
    k.hd = 9.0, k.t = 10.0, k.l = 113.784, k.beta = 15.0;
    kekka_lst();
    std::vector<std::string> c = kk_cmds(t.j);
    EXPECT_EQ(c[13 + 44 + 9], KK(3565, 1230, t.sfs));
    EXPECT_EQ(c[13 + 44 + 10], KK(3847, 1230, t.sfo));
    /* after the tide lines of H.W.L., L.W.L. and ABC: the wave block, the title band, "安全率" */
    std::vector<std::string> want = {KK(10, 375, "        ABC   -0.500 (m)")};
    want.insert(want.end(), t.wave.begin(), t.wave.end());
    for (const std::string &s : {LL(0, 760, 0, 610), LL(0, 610, XR, 610), LL(XR, 610, XR, 760),
                                 KK(10, 723, t.title), KK(3725, 945, "安全率")})
      want.push_back(s);
    EXPECT_NE(seq_at(c, want), std::string::npos);
  }
}

/* the bearing block of each ground kind: surfaces, their levels below the wall base and the values */
TEST_F(Kekka, GroundSectionsByKind)
{
  /* wall base -10.000, DS 2.000, DN 3.000: sand surface -12, clay or improved surface
     below sand -15, clay alone -13, improved ground alone -12 */
  const std::vector<std::string> s1 = {"   砂質土面(-12.000m)", "     b' =  18.793 (m)",
                                       "    P1' = 264.354 (kN/m\\U2)   P2' =  50.000(kN/m\\U2)",
                                       "     qa =1211.720 (kN/m\\U2)"};
  const std::vector<std::string> s2 = {"     b' =  23.767 (m)", "    P1' = 239.030 (kN/m\\U2)   P2' =  69.536(kN/m\\U2)",
                                       "     qa =1102.987 (kN/m\\U2)"};
  auto cat = [](std::vector<std::string> a, const std::string &h, const std::vector<std::string> &b) {
    if (!h.empty())
      a.push_back(h);
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct {
    int kind;
    std::vector<std::string> rows;
  } tbl[] = {
      {1, s1},
      {2, cat(s1, "   粘性土面(-15.000m)", s2)},
      {3, cat({}, "   粘性土面(-13.000m)", s2)},
      {4, cat(s1, "   SCP改良面(-15.000m)", s2)},
      /* the improved ground alone: b' and P' of the first surface, qa of the second */
      {5, {"   SCP改良面(-12.000m)", s1[1], s1[2], s2[2]}},
  };
  auto fill = [](kek_rec_t &k, int i) {
    k.jb1_b[i] = 18.793, k.jb1_p1[i] = 264.354, k.jb1_p2[i] = 50.0, k.jb1_qa[i] = 1211.72;
    k.jb2_b[i] = 23.767, k.jb2_p1[i] = 239.03, k.jb2_p2[i] = 69.536, k.jb2_qa[i] = 1102.987;
  };
  for (const auto &t : tbl) {
    SCOPED_TRACE(t.kind);
    kk_fix(1);
    knt[0].pz[0] = -10.0;
    ndan = 1;
    jiban[0].kind = t.kind, jiban[0].ds[0] = 2.0, jiban[0].dn[0] = 3.0;
    kek_rec[2].id = 2;
    fill(kek_rec[2], 0);
    kekka_lst();
    std::vector<std::string> c = kk_cmds(2);
    /* reactions end at Y(7) + 3 * 95 = 2185; the heading 190 lower, a single section has no letter */
    std::vector<std::string> want = {KK(10, 2370, "  地盤支持力")};
    for (size_t r = 0; r < t.rows.size(); ++r)
      want.push_back(KK(10, 2465 + 95 * (int)r, t.rows[r]));
    ASSERT_GE(c.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(c.end() - want.size(), c.end()), want);
  }

  /* two sections: the letters head their blocks, an empty row between them */
  kk_fix(1);
  knt[0].pz[0] = -10.0;
  ndan = 2;
  jiban[0].kind = 1, jiban[0].ds[0] = 2.0, jiban[0].dn[0] = 3.0;
  jiban[1].kind = 3, jiban[1].ds[0] = 2.0, jiban[1].dn[0] = 3.0;
  kek_rec[2].id = 2;
  fill(kek_rec[2], 0);
  fill(kek_rec[2], 1);
  kekka_lst();
  std::vector<std::string> c = kk_cmds(2);
  std::vector<std::string> want = {KK(10, 2370, "  地盤支持力"), KK(10, 2465, "   A断面")};
  for (int r = 0; r < 4; ++r)
    want.push_back(KK(10, 2560 + 95 * r, s1[r]));
  want.push_back(KK(10, 3035, "   B断面")); /* 2845 + 95 (empty row) + 95 */
  want.push_back(KK(10, 3130, "   粘性土面(-13.000m)"));
  for (int r = 0; r < 3; ++r)
    want.push_back(KK(10, 3225 + 95 * r, s2[r]));
  ASSERT_GE(c.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(c.end() - want.size(), c.end()), want);
}

/* the wave block reads the design wave height and length of the standard in use, and
   leaves out the period when the tide's wave length was given */
TEST(KekRecWave, HeightAndLengthOfTheStandard)
{
  nknt = 1;
  mem_alc();
  hk_hmax = 9.0, hk_l = 113.784; /* harbour standard */
  hg_wh = 4.4, hg_l = 99.768;    /* fishing-port standard */
  const struct {
    int kijun, wl, lcal;
    double hd, l;
  } tbl[] = {{1, 0, 1, 9.0, 113.784}, {2, 1, 0, 4.4, 99.768}, {0, 0, 1, 4.4, 99.768}, {1, 1, 0, 9.0, 113.784}};
  for (const auto &t : tbl) {
    SCOPED_TRACE(t.kijun);
    kek_clr();
    kijun = t.kijun;
    wl_sw[0] = t.wl;
    cur_tide = 0, cur_case = 0, cur_pat = 0, cur_k = 0;
    kek_put();
    EXPECT_EQ(kek_rec[0].hd, t.hd);
    EXPECT_EQ(kek_rec[0].l, t.l);
    EXPECT_EQ(kek_rec[0].lcal, t.lcal);
  }
  wl_sw[0] = 0;
}

namespace {

bool kekka_pick(const std::string &nm) { return nm == "QTVTTKEK.PDT" || nm.rfind("B_KEKKA", 0) == 0; }

class KekkaEx : public TmpDir, public ::testing::WithParamInterface<const char *> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Examples, KekkaEx, ::testing::Values("caisson-breakwater", "cellular-quay-wall"), ex_tname);

TEST_P(KekkaEx, ResultListAgainstReviewedCopies)
{
  golden_cmp(GRAVCALC_EXE, EXAMPLES_DIR "/" + std::string(GetParam()),
             EXAMPLES_DIR "/../tests/golden/result-list/" + std::string(GetParam()), kekka_pick);
}

/* the list is a table without a sheet frame; its right edge stands at 4119 by its column
   widths, so that is the bound across; downwards the sheet's 6500 */
TEST_F(Kekka, EveryListOfEveryExampleOnItsSheet)
{
  for (const char *ex : {"caisson-breakwater", "fishing-port-breakwater", "cellular-quay-wall"}) {
    SCOPED_TRACE(ex);
    fs::path d = fs::path(dir) / ex;
    fs::copy(std::string(EXAMPLES_DIR) + "/" + ex, d);
    fs::current_path(d);
    run_res r = run_exe(GRAVCALC_EXE);
    fs::current_path(dir);
    ASSERT_EQ(r.code, 0) << r.err;
    for (int j = 0; j < 16; ++j) {
      /* H.W.L. and L.W.L., every case */
      fs::path nm = d / ("B_KEKKA" + std::to_string(j) + ".PZK");
      ASSERT_EQ(fs::exists(nm), j < 8) << nm;
      std::vector<std::string> cmds = j < 8 ? zk_cmds(rd_file(nm)) : std::vector<std::string>{};
      for (const std::string &c : cmds) {
        std::vector<int> p = zk_pts(c);
        EXPECT_TRUE(c[0] == 'L' || c[0] == 'K') << c;
        for (size_t k = 0; k + 1 < p.size(); k += 2)
          EXPECT_TRUE(p[k] >= 0 && p[k] <= XR && p[k + 1] >= 0 && p[k + 1] <= 6500) << nm << ": " << c;
      }
    }
  }
}

/* a list file that cannot be created ends the run before the normal end */
TEST_F(Kekka, FileInTheWayIsFatal)
{
  for (const char *nm : {"QTVTTKEK.PDT", "B_KEKKA5.PZK"}) {
    SCOPED_TRACE(nm);
    fs::path d = fs::path(dir) / nm;
    fs::create_directories(d / "w");
    fs::current_path(d / "w");
    fs::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
    fs::create_directory(nm);
    run_res r = run_exe(GRAVCALC_EXE);
    EXPECT_EQ(r.code, 1);
    std::string msg = U8(u8"error: ファイル (") + nm + U8(u8") が作成できません。\n");
    ASSERT_GE(r.err.size(), msg.size());
    EXPECT_EQ(r.err.substr(r.err.size() - msg.size()), msg);
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    fs::current_path(dir);
  }
}

/* a sheet with a number that is not finite is refused before it is written */
TEST_F(Kekka, NonFiniteFactorEndsTheRunWithoutItsSheet)
{
  kk_fix(1);
  kek_rec[0].id = 0;
  kek_rec[0].fs[0] = NAN;
  EXPECT_EXIT(kekka_lst(), ::testing::ExitedWithCode(1),
              U8(u8"ファイル \\(B_KEKKA0.PZK\\) に書き込む数値が正しくありません。\\(nan\\)"));
  EXPECT_FALSE(fs::exists("B_KEKKA0.PZK"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

/* a run without any case still writes the list, with no drawing */
TEST_F(Kekka, RunWithoutCasesWritesEmptyList)
{
  fs::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
  for (int t = 0; t < 4; ++t)
    set_line("QTVJKN.CAL", 12 + t, "0,0,0,0");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(pdt_mask(rd_file("QTVTTKEK.PDT")), pdt_mask(crlf("結果一覧\n  26  12  16  10  30   0        CB-N01\n$E\n")));
  for (const auto &e : fs::directory_iterator("."))
    EXPECT_NE(e.path().filename().string().rfind("B_KEKKA", 0), 0u) << e.path();
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
}
