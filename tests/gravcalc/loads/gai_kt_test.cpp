/* other external forces: signs, totals, item arms, safety factors, base width and the chapter */
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/loads/gai_kt.h"
#include "gravcalc/work.h"
#include "tests/util.h"

namespace {

/* one plane, no part, no item; set 0 is the H.W.L. wave set */
class Gai : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    memset(blk, 0, sizeof blk);
    memset(knt, 0, sizeof knt);
    memset(ext_n, 0, sizeof ext_n);
    memset(ext_f, 0, sizeof ext_f);
    for (int b = 0; b < 20; b++)
      blk[b].kind = -1, blk_ord[b] = b;
    nknt = 1;
    mem_alc();
    knt[0].px[0] = 10, knt[0].px[1] = 0;
    knt[0].pz[0] = knt[0].pz[1] = -5;
    knt[0].mu = 0.6;
    kentoh_n = 0;
    case_fix(4);
  }
  void item(int s, int j, const char *nm, double v, double h, double x, double y)
  {
    gai_item &e = ext_f[j][s];
    strcpy(e.name, nm);
    e.v = v, e.h = h, e.x = x, e.y = y;
    if (ext_n[s / 2][s % 2] < j + 1)
      ext_n[s / 2][s % 2] = j + 1;
  }
};

/* forces as the wave and weight stages leave them (buoyancy and uplift positive) */
struct tot_case {
  const char *what;
  int cas, pat;
  double w, mw, fb, mfb, u, mu, ph, mph, wh, mwh;
  double sv, sh, smv, smh, fs, fo;
};

/* pattern 0: V = 500 - 100 - 50 = 350, MV = 2500 - 500 - 333.333 = 1666.667,
   Fs = 0.6 x 350 / 200 = 1.05, Fo = 1666.667 / 1000 = 1.6666 cut to 1.666;
   pattern 1 keeps the uplift: V 450, MV 2333.333, Fs 1.35, Fo 2.333;
   seismic: no uplift, H = 200 + 80: V 400, H 280, Fs 240 / 280 = 0.8571, Fo 2000 / 1400 = 1.4285 */
const tot_case tot_tbl[] = {
    {"wave crest", 0, 0, 500, 2500, 100, 500, 50, 333.333, 200, 1000, 0, 0, 350, 200, 1666.667, 1000, 1.050, 1.666},
    {"wave trough", 0, 1, 500, 2500, 100, 500, 50, 333.333, 200, 1000, 0, 0, 450, 200, 2333.333, 1000, 1.350, 2.333},
    {"seismic", 1, 0, 500, 2500, 100, 500, 0, 0, 200, 1000, 80, 400, 400, 280, 2000, 1400, 0.857, 1.428},
    {"no horizontal force: factors 0", 0, 0, 500, 2500, 100, 500, 0, 0, 0, 0, 0, 0, 400, 0, 2000, 0, 0, 0},
    {"a negative H keeps its sign", 0, 1, 500, 2500, 100, 500, 0, 0, -200, -1000, 0, 0, 400, -200, 2000, -1000, -1.2, -2},
    /* H and MD that print as 0.000 act as none; 0.001 divides: 0.6 x 0.0012 / 0.0006 = 1.2 */
    {"H, MD print 0.000: factors 0", 0, 0, 0.0012, 0.0012, 0, 0, 0, 0, 0.0004, 0.0004, 0, 0, 0.0012, 0.0004, 0.0012,
     0.0004, 0, 0},
    {"H, MD print -0.000: factors 0", 0, 1, 0.0012, 0.0012, 0, 0, 0, 0, -0.0004, -0.0004, 0, 0, 0.0012, -0.0004,
     0.0012, -0.0004, 0, 0},
    {"H, MD print 0.001", 0, 0, 0.0012, 0.0012, 0, 0, 0, 0, 0.0006, 0.0006, 0, 0, 0.0012, 0.0006, 0.0012, 0.0006, 1.2,
     2},
    {"H, MD print -0.001", 0, 1, 0.0012, 0.0012, 0, 0, 0, 0, -0.0006, -0.0006, 0, 0, 0.0012, -0.0006, 0.0012, -0.0006,
     -1.2, -2},
};

} // namespace

