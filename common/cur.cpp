/* cur.cpp: the current case and the run-wide values the driver sets */
#include "common/cur.h"

int cur_tide, cur_case, cur_pat, cur_k;
int chap_no, pat_no, sec_no;
char tide_nm[4][32];
char case_nm[4][32];
const char pt_pfx[] = "Sec."; /* the one spelling: tables, drawings, messages of every program, KENTOH */
double crest, base_lv;
int keson = 1;
int khn_sw;
