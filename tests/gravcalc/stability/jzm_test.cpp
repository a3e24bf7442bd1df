/* the ground-reaction drawing: scales, the base figure and the sheet */
#include <cmath>
#include <cstring>
#include <string>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "common/zm_view.h"
#include "gravcalc/stability/hsj_kt.h"
#include "gravcalc/stability/jbs_dsp.h"
#include "gravcalc/stability/jzm.h"
#include "tests/zk_fix.h"

namespace {

/* one sand section: B1 12.833, DS1 2; reactions 130 and 70 over b' 10 */
class Jzm : public ZkFix {
protected:
  void SetUp() override
  {
    ZkFix::SetUp();
    gen_mode = 0;
    cur_tide = 0, cur_k = 0, cur_pat = 0;
    strcpy(tide_nm[0], "H.W.L.");
    strcpy(case_nm[0], "case");
    knt[0].pz[0] = -10;
    ndan = 1;
    jiban[0] = jib_rec{};
    jiban[0].kind = 1, jiban[0].ds[0] = 2;
    jb1_b[0] = 12.833, jb1_p1[0] = 175.849, jb1_p2[0] = 97.925;
    hsj_p1 = 130, hsj_p2 = 70, hsj_b = 10, hsj_bd = 10, hsj_x = 4, hsj_e = 1, hsj_th = 10;
    hsj_dist = 0, back_ang = 1, e_neg_ang = 0;
  }
};

/* the first lines of a file whose line starts with tag */
std::vector<std::string> lines_of(const std::string &f, char tag)
{
  std::vector<std::string> v;
  size_t p = 0;
  while (p < f.size()) {
    size_t e = f.find("\r\n", p);
    std::string l = f.substr(p, e - p);
    if (!l.empty() && l[0] == tag)
      v.push_back(l);
    p = e == std::string::npos ? f.size() : e + 2;
  }
  return v;
}

} // namespace

TEST_F(Jzm, ScalesOfASandSection)
{
  jzm_scale(0);
  /* 2840 / 12.833 against 2300 / 2 */
  EXPECT_NEAR(zm_view.s, 2840 / 12.833, 1e-9);
  EXPECT_NEAR(zm_view.s, 221.304, 0.0005);
  /* trunc(221.304 * 2 * 0.8) = 354 over 130; (4700 - 442.6) * 0.8 = 3405 over 175.849 is larger */
  EXPECT_DOUBLE_EQ(jzm_q, 354.0 / 130);
}

TEST_F(Jzm, DepthScaleKeepsTheFigureInTheFrame)
{
  struct {
    double W, D, s;
  } cs[] = {
      {5, 10, 230},         /* 2840/5 = 568 against 2300/10 */
      {12.833, 2, 221.304}, /* the width sets it */
      {0, 10, 230},         /* no width: the depth alone */
      {0, 0, 0},            /* nothing to scale by */
  };
  for (const auto &c : cs) {
    jb1_b[0] = c.W, jiban[0].ds[0] = c.D;
    jzm_scale(0);
    EXPECT_NEAR(zm_view.s, c.s, 0.0005) << c.W << " " << c.D;
  }
  hsj_p1 = 0; /* no section and no reaction: no infinite scale */
  jzm_scale(-1);
  EXPECT_EQ(jzm_q, 0.0);
}

TEST_F(Jzm, BaseAndSurfaceOfASandSection)
{
  EXPECT_EQ(jzm_drw(), 0);
  std::string z = rd_file("B_JZM00A.PZK");
  std::vector<std::string> L = lines_of(z, 'L');
  /* frame 5; tanA = tan 30 deg (back_ang 1): xb = 405 + trunc(0.57735 * 2 * 221.304) = 660;
     B.y = 1800 + trunc(70 * 354/130) = 1990; C = (660 + 2213, 1800 + 354) */
  ASSERT_GT(L.size(), 12u);
  EXPECT_EQ(L[5], "L  660 1800  660 1990 0 2");
  EXPECT_EQ(L[6], "L  660 1990 2873 2154 0 2");
  EXPECT_EQ(L[7], "L 2873 2154 2873 1800 0 2");
  EXPECT_EQ(L[8], "L 2873 1800  660 1800 0 2");
  /* the surface 442 below, from 405, joined to the base ends */
  EXPECT_NE(z.find("L  405 2242  660 1800 0 2\r\n"), std::string::npos);
  std::string c = rd_file("QV009JZM.PDT");
  EXPECT_NE(c.find("$1                  B_JZM00A.PZK\r\n$E\r\n"), std::string::npos);
  ndan = 0; /* no section: one drawing named 0 at 500/p1 */
  jzm_drw();
  EXPECT_NE(rd_file("QV009JZM.PDT").find("B_JZM000.PZK"), std::string::npos);
  nknt = 0;
  EXPECT_EQ(jzm_drw(), -1);
}
