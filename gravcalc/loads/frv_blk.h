/* frv_blk.h: the below-tide step of the weight stage (buoyancy weight of every part) */
#pragma once
#include <cstdio>

/* clipping flag of the current case: the wave pressure reaches the crown */
int frv_crn();

/* below-tide set of every used part into the open chapter file; returns 0 */
int frv_blk(FILE *fp);
