/* kzm_fix.h: a caisson record and captured drawing output for the dimension-sheet tests */
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/blk.h"
#include "tests/util.h" /* capture */

/* the lines of s, each ended by eol (a last unended piece is dropped) */
inline std::vector<std::string> lines_of(const std::string &s, const std::string &eol = "\n")
{
  std::vector<std::string> v;
  size_t a = 0, e;
  while ((e = s.find(eol, a)) != std::string::npos) {
    v.push_back(s.substr(a, e - a));
    a = e + eol.size();
  }
  return v;
}

/* part 0: a caisson 10 m across (plan length), 12 m along (plan width), 9 m high,
   2 x 2 cells; sizes are binary fractions, so that sums of intervals are exact */
inline void fix_cais(int kind, int ft)
{
  memset(&blk[0], 0, sizeof blk[0]);
  blk_rec &k = blk[0];
  k.kind = (short)kind;
  k.sub = (short)ft;
  strcpy(k.name, "K1");
  k.n[0] = 2, k.n[1] = 2;
  const double dim[4][4] = {{9.0, 0.75, 1.0, 0}, {10.0, 1.5, 0.5, 0.25}, {12.0, 0.5, 0.5, 0}, {0.25, 0.25, 0.5, 0}};
  memcpy(k.cs_dim, dim, sizeof dim);
  k.cs_w[0][0] = 4.25, k.cs_w[0][1] = 4.5; /* 0.5 + 4.25 + 0.25 + 4.5 + 0.5 = 10 */
  k.cs_w[1][0] = 5.25, k.cs_w[1][1] = 5.25; /* 0.5 + 5.25 + 0.5 + 5.25 + 0.5 = 12 */
  /* section: the body 0..10 from 0 to 9 */
  const float ox[4] = {0, 0, 10, 10}, oy[4] = {0, 9, 9, 0};
  k.nout = 4;
  for (int i = 0; i < 4; i++)
    k.ox[i] = ox[i], k.oy[i] = oy[i];
}
