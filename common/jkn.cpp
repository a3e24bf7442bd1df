/* jkn.cpp: general design data of the basic condition file QTVJKN.CAL and its loader */
#include "common/jkn.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/frame.h"
#include "common/num.h"
#include "common/txt.h"
#include "platform/plat.h"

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

static const char jkn_fn[] = "QTVJKN.CAL";

/* The file has a fixed layout of JKN_LINES lines; jl is the line just read. */
static FILE *jfp;
static int jno;
static char jl[256];

static void jkn_next()
{
  if (!ln_get(jl, jfp, jkn_fn, jno + 1)) /* a short file would leave later fields to the last line */
    err_endf("条件設定ファイル (QTVJKN.CAL) の %d 行目がありません（%d 行のはずが %d 行で終わっています）。",
             jno + 1, JKN_LINES, jno);
  ++jno;
}

/* n comma-separated values into v[0..n-1], each wholly a number */
static void jkn_iv(int *v, int n)
{
  jkn_next();
  num_scan(jl, v, n, jkn_fn, jno);
}

static void jkn_dv(double *v, int n)
{
  jkn_next();
  num_scan(jl, v, n, jkn_fn, jno);
}

static void jkn_i(int &v) { jkn_iv(&v, 1); }
static void jkn_d(double &v) { jkn_dv(&v, 1); }

/* n integers, then one real */
static void jkn_mix(int *v, int n, double &d)
{
  jkn_next();
  const char *p;
  num_scan(jl, v, n, jkn_fn, jno, &p);
  num_scan(p, &d, 1, jkn_fn, jno);
}

/* a name copied into a field of size bytes, cut to at most max bytes:
   a double-byte character that would be split is left out whole */
static void jkn_txt(char *dst, int max)
{
  jkn_next();
  txt_cut(dst, jl, max);
}

/* a count that bounds a loop over a fixed array */
static void jkn_rng(const char *what, int v, int lo, int hi) { num_rng(jkn_fn, jno, what, v, lo, hi); }

/* five lines: name, V, H, x, y */
static void jkn_gai(gai_item &g, int max)
{
  jkn_txt(g.name, max);
  jkn_d(g.v);
  jkn_d(g.h);
  jkn_d(g.x);
  jkn_d(g.y);
}

static void jkn_jib(jib_rec &j)
{
  jkn_i(j.kind);
  jkn_dv(j.ga, 2);
  jkn_dv(j.gb, 2);
  jkn_dv(j.ds, 2);
  jkn_dv(j.dn, 2);
  jkn_d(j.beta);
  jkn_d(j.nr[0]);
  jkn_d(j.nr[1]);
  jkn_d(j.phi);
  jkn_d(j.n_avg);
  jkn_i(j.phi_eq);
  jkn_d(j.k);
  jkn_d(j.c0);
  jkn_d(j.as);
  jkn_d(j.phi_s);
  jkn_d(j.g_s);
  jkn_d(j.nr_s[0]);
  jkn_d(j.nr_s[1]);
  jkn_d(j.k_s);
  jkn_d(j.c_s);
}

/* dimension-line points of one group: five lines of ten values */
static void jkn_pts(double *v)
{
  for (int l = 0; l < 5; ++l)
    jkn_dv(v + 10 * l, 10);
}

static void jkn_dimp(int from, int to)
{
  for (int g = from; g <= to; ++g)
    jkn_rng("寸法線の点数", dimp_n[g], 0, DIMP_MAX);
}

/* lines 1-46: job, standard, tides, waves, counts, safety factors */
static void jkn_head()
{
  jkn_next(); /* a text line no program uses: its leading number, 0 without one */
  jkn_hdr = (int)strtol(jl, nullptr, 10);
  jkn_next();
  strcpy(dt_fl, jl);
  jkn_iv(run_dt, 3);
  jkn_iv(run_dt + 3, 3);
  jkn_txt(gyomu, 63);
  jkn_i(kijun);
  jkn_iv(tide_use, 8);
  jkn_iv(saiha_sw, 8);
  jkn_i(shoha_sw);
  jkn_i(soi_sw);
  jkn_i(gan_sw);
  for (int t = 0; t < 8; ++t)
    jkn_iv(ken_sw[t], 4);
  jkn_dv(h13, 8);
  jkn_dv(tide_lv, 8);
  jkn_d(beta[0]);
  jkn_dv(wav_t, 8);
  jkn_d(gl_h);
  jkn_dv(gl_hb, 8);
  jkn_d(gl_hd);
  jkn_d(gl_d);
  jkn_dv(lam, 3);
  jkn_dv(alp1, 8);
  jkn_dv(kh, 8);
  jkn_d(w0);
  jkn_iv(wl_sw, 8);
  jkn_dv(wav_l, 8);
  jkn_iv(shog_sw, 8);
  jkn_d(bm);
  jkn_i(ndan);
  jkn_rng("地盤断面数", ndan, 0, NDAN_MAX);
  jkn_i(jkn_l37);
  jkn_i(nknt);
  jkn_rng("検討点数", nknt, 1, NKNT_MAX); /* the planes are indexed from nknt - 1 */
  jkn_iv(ext_n[0], 2);                       /* superseded by line 363 */
  for (int k = 0; k < 7; ++k)
    jkn_dv(sf_req[k], 2);
}

