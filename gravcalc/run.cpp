/* run.cpp: the run's data path and the export files it keeps open across the stages */
#include "gravcalc/run.h"

std::string dat_path;
FILE *sin_fp;
FILE *grk_fp;
