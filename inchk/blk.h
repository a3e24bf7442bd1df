/* blk.h: the wall-part tables that close the check list */
#pragma once
#include <cstdio>

/* appends one table per wall part on some plane, in letter order, and "$E" */
int chk_blk(FILE *fp);
