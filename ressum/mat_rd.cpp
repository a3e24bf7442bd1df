/* mat_rd.cpp: the five input files of the result summary */
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "common/frame.h"
#include "common/num.h"
#include "common/rpt.h"
#include "common/txt.h"
#include "platform/plat.h"
#include "ressum/mat.h"

int ket_, njib_, knt_, jib_, ptn_, hsk_n;
int ymd[3], tim[3];
int ken_mode;
char ken_pfx[8];
char kkk_tnm[16];
std::vector<mat_rec> mtm[MAT_PAIRS];
int pr_n, pr_j;

/* one input file and the number of the line last read; eol when its writer
   ends every line, so that a last line without its end was cut; emp when an
   empty field reads 0 (a file that another program completes) */
struct mat_in {
  FILE *fp;
  const char *fn;
  int ln;
  bool eol, emp;
  char buf[256];
};

static void in_open(mat_in &r, const char *fn, const char *msg, bool eol, bool emp)
{
  r.fp = plat_open(fn, "rt");
  r.fn = fn;
  r.ln = 0;
  r.eol = eol;
  r.emp = emp;
  if (!r.fp)
    err_end(msg);
}

/* the next line: a file cut short would reread its last line */
static const char *nxt(mat_in &r)
{
  if (!ln_get(r.buf, r.fp, r.fn, r.ln + 1))
    err_endf("データファイル (%s) の %d 行目がありません（%d 行で終わっています）。", r.fn, r.ln + 1, r.ln);
  ++r.ln;
  return r.buf;
}

/* the fields of a line as csv_split splits it: at commas, quotes skipped */
static std::vector<std::string> csv_flds(const char *line, const char *fn, int ln)
{
  int nf = 1;
  for (const char *s = line; *s; ++s)
    nf += *s == ',';
  if (nf > CSV_MAX)
    err_endf("データファイル (%s) の %d 行目：項目数 %d が %d を超えています。", fn, ln, nf, CSV_MAX);
  std::vector<std::string> fl(1);
  for (const char *s = line; *s; ++s) {
    if (*s == ',')
      fl.emplace_back();
    else if (*s != '"')
      fl.back() += *s;
  }
  for (const std::string &f : fl)
    if (f.size() > 31) /* a cut field would be a wrong number */
      err_endf("データファイル (%s) の %d 行目：値「%s」が 31 文字を超えています。", fn, ln, f.c_str());
  return fl;
}

/* line s, just read, is no blank line: a blank one is none that its writer wrote */
static void no_blank(const mat_in &r, const char *s)
{
  if (txt_blank(s))
    err_endf("データファイル (%s) の %d 行目が空行です。", r.fn, r.ln);
}

/* line s, just read, into v by lay ('i' a whole number, 'd' a real), as the
   condition files are read: a field less, or one more but the empty one of a
   trailing comma, would read as 0 or be dropped; a blank line is none that
   its writer wrote */
static void fld_rd(const mat_in &r, const char *s, const char *lay, double *v)
{
  int need = (int)strlen(lay);
  no_blank(r, s);
  std::vector<std::string> fl = csv_flds(s, r.fn, r.ln);
  int nf = (int)fl.size();
  if (nf == need + 1 && txt_blank(fl.back().c_str()))
    --nf; /* a trailing comma */
  if (nf < need)
    err_endf("データファイル (%s) の %d 行目が途中で切れています（%d 項目のはずが %d 項目です）。", r.fn, r.ln, need,
             nf);
  if (nf > need)
    err_endf("データファイル (%s) の %d 行目：項目数 %d が %d を超えています。", r.fn, r.ln, nf, need);
  if (r.eol && feof(r.fp)) /* every field there, the last perhaps read short */
    err_endf("データファイル (%s) の %d 行目が途中で切れています（行末の改行がありません）。", r.fn, r.ln);
  for (int i = 0; i < need; ++i) {
    const char *f = fl[i].c_str();
    if (r.emp && txt_blank(f)) {
      v[i] = 0.0;
    } else if (lay[i] == 'i') {
      int n;
      num_scan(f, &n, 1, r.fn, r.ln); /* "2.9" is no tide, case or code */
      v[i] = n;
    } else {
      num_scan(f, v + i, 1, r.fn, r.ln);
    }
  }
}

/* the next line split by lay */
static const double *nxt_v(mat_in &r, const char *lay, double *v)
{
  const char *s = nxt(r); /* before r.ln is passed on */
  fld_rd(r, s, lay, v);
  return v;
}

/* a line of one whole integer; a trailing comma may follow, as on the condition files */
static int nxt_i(mat_in &r)
{
  const char *s = nxt(r); /* before r.ln is passed on */
  int n;
  num_scan(s, &n, 1, r.fn, r.ln);
  return n;
}

