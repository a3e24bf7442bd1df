/* zan.h: the provisional-backfill checks of the stability chapter */
#pragma once
#include <cstdio>

/* each checks plane i of the current wave case and appends its lines to the
   open chapter fp; results go to g.r, g.rm, f.fs2, f.fo2 and znt; return 0 */
int zan_ura(int i, FILE *fp); /* kind 2: Coulomb earth pressure on a trapezoidal backfill */
int znk_wdg(int i, FILE *fp); /* kind 3: trial wedges over the mound */
int znk_chk(int i, FILE *fp); /* kind 4: a row of blocks */
int znk_blk(int i, FILE *fp); /* kind 5: a heap of rubble or blocks */

/* the earth pressure of kind 2 on plane i at tide level tide, crest or trough:
   the backfill height h and its unit weight gu, the factors X, t = 1/X and K and
   the width d where the failure plane leaves the backfill; each of h, X, t, K, d
   must be positive for the check to mean anything */
struct zan_cf {
  double h, gu, X, t, K, d;
};
zan_cf zan_coef(int i, bool crest, double tide);
