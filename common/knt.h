/* knt.h: examination points and planes of qtvknt.cal */
#pragma once
#include <cstddef>

#include "common/rpt.h"

struct knt_rec {
  int i0[2];
  int nblk;          /* parts standing on the plane */
  int on[20];        /* per part: 1 stands on this plane */
  double px[2], pz[2]; /* point (x, level) of pattern 0 and pattern 1 */
  double front[2], rear[2]; /* front and rear toe (x, level) */
  double mu;         /* friction coefficient */
  int zan;           /* provisional backfill: 1 none, 2..5 the kind of check */
  double zp[7];
  double mound[2];
  int rb;
};

extern knt_rec knt[15]; /* all 15 are read; nknt of the basic conditions says how many are used */

/* loads all 15 points; a plane in use whose marks are not 0 or 1, or whose part count
   disagrees with its marks, is fatal */
int knt_rd();
/* a plane in use with no part on it would be examined against no wall at all: a weight
   of 0 and safety factors below 0, or a base width read from nothing. part[b] tells
   whether wall part b is in the wall (the parts are loaded above the planes); fatal
   naming the plane's marks */
void knt_chk(const bool part[20]);

/* the toes of plane i coincide (0.0001 each way): a plane of no width, on which no
   uplift acts and whose toes need stand nowhere in particular */
bool knt_zw(int i);

/* the name of plane i as the tables and drawings spell it, without its level */
const char *knt_pnm(char *buf, size_t n, int i);
/* the name of plane i with its level in the current pattern, as the tables print it */
const char *knt_nm(char *buf, size_t n, int i);
/* the title line of plane i's per-plane tables, at the level of the current pattern */
void knt_ttl(pfm_t &t, int i);
