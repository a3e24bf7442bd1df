/* zan_fig.h: the sketch of a provisional backfill, drawn upright */
#pragma once
#include <cstdio>

/* box and scale of the sketch of plane i (after zm_bbox) */
void zan_lay(int i);
/* the backfill of plane i; flg 1 the earth-pressure check, 0 the trial wedge */
int zan_fig(int i, FILE *fp, int flg);
/* dimensions: side 1 puts the text below the line, 0 above */
void zm_dimh(int x1, int y1, int x2, int y2, const char *txt, FILE *fp, int side);
void zm_dimv(int x1, int y1, int x2, int y2, const char *txt, FILE *fp);
/* level lines beside the sketch */
int zm_tidl(int i, FILE *fp);
/* the whole sketch of plane i: B_ZZZ%1d%1d%c.PZK, named in the chapter fp */
void zan_zk(int i, FILE *fp, int flg);
