/* rnd.h: the rounding every stored and printed quantity passes through */
#pragma once

/* mode 0 nearest (ties to even), 1 toward zero, 2 away from zero,
   3 and 4..8 by the first decimal, 9 unchanged */
double rnd_val(double value, double unit, int mode);
/* a total of forces or moments that rounds to 0.000 acts as none: forces that
   cancel leave rounding noise, which is no divisor for a safety factor */
bool tot_nil(double t);
