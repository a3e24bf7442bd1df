/* the provisional-backfill checks: their values, chapter lines, tables, trace and sketches */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/blk.h"
#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/stability/ant_kt.h"
#include "gravcalc/stability/zan.h"
#include "gravcalc/stability/zan_fig.h"
#include "common/zm_view.h"
#include "gravcalc/work.h"
#include "tests/util.h"
#include "tests/zk_cmd.h"

namespace {

/* one plane at level 0 under a backfill 3 m high, Bb 6, Bt 2; tide 5 above it */
class Zan : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    memset(knt, 0, sizeof knt);
    memset(ext_n, 0, sizeof ext_n);
    memset(ext_f, 0, sizeof ext_f);
    memset(dimp_n, 0, sizeof dimp_n);
    for (auto &b : blk)
      b.kind = -1;
    blk[0].kind = 1; /* the wall: 10 wide, from the base -2 to the crest 8 */
    double px[4] = {-10, 0, 0, -10}, py[4] = {-2, -2, 8, 8};
    memcpy(blk[0].px + 10, px, sizeof px), memcpy(blk[0].py + 10, py, sizeof py);
    nknt = 1;
    mem_alc();
    case_fix(5);
    knt_rec &k = knt[0];
    k.pz[0] = k.pz[1] = 0;
    k.mu = 0.6;
    k.zan = 2;
    k.on[0] = 1;
    double zp[7] = {3, 6, 2, 18, 10, 30, 15};
    memcpy(k.zp, zp, sizeof zp);
    kentoh_n = 0;
    for (int j = 0; j < 4; j++)
      tide_use[j] = j == 0 ? 0 : 2, tide_lv[j] = 5;
    crest = 8, base_lv = -2;
    bf_sw = 0, bf_h1 = 0;
    sf_req[0][0] = 1.2, sf_req[1][0] = 1.2;
    g_rec &gi = g[0];
    gi.ph = 300, gi.mph = 1200, gi.w = 1000, gi.mw = 5000;
    gi.sv = 1000, gi.sh = 300, gi.smv = 5000, gi.smh = 1200;
    f[0].fs = 2.0, f[0].fo = 4.166;
  }
  std::string chap(int (*fn)(int, FILE *))
  {
    FILE *fp = out_open("chap");
    fn(0, fp);
    out_close(fp);
    return rd_file("chap");
  }
  void trough() { cur_pat = 1, cur_k = 1; }
};

std::string fld(const std::string &ch, const std::string &nn) /* the text of field nn, first one */
{
  size_t p = ch.find("\n" + nn + "  ");
  if (p == std::string::npos)
    return "?";
  size_t e = ch.find('\n', p + 1);
  return ch.substr(p + 5, e - p - 5);
}

} // namespace

/* crest: passive pressure leaving through the slope face; every field by hand:
   X = tan45 + sqrt(sin45 cos15 / sin30) / cos45 = 2.65289, t = 0.377,
   K = cos^2 30 / (cos15 (1 - sqrt(sin45 sin30 / cos15))^2) = 4.9765,
   d = 6 / (1 + 4 (0.377) / 3) = 3.99290, P = 0.5 10 9 4.977 = 223.965,
   P' = P t ((d + 2)(3 - d t) + d^2 t) / 9 = 140.427, R = cos15 P' = 135.642,
   y = 1, Fs = (600 + 135.642) / 300 = 2.452, Fo = (5000 + 135.642) / 1200 = 4.279 */
TEST_F(Zan, CoulombCrest)
{
  std::string ch = chap(zan_ura);
  EXPECT_EQ(ch, crlf("$0  QTV_ZAN1.PFM    QTV_ZAN1.PZK\n"
                     "00  30.00\n01  -15.00\n02   0.000\n03    2.653\n04   6.000\n05   2.000\n06   3.000\n"
                     "07  0.377\n08   3.993\n09    4.977\n10  10.000\n11   223.965\n12   140.427\n"
                     "13   135.642\n14   1.000\n15   135.642\n16  A点 <  +0.000m 面 >\n17  (-15.0)\n"
                     "$0  B_ANU00A.PFM\n$0                  B_ZZZ00A.PZK\n"));
  EXPECT_DOUBLE_EQ(g[0].r, 135.642);
  EXPECT_DOUBLE_EQ(g[0].rm, 135.642);
  EXPECT_DOUBLE_EQ(f[0].fs2, 2.452);
  EXPECT_DOUBLE_EQ(f[0].fo2, 4.279);
  EXPECT_EQ(znt[0].exit, 0);
  EXPECT_DOUBLE_EQ(znt[0].d4, 3.993);
  EXPECT_DOUBLE_EQ(g[0].smv, 5000); /* bf_sw 0 leaves the totals */
  EXPECT_EQ(rd_file("B_ANU00A.PFM"),
            crlf("B_ANU00A.PFM\n25\n\n\n"
                 "    ┌──────────┬─────┬─────┬──────┬──────┐\n"
                 "    │                    │ Ｖ (kN/m)│ Ｈ (kN/m)│Ｍ$SR$Z (kN･m/m)│Ｍ$SD$Z (kN･m/m)│\n"
                 "    ├──────────┼─────┼─────┼──────┼──────┤\n"
                 "    │波          圧      │─────│   300.000│──────│    1200.000│\n"
                 "    │揚    圧    力      │     0.000│─────│       0.000│──────│\n"
                 "    │壁  体  重  量      │  1000.000│─────│    5000.000│──────│\n"
                 "    │浮          力      │     0.000│─────│       0.000│──────│\n"
                 "    ├──────────┼─────┼─────┼──────┼──────┤\n"
                 "    │合       計         │  1000.000│   300.000│    5000.000│    1200.000│\n"
                 "    ├──────────┼─────┼─────┼──────┼──────┤\n"
                 "    │裏込め土圧          │─────│   135.642│──────│     135.642│\n"
                 "    └──────────┴─────┴─────┴──────┴──────┘\n"
                 "\n"
                 "    [1] 滑  動\n"
                 "            μ･Ｖ + Ｒ     0.600x  1000.000+ 135.642\n"
                 "     Ｆ ＝ ────── = ───────────── =   2.452 ≧ 1.200 ... OK \n"
                 "                Ｈ                   300.000         \n"
                 "\n\n"
                 "    [2] 転  倒\n"
                 "            Ｍ$SR$Z + Ｒ$Sm$Z        5000.000+ 135.642 \n"
                 "     Ｆ ＝ ────── = ───────────     =   4.279 ≧ 1.200 ... OK \n"
                 "               Ｍ$SD$Z                 1200.000       \n"));
}

