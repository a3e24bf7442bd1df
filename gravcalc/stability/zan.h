/* zan.h: the provisional-backfill checks of the stability chapter */
#pragma once
#include <cstdio>

/* each checks plane i of the current wave case and appends its lines to the
   open chapter fp; results go to g.r, g.rm, f.fs2, f.fo2 and znt; return 0 */
int zan_ura(int i, FILE *fp); /* kind 2: Coulomb earth pressure on a trapezoidal backfill */
int znk_wdg(int i, FILE *fp); /* kind 3: trial wedges over the mound */
int znk_chk(int i, FILE *fp); /* kind 4: a row of blocks */
int znk_blk(int i, FILE *fp); /* kind 5: a heap of rubble or blocks */
