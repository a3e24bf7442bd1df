/* sloping-top forces on hand-made planes: rows, parts, components, tables and pages */
#include "gravcalc/loads/rm_frc.h"

#include <cmath>
#include <cstring>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/work.h"
#include "tests/util.h"

/* slope from (2.0, +1.0) up to (5.0, +5.0): sin 0.8, cos 0.6, so sin^2 0.64 and
   1/2 sin 2theta = 0.48; lambda-SL 1.045, lambda-V 0.800 (H 6.0, L 100.0, tide +3.0).
   Plane a at +2.0, plane b at -2.0, examination point x 10.0 on both. */
class Rm : public TmpDir {
protected:
  // The chapter file that rm_rep writes to; chap() closes it and sets it to null so TearDown does
  // not close it a second time.
  FILE *fp = nullptr;
  void SetUp() override
  {
    TmpDir::SetUp();
    // Two planes, a and b, each with its own ha, g, hsm and knt record.
    nknt = 2;
    // Every record starts value-initialised so no value from an earlier test reaches rm_frc.
    ha.assign(3, ha_rec{});
    g.assign(3, g_rec{});
    hsm.assign(3, hsm_rec{});
    std::memset(knt, 0, sizeof knt);
    cur_tide = cur_case = cur_pat = cur_k = 0;
    gen_mode = 0;
    kentoh_n = 0;
    // slope_p[0] holds the x ends and slope_p[1] the z ends: (2, 1) to (5, 5), a rise of 4 over a
    // run of 3.
    slope_p[0][0] = 2.0;
    slope_p[0][1] = 5.0;
    slope_p[1][0] = 1.0;
    slope_p[1][1] = 5.0;
    // The slope's foot at +1.0, below which rows count as the upright part.
    slope_zs = 1.0;
    slope_dc = -2.0;
    // atan2(4, 3) gives sin 0.8 and cos 0.6, the ratios every expected component below is built
    // on.
    slope_thr = std::atan2(4.0, 3.0);
    // 53.1301 degrees, shown as "53.13" on the factor pages.
    slope_th = slope_thr * 180.0 / M_PI;
    hk_hmax = 6.0;
    hk_l = 100.0;
    // Only lam_sl and lam_v scale the forces; the others appear on the factor pages, where 1.5625
    // is printed as 1.562 with ties to even.
    lam_sl0 = lam_sl1 = 1.045;
    lam_sl2 = 1.5625;
    lam_sl = 1.045;
    lam_v0 = 0.88;
    lam_v1 = 1.1;
    lam_v2 = lam_v = 0.8;
    /* the crest distribution (4.0, 0) (1.0, 60) (-2.0, 50) split at each plane */
    seg(0, 0, 3, 4.0, 2.0, 0.0, 40.0);
    ha[0].nseg = 3;
    // Only the first of the three segments lies above plane a.
    ha[0].nabove = 1;
    // Plane b at -2 lies below the whole distribution, so both segments are above it and neither
    // is cut.
    seg(1, 0, 3, 4.0, 1.0, 0.0, 60.0);
    seg(1, 1, 3, 1.0, -2.0, 60.0, 50.0);
    ha[1].nseg = ha[1].nabove = 2;
    for (int i = 0; i < 2; i++) {
      // pz is the plane's level and px the examination point that the vertical arm is measured
      // back from.
      knt[i].pz[0] = i == 0 ? 2.0 : -2.0;
      knt[i].px[0] = 10.0;
    }
    fp = fopen("chap", "w");
  }
  void TearDown() override
  {
    if (fp)
      fclose(fp);
    TmpDir::TearDown();
  }
  // z[j] and p[j] hold the segment's top then bottom level and pressure; kind 3 is the triangular
  // split and kind 4 the uniform row.
  void seg(int i, int j, int kind, double zt, double zb, double pt, double pb)
  {
    ha[i].kind[j] = kind;
    ha[i].z[j][0] = zt;
    ha[i].z[j][1] = zb;
    ha[i].p[j][0] = pt;
    ha[i].p[j][1] = pb;
  }
  std::string chap()
  {
    // Closing flushes the buffered chapter text before it is read back.
    fclose(fp);
    fp = nullptr;
    return rd_file("chap");
  }
};