/* trough: active pressure; X = -tan45 + sqrt(sin45 cos15 / sin30) / cos45 = 0.65289,
   t = 1.532 (steeper than atan2(3, 2): through the top, P' = P),
   K = 0.75 / (cos15 (1 + 0.60500)^2) = 0.301, d = 6 / (1 + 4 (1.532) / 3) = 1.972,
   P = 0.5 10 9 0.301 = 13.545, R = cos15 P = 13.083,
   Fs = 600 / 313.083 = 1.916, Fo = 5000 / 1213.083 = 4.121 */
TEST_F(Zan, CoulombTrough)
{
  trough();
  knt[0].pz[1] = -0.5; /* titled at the trough's own level */
  std::string ch = chap(zan_ura);
  EXPECT_EQ(ch.substr(0, 34), crlf("$0  QTV_ZAN5.PFM    QTV_ZAN1.PZK\n"));
  EXPECT_EQ(fld(ch, "01"), "15.00\r");
  EXPECT_EQ(fld(ch, "07"), "1.532\r");
  EXPECT_EQ(fld(ch, "08"), " 1.972\r");
  EXPECT_EQ(fld(ch, "09"), "  0.301\r");
  EXPECT_EQ(fld(ch, "11"), "  13.545\r");
  EXPECT_EQ(fld(ch, "12"), "  13.545\r");
  EXPECT_EQ(fld(ch, "13"), "  13.083\r");
  EXPECT_EQ(fld(ch, "16"), "A点 <  -0.500m 面 >\r");
  EXPECT_EQ(fld(ch, "17"), " 15.00 \r");
  EXPECT_EQ(znt[0].exit, 1);
  EXPECT_DOUBLE_EQ(f[0].fs2, 1.916);
  EXPECT_DOUBLE_EQ(f[0].fo2, 4.121);
  std::string t = rd_file("B_ANU01A.PFM");
  EXPECT_NE(t.find(crlf("              μ･Ｖ        0.600 x  1000.000\n"
                        "     Ｆ ＝ ───── = ────────────     =   1.916 ≧ 1.200 ... OK \n"
                        "             Ｈ + Ｒ        300.000 +   13.083         \n")),
            std::string::npos);
  EXPECT_NE(t.find(crlf("     Ｆ ＝ ────── = ────────────   =   4.121 ≧ 1.200 ... OK \n"
                        "            Ｍ$SD$Z + Ｒ$Sm$Z          1200.000 +  13.083\n")),
            std::string::npos);
}

/* the water line decides height and unit weight (P = 0.5 gamma h^2 K):
   tide 1, bf_h1 0: h = (3 - 1) 18 / 10 + 1 = 4.6, P = 0.5 10 21.16 4.977 = 526.567;
   tide -1: gamma 18, P = 0.5 18 9 4.977 = 403.137;
   tide 1, trough, bf_h1 1: gamma 18, P = 0.5 18 9 0.301 = 24.381 */
TEST_F(Zan, HeightAndUnitWeightByTide)
{
  struct {
    double tide;
    int h1, pat;
    double h, P;
  } cs[] = {{1, 0, 0, 4.6, 526.567}, {-1, 0, 0, 3, 403.137}, {1, 1, 1, 3, 24.381}, {1, 1, 0, 3, 223.965},
            {3, 0, 0, 3, 223.965}}; /* tide at the top: inside, converted height unchanged */
  for (const auto &c : cs) {
    tide_lv[0] = c.tide, bf_h1 = c.h1;
    cur_pat = cur_k = c.pat;
    chap(zan_ura);
    EXPECT_NEAR(znt[0].h1, c.h, 1e-12) << c.tide << " " << c.pat;
    EXPECT_DOUBLE_EQ(znt[0].pa1, c.P) << c.tide << " " << c.pat;
  }
}

