/* txt.h: byte-counted cuts of CP932 text, and the blank line */
#pragma once

/* copies src into dst, at most max bytes and never half of a double-byte
   character (one that would be split is left out whole); dst holds max + 1 */
void txt_cut(char *dst, const char *src, int max);
/* true when s holds nothing but blanks, tabs and a CR that the text mode left */
bool txt_blank(const char *s);
