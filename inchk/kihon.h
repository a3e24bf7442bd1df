/* kihon.h: the four pages of the basic conditions of the check list */
#pragma once
#include <cstdio>

void chk_kihon(FILE *fp);
