/* main.cpp: entry of caisdim */
#include "caisdim/sheet.h"
#include "common/frame.h"

int main() { run_prog(kzm_drv); }