/* a value that indexes a table or bounds a loop */
static void rng(const mat_in &r, const char *what, double v, int lo, int hi)
{
  if (v >= lo && v <= hi)
    return;
  if (hi == INT_MAX)
    err_endf("データファイル (%s) の %d 行目：%s の値 %g が %d 未満です。", r.fn, r.ln, what, v, lo);
  err_endf("データファイル (%s) の %d 行目：%s の値 %g が範囲 %d～%d を外れています。", r.fn, r.ln, what, v, lo, hi);
}

/* a field as an integer; one that no int holds matches no code */
static int to_i(double v) { return v > INT_MIN && v < INT_MAX ? (int)v : INT_MIN; }

int csv_split(const char *line, double *out, const char *fn, int ln)
{
  for (int i = 0; i < CSV_MAX; ++i)
    out[i] = 0.0; /* a field the line lacks is not the previous line's */
  int n = 0;
  for (const std::string &f : csv_flds(line, fn, ln))
    out[n++] = num_atof(f.c_str(), fn, ln);
  return 0;
}

void mat_ken()
{
  ken_mode = 0;
  ken_pfx[0] = '\0';
  FILE *fp = plat_open("KENTOH", "rt");
  if (!fp)
    return; /* points named by letters */
  char buf[256];
  if (ln_get(buf, fp, "KENTOH", 1))
    ken_mode = num_one(buf, "KENTOH", 1);
  if (ln_get(buf, fp, "KENTOH", 2))
    txt_cut(ken_pfx, buf, 4);
  fclose(fp);
}

/* the lines of QTVXYZ.DAT that give the counts of QTVCHK.DAT */
constexpr int XYZ_KNT = 3, XYZ_JIB = 4;

int mat_xyz()
{
  mat_in r;
  in_open(r, "QTVXYZ.DAT", "Tovarnデータファイル [QTVXYZ.DAT] がオープンできません", false, false);
  ket_ = nxt_i(r);
  rng(r, "小数点以下の桁数", ket_, 0, 3); /* the page boxes hold three decimals */
  njib_ = nxt_i(r);
  rng(r, "断面数", njib_, 1, 26); /* sections are lettered A to Z */
  knt_ = nxt_i(r);
  rng(r, "検討点数", knt_, 1, 15);
  jib_ = nxt_i(r);
  rng(r, "地盤データ数", jib_, 0, njib_); /* ground line s goes into record s */
  ptn_ = nxt_i(r);
  strcpy(dt_fl, nxt(r));
  for (int &v : ymd) { /* the header gives each four columns */
    v = nxt_i(r);
    rng(r, "日付", v, 0, 9999);
  }
  for (int &v : tim) {
    v = nxt_i(r);
    rng(r, "時刻", v, 0, 9999);
  }
  hsk_n = nxt_i(r);
  rng(r, "偏心傾斜荷重データ数", hsk_n, 0, INT_MAX);
  fclose(r.fp);
  return 0;
}

static void mat_alc()
{
  try {
    for (std::vector<mat_rec> &pr : mtm) {
      pr.assign(njib_, mat_rec{});
      for (mat_rec &m : pr)
        m.k[0] = m.k[1] = -1;
    }
  } catch (const std::bad_alloc &) {
    err_end("メモリー(mtm[])が確保できません");
  }
}

/* surface n of a record takes a triple (level, qa, P) of a ground line */
static void jib_sf(mat_rec &m, int sl, int n, const double *t, const char *nm)
{
  m.sfv[n] = t[0];
  m.sqa[sl][n] = t[1];
  m.sp[sl][n] = t[2];
  strcpy(m.snm[n], nm);
}

/* a ground line: code, then the sand, clay and improved-ground triples */
static void jib_ln(mat_rec &m, int sl, const double *v)
{
  int c = to_i(v[0]);
  const double *sand = v + 1, *clay = v + 4, *imp = v + 7;
  if (c == 0 || c == 1 || c == 3)
    jib_sf(m, sl, 1, sand, "砂 質 土 面");
  else if (c == 2)
    jib_sf(m, sl, 1, clay, "粘 性 土 面");
  else
    jib_sf(m, sl, 1, imp, "改良地盤面");
  if (c == 1) {
    jib_sf(m, sl, 2, clay, "粘 性 土 面");
  } else if (c == 3) {
    jib_sf(m, sl, 2, imp, "改良地盤面");
  } else {
    m.sp[sl][2] = m.sqa[sl][2] = 0.0;
    m.snm[2][0] = '\0';
  }
  m.nsf = c == 1 || c == 3 ? 3 : 2;
}

