/* mat.h: the result summary: its records, its input files and its pages */
#pragma once
#include <vector>

/* one examination cross-section of one case pair; slot 0 and slot 1 are the
   two cases of the pair (k -1: slot empty) */
struct mat_rec {
  int tide;              /* 0..3 */
  double tlv;            /* tide level */
  int k[2];              /* case of each slot */
  double px[15], pz[15]; /* examination points */
  double fs[2][15], fsa[2][15]; /* sliding factor and its required value */
  double fo[2][15], foa[2][15]; /* overturning factor and its required value */
  int nsf;               /* bearing surfaces, 1 to 3 */
  double sfv[3];         /* first value of each surface (kept, not printed) */
  double sp[2][3], sqa[2][3]; /* bearing pressure P and allowable qa */
  char snm[3][16], snm2[3][16];
  int eon;               /* eccentric-load row: +1 slot 0 has a value, +2 slot 1 */
  double ef[2], efa[2];
  char enm[16];
  double slf[2][3], slfa[2][3]; /* slip: 0 straight, 1 and 2 circular */
  char slnm[3][16];
};

/* from QTVXYZ.DAT (dt_fl of the header line lives with the report files) */
extern int ket_, njib_, knt_, jib_, ptn_, hsk_n;
extern int ymd[3], tim[3];
/* from KENTOH */
extern int ken_mode;
extern char ken_pfx[8];
/* from QTVKKK.DAT */
extern char kkk_tnm[16];

constexpr int MAT_PAIRS = 8;
extern std::vector<mat_rec> mtm[MAT_PAIRS]; /* njib_ records per pair */
extern int pr_n, pr_j;

int mat_drv();
void mat_ken();
int mat_xyz();
void mat_chk();
int mat_hsk();
void mat_kkk();
int mat_out();

/* splits a line at commas into at most 25 doubles (the rest cleared);
   fn and ln name the line in the message of a line that does not fit */
int csv_split(const char *line, double *out, const char *fn = "", int ln = 0);
constexpr int CSV_MAX = 25;