/* lines 204-231: ultimate and serviceability set */
static void jkn_gen()
{
  gen_set &s = gen_in;
  jkn_iv(s.tide_use, 8);
  for (int r = 0; r < 8; ++r)
    jkn_iv(s.ken_sw[r], 4);
  jkn_dv(s.tide_lv, 8);
  jkn_iv(s.saiha_sw, 8);
  jkn_dv(s.h13, 8);
  jkn_dv(s.hmax, 8);
  jkn_dv(s.wav_t, 8);
  jkn_dv(s.wav_l, 8);
  jkn_iv(s.wl_sw, 8);
  jkn_iv(s.shog_sw, 8);
  jkn_dv(s.gl_hb, 8);
  jkn_dv(s.alp1, 8);
  jkn_d(s.beta[0]); /* superseded by line 354 */
  jkn_d(s.gl_h);
  jkn_d(s.gl_hd);
  jkn_d(s.gl_d);
  jkn_d(s.bm);
  double l1[3];
  jkn_dv(l1, 3); /* superseded by lines 341-343 */
  for (int r = 0; r < 3; ++r)
    s.lam[r][0] = l1[r];
  for (int k = 0; k < 3; ++k)
    jkn_i(s.opt[k]);
}

/* lines 232-280: fatigue set, sixteen values on two lines per field */
static void jkn_genh()
{
  genh_set &s = genh_in;
  jkn_i(s.hdr);
  jkn_i(s.ncase);
  jkn_rng("疲労ケース数", s.ncase, 0, GENH_MAX);
  auto iv = [](int *v) { jkn_iv(v, 8); jkn_iv(v + 8, 8); };
  auto dv = [](double *v) { jkn_dv(v, 8); jkn_dv(v + 8, 8); };
  iv(s.tide_use);
  for (int r = 0; r < 16; ++r)
    jkn_iv(s.ken_sw[r], 4);
  dv(s.tide_lv);
  iv(s.saiha_sw);
  dv(s.h13);
  dv(s.hmax);
  dv(s.wav_t);
  dv(s.wav_l);
  iv(s.wl_sw);
  iv(s.shog_sw);
  dv(s.gl_hb);
  dv(s.alp1);
  jkn_d(s.beta[0]); /* superseded by line 355 */
  jkn_d(s.gl_h);
  jkn_d(s.gl_hd);
  jkn_d(s.gl_d);
  jkn_d(s.bm);
  jkn_dv(s.lam[0], 3); /* superseded by line 325 */
  for (int k = 0; k < 3; ++k)
    jkn_i(s.opt[k]);
}