/* the rest of a case block, after its head line hd, into slot sl of a pair */
static void chk_blk(mat_in &r, std::vector<mat_rec> &pr, int sl, const double *hd)
{
  double v[CSV_MAX];
  for (mat_rec &m : pr) {
    m.tide = (int)hd[0];
    m.tlv = hd[3];
    m.k[sl] = (int)hd[1];
  }
  for (int q = 0; q < knt_; ++q) {
    nxt_v(r, "dd", v);
    for (mat_rec &m : pr)
      m.px[q] = v[0], m.pz[q] = v[1];
  }
  for (int q = 0; q < knt_; ++q) {
    nxt_v(r, "dddd", v);
    for (mat_rec &m : pr)
      m.fs[sl][q] = v[0], m.fsa[sl][q] = v[1], m.fo[sl][q] = v[2], m.foa[sl][q] = v[3];
  }
  nxt_v(r, "ddd", v);
  for (mat_rec &m : pr) {
    m.sfv[0] = v[0];
    m.sp[sl][0] = v[1];
    m.sqa[sl][0] = v[2];
    strcpy(m.snm[0], "壁 体 底 面");
    m.nsf = 1;
  }
  for (int s = 0; s < jib_; ++s)
    jib_ln(pr[s], sl, nxt_v(r, "iddddddddd", v)); /* code, three triples */
}

/* the head of QTVCHK.DAT states the planes and sections gravcalc wrote: read
   with counts the front end gave otherwise, every line after would be read
   as another; the name that follows is not read */
static void chk_cnt(const mat_in &r)
{
  no_blank(r, r.buf);
  int n[2];
  const char *nm;
  num_scan(r.buf, n, 2, r.fn, r.ln, &nm);
  const struct {
    int ln, v;
    const char *what;
  } xyz[2] = {{XYZ_KNT, knt_, "検討点数"}, {XYZ_JIB, jib_, "地盤データ数"}};
  for (int i = 0; i < 2; ++i)
    if (xyz[i].v != n[i])
      err_endf("データファイル (QTVXYZ.DAT) の %d 行目：%s の値 %d が計算結果ファイル (%s) の %d と異なります。",
               xyz[i].ln, xyz[i].what, xyz[i].v, r.fn, n[i]);
}

void mat_chk()
{
  mat_in r;
  in_open(r, "QTVCHK.DAT", "計算結果ファイル[QTVCHK.DAT]がオープンできません", true, false);
  mat_alc();
  if (ln_get(r.buf, r.fp, r.fn, 1)) { /* the writer's head */
    r.ln = 1;
    chk_cnt(r);
  }
  int p = 0;
  pr_j = 0;
  double hd[CSV_MAX];
  while (ln_get(r.buf, r.fp, r.fn, r.ln + 1)) {
    ++r.ln;
    fld_rd(r, r.buf, "iiid", hd); /* tide, case, standard, tide level */
    rng(r, "潮位番号", hd[0], 0, 3); /* both index the name tables */
    rng(r, "ケース番号", hd[1], 0, 3);
    if (pr_j == 1 && (int)hd[0] != mtm[p][0].tide) { /* a tide of one case */
      ++p;
      pr_j = 0;
    }
    if (p >= MAT_PAIRS)
      err_endf("データファイル (%s) の %d 行目：ケースの組が %d 組を超えています。", r.fn, r.ln, MAT_PAIRS);
    chk_blk(r, mtm[p], pr_j, hd);
    if (++pr_j > 1) {
      ++p;
      pr_j = 0;
    }
  }
  fclose(r.fp);
  pr_n = p + (pr_j == 1);
  if (pr_n == 0) /* gravcalc writes a case at least: the file was emptied or cut */
    err_end("計算結果ファイル[QTVCHK.DAT]に計算結果がありません");
}

/* the pair and slot of a case; false when no pair holds it */
static bool hsk_find(int tide, int k, int &p, int &sl)
{
  for (p = 0; p < pr_n; ++p)
    for (sl = 0; sl < 2; ++sl)
      if (mtm[p][0].tide == tide && mtm[p][0].k[sl] == k)
        return true;
  return false;
}

/* the lines after the last one that is not blank, of the open file r, are none that
   its writer wrote; returns the number of the last line that is not */
static int last_ln(mat_in &r)
{
  int last = r.ln;
  char buf[256];
  for (int ln = r.ln + 1; ln_get(buf, r.fp, r.fn, ln); ++ln)
    if (!txt_blank(buf))
      last = ln;
  return last;
}

/* the data lines of QTVHSK.DAT, the count its head line states (its second field)
   and hsk_n of QTVXYZ.DAT agree: a count of 0 would drop every eccentric-load row,
   and a count off would blame a line of QTVHSK.DAT that is sound */
