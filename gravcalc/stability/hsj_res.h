/* hsj_res.h: eccentricity and ground reactions at the wall base of the current case, left by the bearing stage */
#pragma once

/* Results at the wall base (the last plane), overwritten by every case */
extern double hsj_p1;  /* reaction p1, kN/m2: larger end, triangle peak or uniform value */
extern double hsj_p2;  /* reaction p2: smaller end, the uniform value again, 0 for a triangle */
extern double hsj_b;   /* base width B used */
extern double hsj_bd;  /* reaction width b' */
extern double hsj_x;   /* x = (SMR - SMD) / SV from the toe */
extern double hsj_e;   /* eccentricity B/2 - x, positive toward the toe */
extern double hsj_th;  /* inclination atan(SH/SV), degrees */
extern double hsj_bx;  /* B - x, set by a triangle at the heel */
extern int hsj_dist;   /* 0 trapezoid, larger at the toe; 1 triangle at the toe; 2 uniform;
                          3 trapezoid, larger at the heel; 4 triangle at the heel */
