/* zk_fix.h: a fresh folder and a clean view and wall for the drawing tests */
#pragma once
#include <cstring>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/zm_view.h"
#include "tests/util.h"
#include "tests/zk_cmd.h"

/* no part, one plane, no tide examined, no force or point; text size 70 */
class ZkFix : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    for (blk_rec &k : blk)
      k = blk_rec{}, k.kind = -1;
    for (knt_rec &p : knt)
      p = knt_rec{};
    memset(blk_ord, 0, sizeof blk_ord);
    memset(ext_n, 0, sizeof ext_n);
    memset(dimp_n, 0, sizeof dimp_n);
    for (int j = 0; j < 4; j++)
      tide_use[j] = 2, tide_lv[j] = 0.0;
    nknt = 1;
    kentoh_n = 0;
    cur_pat = 0;
    tide_nm4[0] = '\0';
    zm_view = zm_view_t{};
    zm_view.t = 70;
  }
  template <class F> std::string out(F f) { return zk_out(f); }
};