static void hsk_cnt()
{
  mat_in r;
  in_open(r, "QTVHSK.DAT", "偏心傾斜荷重データファイル [QTVHSK.DAT] がオープンできません", true, true);
  int head = -1; /* none stated */
  while (r.ln < 2 && ln_get(r.buf, r.fp, r.fn, r.ln + 1))
    ++r.ln; /* the column line, then the run line */
  if (r.ln == 2) {
    std::vector<std::string> fl = csv_flds(r.buf, r.fn, r.ln);
    if (fl.size() > 1)
      num_scan(fl[1].c_str(), &head, 1, r.fn, r.ln);
  }
  int n = last_ln(r) - r.ln;
  fclose(r.fp);
  if (head >= 0 && head != n)
    err_endf("データファイル (QTVHSK.DAT) の 2 行目：ケース数 の値 %d が 3 行目からのデータ行数 %d と異なります。", head,
             n);
  if (hsk_n != n)
    err_endf("データファイル (QTVXYZ.DAT) の 13 行目：偏心傾斜荷重データ数 の値 %d が偏心傾斜荷重データファイル "
             "(QTVHSK.DAT) のデータ行数 %d と異なります。",
             hsk_n, n);
}

int mat_hsk()
{
  hsk_cnt();
  mat_in r;
  in_open(r, "QTVHSK.DAT", "偏心傾斜荷重データファイル [QTVHSK.DAT] がオープンできません", true, true);
  for (int i = 0; i < 2; ++i) /* column line and run line */
    if (ln_get(r.buf, r.fp, r.fn, r.ln + 1))
      ++r.ln;
  double v[CSV_MAX];
  for (int i = 0; i < hsk_n; ++i) {
    nxt_v(r, "iiidddddddddddddd", v); /* tide, case, section; the loads and results */
    int p, sl;
    if (!hsk_find(to_i(v[0]), to_i(v[1]), p, sl))
      err_end("計算結果データと偏心傾斜荷重データが矛盾しています。");
    rng(r, "断面番号", v[2], 0, njib_ - 1);
    double f, fa;
    if (ptn_ == 0) {
      f = v[13], fa = v[12];
      if (fabs(f) < 0.0001 || fabs(fa) < 0.0001)
        f = fa = 0.0;
    } else {
      f = v[15], fa = 1.0;
      if (fabs(f) < 0.0001)
        f = fa = 0.0;
    }
    std::vector<mat_rec> &pr = mtm[p];
    mat_rec &m = pr[(int)v[2]];
    m.ef[sl] = f;
    m.efa[sl] = fa;
    strcpy(m.enm, "偏心傾斜荷重");
    for (int j = 1; j < njib_; ++j) { /* every section carries section 0's values */
      pr[j].ef[sl] = pr[0].ef[sl];
      pr[j].efa[sl] = pr[0].efa[sl];
      strcpy(pr[j].enm, pr[0].enm);
    }
  }
  fclose(r.fp);
  for (int p = 0; p < pr_n; ++p)
    for (mat_rec &m : mtm[p])
      m.eon = (m.ef[0] > 0.0001 && m.efa[0] > 0.0001 ? 1 : 0) +
              (m.k[1] != -1 && m.ef[1] > 0.0001 && m.efa[1] > 0.0001 ? 2 : 0);
  return 0;
}

void mat_kkk()
{
  mat_in r;
  in_open(r, "QTVKKK.DAT", "「まとめ」データファイル [QTVKKK.DAT] がオープンできません", false, true);
  txt_cut(kkk_tnm, nxt(r), 15);
  double v[CSV_MAX];
  for (int p = 0; p < pr_n; ++p)
    for (mat_rec &m : mtm[p]) {
      nxt(r); /* the front end's own heading */
      for (int sl = 0; sl < 2; ++sl) {
        nxt_v(r, "dddddd", v);
        for (int k = 0; k < 3; ++k)
          m.slf[sl][k] = v[2 * k], m.slfa[sl][k] = v[2 * k + 1];
      }
      char *lab[10] = {m.snm[0], m.snm2[0], m.snm[1], m.snm2[1], m.snm[2],
                       m.snm2[2], m.enm, m.slnm[0], m.slnm[1], m.slnm[2]};
      for (char *d : lab)
        txt_cut(d, nxt(r), 15);
    }
  /* a block more than the pairs and sections of QTVCHK.DAT: written for other cases,
     its values would stand on the pages of these */
  for (int ln = r.ln + 1; ln_get(r.buf, r.fp, r.fn, ln); ++ln)
    if (!txt_blank(r.buf))
      err_endf("データファイル (QTVKKK.DAT) の %d 行目：計算結果ファイル (QTVCHK.DAT) の %d 組 %d 断面の値より後に行があります。",
               ln, pr_n, njib_);
  fclose(r.fp);
}

int mat_drv()
{
  mat_ken();
  mat_xyz();
  mat_chk();
  mat_hsk();
  mat_kkk();
  return mat_out();
}