/* bf_sw 1 carries the backfill into the totals the bearing stage reads */
TEST_F(Zan, BackfillSwitch)
{
  bf_sw = 1;
  chap(zan_ura);
  EXPECT_DOUBLE_EQ(g[0].smv, 5135.642);
  EXPECT_DOUBLE_EQ(g[0].smh, 1200);
  EXPECT_DOUBLE_EQ(f[0].fs, 2.452);
  EXPECT_DOUBLE_EQ(f[0].fo, 4.279);
  g[0].smv = 5000;
  trough();
  chap(zan_ura);
  EXPECT_DOUBLE_EQ(g[0].smv, 5000);
  EXPECT_DOUBLE_EQ(g[0].smh, 1213.083);
  EXPECT_DOUBLE_EQ(f[0].fs, 1.916);
  EXPECT_DOUBLE_EQ(f[0].fo, 4.121);
  bf_sw = 2;
  g[0].smh = 1200, f[0].fs = 2.0, f[0].fo = 4.166;
  chap(zan_ura);
  EXPECT_DOUBLE_EQ(g[0].smh, 1200);
  EXPECT_DOUBLE_EQ(f[0].fs, 2.0);
  EXPECT_DOUBLE_EQ(f[0].fo, 4.166);
}

/* no horizontal force: the omission line, 15 + m lines (14 + m on a plane of
   no width), and both factors 0 in the crest case (nothing to divide by); a
   total that prints as 0.000, the noise of forces that cancel, is none */
TEST_F(Zan, NoHorizontalForce)
{
  for (double h : {0.0, 8.881784197001252e-16, -0.0004}) {
    SCOPED_TRACE(h);
    g[0].sh = h, g[0].smh = h;
    ha[0].zerow = 0.0;
    strcpy(ext_f[0][0].name, "F");
    ext_n[0][0] = 1;
    sg[0].v[0] = 5, sg[0].mv[0] = 10;
    chap(zan_ura);
    std::string t = rd_file("B_ANU00A.PFM");
    EXPECT_EQ(t.substr(0, 18), "B_ANU00A.PFM\r\n16\r\n");
    std::string om = crlf("      水平力が作用しないので検討を省略する\n");
    EXPECT_EQ(t.substr(t.size() - om.size()), om);
    EXPECT_EQ(f[0].fs2, 0.0);
    EXPECT_EQ(f[0].fo2, 0.0);
    ha[0].zerow = 1.0;
    chap(zan_ura);
    EXPECT_EQ(rd_file("B_ANU00A.PFM").substr(0, 18), "B_ANU00A.PFM\r\n15\r\n");
  }
}

/* trial wedges without a mound: 0 to 90 degrees; at 0, d = 6, A = 0.5 (8) 3 = 12,
   W = 120, R = 120 (0.8) = 96, Fs = (600 + 96) / 300 = 2.320 */
TEST_F(Zan, WedgeWithoutMound)
{
  knt[0].zan = 3;
  std::string ch = chap(znk_wdg);
  EXPECT_EQ(ch, crlf("$1  QTV_ZNK2.PFM\n10  a点 <  +0.000m 面 >\n01    0.000\n02   6.000\n03   2.000\n"
                     "04   3.000\n05   6.000\n$0  QTV_ZNK3.PFM\n01  10.000\n02   2.000\n03   6.000\n"
                     "04   3.000\n05    0.000\n06   120.000\n$0  QTV_ZNK5.PFM\n01   120.000\n02    0.000\n"
                     "03  38.660\n04    96.000\n05  0.600\n06    1000.000\n07     300.000\n08     2.320\n"
                     "09  ≧ 1.200 ... OK \n$0                  B_ZZZ00A.PZK\n"));
  std::string tr = rd_file("ZANK00A.CSV");
  std::string hd = crlf("h1,3.00000000\nd1,6.00000000\nd2,2.00000000\nd3,0.00000000\n\nθ,A,R,d4\n"
                        "0.00000000,12.00000000,96.00000000,6.00000000,0\n");
  EXPECT_EQ(tr.substr(0, hd.size()), hd);
  int n = 0;
  for (char c : tr)
    n += c == '\n';
  EXPECT_EQ(n, 6 + 91);
  EXPECT_NE(tr.find("\r\n90.00000000,"), std::string::npos);
  EXPECT_DOUBLE_EQ(g[0].r, 96.0);
  EXPECT_DOUBLE_EQ(f[0].fs2, 2.32);
  EXPECT_EQ(f[0].fo2, 0.0);
  EXPECT_EQ(znt[0].tn, 0.0);
}

/* over a mound 4 wide, 2 thick: theta0 = atan(-0.5) = -26.565, then -26 .. 90
   (118 trials); at -24: tan -0.445229, d = 6 / (1 - 0.593638) = 14.7652,
   A = 0.5 (16.7652 (3 + 6.5739) - 97.063) = 31.7225, R = 317.225 tan(14.66) = 82.982,
   the least; Fs = 682.982 / 300 = 2.276 */
