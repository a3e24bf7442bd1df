/* sheet.cpp: the state of the sheet being drawn: text size, vertex range, wave values and tide name */
#include "blockdiv/sheet.h"

#include "common/jkn.h"

int bdv_t2;
bdv_vr_t bdv_vr;
bdv_wave_t bdv_wave;

const char *bdv_tnm(int k)
{
  static const char *nm[3] = {"H.W.L.", "L.W.L.", "H.H.W.L."};
  return k < 3 ? nm[k] : tide_nm4;
}
