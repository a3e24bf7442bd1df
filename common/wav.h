/* wav.h: wave length from the linear dispersion relation */
#pragma once

/* wave length L (m, not rounded) of period t (s) in depth h (m), g = 9.8;
   a period or depth that is not positive, or an iteration that does not
   settle, is fatal with a message naming the tide tnm */
double wav_len(double t, double h, const char *tnm);

/* the wave length the formulas take: the given one l (wl not 0) or the one of
   period t in depth h, rounded to 0.001 */
double wav_lr(int wl, double l, double t, double h, const char *tnm);
