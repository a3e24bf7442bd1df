/* drv.h: the main program's driver */
#pragma once
#include <string>

extern std::string dat_path; /* data path from DT_PATH, names the export files */

/* reads the data path; a missing DT_PATH is fatal */
std::string dat_path_rd();

int main_drv();
