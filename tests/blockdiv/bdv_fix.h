/* bdv_fix.h: a clean design-data state for the blockdiv unit tests */
#pragma once
#include <cstdio>
#include <cstring>
#include <string>

#include "blockdiv/sheet.h"
#include "common/blk.h"
#include "common/cur.h"
#include "common/hap.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/zm_view.h"
#include "tests/zk_fix.h"

/* Each test starts from ZkFix's state with the blockdiv switches reset, so settings made by one
   test do not carry into the next. */
class Bdv : public ZkFix {
protected:
  void SetUp() override
  {
    /* The base state is set first; the resets below then override it. */
    ZkFix::SetUp();
    for (hap_rec &h : hap_in)
      h = hap_rec{};
    memset(wl_sw, 0, sizeof wl_sw);
    memset(slp_sw, 0, sizeof slp_sw);
    gan_sw = 2;
    shoha_sw = 2, soi_sw = 0, hap_sw = 0;
    bdv_t2 = 50;
    bdv_wave = bdv_wave_t{};
    bdv_vr = bdv_vr_t{};
  }
  /* a polygon part b on plane 0, vertices absolute (origin 0) */
  void poly(int b, std::initializer_list<double> x, std::initializer_list<double> y, double g_up, double g_dn)
  {
    blk_rec &k = blk[b];
    k.kind = 0;
    /* Only x sets the vertex count, so x and y must have equal lengths. */
    k.n[0] = (short)x.size();
    int j = 0;
    for (double v : x)
      k.px[j++] = v;
    j = 0;
    for (double v : y)
      k.py[j++] = v;
    /* Upper weight goes into gam[0] and lower into gam[2]; the tests show that equal values (22.6
       and 22.6) make the part one piece, which is not split at the tide. */
    k.gam[0] = g_up, k.gam[2] = g_dn;
    knt[0].on[b] = 1;
  }
};
