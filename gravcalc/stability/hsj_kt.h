/* hsj_kt.h: eccentricity and ground reactions at the wall base */
#pragma once

/* the bearing chapter QV%1d%1d7HSJ.PDT of the current case up to the toe
   pressure; returns -1 when there is no plane or no ground reaction can be
   drawn (negative reaction, or none the formulas can give), else 0 */
int hsj_kt();