TEST_F(Zan, WedgeOverMound)
{
  knt[0].zan = 3;
  knt[0].mound[0] = 4, knt[0].mound[1] = 2;
  std::string ch = chap(znk_wdg);
  EXPECT_EQ(fld(ch, "01"), "-24.000\r");
  EXPECT_EQ(fld(ch, "05"), "14.765\r");
  EXPECT_NE(ch.find("\n04    82.982\r\n"), std::string::npos);
  EXPECT_DOUBLE_EQ(f[0].fs2, 2.276);
  std::string tr = rd_file("ZANK00A.CSV");
  EXPECT_NE(tr.find("d3,4.00000000\r\n\r\nθ,A,R,d4\r\n-26.56505118,"), std::string::npos);
  EXPECT_NE(tr.find("\r\n-26.00000000,"), std::string::npos);
  int n = 0;
  for (char c : tr)
    n += c == '\n';
  EXPECT_EQ(n, 6 + 118);
  EXPECT_NEAR(znt[0].tn, tan(-24 * M_PI / 180), 1e-12);
  EXPECT_DOUBLE_EQ(znt[0].h2, 2);
  EXPECT_DOUBLE_EQ(znt[0].d3, 4);
}

/* lines that leave the backfill through its top, the template of that exit and its fields.
   Coulomb, crest, Bt 8, Bb 12: t = 0.377 (omega 20.66) is not below atan2(3, 8) = 20.56, so
   P' = P = 223.965; d = 12 / (1 + 4 (0.377) / 3) = 7.986, R = cos15 P = 216.334 = Rm (y 1),
   Fs = 816.334 / 300 = 2.7211, Fo = 5216.334 / 1200 = 4.3469.
   Trial wedge, h 1, Bb 22, Bt 20 (atan2(1, 20) = 2.86): from 3 degrees every line meets the
   top, A = 0.5 h^2 / tan(theta), R = 10 A tan(theta + 38.66); R(25) = 21.6571,
   R(26) = 0.5 (10) / 0.487733 tan(64.66) = 21.6479, R(27) = 21.6929: the least at 26 degrees,
   W = 10.252, d = 22 / (1 + 2 tan 26) = 11.137; Fs = 621.648 / 300 = 2.0721 */
TEST_F(Zan, LinesThroughTheTop)
{
  knt[0].zp[1] = 12, knt[0].zp[2] = 8;
  std::string ch = chap(zan_ura);
  EXPECT_EQ(ch.substr(0, 34), crlf("$0  QTV_ZAN2.PFM    QTV_ZAN1.PZK\n"));
  EXPECT_EQ(fld(ch, "08"), " 7.986\r");
  EXPECT_EQ(fld(ch, "12"), " 223.965\r");
  EXPECT_EQ(fld(ch, "13"), " 216.334\r");
  EXPECT_EQ(fld(ch, "15"), " 216.334\r");
  EXPECT_EQ(znt[0].exit, 1);
  EXPECT_DOUBLE_EQ(f[0].fs2, 2.721);
  EXPECT_DOUBLE_EQ(f[0].fo2, 4.346);

  knt[0].zan = 3;
  knt[0].zp[0] = 1, knt[0].zp[1] = 22, knt[0].zp[2] = 20;
  ch = chap(znk_wdg);
  EXPECT_EQ(ch, crlf("$1  QTV_ZNK2.PFM\n10  a点 <  +0.000m 面 >\n01   26.000\n02  22.000\n03  20.000\n"
                     "04   1.000\n05  11.137\n$0  QTV_ZNK4.PFM\n01  10.000\n02   1.000\n03   26.000\n"
                     "04    10.252\n$0  QTV_ZNK5.PFM\n01    10.252\n02   26.000\n03  38.660\n04    21.648\n"
                     "05  0.600\n06    1000.000\n07     300.000\n08     2.072\n09  ≧ 1.200 ... OK \n"
                     "$0                  B_ZZZ00A.PZK\n"));
  EXPECT_EQ(znt[0].exit, 1);
  EXPECT_NEAR(g[0].r, 21.64794, 1e-5); /* the least R as found, printed to 0.001 */
}

/* numbered planes: every check titles the plane with the prefix and i + 1, and the
   sketch's level line of the plane carries " Sec.1  " (8 bytes) */
TEST_F(Zan, NumberedPlaneTitles)
{
  kentoh_n = 1;
  knt[0].pz[0] = knt[0].pz[1] = -0.5;
  knt[0].zp[0] = 2.5; /* the backfill stays 3 high */
  double blk4[7] = {2, 1, 2, 18, 10, 0.9, 0};
  struct {
    int zan;
    int (*fn)(int, FILE *);
    const char *title;
  } cs[] = {{2, zan_ura, "\n16  Sec.1 <  -0.500m 面 >\r\n"},
            {3, znk_wdg, "$1  QTV_ZNK2.PFM\r\n10  Sec.1 <  -0.500m 面 >\r\n"},
            {4, znk_chk, "$0  QTV_ZNK9.PFM\r\n01  Sec.1 <  -0.500m 面 >\r\n"},
            {5, znk_blk, "$0  QTV_ZNK7.PFM\r\n01  Sec.1 <  -0.500m 面 >\r\n"}};
  for (const auto &c : cs) {
    SCOPED_TRACE(c.zan);
    knt[0].zan = c.zan;
    if (c.zan == 4)
      memcpy(knt[0].zp, blk4, sizeof blk4);
    std::remove("B_ZZZ00A.PZK");
    std::string ch = chap(c.fn);
    EXPECT_NE(ch.find(c.title), std::string::npos) << ch;
    EXPECT_EQ(ch.find("a点"), std::string::npos);
    if (c.zan <= 3) {
      EXPECT_NE(rd_file("B_ZZZ00A.PZK").find("\r\n Sec.1    -0.500\r\n"), std::string::npos);
    }
  }
}

