/* ex_fix.h: an example working folder copied into the current folder and loaded as the driver loads it */
#pragma once
#include <cstring>
#include <filesystem>
#include <string>

#include "common/blk.h"
#include "common/cur.h"
#include "common/hap.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/work.h"

/* the condition files of examples/<name>, the work records and the tide and case names */
inline void ex_load(const std::string &name)
{
  namespace fs = std::filesystem;
  for (const auto &e : fs::directory_iterator(std::string(EXAMPLES_DIR) + "/" + name))
    fs::copy(e.path(), fs::path(".") / e.path().filename());
  jkn_rd();
  blk_rd();
  knt_rd();
  hap_rd();
  crest = crest_in;
  mem_alc();
  blk_base();
  const char *tn[3] = {"H.W.L.", "L.W.L.", "H.H.W.L."};
  const char *cn[4] = {"波圧時,波の山", "波圧時,波の谷", "地震時,港外側", "地震時,港内側"};
  for (int k = 0; k < 3; k++)
    std::strcpy(tide_nm[k], tn[k]);
  std::strcpy(tide_nm[3], tide_nm4);
  for (int k = 0; k < 4; k++)
    std::strcpy(case_nm[k], cn[k]);
  gen_mode = 0;
}