/* lines 281-363: later additions, several of which overwrite earlier lines */
static void jkn_tail()
{
  jkn_dv(alp2, 8);
  jkn_dv(gen_in.alp2, 8);
  jkn_dv(genh_in.alp2, 8);
  jkn_dv(genh_in.alp2 + 8, 8);
  jkn_d(dw_gl);
  jkn_d(crest_in);
  double z[5];
  jkn_dv(z, 5);
  for (int i = 0; i < 5; ++i)
    jiban[i].zc = z[i];
  jkn_dv(z, 5);
  for (int i = 0; i < 5; ++i)
    jiban[i].zc_s = z[i];
  jkn_iv(dimp_n + 2, 3);
  jkn_dimp(2, 4);
  for (int g = 2; g <= 4; ++g)
    jkn_pts(dimp_x[g]);
  for (int g = 2; g <= 4; ++g)
    jkn_pts(dimp_y[g]);
  int a[4];
  jkn_iv(a, 4);
  upl_sw2 = a[0], upl_pb = a[1], bf_sw = a[2], bf_h1 = a[3];
  int b[4];
  jkn_iv(b, 4);
  e_neg_ang = b[0], back_ang = b[1], e_neg_rct = b[2], lay2_mth = b[3];
  int c[3];
  jkn_mix(c, 3, upl_abv_h);
  slp_sw[0] = c[0], slp_sw[1] = c[1], upl_abv = c[2];
  jkn_i(dw_sw);
  jkn_i(hap_sw);
  for (int k = 0; k < 16; ++k)
    jkn_dv(genh_in.lam[k], 3);
  for (int k = 0; k < 8; ++k)
    jkn_dv(gen_in.lam[k], 3);
  jkn_txt(tide_nm4, 15);
  jkn_i(slope_sw);
  double sp[4];
  jkn_dv(sp, 4); /* start x, start level, end x, end level */
  slope_p[0][0] = sp[0], slope_p[1][0] = sp[1], slope_p[0][1] = sp[2], slope_p[1][1] = sp[3];
  jkn_dv(hmax, 8);
  jkn_d(jkn_l353);
  jkn_dv(gen_in.beta, 8);
  jkn_dv(genh_in.beta, 8);
  jkn_dv(genh_in.beta + 8, 8);
  jkn_i(crest_sw);
  jkn_mix(&hap_lo_sw, 1, hap_lo);
  jkn_mix(&rct_b_sw, 1, rct_b);
  jkn_dv(beta, 8);
  jkn_i(kentoh_n);
  jkn_i(upl_sw1);
  jkn_iv(ext_n[0], 8);
  for (int s = 0; s < 8; ++s)
    jkn_rng("その他外力の数", ext_n[s / 2][s % 2], 0, EXT_MAX);
}

/* A switch that more than one place reads, refused outside the values every reader
   takes alike: beyond them one stage computes with one meaning while its chapter,
   the check list or another program shows the other.  ln is the line of the value. */
static void jkn_sw(int ln, const char *what, int v, int lo, int hi) { num_rng(jkn_fn, ln, what, v, lo, hi); }

/* the same for one slot of a per-tide or per-case line, named after the slot */
static void jkn_sw_s(int ln, const char *what, const char *slot, int v, int lo, int hi)
{
  char nm[96];
  rp_sn(nm, sizeof nm, "%s（%s）", what, slot);
  jkn_sw(ln, nm, v, lo, hi);
}

/* the wave switches of a slot whose cases are computed and listed */
static void jkn_sw_wav(int ln_wl, int ln_shog, const char *slot, int wl, int shog)
{
  jkn_sw_s(ln_wl, "波長ＳＷ", slot, wl, 0, 1);       /* the length used: "not 0"; the list: "= 0", "= 1" */
  if (kijun == 1)                                     /* only the harbour formulas read it */
    jkn_sw_s(ln_shog, "衝撃砕波力の考慮", slot, shog, 0, 1); /* the stage "= 1", the list "= 0" */
}

/* the limit-state sets, read only when their passes run */
static void jkn_sw_gen()
{
  static const char *const nm[4] = {"終局限界 H.W.L.", "終局限界 L.W.L.", "使用限界 H.W.L.", "使用限界 L.W.L."};
  for (int s = 0; s < 4; ++s)
    if (gen_in.tide_use[s] != 2)
      jkn_sw_wav(219, 220, nm[s], gen_in.wl_sw[s], gen_in.shog_sw[s]);
  jkn_sw(231, "岩着構造物（終局／使用限界）", gen_in.opt[2], 1, 2);
  for (int k = 0; k < genh_in.ncase; ++k) {
    char fnm[32];
    rp_sn(fnm, sizeof fnm, "疲労ケース %d", k + 1);
    if (genh_in.tide_use[k] != 2)
      jkn_sw_wav(264 + k / 8, 266 + k / 8, fnm, genh_in.wl_sw[k], genh_in.shog_sw[k]);
  }
  jkn_sw(280, "岩着構造物（疲労限界）", genh_in.opt[2], 1, 2);
}

