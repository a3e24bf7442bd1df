/* work.cpp: allocation of the per-plane work records; the crown flag */
#include "gravcalc/work.h"

#include <new>
#include <string>

#include "common/frame.h"
#include "common/jkn.h"

std::vector<ha_rec> ha;
std::vector<g_rec> g;
std::vector<f_rec> f;
std::vector<sg_rec> sg;
std::vector<znt_rec> znt;
std::vector<hsm_rec> hsm;
int crn_flg;

/* every record starts at zero: stages that read before they write see no stale value */
template <class T> static void alc(std::vector<T> &a, const char *nm)
{
  try {
    a.assign(nknt + 1, T{});
  } catch (const std::bad_alloc &) {
    std::string msg = std::string("メモリー(") + nm + ")が確保できません";
    err_end(msg.c_str());
  }
}

int mem_alc()
{
  alc(ha, "ha");
  alc(g, "g");
  alc(f, "f");
  alc(sg, "sg");
  alc(znt, "znt");
  alc(hsm, "hsm");
  return 0;
}
