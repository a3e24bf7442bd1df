/* blk.h: the wall-part tables that close the check list */
#pragma once
#include <cstdio>

/* appends one table per wall part on some plane, in letter order, and "$E" */
int chk_blk(FILE *fp);

/* the letter of wall part b, 'A' + its order; an order outside 0..19 gives
   the byte of that sum without overflowing */
char chk_let(int b);