// The four heading rows shared by every B_HAT table below.
static const char *head4 = "    ┌─┬────────────┬─────┬────┬──────┐\n"
                           "    │  │    計   算   式        │ 水平波力 │作用長さ│  ﾓｰﾒﾝﾄ Ｍ$Sp$Z │\n"
                           "    │NO│      波圧強度    高 さ │ Ｐ(kN/m) │  ｙ(m) │  (kN･m/m)  │\n"
                           "    ├─┼────────────┼─────┼────┼──────┤\n";

TEST_F(Rm, SlopeAndUprightPartsBelowTheFoot)
{
  ASSERT_EQ(rm_frc(1), 0);
  const hsm_rec &s = hsm[1];
  /* rows: the zero top of (4,1) is skipped; 1/2 60 3 = 90 at 4 - 2 + 2 = 4 on the slope
     (its bottom is the foot); 1/2 60 3 = 90 at 1 - 1 + 2 = 2 and 1/2 50 3 = 75 at
     1 - 2 + 2 = 1 on the upright face */
  ASSERT_EQ(s.nrow, 3);
  const double P[3] = {90.0, 90.0, 75.0}, y[3] = {4.0, 2.0, 1.0};
  const int part[3] = {0, 1, 1};
  for (int r = 0; r < 3; r++) {
    EXPECT_DOUBLE_EQ(s.P[r], P[r]) << r;
    EXPECT_DOUBLE_EQ(s.y[r], y[r]) << r;
    EXPECT_DOUBLE_EQ(s.M[r], P[r] * y[r]) << r;
    EXPECT_EQ(s.part[r], part[r]) << r;
    EXPECT_EQ(s.kind[r], 3) << r;
  }
  // The upright face runs from the foot at +1 down to the plane at -2, 3.0 high.
  EXPECT_DOUBLE_EQ(s.dz[1], 3.0);
  /* P1 90 at 4; P2 165 with M 180 + 75 = 255, ys 255/165 = 1.54545 -> 1.545 */
  EXPECT_DOUBLE_EQ(s.Ps[0], 90.0);
  EXPECT_DOUBLE_EQ(s.ys[0], 4.0);
  EXPECT_DOUBLE_EQ(s.Ps[1], 165.0);
  EXPECT_DOUBLE_EQ(s.Ms[1], 255.0);
  // ys is rounded to 0.001 before it is stored, so the exact quotient 1.54545 is not kept.
  EXPECT_DOUBLE_EQ(s.ys[1], 1.545);
  /* 1.045 x 90 = 94.05; 0.8 x 165 = 132 */
  EXPECT_DOUBLE_EQ(s.lP[0], 94.05);
  EXPECT_DOUBLE_EQ(s.lP[1], 132.0);
  /* horizontal 0.64 x 94.05 = 60.192 at 4 (240.768); vertical 0.48 x 94.05 = 45.144 at
     10 - (2 + 3/4 (-2 + 4 - 1)) = 7.25 (327.294); upright 132 at 1.545 (203.94) */
  const double cmp[3] = {60.192, 45.144, 132.0}, cy[3] = {4.0, 7.25, 1.545}, cM[3] = {240.768, 327.294, 203.94};
  for (int k = 0; k < 3; k++) {
    EXPECT_DOUBLE_EQ(s.cmp[k], cmp[k]) << k;
    EXPECT_DOUBLE_EQ(s.cy[k], cy[k]) << k;
    EXPECT_DOUBLE_EQ(s.cM[k], cM[k]) << k;
  }
  // ph adds the upright force to the slope's horizontal component; pv and mpv come from the
  // slope's vertical component alone.
  EXPECT_DOUBLE_EQ(g[1].ph, 132.0 + 60.192);
  EXPECT_DOUBLE_EQ(g[1].mph, 203.94 + 240.768);
  EXPECT_DOUBLE_EQ(g[1].pv, 45.144);
  EXPECT_DOUBLE_EQ(g[1].mpv, 327.294);
  /* the row forces, arms and moments by segment and triangle */
  EXPECT_EQ(ha[1].P[0][0], 0.0);
  EXPECT_DOUBLE_EQ(ha[1].P[0][1], 90.0);
  EXPECT_DOUBLE_EQ(ha[1].P[1][1], 75.0);
  EXPECT_DOUBLE_EQ(ha[1].x2[0][1][0], 2.0);
  EXPECT_DOUBLE_EQ(ha[1].x2[1][1][1], 75.0);
  EXPECT_DOUBLE_EQ(ha[1].x2[1][0][1], 360.0);
}

