/* main.cpp: entry of gravcalc */
#include "common/frame.h"
#include "gravcalc/drv.h"

int main() { run_prog(main_drv); }