static void jkn_sw_chk()
{
  jkn_sw(6, "設計基準", kijun, 1, 2);            /* other than 1 is fishing port, but one drawing asks "= 2" */
  for (int t = 0; t < 4; ++t)                    /* slots 4 to 7 no program reads */
    jkn_sw_s(7, "潮位の使用", jkn_tnm(t), tide_use[t], 1, 2); /* the case loop "not 2", the sheets "= 1" */
  jkn_sw(9, "消波工の有無", shoha_sw, 1, 3);     /* the formulas and blockdiv: 1 and 3; the list and summary: 2 */
  jkn_sw(11, "岩着構造物", gan_sw, 1, 2);        /* the buoyancy "not 1", the uplift "= 2" */
  for (int t = 0; t < 4; ++t)
    if (tide_use[t] == 1)
      jkn_sw_wav(32, 34, jkn_tnm(t), wl_sw[t], shog_sw[t]);
  jkn_sw(203, "限界状態時外力", gen_sw, 0, 1);   /* gravcalc "not 0", inchk "= 1" */
  if (gen_sw == 1)
    jkn_sw_gen();
  for (int i = 0; i < ndan; ++i) {
    char nm[32];
    rp_sn(nm, sizeof nm, "地盤 %d の地盤種別", i + 1);
    jkn_sw(47 + 20 * i, nm, jiban[i].kind, 1, 5); /* the bearing skips it, the list calls it SCP */
    if (jiban[i].kind == 1 || jiban[i].kind == 2 || jiban[i].kind == 4) {
      rp_sn(nm, sizeof nm, "地盤 %d のφを求める式", i + 1);
      jkn_sw(57 + 20 * i, nm, jiban[i].phi_eq, 1, 6); /* computed from N, listed as given */
    }
  }
  jkn_sw(320, "揚圧力その２", upl_sw2, 0, 2);     /* the chapter asks "= 2", the stage takes 2 as other */
  jkn_sw(320, "裏込め土圧（支持力計算）", bf_sw, 0, 1);        /* the stage "= 1", the list "= 0" */
  jkn_sw(321, "偏心量 e<0 の場合の分散角", e_neg_ang, 0, 1); /* likewise */
  jkn_sw(321, "背面側分散角", back_ang, 0, 1);               /* likewise */
  if (kijun != 1) { /* only the fishing-port formulas compute with these */
    jkn_sw(322, "直立消波ブロック波圧式", slp_sw[0], 0, 1);
    jkn_sw(322, "設計潮位より上の検討面の揚圧力", upl_abv, 0, 1);
    jkn_sw(764, "波圧式での「波の谷」検討", tani_sw, 0, 1);
  }
  jkn_sw(324, "波圧強度", hap_sw, 0, 1);         /* gravcalc "not 0", blockdiv and inchk "= 1" */
  jkn_sw(350, "上部斜面堤波圧式", slope_sw, 0, 1);   /* the pressure "= 1", the stability "not 0" */
  jkn_sw(358, "波圧作用下端高", hap_lo_sw, 0, 1);    /* the cut "= 1", the list "= 0" */
}

int jkn_rd()
{
  jfp = plat_open("qtvjkn.cal", "rt");
  if (!jfp)
    err_end("条件設定ファイル (QTVJKN.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。");
  jno = 0;
  jkn_head();
  for (int i = 0; i < 5; ++i)
    jkn_jib(jiban[i]);
  for (int s = 0; s < 2; ++s)    /* older force block, superseded by lines 364-763 */
    for (int i = 0; i < 3; ++i)
      jkn_gai(ext_f[i][s], (int)sizeof ext_f[i][s].name - 1);
  jkn_iv(dimp_n, 2);
  jkn_dimp(0, 1);
  for (int g = 0; g < 2; ++g)
    jkn_pts(dimp_x[g]);
  for (int g = 0; g < 2; ++g)
    jkn_pts(dimp_y[g]);
  for (int i = 0; i < 5; ++i)
    jkn_dv(jiban[i].gc, 2);
  jkn_i(gen_sw);
  jkn_gen();
  jkn_genh();
  jkn_tail();
  for (int s = 0; s < 8; ++s)
    for (int i = 0; i < 10; ++i)
      jkn_gai(ext_f[i][s], 20);
  jkn_i(tani_sw);
  fclose(jfp);
  jfp = nullptr;
  jkn_sw_chk();
  return 0;
}

const char *jkn_tnm(int t)
{
  static const char *const nm[3] = {"H.W.L.", "L.W.L.", "H.H.W.L."};
  return t < 3 ? nm[t] : tide_nm4;
}

bool jkn_on(int use, const int *sw, int k) { return use != 2 && sw[k] == 1; }

bool jkn_run(int t, int k) { return jkn_on(tide_use[t], ken_sw[t], k); }
