/* chap_fix.h: a chapter file open in a fresh folder over empty plane records */
#pragma once
#include <cstdio>
#include <cstring>
#include <string>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/work.h"
#include "tests/util.h"

class ChapFix : public TmpDir {
protected:
  FILE *fp = nullptr;
  /* n planes at level 0 with zeroed work records, named by letter, ordinary run */
  void planes(int n)
  {
    nknt = n;
    ha.assign(n + 1, ha_rec{});
    g.assign(n + 1, g_rec{});
    std::memset(knt, 0, sizeof knt);
    gen_mode = 0;
    kentoh_n = 0;
    fp = fopen("chap", "w");
  }
  void TearDown() override
  {
    if (fp)
      fclose(fp);
    TmpDir::TearDown();
  }
  /* closes the chapter and gives what was written */
  std::string chap()
  {
    fclose(fp);
    fp = nullptr;
    return rd_file("chap");
  }
};
