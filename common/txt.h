/* txt.h: byte-counted cuts of CP932 text */
#pragma once

/* copies src into dst, at most max bytes and never half of a double-byte
   character (one that would be split is left out whole); dst holds max + 1 */
void txt_cut(char *dst, const char *src, int max);
