/* lbl.h: a label of the check list followed by one of two texts */
#pragma once
#include <cstdio>

inline void chk_lbl(FILE *fp, const char *lbl, bool first, const char *a, const char *b)
{
  fputs(lbl, fp);
  fputs(first ? a : b, fp);
}
