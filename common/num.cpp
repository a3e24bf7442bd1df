/* num.cpp: numbers of the input files, read with a check that they are numbers */
#include "common/num.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/frame.h"
#include "common/txt.h"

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

static bool num_sp(char c) { return isspace((unsigned char)c); }

/* e is where the number read at s stops: only blanks may follow it to the
   comma (csv) or the end, else the field is not wholly a number ("1.2x");
   returns the place of that comma or end */
static const char *num_end(const char *s, const char *e, bool csv, const char *fn, int ln)
{
  while (num_sp(*e))
    ++e;
  if (*e && !(csv && *e == ','))
    num_bad(s, fn, ln, csv);
  return e;
}

/* the real at s as strtod reads it into d, returning where it stops; one no
   double holds (nan, inf, 1e999) is refused, also in an integer field */
static const char *num_fin(const char *s, double &d, const char *fn, int ln)
{
  char *e;
  d = strtod(s, &e);
  if (e != s && !std::isfinite(d))
    num_bad(s, fn, ln);
  return e;
}

static const char *num_get(const char *s, int *v, const char *fn, int ln)
{
  double d;
  num_fin(s, d, fn, ln);
  int x;
  if (sscanf(s, "%d", &x) != 1)
    num_bad(s, fn, ln);
  char *e;
  errno = 0;
  long l = strtol(s, &e, 10); /* sscanf keeps the low bits of a longer one */
  if (errno == ERANGE || l < INT_MIN || l > INT_MAX)
    num_bad(s, fn, ln);
  *v = x;
  return num_end(s, e, true, fn, ln); /* "2.9", "1e5": no whole number */
}

static const char *num_fmt(float *) { return "%f"; }
static const char *num_fmt(double *) { return "%lf"; }

template <class T> static const char *num_get(const char *s, T *v, const char *fn, int ln)
{
  double d;
  const char *e = num_fin(s, d, fn, ln);
  T x;
  if (sscanf(s, num_fmt(v), &x) != 1)
    num_bad(s, fn, ln);
  if (!std::isfinite(x)) /* beyond a float, within a double */
    num_bad(s, fn, ln);
  *v = x;
  return num_end(s, e, true, fn, ln); /* strtod's end: sscanf takes the "e" of "1.5e" */
}

/* s is past the last field of a line: blanks may follow, or one empty field
   after a trailing comma; anything else is a field the line was not read
   with ("0,6" for one value: a comma typed as the decimal point) */
static void num_rest(const char *s, const char *fn, int ln)
{
  while (num_sp(*s))
    ++s;
  if (*s)
    num_bad(s, fn, ln);
}

template <class T>
static void num_each(const char *s, T *out, int n, const char *fn, int ln, const char **end)
{
  for (int i = 0; i < n; ++i) {
    s = num_get(s, out + i, fn, ln);
    if (*s == ',')
      ++s; /* at the end of the line the next field reads as empty, refused */
  }
  if (end)
    *end = s; /* the caller reads on: the rest is its own */
  else
    num_rest(s, fn, ln);
}

void num_scan(const char *s, int *out, int n, const char *fn, int ln, const char **end)
{
  num_each(s, out, n, fn, ln, end);
}

void num_scan(const char *s, float *out, int n, const char *fn, int ln, const char **end)
{
  num_each(s, out, n, fn, ln, end);
}

void num_scan(const char *s, double *out, int n, const char *fn, int ln, const char **end)
{
  num_each(s, out, n, fn, ln, end);
}

double num_atof(const char *f, const char *fn, int ln)
{
  const char *b = f;
  while (num_sp(*b))
    ++b;
  if (!*b)
    return 0.0; /* an empty field: a trailing comma */
  double d;
  num_end(f, num_fin(f, d, fn, ln), false, fn, ln);
  return d;
}

int num_int(const char *s, const char *fn, int ln)
{
  char *e;
  errno = 0;
  long l = strtol(s, &e, 10);
  if (e == s || errno == ERANGE || l < INT_MIN || l > INT_MAX) /* atoi would take 1 of 1e999, 0 of nan */
    num_bad(s, fn, ln, false);
  num_end(s, e, false, fn, ln);
  return (int)l;
}

int num_one(const char *s, const char *fn, int ln)
{
  char f4[5];
  txt_cut(f4, s, 4); /* "00001" is "0000": only four bytes count, and never half a character */
  std::string f(f4);
  while (!f.empty() && f.back() == '\r')
    f.pop_back(); /* a line end the text mode left */
  return f.empty() ? 0 : num_int(f.c_str(), fn, ln);
}

void num_rng(const char *fn, int ln, const char *what, int v, int lo, int hi)
{
  if (v < lo || v > hi)
    err_endf("条件設定ファイル (%s) の %d 行目：%s の値 %d が範囲 %d～%d を外れています。", fn, ln, what, v, lo, hi);
}
