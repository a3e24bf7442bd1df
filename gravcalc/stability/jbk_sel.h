/* jbk_sel.h: bearing capacity of the ground sections by ground type */
#pragma once
#include <cstdio>

/* per ground section, cut down to 0.001 */
extern double jb1_qa[5]; /* sand layer (kinds 1, 2, 4) */
extern double jb2_qa[5]; /* clay (kinds 2, 3) or improved ground (kinds 4, 5) */

/* the bearing routines a ground kind takes: r 0 sand (kinds 1, 2, 4),
   1 clay (2, 3), 2 improved ground (4, 5) */
bool jbk_use(int kind, int r);

/* the method notes and every section of kind 1 to 5, appended to the
   bearing chapter fp; a harbour clay formula out of its range ends the run */
int jbk_sel(FILE *fp, int a);
int jbs_sand(FILE *fp, int a, int j);
int jbs_clay(FILE *fp, int a, int j);
int jbs_scp(FILE *fp, int a, int j);
