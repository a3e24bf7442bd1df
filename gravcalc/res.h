/* res.h: the result files QTVCHK.DAT and QTVHSK.DAT of the summary program */
#pragma once

/* append the current case; flag 0 (the first computed case) creates the
   file with its head first */
int chk_out(int flag);
int hsk_out(int flag);
/* removes both, so that a run that computes no case leaves no earlier results */
void res_clr();
