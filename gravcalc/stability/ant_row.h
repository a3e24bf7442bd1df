/* ant_row.h: the load rows of a plane's force table, shared by the stability table and the backfill checks */
#pragma once
#include "common/rpt.h"

/* the head and load rows of plane i's force table, down to the total row;
   vert prints the vertical wave force of a sloping top */
void ant_rows(pfm_t &t, int i, bool vert);
