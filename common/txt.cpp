/* txt.cpp: byte-counted cuts of CP932 text */
#include "common/txt.h"

#include <cstring>

static bool is_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

void txt_cut(char *dst, const char *src, int max)
{
  int i = 0;
  while (src[i]) {
    int w = is_lead((unsigned char)src[i]) && src[i + 1] ? 2 : 1;
    if (i + w > max)
      break;
    i += w;
  }
  memmove(dst, src, i);
  dst[i] = '\0';
}
