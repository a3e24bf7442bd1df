/* jkn.cpp: general design data of the basic condition file QTVJKN.CAL and its loader */
#include "common/jkn.h"

int jkn_hdr;
char gyomu[64];
int kijun;
int tide_use[8];
int saiha_sw[8];
int shoha_sw;
int soi_sw;
int gan_sw;
int ken_sw[8][4];
double h13[8];
double tide_lv[8];
double beta[8];
double wav_t[8];
double gl_h;
double gl_hb[8];
double gl_hd;
double gl_d;
double lam[3];
double alp1[8];
double alp2[8];
double kh[8];
double w0;
int wl_sw[8];
double wav_l[8];
int shog_sw[8];
double bm;
int ndan;
int jkn_l37;
int nknt;
int ext_n[4][2];
double sf_req[7][2];
jib_rec jiban[5];
gai_item ext_f[10][8];
int dimp_n[5];
double dimp_x[5][50], dimp_y[5][50];
int gen_sw;
gen_set gen_in;
genh_set genh_in;
double dw_gl;
double crest_in;
int upl_sw2, upl_pb, bf_sw, bf_h1;
int e_neg_ang, back_ang, e_neg_rct, lay2_mth;
int slp_sw[2];
int upl_abv;
double upl_abv_h;
int dw_sw;
int hap_sw;
char tide_nm4[16];
int slope_sw;
double slope_p[2][2];
double hmax[8];
double jkn_l353;
int crest_sw;
int hap_lo_sw;
double hap_lo;
int rct_b_sw;
double rct_b;
int kentoh_n;
int upl_sw1;
int tani_sw;

int jkn_rd()
{
  return 0; /* the reader follows */
}