/* a weightless backfill resists nothing: R 0 and the first trial stands */
TEST_F(Zan, WedgeWithoutWeight)
{
  knt[0].zan = 3;
  knt[0].zp[4] = 0;
  knt[0].mound[0] = 4, knt[0].mound[1] = 2;
  std::string ch = chap(znk_wdg);
  EXPECT_EQ(fld(ch, "01"), "-26.565\r");
  EXPECT_EQ(g[0].r, 0.0);
  EXPECT_DOUBLE_EQ(f[0].fs2, 2.0);
}

/* a mound so steep that the first lines never meet the slope face
   (1 + 4 tan(theta) / 3 <= 0 below -36.87 degrees): traced, never critical */
TEST_F(Zan, WedgeMissingTheFace)
{
  knt[0].zan = 3;
  knt[0].mound[0] = 1, knt[0].mound[1] = 2; /* theta0 = -63.435 */
  chap(znk_wdg);
  EXPECT_GT(znt[0].d4, 0.0);
  EXPECT_GT(atan(znt[0].tn) * 180 / M_PI, -36.87);
  EXPECT_NE(rd_file("ZANK00A.CSV").find("\r\n-37.00000000,"), std::string::npos);
}

/* a row of blocks: W = 2 (2) 1 10 = 40, R = 40 (0.9) = 36, Fs = 636 / 300 = 2.120 */
TEST_F(Zan, BlockRow)
{
  knt[0].zan = 4;
  double zp[7] = {2, 1, 2, 18, 10, 0.9, 0};
  memcpy(knt[0].zp, zp, sizeof zp);
  EXPECT_EQ(chap(znk_chk), crlf("$0  QTV_ZNK9.PFM\n01  a点 <  +0.000m 面 >\n02  10.000\n03  2.0\n04   2.000\n"
                                "05   1.000\n06    40.000\n07  0.90\n12    36.000\n13  0.600\n14    1000.000\n"
                                "15     300.000\n16     2.120\n17  ≧ 1.200 ... OK \n"));
  EXPECT_DOUBLE_EQ(g[0].r, 36);
  EXPECT_DOUBLE_EQ(znt[0].res, 36);
}

/* a heap: A = 0.5 (6 + 2) 3 = 12, W = 120; hw = 5 - (-2) = 7.
   H by standard: harbour 1.8 H1/3 or Hmax, fishing port H1/3; c grows above H/hw = 0.5;
   R = 120 c, Fs = (600 + R) / 300 */
TEST_F(Zan, RubbleOrBlockHeap)
{
  knt[0].zan = 5;
  h13[0] = 2;
  struct {
    int kj, saiha, rb;
    double hmx, H, c, R;
    const char *fs;
  } cs[] = {{1, 1, 0, 3.5, 3.6, 0.9029, 108.343, "2.361"}, /* u = 3.6 / 7: c = 0.0143 (0.2) + 0.9 */
            {1, 0, 1, 3.5, 3.5, 0.4, 48, "2.160"},   /* 3.5 / 7 = 0.5 */
            {2, 1, 0, 3.5, 2.0, 0.9, 108, "2.360"},  /* fishing port: H1/3 */
            {1, 0, 0, 7.0, 7.0, 1.0, 120, "2.400"}}; /* u 1: c = 0.5 (0.2) + 0.9 */
  for (const auto &c : cs) {
    kijun = c.kj, saiha_sw[0] = c.saiha, knt[0].rb = c.rb, hmax[0] = c.hmx;
    std::string ch = chap(znk_blk);
    EXPECT_EQ(fld(ch, "07"), std::string(c.rb ? "方塊" : "割石") + "\r");
    EXPECT_EQ(fld(ch, "09"), rp_str("%7.3f\r", c.H));
    EXPECT_EQ(fld(ch, "10"), "  7.000\r");
    EXPECT_EQ(fld(ch, "11"), rp_str("%6.3f\r", c.c));
    EXPECT_DOUBLE_EQ(g[0].r, c.R);
    EXPECT_EQ(fld(ch, "16"), std::string("   ") + c.fs + "\r");
  }
}

/* input that leaves a formula without meaning stops the run with a message */
TEST_F(Zan, RefusedInput)
{
  struct {
    int zan, fld;
    double v;
    const char8_t *msg;
  } cs[] = {{2, 5, 0, u8"内部摩擦角 φ \\(0\\)"}, {2, 0, 0, u8"裏込め高 h \\(0\\)"},
            {3, 0, -1, u8"裏込め高 h \\(-1\\)"}, {3, 1, 0, u8"底幅 Bb \\(0\\)"}, {5, 0, 0, u8"裏込め高 h \\(0\\)"}};
  for (const auto &c : cs) {
    knt[0].zan = c.zan;
    knt[0].zp[c.fld] = c.v;
    auto fn = c.zan == 2 ? zan_ura : c.zan == 3 ? znk_wdg : znk_blk;
    std::remove("mode.flg");
    EXPECT_EXIT(chap(fn), ::testing::ExitedWithCode(1), U8(u8"a点 <  \\+0.000m 面 > 暫定裏込め.*") + U8(c.msg));
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    knt[0].zp[c.fld] = c.zan == 2 && c.fld == 5 ? 30 : c.fld == 0 ? 3 : 6;
  }
  knt[0].zan = 5;
  base_lv = 5;
  EXPECT_EXIT(chap(znk_blk), ::testing::ExitedWithCode(1), U8(u8"水深 h \\(0\\)"));
  /* the tide in the backfill converts its dry part by gamma / gamma': the unit
     weight in water is named, not the height it would make infinite */
  knt[0].zan = 2;
  knt[0].zp[4] = 0;
  tide_lv[0] = 1;
  EXPECT_EXIT(chap(zan_ura), ::testing::ExitedWithCode(1), U8(u8"暫定裏込め（種別 2）: 水中単位体積重量 γ' \\(0\\)"));
}

