/* txt.cpp: byte-counted cuts of CP932 text, and the blank line */
#include "common/txt.h"

#include <cstring>

#include "platform/plat.h"

void txt_cut(char *dst, const char *src, int max)
{
  int i = 0;
  while (src[i]) {
    int w = plat_lead((unsigned char)src[i]) && src[i + 1] ? 2 : 1;
    if (i + w > max)
      break;
    i += w;
  }
  memmove(dst, src, i);
  dst[i] = '\0';
}

bool txt_blank(const char *s)
{
  while (*s == ' ' || *s == '\t' || *s == '\r')
    ++s;
  return *s == '\0';
}
