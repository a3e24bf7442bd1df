/* drv.h: the main program's driver */
#pragma once
#include <cstdio>
#include <string>

/* reads the data path; a missing DT_PATH or an empty path is fatal */
std::string dat_path_rd();

/* the caisson corner-haunch option of the KESON file; 1 without the file */
int keson_rd();

/* KENTOH for the summary program: plane naming and prefix */
void kentoh_wr();

/* the stages of one case, in their fixed order, and its record */
void case_run();

/* closes the export file; a failed close is fatal, the file would be cut */
void sin_cls();

int main_drv();
