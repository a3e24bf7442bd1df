/* main.cpp: entry of ressum */
#include "common/frame.h"
#include "ressum/mat.h"

int main()
{
  err_cap = "Message";
  run_prog(mat_drv);
}
