/* capture of a case into its record and block, the CSV rows, the .KSN layout and the reset */
#include <cstring>
#include <string>
#include <vector>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/limitstate/lim_rec.h"
#include "gravcalc/loads/hg_wav.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/run.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/work.h"
#include "tests/util.h"

namespace {

std::vector<std::string> lns(const std::string &s)
{
  std::vector<std::string> v;
  size_t p = 0;
  for (size_t q; (q = s.find('\n', p)) != std::string::npos; p = q + 1)
    v.push_back(s.substr(p, q - p));
  return v;
}

/* one plane at the wall base -10.00, toes at x 0 and 16 */
void one_plane()
{
  nknt = 1;
  mem_alc();
  knt[0] = knt_rec{};
  knt[0].front[0] = 0.0, knt[0].rear[0] = 16.0;
  khn_n = gen_n = genh_n = 0;
  cur_tide = cur_case = cur_pat = cur_k = 0;
}

/* what a capture function appends to grk_fp */
std::vector<std::string> cap_out(int (*fn)())
{
  return lns(capture([&](FILE *fp) {
    grk_fp = fp;
    fn();
    grk_fp = nullptr;
  }));
}

} // namespace

/* heading and header integers by function, mode, tide and pattern */
TEST(LimCap, HeadingsAndHeaderIntegers)
{
  struct row {
    int (*fn)();
    int mode, tide, pat;
    const char *head;
    int dash;
    const char *ints;
  } rows[] = {
    {khn_rec, 0, 1, 0, "---- L.W.L.  ／ 波圧時 ／ 波の山", 48, "1,0,0,"},
    {khn_rec, 0, 0, 1, "---- H.W.L.  ／ 波圧時 ／ 波の谷", 48, "0,0,1,"},
    {gen_rec, 1, 3, 1, "---- 使用限界 ／ L.W.L. ／ 波の谷作用時 ", 40, "1,1,1,"},
    {gen_rec, 1, 0, 0, "---- 終局限界 ／ H.W.L. ／ 波の山作用時 ", 40, "0,0,0,"},
    {gen_rec, 2, 1, 0, "---- 終局&使用／ L.W.L. ／ 静穏時       ", 40, "2,1,0,"},
    {genh_rec, 1, 2, 1, "---- 疲労限界 ／ 波の谷作用時 ", 50, "3,0,1,"},
    {genh_rec, 2, 0, 0, "---- 疲労限界 ／ 静穏時       ", 50, "4,0,0,"},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.head);
    one_plane();
    kijun = 1;
    gen_mode = r.mode, cur_tide = r.tide, cur_pat = r.pat, cur_k = r.pat;
    tide_lv[r.tide] = 1.25;
    auto out = cap_out(r.fn);
    gen_mode = 0;
    ASSERT_EQ(out.size(), 14u); /* 14 + npt lines, no point */
    EXPECT_EQ(out[0], std::string(80, '-'));
    EXPECT_EQ(out[1], r.head + std::string(r.dash, '-'));
    EXPECT_EQ(out[2], std::string(r.ints) + "1.250");
  }
}

/* the fishing-port fields by formula type and pattern: code, dl0, pb, p, p1t, p2t,
   and p1, p2, pn, pu */
TEST(LimCap, FishingPortFieldsByType)
{
  struct row {
    int type, pat;
    const char *l7, *l8;
  } rows[] = {
    {0, 0, "1.000,2.000,0.000,0.000,5.000", "0,6.000,3.000,0.000,0.000,0.000"},
    {0, 1, "0.000,0.000,0.000,0.000,5.000", "0,6.000,0.000,0.000,1.000,2.000"},
    {1, 0, "0.000,0.000,0.000,0.000,5.000", "1,0.000,0.000,1.000,0.000,0.000"},
    {1, 1, "0.000,0.000,0.000,4.000,5.000", "1,6.000,0.000,0.000,0.000,0.000"},
    {2, 0, "0.000,0.000,0.000,0.000,5.000", "2,0.000,0.000,1.000,0.000,0.000"},
    {2, 1, "0.000,0.000,0.000,0.000,0.000", "2,0.000,0.000,0.000,0.000,0.000"},
    {3, 0, "0.000,0.000,0.000,0.000,5.000", "3,0.000,0.000,1.000,0.000,0.000"},
    {4, 1, "0.000,0.000,0.000,0.000,0.000", "4,0.000,0.000,0.000,0.000,0.000"},
  };
  for (const row &r : rows) {
    SCOPED_TRACE(r.type * 10 + r.pat);
    one_plane();
    kijun = 2;
    cur_pat = r.pat;
    hg_type = r.type;
    hg_p1 = 1.0, hg_p2 = 2.0, hg_pb = 3.0, hg_pt = 4.0, hg_pu = 5.0, hg_dl0 = 6.0;
    hg_wh = 7.0, hg_l = 8.0, hg_h = 9.0, hg_d = 10.0;
    hk_hp = 99.0, hk_eta = 99.0; /* harbour values are not taken */
    wav_t[0] = 0.0;
    auto out = cap_out(khn_rec);
    ASSERT_GE(out.size(), 8u);
    EXPECT_EQ(out[4], "0.000,8.000,9.000,0.000,10.000,0.000");
    EXPECT_EQ(out[5], "0.000,0.000,0.000,0.000");
    EXPECT_EQ(out[6], r.l7);
    EXPECT_EQ(out[7], r.l8);
  }
  kijun = 1;
}