/* the sketches of both checks keep on their sheet, the steep wedge below its mound too */
TEST_F(Zan, SketchesOnTheSheet)
{
  chap(zan_ura);
  EXPECT_EQ(zk_off(rd_file("B_ZZZ00A.PZK")), std::vector<std::string>{});
  knt[0].zan = 3;
  knt[0].mound[0] = 4, knt[0].mound[1] = 2;
  chap(znk_wdg);
  EXPECT_EQ(zk_off(rd_file("B_ZZZ00A.PZK")), std::vector<std::string>{});
}

/* the stage runs the checks after every table under one header; kinds 3 to 5
   only at the crest, none in the seismic cases; g.znt_on marks what ran */
TEST_F(Zan, StageRunsTheChecks)
{
  nknt = 3;
  mem_alc();
  for (int i = 0; i < 3; i++) {
    knt[i] = knt[0];
    g[i].sv = 1000, g[i].sh = 300, g[i].smv = 5000, g[i].smh = 1200;
  }
  knt[0].zan = 1, knt[1].zan = 4, knt[2].zan = 2;
  double zp[7] = {2, 1, 2, 18, 10, 0.9, 0};
  memcpy(knt[1].zp, zp, sizeof zp);
  ant_kt();
  std::string ch = rd_file("QV005ANT.PDT");
  size_t p = ch.find("$0  B_ANT00C.PFM\r\n");
  ASSERT_NE(p, std::string::npos);
  std::string hd = crlf("$1  QTV_ANUK.PFM\n$0  QTV_ZNK0.PFM\n$0                  QTV_ZNK3.PZK\n"
                                       "$0  QTV_ZNK8.PFM\n$0  QTV_ZNK9.PFM\n");
  EXPECT_EQ(ch.substr(p + 18, hd.size()), hd);
  EXPECT_NE(ch.find("$0  QTV_ZAN1.PFM    QTV_ZAN1.PZK\r\n"), std::string::npos);
  EXPECT_EQ(ch.find("QTV_ANU.PFM"), std::string::npos); /* one header for the chapter */
  EXPECT_EQ(ch.substr(ch.size() - 4), "$E\r\n");
  EXPECT_EQ(g[0].znt_on, 0);
  EXPECT_EQ(g[1].znt_on, 1);
  EXPECT_EQ(g[2].znt_on, 1);
  trough();
  ant_kt();
  ch = rd_file("QV015ANT.PDT");
  EXPECT_NE(ch.find(crlf("$0  B_ANT01C.PFM\n$1  QTV_ANU1.PFM\n00  壁体の安定検討（暫定裏込め時）\n"
                         "$0                  QTV_ZNG1.PZK\n$0  QTV_ZAN3.PFM    QTV_ZAN.PZK\n$0  QTV_ZAN5.PFM")),
            std::string::npos);
  EXPECT_EQ(g[1].znt_on, 0);
  EXPECT_EQ(g[2].znt_on, 1);
  cur_case = 1, cur_pat = 0, cur_k = 2;
  ant_kt();
  ch = rd_file("QV025ANT.PDT");
  EXPECT_EQ(ch.substr(ch.find("B_ANT02C.PFM")), crlf("B_ANT02C.PFM\n$E\n"));
  EXPECT_EQ(g[2].znt_on, 0);
}

/* the limit-state passes send table, trace and sketches to the dummy files */
TEST_F(Zan, DummyFiles)
{
  gen_mode = 1;
  dmy_keep();
  std::string ch = chap(zan_ura);
  EXPECT_NE(ch.find("\n$0  B_DUMMY.PFM\r\n$0                  B_DUMMY.PZK\r\n"), std::string::npos);
  EXPECT_EQ(rd_file("B_DUMMY.PFM").substr(0, 17), "B_DUMMY.PFM\r\n25\r\n");
  EXPECT_EQ(rd_file("B_DUMMY.PZK").substr(0, 13), "B_DUMMY.PZK\r\n");
  knt[0].zan = 3;
  chap(znk_wdg);
  EXPECT_FALSE(std::filesystem::exists("ZANK00A.CSV"));
  EXPECT_FALSE(std::filesystem::exists("B_ANU00A.PFM"));
  EXPECT_FALSE(std::filesystem::exists("B_ZZZ00A.PZK"));
}

/* the header follows the box: wall -2 .. 4.75 (dy 6.75), Bb 6.5 (dx): s = 2600 / 6.5
   = 400 < 3000 / 6.75, trunc(6.75 400) = 2700, B = 3000, code 3000 / 100 + 3 = 33;
   a wedge of no gradient draws neither its sliding line nor its angle */
