/* rm_frc.h: wave crest forces on a sloping-top caisson, slope part and upright part */
#pragma once
#include <cstdio>

/* forces of plane i into hsm[i], ha.P, ha.x2 and g.ph, g.mph, g.pv, g.mpv */
int rm_frc(int i);
/* plane 0: the factor pages; every plane: its force table and force pages */
int rm_rep(int i, FILE *fp);
