/* case.cpp: the case loop over the enabled cases, shared by the ordinary run and the limit-state passes */
#include "gravcalc/case.h"

#include "common/cur.h"
#include "common/jkn.h"
#include "common/rpt.h"

static const char *tide_of(int t) { return tide_nm[t]; }
static const char *(*slot_nm)(int t) = tide_of;

void case_slot_nm(const char *(*nm)(int t)) { slot_nm = nm ? nm : tide_of; }

void case_tide(int t, void (*run)())
{
  for (int c = 0; c < 2; ++c) {
    bool on[2] = {jkn_run(t, 2 * c), jkn_run(t, 2 * c + 1)};
    if (!on[0] && !on[1])
      continue;
    ++chap_no;
    pat_no = 0;
    for (int p = 0; p < 2; ++p) {
      if (!on[p])
        continue;
      /* the indices keep the last case's values after the loop */
      cur_tide = t;
      cur_case = c;
      cur_pat = p;
      ++pat_no;
      cur_k = p + 2 * c;
      sec_no = c == 0 ? 4 : 3;
      rp_ctx(rp_str("%s時 %s", slot_nm(t), case_nm[cur_k]).c_str());
      run();
      rp_ctx(nullptr); /* what follows the loop belongs to no case */
    }
  }
}

void case_each(void (*run)())
{
  for (int t = 0; t < 4; ++t)
    case_tide(t, run);
}
