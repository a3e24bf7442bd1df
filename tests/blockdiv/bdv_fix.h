/* bdv_fix.h: a clean design-data state for the blockdiv unit tests */
#pragma once
#include <cstdio>
#include <cstring>
#include <string>

#include "blockdiv/drv.h"
#include "common/blk.h"
#include "common/cur.h"
#include "common/hap.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/zm_view.h"
#include "tests/util.h"

class Bdv : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    for (blk_rec &k : blk)
      k = blk_rec{}, k.kind = -1;
    for (knt_rec &p : knt)
      p = knt_rec{};
    for (hap_rec &h : hap_in)
      h = hap_rec{};
    memset(blk_ord, 0, sizeof blk_ord);
    memset(dimp_n, 0, sizeof dimp_n);
    memset(wl_sw, 0, sizeof wl_sw);
    memset(slp_sw, 0, sizeof slp_sw);
    for (int j = 0; j < 4; j++)
      tide_use[j] = 2, tide_lv[j] = 0.0;
    nknt = 1;
    gan_sw = 2;
    shoha_sw = 2, soi_sw = 0, hap_sw = 0;
    tide_nm4[0] = '\0';
    zm_view = zm_view_t{};
    zm_view.t = 70;
    bdv_t2 = 50;
    bdv_wave = bdv_wave_t{};
    bdv_vr = bdv_vr_t{};
  }
  /* a polygon part b on plane 0, vertices absolute (origin 0) */
  void poly(int b, std::initializer_list<double> x, std::initializer_list<double> y, double g_up, double g_dn)
  {
    blk_rec &k = blk[b];
    k.kind = 0;
    k.n[0] = (short)x.size();
    int j = 0;
    for (double v : x)
      k.px[j++] = v;
    j = 0;
    for (double v : y)
      k.py[j++] = v;
    k.gam[0] = g_up, k.gam[2] = g_dn;
    knt[0].on[b] = 1;
  }
  /* runs f with a scratch file and returns what it wrote */
  template <class F> std::string out(F f)
  {
    FILE *fp = fopen("o.txt", "wb");
    f(fp);
    fclose(fp);
    return rd_file("o.txt");
  }
};

inline std::string L(int a, int b, int c, int d, int s, int w)
{
  char buf[64];
  snprintf(buf, sizeof buf, "L %4d %4d %4d %4d %1d %1d\n", a, b, c, d, s, w);
  return buf;
}

inline std::string K(int x, int y, int t, int ang, const std::string &txt)
{
  char buf[64];
  snprintf(buf, sizeof buf, "K %4d %4d %4d %4d %4d 2\n", x, y, t, t, ang);
  return buf + txt + "\n";
}

inline std::string Y(int a, int b, int c, int d)
{
  char buf[64];
  snprintf(buf, sizeof buf, "Y %4d %4d %4d %4d   40   20 2\n", a, b, c, d);
  return buf;
}

/* the tide mark at a quarter turn, worked by hand: (X + a, Y + b) -> (X + b, Y - a) */
inline std::string wlmk90(int X, int Yp)
{
  const int p[6][4] = {{0, 0, -25, -50}, {-25, -50, 25, -50}, {25, -50, 0, 0},
                       {-75, 10, 75, 10}, {-50, 20, 50, 20},   {-25, 30, 25, 30}};
  std::string s;
  for (const auto &q : p)
    s += L(X + q[1], Yp - q[0], X + q[3], Yp - q[2], 0, 2);
  return s;
}