/* polyline from the base plane's segments: a joint with equal pressures is one point,
   a jump two; the uplift is negated in the trough */
TEST(LimCap, PolylineJointsAndTroughUplift)
{
  struct row {
    double p_top2; /* pressure at the top of the second segment */
    int pat;
    std::vector<std::string> pts;
    const char *upl;
  } rows[] = {
    {40.00005, 0, {"3", "50.000,2.000", "40.000,0.000", "30.000,-10.000"}, "12.500,0.000,16.000"},
    {45.0, 1, {"4", "50.000,2.000", "40.000,0.000", "45.000,0.000", "30.000,-10.000"}, "-12.500,0.000,16.000"},
  };
  for (const row &r : rows) {
    one_plane();
    kijun = 1;
    cur_pat = r.pat, cur_k = r.pat;
    ha_rec &a = ha[0];
    a.nseg = 3, a.nabove = 2; /* the third segment lies below the plane */
    double z[3][2] = {{2.0, 0.0}, {0.0, -10.0}, {-10.0, -12.0}};
    double p[3][2] = {{50.0, 40.0}, {r.p_top2, 30.0}, {30.0, 20.0}};
    memcpy(a.z, z, sizeof z);
    memcpy(a.p, p, sizeof p);
    a.pu = 12.5;
    auto out = cap_out(khn_rec);
    std::vector<std::string> got(out.begin() + 12, out.end() - 1);
    EXPECT_EQ(got, r.pts);
    EXPECT_EQ(out.back(), r.upl);
    EXPECT_EQ(khn_grk[0].npt, (int)r.pts.size() - 1);
  }
}

/* B 16, SV 3000, SMV 30000, SMH 9000: x = 21000 / 3000 = 7.000, e = 8 - 7 = 1.000,
   p = 3000 / 16 (1 +- 6 / 16) = 257.813 / 117.188. Q1 is the seaward edge: the smaller
   value for a reaction larger at the landward toe (code 0), the larger for code 3. */
TEST(LimCap, GroundReactionsBySide)
{
  for (int code : {0, 3}) {
    one_plane();
    hsj_b = 16.0, hsj_x = 7.0, hsj_e = 1.0, hsj_bd = 16.0;
    hsj_p1 = 257.813, hsj_p2 = 117.188, hsj_dist = code;
    g[0].sv = 3000.0, g[0].smv = 30000.0, g[0].smh = 9000.0;
    auto out = cap_out(khn_rec);
    EXPECT_EQ(out[9], "3000.000,0.000,30000.000,9000.000");
    EXPECT_EQ(out[10], "16.000,7.000,1.000");
    EXPECT_EQ(out[11], code == 0 ? "117.188,257.813,16.000,0" : "257.813,117.188,16.000,3");
  }
}

/* a record beyond its array ends the run instead of overwriting memory */
using LimCapDeath = TmpDir;
TEST_F(LimCapDeath, RecordBeyondTheArray)
{
  one_plane();
  gen_n = GEN_MAX;
  EXPECT_EXIT(cap_out(gen_rec), ::testing::ExitedWithCode(1), "");
  gen_n = 0;
}

