/* chk.h: input checks before the case loop and the progress display */
#pragma once

/* wall base against the upright-section base (of the limit-state sets too),
   planes against the wall base, given pressures against the sloping top, a given
   distribution for every wave case that takes one, the wave and depths of every
   examined tide and limit-state slot (named by tide_nm), the levels that would turn
   Goda's alpha2 or alpha3 negative, the required bearing factors and mean N of the
   checked ground sections: every value a formula of the run divides by or takes the
   root of; a failed check is fatal */
int inp_chk();

/* one progress line: a < 0 the run header, 0 a new case, 1..8 a stage starts */
int prg_disp(int a);