TEST_F(Rm, PlaneAboveTheFootHasTheSlopeOnly)
{
  rm_frc(0);
  const hsm_rec &s = hsm[0];
  /* one row: 1/2 40 2 = 40 at 4 - 4/3 - 2 = 0.667, M 26.68 */
  ASSERT_EQ(s.nrow, 1);
  EXPECT_EQ(s.part[0], 0);
  EXPECT_DOUBLE_EQ(s.Ps[0], 40.0);
  // The arm 2/3 is rounded to 0.667, and M = 40 x 0.667 = 26.68.
  EXPECT_DOUBLE_EQ(s.ys[0], 0.667);
  // Plane a is above the foot, so the upright sums stay zero.
  EXPECT_EQ(s.Ps[1], 0.0);
  EXPECT_EQ(s.ys[1], 0.0);
  /* 1.045 x 40 = 41.8; horizontal 0.64 x 41.8 = 26.752 at 0.667 (17.843584 -> 17.844);
     vertical 0.48 x 41.8 = 20.064 at 10 - (2 + 3/4 (2 + 0.667 - 1)) = 6.74975 -> 6.750
     (135.432) */
  EXPECT_DOUBLE_EQ(s.lP[0], 41.8);
  EXPECT_DOUBLE_EQ(s.cmp[0], 26.752);
  EXPECT_DOUBLE_EQ(s.cM[0], 17.844);
  EXPECT_DOUBLE_EQ(s.cmp[1], 20.064);
  EXPECT_DOUBLE_EQ(s.cy[1], 6.75);
  EXPECT_DOUBLE_EQ(s.cM[1], 135.432);
  EXPECT_EQ(s.cmp[2], 0.0);
  EXPECT_DOUBLE_EQ(g[0].ph, 26.752);
  EXPECT_DOUBLE_EQ(g[0].pv, 20.064);
  rm_rep(0, fp);
  EXPECT_EQ(rd_file("B_HAT00A.PFM"),
            crlf(std::string("B_HAT00A.PFM\n12\n\n     a点 <  +2.000m 面 >\n") + head4 +
                 "    │ 1│ 1/2 x  40.000 x  2.000 │    40.000│   0.667│      26.680│\n"
                 "    ├─┴────────────┼─────┼────┼──────┤\n"
                 "    │斜面部に作用する波力 Ｐ$S1$Z    │    40.000│   0.667│      26.680│\n"
                 "    ├──────────────┼─────┼────┼──────┤\n"
                 "    │直立部に作用する波力 Ｐ$S2$Z    │     0.000│   0.000│       0.000│\n"
                 "    └──────────────┴─────┴────┴──────┘\n"));
}

