/* num.cpp: numbers of the input files, read with a check that they are numbers */
#include "common/num.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/frame.h"

/* the field at s as it stands in the line, for the message */
[[noreturn]] static void num_bad(const char *s, const char *fn, int ln, bool csv = true)
{
  while (*s == ' ' || *s == '\t')
    ++s;
  std::string f;
  for (; *s && !(csv && *s == ','); ++s)
    f += *s;
  err_endf("ファイル (%s) の %d 行目の数値が正しくありません。(%s)", fn, ln, f.c_str());
}

/* a field that reads as a real no double holds: nan, inf, 1e999; refused also in
   an integer field, where sscanf would take nothing of it or its first digits */
static void num_fin(const char *s, const char *fn, int ln)
{
  char *e;
  double d = strtod(s, &e);
  if (e != s && !std::isfinite(d))
    num_bad(s, fn, ln);
}

static int num_get(const char *s, int *v, const char *fn, int ln)
{
  num_fin(s, fn, ln);
  int x, k = 0;
  if (sscanf(s, "%d%n", &x, &k) != 1)
    return 0;
  errno = 0;
  long l = strtol(s, nullptr, 10); /* sscanf keeps the low bits of a longer one */
  if (errno == ERANGE || l < INT_MIN || l > INT_MAX)
    num_bad(s, fn, ln);
  *v = x;
  return k;
}

static const char *num_fmt(float *) { return "%f%n"; }
static const char *num_fmt(double *) { return "%lf%n"; }

template <class T> static int num_get(const char *s, T *v, const char *fn, int ln)
{
  num_fin(s, fn, ln);
  T x;
  int k = 0;
  if (sscanf(s, num_fmt(v), &x, &k) != 1)
    return 0;
  if (!std::isfinite(x)) /* beyond a float, within a double */
    num_bad(s, fn, ln);
  *v = x;
  return k;
}

template <class T>
static int num_each(const char *s, T *out, int n, const char *fn, int ln, const char **end)
{
  int i = 0;
  const char *p = s;
  for (; i < n; ++i) {
    if (i > 0) {
      if (*p != ',')
        break;
      ++p;
    }
    int k = num_get(p, out + i, fn, ln);
    if (k == 0)
      break;
    p += k;
    s = p;
  }
  if (end)
    *end = s;
  return i;
}

int num_scan(const char *s, int *out, int n, const char *fn, int ln, const char **end)
{
  return num_each(s, out, n, fn, ln, end);
}

int num_scan(const char *s, float *out, int n, const char *fn, int ln, const char **end)
{
  return num_each(s, out, n, fn, ln, end);
}

int num_scan(const char *s, double *out, int n, const char *fn, int ln, const char **end)
{
  return num_each(s, out, n, fn, ln, end);
}

double num_atof(const char *f, const char *fn, int ln)
{
  double d = strtod(f, nullptr);
  if (!std::isfinite(d))
    num_bad(f, fn, ln);
  return d;
}

int num_int(const char *s, const char *fn, int ln)
{
  char *e;
  errno = 0;
  long l = strtol(s, &e, 10);
  bool ok = e != s && errno != ERANGE && l >= INT_MIN && l <= INT_MAX;
  while (*e == ' ' || *e == '\t')
    ++e;
  if (!ok || *e) /* atoi would take 1 of 1e999, 0 of nan */
    num_bad(s, fn, ln, false);
  return (int)l;
}