TEST_F(Zan, SketchHeaderAndFlatWedge)
{
  blk[0].py[12] = blk[0].py[13] = 4.75;
  tide_lv[0] = 4;
  knt[0].zp[1] = 6.5;
  chap(zan_ura);
  std::string a = rd_file("B_ZZZ00A.PZK");
  EXPECT_EQ(a.substr(0, 22), "B_ZZZ00A.PZK\r\n46  33\r\n");
  EXPECT_NE(a.find("\r\nP "), std::string::npos);
  knt[0].zan = 3;
  chap(znk_wdg); /* no mound: the least R at 0 degrees */
  std::string b = rd_file("B_ZZZ00A.PZK");
  EXPECT_EQ(b.find("\r\nP "), std::string::npos);
  EXPECT_EQ(b.find(" 1 3\r\n"), std::string::npos); /* no dashed line */
  EXPECT_EQ(b.find("θ="), std::string::npos);
}

/* the kind-2 sketch of the fixture, by hand: box x 0 .. 6, y -2 .. 8 (wall),
   s = min(2600 / 6, 3000 / 10) = 300, B = 3300, V(y) = 3300 - trunc((y + 2) 300),
   U(x) = 1500 + trunc(300 x); Vp = 2700, Vh1 = 1800; the line ends at
   (U(3.993) = 2697, 2700 - trunc(3.993 (0.377) 300) = 2249); the angle 20.656
   gives C = (1500 + trunc(140 cos), 2700 - trunc(140 sin)) = (1630, 2651);
   the pressure at Ey = 2700 - 300; level lines from x0 = 250 + 700 + 150,
   labels of 8 bytes and "%+8.3f" */
TEST_F(Zan, SketchByHand)
{
  chap(zan_ura);
  std::string a = rd_file("B_ZZZ00A.PZK");
  EXPECT_EQ(a.substr(0, 22), "B_ZZZ00A.PZK\r\n46  36\r\n");
  for (const char *ln : {"L 1500 3300 1200 3300 0 3\r\nL 1500 3300 1200 3300 0 3\r\nL 1500 3300 1500  300 0 3\r\n"
                         "L 1500  300 1300  300 0 3\r\nL 1500 2700 3300 2700 0 3\r\nL 3300 2700 2100 1800 0 3\r\n"
                         "L 2100 1800 1500 1800 0 3\r\n",
                         "L 1500 2725 1500 2755 0 3\r\nL 3300 2725 3300 2755 0 3\r\nY 1500 2740 3300 2740   50   30 2\r\n"
                         "K 2225 2824   70   70  0   2\r\nd1 = 6.000\r\n",
                         "L 1500 2700 2697 2249 1 3\r\nL 2697 2249 1500 2249 1 3\r\n",
                         "P 1640 2700 1500 2700 1630 2651 2\r\n",
                         "Y 1710 2330 1500 2400   50   30 1\r\nK 1745 2365   70   70   0  2\r\nPp'= 223.965(140.427)\r\n",
                         "L 1100  300  610  300 0 2\r\nK  400  286   70   70   0  2\r\n          +8.000\r\n",
                         "L 1100 1200  250 1200 0 2\r\nK  400 1186   70   70   0  2\r\nH.W.L.    +5.000\r\n"})
    EXPECT_NE(a.find(ln), std::string::npos) << ln;
}

/* the end dimension of the sliding line, by hand on the fixture's box (x 0 .. 6, y -2 .. 8:
   s = 300, B = 3300, U(x) = 1500 + 300 x, V(y) = 3300 - 300 (y + 2)); plane at 0, Vp 2700,
   h1 3, Vh1 1800, mound 1 thick: Vh2 3000, its dimension at 3040 (text 84 below).
   The line ends at W = (U(d4), 2700 - trunc(300 d4 tn)); with tn 0.5 and d4 4 at (2700, 2100),
   300 below the top: its own dimension, 50 above W, only when d3 and d4 differ (else the
   mound's "d3=d4" says it); with d4 5.5 at (3150, 1875), 75 from the top (< 2t): 100 below W
   whatever d3 is. The check of kind 2 calls it d3. A line through the top (exit 1, tn 2)
   ends at U(1.5) = 1950 and is dimensioned 2.5t above the top, its text kept t from the
   wall: 1500 + (450 - 525) / 2 = 1463 < 1570 */