TEST_F(Rm, TableWithTheSplitLineAndChapterPages)
{
  // Both planes are computed before either report, and the reports follow plane order.
  rm_frc(0);
  rm_frc(1);
  rm_rep(0, fp);
  rm_rep(1, fp);
  // The split line between the two parts adds lines, giving the count 15.
  EXPECT_EQ(rd_file("B_HAT00B.PFM"),
            crlf(std::string("B_HAT00B.PFM\n15\n\n     b点 <  -2.000m 面 >\n") + head4 +
                 "    │ 1│ 1/2 x  60.000 x  3.000 │    90.000│   4.000│     360.000│\n"
                 "    ├─┴────────────┼─────┼────┼──────┤\n"
                 "    │斜面部に作用する波力 Ｐ$S1$Z    │    90.000│   4.000│     360.000│\n"
                 "    ├─┬────────────┼─────┼────┼──────┤\n"
                 "    │ 2│ 1/2 x  60.000 x  3.000 │    90.000│   2.000│     180.000│\n"
                 "    │ 3│ 1/2 x  50.000 x  3.000 │    75.000│   1.000│      75.000│\n"
                 "    ├─┴────────────┼─────┼────┼──────┤\n"
                 "    │直立部に作用する波力 Ｐ$S2$Z    │   165.000│   1.545│     255.000│\n"
                 "    └──────────────┴─────┴────┴──────┘\n"));
  /* factor pages before plane 0 only; slope_th 53.130 */
  const char *fac = "$0  QTV_RMV0.PFM    QTV_RMV0.PZK\n"
                    "$0  QTV_RMV1.PFM    QTV_RMV1.PZK\n00  -2.000\n01  100.000\n02   0.880\n03   1.100\n"
                    "$0  QTV_RMV2.PFM    QTV_RMV2.PZK\n00   1.100\n01    6.000\n02  100.000\n03   0.800\n"
                    "04   0.800\n"
                    "$0  QTV_RMS0.PFM    QTV_RMS0.PZK\n"
                    "$0  QTV_RMS1.PFM    QTV_RMS1.PZK\n00    6.000\n01  100.000\n02  53.13\n03   1.045\n"
                    "04   1.045\n"
                    "$0  QTV_RMS2.PFM    QTV_RMS2.PZK\n00   1.045\n01  53.13\n02   1.562\n03   1.045\n";
  // Each plane's page lists its table, then QTV_RMP0 for the upright part and QTV_RMP1 to QTV_RMP3
  // for the slope force and its two components; plane a's upright values are all zero.
  const char *pa = "$0  B_HAT00A.PFM\n"
                   "$0  QTV_RMP0.PFM\n00   0.800\n01      0.000\n02      0.000\n03    0.000\n04       0.000\n"
                   "$0  QTV_RMP1.PFM\n00   1.045\n01    40.000\n02    41.800\n"
                   "$0  QTV_RMP2.PFM\n00    41.800\n01  53.13\n02    26.752\n03    0.667\n04      17.844\n"
                   "$0  QTV_RMP3.PFM\n00    41.800\n01  53.13\n02    20.064\n03    6.750\n04     135.432\n";
  const char *pb = "$0  B_HAT00B.PFM\n"
                   "$0  QTV_RMP0.PFM\n00   0.800\n01    165.000\n02    132.000\n03    1.545\n04     203.940\n"
                   "$0  QTV_RMP1.PFM\n00   1.045\n01    90.000\n02    94.050\n"
                   "$0  QTV_RMP2.PFM\n00    94.050\n01  53.13\n02    60.192\n03    4.000\n04     240.768\n"
                   "$0  QTV_RMP3.PFM\n00    94.050\n01  53.13\n02    45.144\n03    7.250\n04     327.294\n";
  // The factor pages appear once, ahead of plane 0's pages.
  EXPECT_EQ(chap(), std::string(fac) + pa + pb);
}

/* a plane above the distribution: an empty record, an empty table and no force,
   whatever an earlier case left */
TEST_F(Rm, PlaneWithoutSegmentsIsEmptied)
{
  // The first run fills hsm[1] and g[1] so the second run must clear them.
  rm_frc(1);
  ha[1].nabove = 0;
  // +6 is above the distribution's top at 4.0, and nabove 0 leaves no segment to act.
  knt[1].pz[0] = 6.0;
  // A marker value that rm_frc must leave as it is.
  g[1].u = 7.0;
  rm_frc(1);
  const hsm_rec &s = hsm[1];
  EXPECT_EQ(s.nrow, 0);
  for (int k = 0; k < 2; k++) {
    EXPECT_EQ(s.Ps[k], 0.0);
    EXPECT_EQ(s.Ms[k], 0.0);
    EXPECT_EQ(s.lP[k], 0.0);
  }
  for (int k = 0; k < 3; k++)
    EXPECT_EQ(s.cmp[k] + s.cy[k] + s.cM[k], 0.0);
  EXPECT_EQ(g[1].ph, 0.0);
  EXPECT_EQ(g[1].mph, 0.0);
  EXPECT_EQ(g[1].pv, 0.0);
  EXPECT_EQ(g[1].mpv, 0.0);
  EXPECT_EQ(g[1].u, 7.0); /* the uplift is not this stage's */
  // With kentoh_n 1 the heading reads "Sec.2" instead of "b点".
  kentoh_n = 1;
  rm_rep(1, fp);
  EXPECT_EQ(rd_file("B_HAT00B.PFM"),
            crlf(std::string("B_HAT00B.PFM\n11\n\n     Sec.2 <  +6.000m 面 >\n") + head4 +
                 "    ├─┴────────────┼─────┼────┼──────┤\n"
                 "    │斜面部に作用する波力 Ｐ$S1$Z    │     0.000│   0.000│       0.000│\n"
                 "    ├──────────────┼─────┼────┼──────┤\n"
                 "    │直立部に作用する波力 Ｐ$S2$Z    │     0.000│   0.000│       0.000│\n"
                 "    └──────────────┴─────┴────┴──────┘\n"));
  // Plane 1 gets no factor pages, so its table page leads the chapter.
  EXPECT_EQ(chap().substr(0, 18), "$0  B_HAT00B.PFM\n$");
}