TEST_F(Gai, TotalsAndFactors)
{
  for (const tot_case &c : tot_tbl) {
    SCOPED_TRACE(c.what);
    cur_case = c.cas, cur_pat = c.pat, cur_k = c.pat + 2 * c.cas;
    g_rec &gi = g[0];
    gi = g_rec{};
    gi.w = c.w, gi.mw = c.mw, gi.fb = c.fb, gi.mfb = c.mfb, gi.u = c.u, gi.mu = c.mu;
    gi.ph = c.ph, gi.mph = c.mph, gi.wh = c.wh, gi.mwh = c.mwh;
    EXPECT_EQ(gai_kt(), -1); /* no item: no chapter */
    EXPECT_NEAR(gi.sv, c.sv, 1e-9);
    EXPECT_NEAR(gi.sh, c.sh, 1e-9);
    EXPECT_NEAR(gi.smv, c.smv, 1e-9);
    EXPECT_NEAR(gi.smh, c.smh, 1e-9);
    EXPECT_NEAR(f[0].fs, c.fs, 1e-12);
    EXPECT_NEAR(f[0].fo, c.fo, 1e-12);
    EXPECT_EQ(gi.fb, -c.fb);
    EXPECT_EQ(gi.u, c.pat == 0 ? -c.u : c.u);
    EXPECT_FALSE(std::signbit(gi.u) && gi.u == 0); /* no -0.000 printed for no uplift */
  }
  EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(Gai, FactorsAreCutNotRounded)
{
  g[0].sv = 2.0582, g[0].sh = 1.0, g[0].smv = 1.2349, g[0].smh = 1.0;
  knt[0].mu = 0.6; /* 0.6 x 2.0582 = 1.23492 */
  fs_calc(0);
  EXPECT_NEAR(f[0].fs, 1.234, 1e-12);
  EXPECT_NEAR(f[0].fo, 1.234, 1e-12);
}

/* forces that cancel: 5.8 + 7.0 - 6.2 - 6.6 leaves about 1e-15 in H and MD, which
   print as 0.000 and are no divisor (a factor of 3e17 otherwise), in both patterns */
TEST_F(Gai, CancellingForcesLeaveNoFactor)
{
  const double h[] = {5.8, 7.0, -6.2, -6.6};
  for (int j = 0; j < 4; j++)
    item(0, j, "P", j == 0 ? 20 : 0, h[j], 3, -3.5);
  for (int pat = 0; pat < 2; pat++) {
    SCOPED_TRACE(pat);
    cur_pat = pat, cur_k = pat;
    g[0] = g_rec{};
    gai_sum(0);
    EXPECT_NE(g[0].sh, 0.0); /* the noise is there */
    EXPECT_NE(g[0].smh, 0.0);
    EXPECT_EQ(rp_str("%.3f", std::fabs(g[0].sh)), "0.000");
    EXPECT_EQ(rp_str("%.3f", std::fabs(g[0].smh)), "0.000");
    EXPECT_EQ(f[0].fs, 0.0);
    EXPECT_EQ(f[0].fo, 0.0);
  }
}

/* V 20 at x 3, H 10 at y 2; point x 10 (crest) or 0 (trough); plane -5 */
TEST_F(Gai, ItemArmsBothPatterns)
{
  item(0, 0, "P", 20, 10, 3, 2);
  struct {
    int pat;
    double x, mv, h, y, mh;
  } tbl[] = {{0, 7, 140, 10, 7, 70}, {1, 3, 60, -10, 7, -70}};
  for (auto &c : tbl) {
    SCOPED_TRACE(c.pat);
    cur_pat = c.pat, cur_k = c.pat;
    g[0] = g_rec{};
    gai_sum(0);
    const sg_rec &s = sg[0];
    EXPECT_EQ(s.v[0], 20);
    EXPECT_DOUBLE_EQ(s.x[0], c.x);
    EXPECT_DOUBLE_EQ(s.mv[0], c.mv);
    EXPECT_EQ(s.h[0], c.h);
    EXPECT_DOUBLE_EQ(s.y[0], c.y);
    EXPECT_DOUBLE_EQ(s.mh[0], c.mh);
    EXPECT_DOUBLE_EQ(g[0].sv, 20);
    EXPECT_DOUBLE_EQ(g[0].sh, c.h);
    EXPECT_DOUBLE_EQ(g[0].smv, c.mv);
    EXPECT_DOUBLE_EQ(g[0].smh, c.mh);
  }
}

/* a horizontal force at the plane, or less than 0.0001 above it, does not act on it */
TEST_F(Gai, HorizontalShareOnlyAboveThePlane)
{
  struct {
    double y;
    bool h;
    double arm;
  } tbl[] = {{-5.0, false, 0}, {-4.99995, false, 0}, {-4.9998, true, 0}, {-4.999, true, 0.001}, {-6.0, false, 0}};
  for (auto &c : tbl) {
    SCOPED_TRACE(c.y);
    item(0, 0, "P", 20, 10, 3, c.y);
    sg[0].h[5] = 99; /* an earlier case's item is cleared */
    gai_sum(0);
    EXPECT_EQ(sg[0].v[0], 20);
    EXPECT_EQ(sg[0].h[0], c.h ? 10 : 0);
    EXPECT_DOUBLE_EQ(sg[0].y[0], c.arm); /* the arm is rounded: 0.0002 gives 0.000 */
    EXPECT_EQ(sg[0].h[5], 0);
  }
}

/* the limit-state passes take the wave-case set of H.W.L. (tides 0, 2) or L.W.L. (1, 3) */
TEST_F(Gai, LimitStatePassesUseTheWaveSets)
{
  item(0, 0, "S0", 1, 0, 0, 0);
  item(2, 0, "S2", 2, 0, 0, 0);
  item(7, 0, "S7", 7, 0, 0, 0);
  struct {
    int mode, tide, cas, v;
  } tbl[] = {{0, 3, 1, 7}, {1, 3, 1, 2}, {2, 2, 1, 1}, {1, 1, 0, 2}, {2, 0, 0, 1}};
  for (auto &c : tbl) {
    SCOPED_TRACE(c.mode * 100 + c.tide * 10 + c.cas);
    gen_mode = c.mode, cur_tide = c.tide, cur_case = c.cas;
    gai_sum(0);
    EXPECT_EQ(sg[0].v[0], c.v);
  }
  gen_mode = 0;
}

/* the width at the plane level from the outline vertices of the plane's parts */
TEST_F(Gai, BaseWidth)
{
  blk_rec &r = blk[0]; /* rectangle x 2..7, levels -5..-1 */
  r.kind = 1;
  double rx[4] = {2, 2, 7, 7}, ry[4] = {-5, -1, -1, -5};
  for (int v = 0; v < 4; v++)
    r.px[10 + v] = rx[v], r.py[10 + v] = ry[v];
  blk_rec &p = blk[1]; /* polygon with one vertex at -5.00005, x 9 */
  p.kind = 0, p.n[0] = 3, p.x0 = 8, p.y0 = -5;
  double px[3] = {0, 1, 2}, py[3] = {4, -0.00005, 4};
  for (int v = 0; v < 3; v++)
    p.px[v] = px[v], p.py[v] = py[v];
  struct {
    const char *what;
    int on0, on1;
    double z, b;
  } tbl[] = {{"rectangle", 1, 0, -5, 5},
             {"rectangle and the vertex within 0.0001", 1, 1, -5, 7},
             {"any nonzero on value counts", 2, 0, -5, 5},
             {"one vertex: no width", 0, 1, -5, 0},
             {"no vertex at the level", 1, 1, -3, -19999.998}};
  for (auto &c : tbl) {
    SCOPED_TRACE(c.what);
    knt[0].on[0] = c.on0, knt[0].on[1] = c.on1;
    knt[0].pz[0] = c.z;
    base_wd(0);
    EXPECT_NEAR(f[0].b, c.b, 1e-9);
  }
}

/* the chapter and its tables: vertical block, horizontal block, and a plane
   without shares; the names are the case's own set */
TEST_F(Gai, ChapterAndTables)
{
  nknt = 2;
  mem_alc();
  knt[0].px[0] = 10, knt[0].pz[0] = -5, knt[0].mu = 0.6;
  knt[1].px[0] = 10, knt[1].pz[0] = 4, knt[1].mu = 0.6;
  item(0, 0, "土圧", 43, -160, 6.8, -4.2);
  item(0, 1, "残留水圧", 0, -20, 6.8, -3);
  item(0, 2, "空", 0, 0, 0, 0);
  item(1, 0, "地震時", 1, 1, 1, 1);
  EXPECT_EQ(gai_kt(), 0);
  EXPECT_EQ(rd_file("QV004GAI.PDT"),
            crlf("その他外力[H.W.L.  ]波圧時,波の山\n"
                 "  26  12  16  10  30   0        T1\n"
                 "$1  QTV_BWT.PFM\n"
                 "00  2-1-4.その他の外力\n"
                 "$0  B_GAI00A.PFM\n"
                 "$0  B_GAI00B.PFM\n"
                 "$E\n"));
  /* plane -5: arm 10 - 6.8 = 3.2, 43 x 3.2 = 137.6; heights 0.8 and 2.0;
     count 2 + (1 + 6) + (2 + 6) = 17 */
  EXPECT_EQ(rd_file("B_GAI00A.PFM"),
            crlf("B_GAI00A.PFM\n17\n\n"
                 "     a点 <  -5.000m 面 >\n\n"
                 "      鉛直力及びモーメント\n"
                 "    ┌──────────┬─────┬────┬──────┐\n"
                 "    │  名            称  │Ｖ$SG$Z (kN/m)│ ｘ  (m)│Ｍ$SVG$Z(kN･m/m)│\n"
                 "    ├──────────┼─────┼────┼──────┤\n"
                 "    │土圧                │    43.000│   3.200│     137.600│\n"
                 "    └──────────┴─────┴────┴──────┘\n\n"
                 "      水平力及びモーメント\n"
                 "    ┌──────────┬─────┬────┬──────┐\n"
                 "    │  名            称  │Ｈ$SG$Z (kN/m)│ ｙ  (m)│Ｍ$SHG$Z(kN･m/m)│\n"
                 "    ├──────────┼─────┼────┼──────┤\n"
                 "    │土圧                │  -160.000│   0.800│    -128.000│\n"
                 "    │残留水圧            │   -20.000│   2.000│     -40.000│\n"
                 "    └──────────┴─────┴────┴──────┘\n"));
  /* plane +4: both horizontal forces act below it, only the vertical one */
  EXPECT_EQ(rd_file("B_GAI00B.PFM"),
            crlf("B_GAI00B.PFM\n9\n\n"
                 "     b点 <  +4.000m 面 >\n\n"
                 "      鉛直力及びモーメント\n"
                 "    ┌──────────┬─────┬────┬──────┐\n"
                 "    │  名            称  │Ｖ$SG$Z (kN/m)│ ｘ  (m)│Ｍ$SVG$Z(kN･m/m)│\n"
                 "    ├──────────┼─────┼────┼──────┤\n"
                 "    │土圧                │    43.000│   3.200│     137.600│\n"
                 "    └──────────┴─────┴────┴──────┘\n"));
  EXPECT_DOUBLE_EQ(g[0].sh, -180);
  EXPECT_DOUBLE_EQ(g[0].smh, -168);
  EXPECT_DOUBLE_EQ(g[1].sh, 0);

  /* a plane without shares while the case has items, named by prefix and number */
  kentoh_n = 1;
  ext_f[0][0].v = 0;
  knt[0].pz[0] = 4;
  EXPECT_EQ(gai_kt(), 0);
  EXPECT_EQ(rd_file("B_GAI00A.PFM"),
            crlf("B_GAI00A.PFM\n4\n\n\n"
                 "     Sec.1 <  +4.000m 面 >\n"
                 "    この検討面でその他の外力は作用しない\n"));
}

/* the limit-state passes write the same into the dummy files */
TEST_F(Gai, DummyFilesInTheLimitStatePasses)
{
  item(0, 0, "P", 20, 0, 3, 0);
  gen_mode = 1;
  dmy_keep();
  EXPECT_EQ(gai_kt(), 0);
  gen_mode = 0;
  EXPECT_TRUE(std::filesystem::exists("QV_PDT.DMY"));
  EXPECT_TRUE(std::filesystem::exists("B_DUMMY.PFM"));
  EXPECT_FALSE(std::filesystem::exists("QV004GAI.PDT"));
  EXPECT_NE(rd_file("QV_PDT.DMY").find("$0  B_DUMMY.PFM\r\n"), std::string::npos);
}
