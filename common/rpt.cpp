/* rpt.cpp: report data files, generated tables and drawing files */
#include "common/rpt.h"

#include <cmath>
#include <cstdarg>
#include <cstring>

#include "common/cur.h"
#include "common/frame.h"
#include "platform/plat.h"

int gen_mode = 0;
int run_dt[6];
char dt_fl[256];

void run_dt_now()
{
  plat_tm tm = plat_now();
  int v[6] = {tm.yy, tm.mon, tm.day, tm.hour, tm.min, tm.sec};
  for (int i = 0; i < 6; ++i)
    run_dt[i] = v[i];
}

static bool dummy() { return gen_mode == 1 || gen_mode == 2; }

/* the outputs of the limit-state passes that nothing reads */
static const char *const dmy_nm[3] = {"QV_PDT.DMY", "B_DUMMY.PFM", "B_DUMMY.PZK"};

const char *pdt_nm(const char *own) { return dummy() ? dmy_nm[0] : own; }
const char *pfm_nm(const char *own) { return dummy() ? dmy_nm[1] : own; }
const char *pzk_nm(const char *own) { return dummy() ? dmy_nm[2] : own; }

static FILE *(*dmy_tap)(const char *) = nullptr;

void rp_dmy_tap(FILE *(*open)(const char *name)) { dmy_tap = open; }

static ssize_t dmy_wr(void *, const char *, size_t n) { return (ssize_t)n; }

FILE *rp_open(const char *name)
{
  bool dmy = false;
  for (const char *d : dmy_nm)
    dmy = dmy || strcmp(name, d) == 0;
  if (!dmy)
    return out_open(name);
  if (dmy_tap)
    return dmy_tap(name);
  cookie_io_functions_t io = {nullptr, dmy_wr, nullptr, nullptr}; /* nothing reads them: no file at all */
  FILE *fp = fopencookie(nullptr, "w", io);
  if (!fp)
    err_endf("ファイル (%s) が作成できません。", name);
  return fp;
}

int pdt_hdr(FILE *fp)
{
  fprintf(fp, "%4d%4d%4d%4d%4d%4d        %s\n", run_dt[0], run_dt[1], run_dt[2], run_dt[3],
          run_dt[4], run_dt[5], dt_fl);
  return 0;
}

FILE *pdt_open(const char *own, const char *title)
{
  FILE *fp = rp_open(pdt_nm(own));
  fprintf(fp, "%s\n", title);
  pdt_hdr(fp);
  return fp;
}

FILE *pdt_case(const char *nm_fmt, const char *ttl, const char *tmpl, int sec, const char *head)
{
  char nm[32];
  snprintf(nm, sizeof nm, nm_fmt, cur_tide, cur_k);
  std::string title = std::string(ttl) + "[%-8s]%s";
  std::string t(snprintf(nullptr, 0, title.c_str(), tide_nm[cur_tide], case_nm[cur_k]), '\0');
  snprintf(t.data(), t.size() + 1, title.c_str(), tide_nm[cur_tide], case_nm[cur_k]);
  FILE *fp = pdt_open(nm, t.c_str());
  rp_dir(fp, "$1", tmpl);
  rp_fld(fp, 0, "%1d-%1d-%1d.%s", chap_no, pat_no, sec, head);
  return fp;
}

void rp_dir(FILE *fp, const char *code, const char *tmpl) { fprintf(fp, "%s  %s\n", code, tmpl); }

void rp_dirz(FILE *fp, const char *code, const char *tmpl, const char *zk)
{
  fprintf(fp, "%s  %-16s%s\n", code, tmpl, zk);
}

void rp_zk(FILE *fp, const char *code, const char *zk) { fprintf(fp, "%s                  %s\n", code, zk); }

void rp_keep(FILE *fp, int lines) { fprintf(fp, "$R  %d\n", lines); }

void rp_fld(FILE *fp, int nn, const char *fmt, ...)
{
  fprintf(fp, "%02d  ", nn);
  va_list ap;
  va_start(ap, fmt);
  vfprintf(fp, fmt, ap);
  va_end(ap);
  fputc('\n', fp);
}

void pfm_begin(pfm_t &t, const char *own)
{
  t.file = pfm_nm(own);
  t.head = t.file;
  t.ln.clear();
}

std::string rp_vstr(const char *fmt, va_list ap)
{
  va_list cp;
  va_copy(cp, ap);
  int n = vsnprintf(nullptr, 0, fmt, cp);
  va_end(cp);
  std::string s(n > 0 ? n : 0, '\0');
  if (n > 0)
    vsnprintf(s.data(), n + 1, fmt, ap);
  return s;
}

std::string rp_str(const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  std::string s = rp_vstr(fmt, ap);
  va_end(ap);
  return s;
}

void pfm_add(pfm_t &t, const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  t.ln.push_back(rp_vstr(fmt, ap));
  va_end(ap);
}

void pfm_plane(pfm_t &t, const char *fmt, int i, FILE *fp)
{
  char nm[32];
  snprintf(nm, sizeof nm, fmt, cur_tide, cur_k, 'A' + i);
  pfm_begin(t, nm);
  rp_dir(fp, "$0", t.file.c_str());
}

void pfm_end(pfm_t &t, int count, const char *cnt_fmt)
{
  FILE *fp = rp_open(t.file.c_str());
  fprintf(fp, "%s\n", t.head.c_str());
  fprintf(fp, cnt_fmt, count < 0 ? (int)t.ln.size() : count);
  fputc('\n', fp);
  for (const std::string &s : t.ln)
    fprintf(fp, "%s\n", s.c_str());
  out_close(fp);
}

FILE *pzk_open(const char *own, int height)
{
  const char *nm = pzk_nm(own);
  FILE *fp = rp_open(nm);
  fprintf(fp, "%s\n46  %2d\n", nm, height);
  return fp;
}

void zk_frame(FILE *fp)
{
  fputs("L  100  300 4000  300 0 3\n"
        "L 4000  300 4000 6200 0 3\n"
        "L 4000 6200  100 6200 0 3\n"
        "L  100 6200  100  300 0 3\n",
        fp);
}

int zk_int(double v)
{
  if (!std::isfinite(v) || v >= 2147483647.0 || v <= -2147483648.0)
    err_endf("図面座標が範囲外です。(%g)", v);
  return (int)v;
}
