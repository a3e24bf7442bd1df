/* fix.h: small condition files for the check-list tests and the text a writer produces */
#pragma once
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "common/jkn.h"
#include "tests/util.h"

/* loads a QTVJKN.CAL whose numeric lines hold zeros (the switches below aside) and whose text lines
   are empty, so that no value of an earlier test stays behind; one plane.
   A numeric line set gives its leading fields; the others stay zero. */
inline void jkn_fix(const std::map<int, std::string> &set)
{
  std::map<int, std::string> m;
  for (int l = 1; l <= JKN_LINES; ++l) {
    m[l] = jkn_nf(l) ? "0" : "";
    for (int n = 1; n < jkn_nf(l); ++n)
      m[l] += ",0";
  }
  m[38] = "1";
  /* the switches the loader holds to their listed values, at ones the list prints as it printed 0 */
  m[6] = "2";                 /* fishing port */
  m[7] = "2,2,2,2,2,2,2,2";   /* no tide examined */
  m[9] = "3";
  m[11] = "2";
  m[231] = m[280] = "2";
  for (const auto &[l, s] : set) {
    std::string v = s;
    for (int n = (int)std::count(v.begin(), v.end(), ',') + 1; n < jkn_nf(l); ++n)
      v += ",0";
    m[l] = v;
  }
  wr_cond("QTVJKN.CAL", JKN_LINES, {m.begin(), m.end()});
  jkn_rd();
}

/* what a chapter writer writes (line ends as LF) */
inline std::string cap(void (*wr)(FILE *)) { return capture(wr); }

/* the pages of a text, split at the marker lines (the markers dropped) */
inline std::vector<std::string> pages(const std::string &s)
{
  std::vector<std::string> pg;
  size_t p = 0;
  while (p < s.size()) {
    size_t e = s.find('\n', p);
    std::string ln = s.substr(p, e == std::string::npos ? std::string::npos : e + 1 - p);
    p = e == std::string::npos ? s.size() : e + 1;
    if (ln[0] == '@')
      pg.emplace_back();
    else if (!pg.empty())
      pg.back() += ln;
  }
  return pg;
}