TEST_F(Zan, SlidingLineDimensionRule)
{
  struct {
    int flg, ex;
    double tn, h2, d3, d4;
    const char *has, *hasnt;
  } cs[] = {
      {0, 0, 0.5, 1, 4, 4, "Y 1500 3040 2700 3040   50   30 2\nK 1872 3124   70   70  0   2\nd3=d4 = 4.000\n",
       "\nd4 = "},
      {0, 0, 0.5, 1, 5, 4,
       "L 1500 2035 1500 2065 0 3\nL 2700 2035 2700 2065 0 3\nY 1500 2050 2700 2050   50   30 2\n"
       "K 1925 2036   70   70  0   2\nd4 = 4.000\n",
       "d3=d4"},
      {0, 0, 0.5, 1, 5, 4, "Y 1500 3040 3000 3040   50   30 2\nK 2075 3124   70   70  0   2\nd3 = 5.000\n", "K 1925 2036   70   70  0   2\nd3"},
      {0, 0, 0.5, 1, 5.5, 5.5,
       "L 1500 1960 1500 1990 0 3\nL 3150 1960 3150 1990 0 3\nY 1500 1975 3150 1975   50   30 2\n"
       "K 2150 1961   70   70  0   2\nd4 = 5.500\n",
       "Y 1500 1825"},
      {0, 0, 0.5, 1, 5.5, 5.5, "K 2097 3124   70   70  0   2\nd3=d4 = 5.500\n", "\nd3 = "},
      {1, 0, 0.5, 0, 0, 4, "Y 1500 2050 2700 2050   50   30 2\nK 1925 2036   70   70  0   2\nd3 = 4.000\n",
       "Y 1500 3040"},
      /* an end below the plane (tn -0.25: W (2700, 3000)) would set "d4" 50 above W, on d1's
         text and the angle's: it takes the slot of the top exit, 2.5t above the top */
      {0, 0, -0.25, 1, 5, 4,
       "L 1500 1610 1500 1640 0 3\nL 2700 1610 2700 1640 0 3\nY 1500 1625 2700 1625   50   30 2\n"
       "K 1925 1611   70   70  0   2\nd4 = 4.000\n",
       "Y 1500 2950"},
      {0, 1, 2, 0, 0, 4,
       "L 1500 2700 1950 1800 1 3\nL 1500 1610 1500 1640 0 3\nL 1950 1610 1950 1640 0 3\n"
       "Y 1500 1625 1950 1625   50   30 2\nK 1570 1611   70   70  0   2\n1.500(d3=4.000)\n",
       "\nd4 = "},
  };
  knt[0].zan = 3;
  for (const auto &c : cs) {
    SCOPED_TRACE(c.has);
    znt_rec &z = znt[0];
    z = znt_rec{};
    z.tn = c.tn, z.h1 = 3, z.h2 = c.h2, z.d1 = 6, z.d2 = 2, z.d3 = c.d3, z.d4 = c.d4, z.exit = c.ex;
    zm_bbox(0);
    zan_lay(0);
    ASSERT_EQ(zm_view.s, 300.0);
    ASSERT_EQ(zm_view.xr, 3300);
    std::string out = capture([&](FILE *fp) { zan_fig(0, fp, c.flg); });
    EXPECT_NE(out.find(c.has), std::string::npos) << out;
    EXPECT_EQ(out.find(c.hasnt), std::string::npos) << out;
  }
}

/* heights too short for two texts in one column: h1 0.5 (Vh1 2550) and h2 0.5 (Vh2 2850), both
   spans 150, texts 350 long centred on them: h1's from 2800 up to 2450, h2's would run from
   2950 up to 2600, into h1's; h2 moves out to x 1340 (text at 1326). h1 3 (Vh1 1800) and
   h2 1 (Vh2 3000) keep their column: h2's text 3000 + 25 up to 2675 stays below h1's,
   which ends at 2700 - (900 - 350) / 2 = 2425 */
TEST_F(Zan, ShortHeightsKeepTheirTextsApart)
{
  knt[0].zan = 3;
  znt_rec &z = znt[0];
  for (double h1 : {0.5, 3.0}) {
    z = znt_rec{};
    z.h1 = h1, z.h2 = h1 == 0.5 ? 0.5 : 1, z.d1 = 6, z.d2 = 2, z.d3 = 6;
    zm_bbox(0);
    zan_lay(0);
    std::string out = capture([&](FILE *fp) { zan_fig(0, fp, 0); });
    if (h1 == 0.5) {
      EXPECT_NE(out.find("L 1460 2700 1460 2550 0 3\nK 1446 2800   70   70  90  2\nh1 = 0.500\n"), std::string::npos) << out;
      EXPECT_NE(out.find("L 1325 2850 1355 2850 0 3\nL 1325 2700 1355 2700 0 3\nL 1340 2850 1340 2700 0 3\n"
                         "K 1326 2950   70   70  90  2\nh2 = 0.500\n"),
                std::string::npos)
          << out;
    } else {
      EXPECT_NE(out.find("Y 1460 3000 1460 2700   50   30 2\nK 1446 3025   70   70  90  2\nh2 = 1.000\n"),
                std::string::npos)
          << out;
    }
  }
}

/* a height converted by γ/γ' is drawn as it is: top 7.5 under the crest 8 with the tide at 5
   draws the backfill 2.5 (18 / 10) + 5 = 9.5 high, above the wall; the sketch still keeps
   on its sheet */
TEST_F(Zan, ConvertedHeightAboveTheCrestOnTheSheet)
{
  knt[0].zp[0] = 7.5;
  chap(zan_ura);
  EXPECT_DOUBLE_EQ(znt[0].h1, 9.5);
  std::string z = rd_file("B_ZZZ00A.PZK");
  EXPECT_EQ(zk_off(z), std::vector<std::string>{});
  /* the box rises to the drawn backfill top, the wall stub stays at the crest 8 */
  EXPECT_GT(zm_view.ymax, 8.0 + 1.0);
  int Vt = zm_view.xr - (int)((8.0 - zm_view.ymin) * zm_view.s);
  char top[64];
  snprintf(top, sizeof top, "L 1500 %4d 1300 %4d 0 3\r\n", Vt, Vt);
  EXPECT_NE(z.find(top), std::string::npos) << top << z;
}
