/* drv.h: the main program's driver */
#pragma once
#include <cstdio>
#include <string>

/* the longest data path: with ".SIN" it fills a 512-byte Windows path buffer */
constexpr size_t DAT_PATH_MAX = 507;

/* reads the data path; a missing DT_PATH is fatal, and so is a path that is
   empty or blank, holds a control character or bytes that are not CP932, ends
   in a folder separator or is longer than DAT_PATH_MAX */
std::string dat_path_rd();

/* the caisson corner-haunch option of the KESON file; 1 without the file;
   a first line that is not a whole number is fatal */
int keson_rd();

/* KENTOH for the summary program: plane naming and prefix */
void kentoh_wr();

/* the stages of one case, in their fixed order, and its record */
void case_run();

/* closes the export file; a failed close is fatal, the file would be cut */
void sin_cls();

int main_drv();
