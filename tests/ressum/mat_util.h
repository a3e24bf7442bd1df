/* mat_util.h: input files of ressum written in their writers' formats */
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/util.h"

/* Conventions of the fixtures: lines joined with CR LF as the writers leave
   them on disk; QTVXYZ.DAT names the run "T-01" on 26 4 1 at 9 7 3; a case
   block of QTVCHK.DAT has knt points at levels 3.5 - q, factor lines
   (f + q, 1.2, f + 0.5 + q, 1.3), the toe line (-10, 100 + k, 500) and the
   ground lines given; a QTVHSK.DAT line carries fields 13 (required), 14 (F)
   and 16. */

inline std::string fmt(const char *f, ...) __attribute__((format(printf, 1, 2)));
inline std::string fmt(const char *f, ...)
{
  char buf[512];
  va_list ap;
  va_start(ap, f);
  vsnprintf(buf, sizeof buf, f, ap);
  va_end(ap);
  return buf;
}

inline std::string crlf_lines(const std::vector<std::string> &ln)
{
  std::string s;
  for (const std::string &l : ln)
    s += l + "\r\n";
  return s;
}

inline void wr_lines(const std::string &path, const std::vector<std::string> &ln) { wr_file(path, crlf_lines(ln)); }

/* the planes and sections of the last QTVXYZ.DAT: QTVCHK.DAT's head states
   them, as the front end's and gravcalc's counts agree */
inline int xyz_knt = 1, xyz_jib = 0;

inline void wr_xyz(int ket, int njib, int knt, int jib, int ptn, int hsk_n)
{
  xyz_knt = knt, xyz_jib = jib;
  wr_lines("QTVXYZ.DAT", {std::to_string(ket), std::to_string(njib), std::to_string(knt), std::to_string(jib),
                          std::to_string(ptn), "T-01", "26", "4", "1", "9", "7", "3", std::to_string(hsk_n)});
}

inline std::vector<std::string> chk_blk(int tide, int k, double tlv, int knt, double f,
                                 const std::vector<std::string> &ground = {})
{
  std::vector<std::string> ln{fmt("%4d,%4d,   1,%8.3f", tide, k, tlv)};
  for (int q = 0; q < knt; ++q)
    ln.push_back(fmt("%8.3f,%8.3f", 10.0 + q, 3.5 - q));
  for (int q = 0; q < knt; ++q)
    ln.push_back(fmt("%8.3f,%8.3f,%8.3f,%8.3f", f + q, 1.2, f + 0.5 + q, 1.3));
  ln.push_back(fmt("%8.3f,%8.3f,%8.3f", -10.0, 100.0 + k, 500.0));
  ln.insert(ln.end(), ground.begin(), ground.end());
  return ln;
}

inline void wr_chk(const std::vector<std::vector<std::string>> &blk)
{
  std::vector<std::string> ln{fmt("%4d,%4d,\"T-01\"", xyz_knt, xyz_jib)};
  for (const auto &b : blk)
    ln.insert(ln.end(), b.begin(), b.end());
  wr_lines("QTVCHK.DAT", ln);
}

inline std::string hsk_ln(int tide, int k, int s, double f13, double f14, double f16)
{
  return fmt("%d,%d,%d,1.800,2712.400,1268.500,16.000,13.158,4.386,3.614,412.356,0.000,%g,%g,0.000,%g,45",
             tide, k, s, f13, f14, f16);
}

inline void wr_hsk(const std::vector<std::string> &ln)
{
  std::vector<std::string> all{"潮位番号,ﾊﾟﾀｰﾝ,断面No,Ｖ,Ｈ,Ｂ,ｂ',ｘ,ｅ,ｐ1,ｐ2,Ｆ",
                               fmt("   0,%4d,   1,  26,   4,   1,   9,   7,   3,\"T-01\"", (int)ln.size())};
  all.insert(all.end(), ln.begin(), ln.end());
  wr_lines("QTVHSK.DAT", all);
}
