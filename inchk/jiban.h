/* jiban.h: the pages of the ground, points, other forces, dimension points
   and given wave pressures of the check list */
#pragma once
#include <cstdio>

void chk_jiban(FILE *fp);
void chk_knt(FILE *fp);
void chk_gai(FILE *fp);
void chk_dimpt(FILE *fp);
void chk_hap(FILE *fp);
/* every distribution chk_hap lists must have been given: fatal otherwise */
void chk_hap_req();