/* a uniform segment is never skipped, even without pressure, and the segment ending
   at the slope's foot within 0.0001 still acts on the slope */
TEST_F(Rm, UniformRowsAndTheFootTolerance)
{
  // The bottom 0.99995 is within 0.0001 of the foot at 1.0, so this row is still on the slope.
  seg(1, 0, 3, 4.0, 0.99995, 0.0, 60.0);
  // A uniform row whose force rounds to zero is still listed.
  seg(1, 1, 4, 0.99995, -1.0, 0.000001, 0.000001);
  seg(1, 2, 4, -1.0, -2.0, 20.0, 20.0);
  ha[1].nabove = 3;
  rm_frc(1);
  const hsm_rec &s = hsm[1];
  ASSERT_EQ(s.nrow, 3);
  EXPECT_EQ(s.part[0], 0); /* bottom 0.99995 counts as the foot */
  EXPECT_EQ(s.part[1], 1);
  EXPECT_EQ(s.kind[1], 4);
  /* 1.99995 x 0.000001 -> 0.000; arm (0.99995 - 1)/2 + 2 = 1.999975 -> 2.000 */
  EXPECT_EQ(s.P[1], 0.0);
  EXPECT_DOUBLE_EQ(s.y[1], 2.0);
  /* 1 x 20 = 20 at -1.5 + 2 = 0.5 */
  EXPECT_DOUBLE_EQ(s.P[2], 20.0);
  EXPECT_DOUBLE_EQ(s.y[2], 0.5);
  EXPECT_DOUBLE_EQ(ha[1].P[2][0], 20.0);
  EXPECT_DOUBLE_EQ(ha[1].x2[1][2][0], 10.0);
  rm_rep(1, fp);
  EXPECT_NE(rd_file("B_HAT00B.PFM").find("    │ 3│        20.000 x  1.000 │    20.000│   0.500│      10.000│"),
            std::string::npos);
}

/* at 45 degrees both slope components are half the slope force, each rounded */
TEST_F(Rm, FortyFiveDegrees)
{
  // A run of 4 for a rise of 4 makes sin and cos equal, so both components are half of lP[0].
  slope_p[0][1] = 6.0; /* (2, 1) to (6, 5) */
  slope_thr = std::atan2(4.0, 4.0);
  // 60.001 makes P1 land on a rounding tie.
  seg(1, 0, 3, 4.0, 1.0, 0.0, 60.001);
  rm_frc(1);
  /* P1 = 1/2 x 60.001 x 3 = 90.0015 -> 90.002 (tie to even); 1.045 x 90.002 = 94.05209
     -> 94.052; half 47.026 */
  EXPECT_DOUBLE_EQ(hsm[1].lP[0], 94.052);
  EXPECT_DOUBLE_EQ(hsm[1].cmp[0], 47.026);
  EXPECT_DOUBLE_EQ(hsm[1].cmp[1], 47.026);
  /* vertical arm 10 - (2 + 1 x (-2 + 4 - 1)) = 7 */
  EXPECT_DOUBLE_EQ(hsm[1].cy[1], 7.0);
  seg(1, 0, 3, 4.0, 1.0, 0.0, 60.0);
  // Reusing the fixture with a new factor shows the rounding of each half is done separately.
  lam_sl = 1.0001; /* 90.009 x 1/2 = 45.0045 -> 45.004 */
  rm_frc(1);
  EXPECT_DOUBLE_EQ(hsm[1].lP[0], 90.009);
  EXPECT_DOUBLE_EQ(hsm[1].cmp[0], 45.004);
  EXPECT_DOUBLE_EQ(hsm[1].cmp[1], 45.004);
}

TEST_F(Rm, LimitStatePassNamesTheDummy)
{
  rm_frc(0);
  // gen_mode 1 with a kept dummy makes rm_rep write B_DUMMY.PFM instead of the B_HAT table; the
  // plane's QTV pages still follow it in the chapter.
  gen_mode = 1;
  dmy_keep();
  rm_rep(0, fp);
  // Reset before the checks so no later code sees the dummy mode.
  gen_mode = 0;
  EXPECT_EQ(rd_file("B_DUMMY.PFM").substr(0, 17), "B_DUMMY.PFM\r\n12\r\n");
  EXPECT_NE(chap().find("\n$0  B_DUMMY.PFM\n$0  QTV_RMP0.PFM\n"), std::string::npos);
}
