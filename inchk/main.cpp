/* main.cpp: entry of inchk, the input-data check list */
#include "common/frame.h"
#include "inchk/drv.h"

int main() { run_prog(chk_drv); }
