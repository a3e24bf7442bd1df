/* hsj_res.cpp: eccentricity and ground reactions at the wall base of the current case, left by the bearing stage */
#include "gravcalc/stability/hsj_res.h"

double hsj_p1, hsj_p2, hsj_b, hsj_bd, hsj_x, hsj_e, hsj_th, hsj_bx;
int hsj_dist;
