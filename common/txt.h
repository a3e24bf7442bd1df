/* txt.h: byte-counted cuts of CP932 text, the blank line, and what is CP932 at all */
#pragma once
#include <cstddef>

/* copies src into dst, at most max bytes and never half of a double-byte
   character (one that would be split is left out whole); dst holds max + 1 */
void txt_cut(char *dst, const char *src, int max);
/* true when s holds nothing but blanks, tabs and a CR that the text mode left */
bool txt_blank(const char *s);
/* the place of the first byte of s[0..n) at which the bytes stop being CP932
   text as Windows writes it: a byte that is no character alone (0x80, 0xA0,
   0xFD to 0xFF), a lead byte without a trail byte after it, or a pair the code
   page leaves undefined; n when all of it is CP932 (ASCII, half-width
   katakana, the JIS rows, the NEC and IBM extensions and the user-defined area) */
size_t txt_bad(const char *s, size_t n);
