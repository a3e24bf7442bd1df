/* zk_cmd.h: expected drawing commands, and what a writer puts into a scratch file */
#pragma once
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/util.h"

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

/* a dimension line with both heads, 40 by 20 */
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

/* runs f with a scratch file in the current folder and returns what it wrote */
template <class F> std::string zk_out(F f)
{
  FILE *fp = fopen("zk_out.txt", "wb");
  f(fp);
  fclose(fp);
  return rd_file("zk_out.txt");
}

/* the commands of a drawing file after its two head lines, a text joined to its line */
inline std::vector<std::string> zk_cmds(const std::string &file)
{
  std::istringstream in(file);
  std::vector<std::string> v;
  std::string ln;
  for (int n = 0; std::getline(in, ln); n++) {
    if (!ln.empty() && ln.back() == '\r')
      ln.pop_back();
    if (n < 2)
      continue;
    if (!v.empty() && v.back()[0] == 'K' && v.back().find('\n') == std::string::npos)
      v.back() += "\n" + ln;
    else
      v.push_back(ln);
  }
  return v;
}

/* the points of a command: 2 for L and Y, 3 for P, 1 for K and A */
inline std::vector<int> zk_pts(const std::string &c)
{
  int n = c[0] == 'L' || c[0] == 'Y' ? 4 : c[0] == 'P' ? 6 : 2;
  std::istringstream f(c.substr(1));
  std::vector<int> v(n, -1);
  for (int &x : v)
    f >> x;
  return v;
}

/* the commands of a drawing file that leave its sheet: every point within 0..4100
   across and 0..6500 down, or down to the height that the "46  %2d" head line of a
   sketch announces (in hundreds) when it has one; an unknown command counts too */
inline std::vector<std::string> zk_off(const std::string &file)
{
  std::vector<std::string> bad;
  int ymax = 6500;
  size_t h = file.find("\n46  ");
  if (h != std::string::npos && file.find('\n') == h) /* the second line */
    ymax = 100 * atoi(file.c_str() + h + 5);
  for (const std::string &c : zk_cmds(file)) {
    if (c.empty() || (c[0] != 'L' && c[0] != 'Y' && c[0] != 'P' && c[0] != 'K' && c[0] != 'A')) {
      bad.push_back(c);
      continue;
    }
    std::vector<int> p = zk_pts(c);
    for (size_t k = 0; k < p.size(); k += 2)
      if (p[k] < 0 || p[k] > 4100 || p[k + 1] < 0 || p[k + 1] > ymax) {
        bad.push_back(c);
        break;
      }
  }
  return bad;
}
