/* main.cpp: entry of blockdiv */
#include "blockdiv/drv.h"
#include "common/frame.h"

int main() { run_prog(bdv_drv); }