/* CSV rows by standard, and the ------ cells of the fishing-port rows */
using LimCsv = TmpDir;
TEST_F(LimCsv, RowsByStandardAndDashCells)
{
  struct row {
    int kijun, slp1;
    int n_grk, n_grkh;
  } rows[] = {{1, 0, 42, 41}, {2, 0, 36, 35}, {2, 1, 36, 35}};
  for (const row &r : rows) {
    SCOPED_TRACE(r.kijun * 10 + r.slp1);
    kijun = r.kijun, slp_sw[1] = r.slp1;
    gen_n = genh_n = 2;
    for (lim_rec *a : {gen_grk, gen_grkh}) {
      a[0] = lim_rec{}, a[1] = lim_rec{};
      a[0].code = 0, a[1].code = 2;
      a[0].kind = a == gen_grk ? 0 : 3, a[1].kind = a == gen_grk ? 2 : 4;
      a[0].pb = 3.5, a[1].p = 4.5, a[1].pn = 1.0;
    }
    gen_csv();
    genh_csv();
    auto c = lns(rd_file("GEN_GRK.CSV")), h = lns(rd_file("GEN_GRKH.CSV"));
    EXPECT_EQ(c.size(), (size_t)r.n_grk);
    EXPECT_EQ(h.size(), (size_t)r.n_grkh);
    auto find = [](const std::vector<std::string> &v, const std::string &head) {
      for (const std::string &l : v)
        if (l.rfind(head, 0) == 0)
          return l;
      return std::string("none");
    };
    if (r.kijun == 1) {
      EXPECT_EQ(find(c, ",δ0,"), "none");
      EXPECT_EQ(find(c, "波圧強度,ｐ3,(kN/m2)"), "波圧強度,ｐ3,(kN/m2),0.000,0.000\r");
      continue;
    }
    /* type 0 in column 1, type 2 in column 2 */
    EXPECT_EQ(find(c, "波圧強度,ｐ1,"), "波圧強度,ｐ1,(kN/m2),0.000,------\r");
    EXPECT_EQ(find(c, "波圧強度,ｐ,"), "波圧強度,ｐ,(kN/m2),------,4.500\r");
    EXPECT_EQ(find(c, "波圧強度(波の谷),ｐ',"), "波圧強度(波の谷),ｐ',(kN/m2),------,1.000\r");
    /* pb only where partial breaking is considered, and GEN_GRKH.CSV does not ask */
    EXPECT_EQ(find(c, "波圧強度,ｐb,"), r.slp1 == 0 ? "波圧強度,ｐb,(kN/m2),3.500,------\r"
                                                    : "波圧強度,ｐb,(kN/m2),------,------\r");
    EXPECT_EQ(find(h, "波圧強度,ｐb,"), "波圧強度,ｐb,(kN/m2),3.500,------\r");
    EXPECT_EQ(h[1], ",,,波の山作用時,静穏時\r");
  }
  kijun = 1, slp_sw[1] = 0, gen_n = genh_n = 0;
}

/* the .KSN layout: 3 cells on line 12, a caisson without fill goes straight to the zero lines */
using LimKsn = TmpDir;
TEST_F(LimKsn, CellsAndNoFill)
{
  for (auto &b : blk)
    b = blk_rec{}, b.kind = -1;
  nknt = 1;
  knt[0] = knt_rec{};
  knt[0].on[1] = 1;
  blk[1].kind = 2, blk[1].sub = 2, blk[1].gam[0] = 24.0, blk[1].gam[1] = 14.0;
  blk[1].n[0] = 3, blk[1].n[1] = 1;
  blk[1].cs_w[0][0] = 4.0, blk[1].cs_w[0][1] = 4.25, blk[1].cs_w[0][2] = 4.5;
  blk[1].cs_w[1][0] = 9.0;
  blk[1].nfill = 0;
  blk[1].y0 = -8.0;
  blk[1].cs_dim[0][0] = 11.0;
  crest = 3.0;
  snprintf(gyomu, sizeof gyomu, "%s", "JOB");
  kijun = 1;
  khn_n = 0;
  dat_path = "sub_KSN";
  ksn_khn();
  EXPECT_EQ(rd_file("sub_KSN.KSN"),
            crlf("#1\n1\n1\nJOB\n1\n0.000,0.000,0.000\n2,24.000,14.000\n0.000,0.000,0.000\n0.000,0.000,0.000\n"
                 "3.000,11.000,-8.000,0.000,0.000\n0.000,0.000,0.000\n3,4.000,4.250,4.500\n1,9.000\n0\n"
                 "0.000\n0.000,0.000\n0\n0\n"));
  for (auto &b : blk)
    b = blk_rec{};
}

/* after the reset nothing of the last case is left for the next: no crown flag, no
   distribution, no sloping-top vertical force, no reaction */
TEST(GenClr, NothingStaleForTheNextCase)
{
  one_plane();
  crn_flg = 1;
  ha[0].nseg = ha[0].nabove = 2, ha[0].pu = 5.0, ha[0].p[1][1] = 3.0, ha[0].z[0][0] = 4.0;
  g[0].pv = 7.0, g[0].mpv = 8.0, g[0].ph = 1.0, g[0].sv = 2.0;
  sg[0].v[2] = 1.0;
  hk_p1 = 1.0, hk_imp[IM_AI] = 1.0, hg_pu = 1.0;
  hsj_p1 = 1.0, hsj_dist = 3;
  gen_clr();
  EXPECT_EQ(crn_flg, 0);
  EXPECT_EQ(ha[0].nseg + ha[0].nabove, 0);
  EXPECT_EQ(ha[0].pu + ha[0].p[1][1] + ha[0].z[0][0], 0.0);
  EXPECT_EQ(g[0].pv + g[0].mpv + g[0].ph + g[0].sv, 0.0);
  EXPECT_EQ(sg[0].v[2], 0.0);
  EXPECT_EQ(hk_p1 + hk_imp[IM_AI] + hg_pu + hsj_p1, 0.0);
  EXPECT_EQ(hsj_dist, 0);
}
