/* txt.cpp: byte-counted cuts of CP932 text, the blank line, and what is CP932 at all */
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

namespace {

/* trail bytes lo..hi; a row ends with {0, 0} */
struct trl {
  unsigned char lo, hi;
};

/* the pairs Windows defines under each lead byte: rows 1 to 8 of JIS X 0208 with
   their gaps (0x81 to 0x84), the NEC row 13 (0x87), the kanji (0x88 to 0x9F,
   0xE0 to 0xEA), the NEC-selected IBM extensions (0xED, 0xEE), the user-defined
   area (0xF0 to 0xF9) and the IBM extensions (0xFA to 0xFC) */
const trl t81[] = {{0x40, 0x7E}, {0x80, 0xAC}, {0xB8, 0xBF}, {0xC8, 0xCE}, {0xDA, 0xE8}, {0xF0, 0xF7}, {0xFC, 0xFC}, {0, 0}};
const trl t82[] = {{0x4F, 0x58}, {0x60, 0x79}, {0x81, 0x9A}, {0x9F, 0xF1}, {0, 0}};
const trl t83[] = {{0x40, 0x7E}, {0x80, 0x96}, {0x9F, 0xB6}, {0xBF, 0xD6}, {0, 0}};
const trl t84[] = {{0x40, 0x60}, {0x70, 0x7E}, {0x80, 0x91}, {0x9F, 0xBE}, {0, 0}};
const trl t87[] = {{0x40, 0x5D}, {0x5F, 0x75}, {0x7E, 0x7E}, {0x80, 0x9C}, {0, 0}};
const trl t88[] = {{0x9F, 0xFC}, {0, 0}};
const trl t98[] = {{0x40, 0x72}, {0x9F, 0xFC}, {0, 0}};
const trl tEA[] = {{0x40, 0x7E}, {0x80, 0xA4}, {0, 0}};
const trl tEE[] = {{0x40, 0x7E}, {0x80, 0xEC}, {0xEF, 0xFC}, {0, 0}};
const trl tFC[] = {{0x40, 0x4B}, {0, 0}};
const trl tall[] = {{0x40, 0x7E}, {0x80, 0xFC}, {0, 0}}; /* a full row */

/* the trail bytes of lead c; nullptr where it leads nothing (0x85, 0x86, 0xEB, 0xEC, 0xEF) */
const trl *trails(unsigned char c)
{
  switch (c) {
  case 0x81: return t81;
  case 0x82: return t82;
  case 0x83: return t83;
  case 0x84: return t84;
  case 0x87: return t87;
  case 0x88: return t88;
  case 0x98: return t98;
  case 0xEA: return tEA;
  case 0xEE: return tEE;
  case 0xFC: return tFC;
  default: break;
  }
  bool full = (c >= 0x89 && c <= 0x9F) || (c >= 0xE0 && c <= 0xE9) || c == 0xED || (c >= 0xF0 && c <= 0xFB);
  return full ? tall : nullptr;
}

bool pair_ok(unsigned char c, unsigned char d)
{
  for (const trl *t = trails(c); t && t->hi; ++t)
    if (d >= t->lo && d <= t->hi)
      return true;
  return false;
}

} // namespace

size_t txt_bad(const char *s, size_t n)
{
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = s[i];
    if (c < 0x80 || (c >= 0xA1 && c <= 0xDF)) /* ASCII, half-width katakana */
      continue;
    if (i + 1 < n && pair_ok(c, s[i + 1])) {
      ++i;
      continue;
    }
    return i;
  }
  return n;
}
