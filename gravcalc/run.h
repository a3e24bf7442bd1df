/* run.h: the run's data path and the export files it keeps open across the stages */
#pragma once
#include <cstdio>
#include <string>

extern std::string dat_path; /* data path from DT_PATH, names the export files */
extern FILE *sin_fp;         /* deep-mixing export file, open for the whole run */
extern FILE *grk_fp;         /* KHN_GRK.DAT, open during the case loop */
