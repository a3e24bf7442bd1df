/* zm_rot.h: turning points and whole drawing files (ZUMEN.DAT asks for drawings upside down) */
#pragma once

/* turns (a, b) about (c, d) clockwise by the angle of cs = cos, sn = sin,
   scales by s and moves the centre to (h, l); returns 0 */
int zm_rot(double a, double b, double c, double d, double cs, double sn, double s, double h, double l,
           double *ox, double *oy);

/* rewrites the drawing file turned by 180 degrees about (x0 + w/2, y0 + h/2);
   a file that cannot be opened is left alone; returns 0 */
int zm_flip(const char *name, int x0, int w, int y0, int h);

/* the value of ZUMEN.DAT: first four characters of line 1 as a whole number
   (anything else is fatal), 0 without the file; only 1 turns the drawings */
int zm_turn();
