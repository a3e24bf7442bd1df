/* rpt.cpp: report data files, generated tables and drawing files */
#include "common/rpt.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "common/cur.h"
#include "common/frame.h"
#include "platform/plat.h"

// With gen_mode 1 or 2, dummy() sends every pdt, pfm and pzk name to a fixed discard name, so
// writers call pdt_nm, pfm_nm or pzk_nm and need not test the mode themselves.
int gen_mode = 0;
// Six start-time fields (year, month, day, hour, minute, second) that pdt_hdr prints at %4d each;
// they stay zero until run_dt_now runs.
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

// A real name opens through out_open; a discard name goes to the tap set by rp_dmy_tap, or else to
// a cookie stream that stores nothing.
FILE *rp_open(const char *name)
{
  bool dmy = false;
  for (const char *d : dmy_nm)
    dmy = dmy || strcmp(name, d) == 0;
  if (!dmy)
    return out_open(name);
  if (dmy_tap)
    return dmy_tap(name);
  // The write hook reports all n bytes taken, so fprintf into this stream succeeds; out_reg marks
  // it true so fin_to skips its number check.
  cookie_io_functions_t io = {nullptr, dmy_wr, nullptr, nullptr}; /* nothing reads them: no file at all */
  FILE *fp = fopencookie(nullptr, "w", io);
  if (!fp)
    err_endf("ファイル (%s) が作成できません。", name);
  out_reg(fp, name, true);
  return fp;
}

/* ---- the one check every formatted number passes ---- */

static std::string rp_cx; /* what the program is computing, for the message */

// A null text clears the context, and rp_bad then adds no case line.
void rp_ctx(const char *text) { rp_cx = text ? text : ""; }

[[noreturn]] static void rp_bad(const char *file, double v)
{
  char val[32];
  snprintf(val, sizeof val, "%g", v);
  std::string msg = std::string("ファイル (") + (file ? file : "?") + ") に書き込む数値が正しくありません。(" + val + ")";
  if (!rp_cx.empty())
    msg += "\n計算中のケース：" + rp_cx;
  err_end(msg.c_str());
}

/* a width or precision: digits, or a star that takes an int argument */
static const char *fmt_wid(const char *f, va_list *ap)
{
  if (*f == '*') {
    (void)va_arg(*ap, int);
    return f + 1;
  }
  while (*f >= '0' && *f <= '9')
    ++f;
  return f;
}

/* the floating-point arguments of fmt, taken from ap as printf takes them;
   false and the first one that is not finite in bad */
static bool fmt_fin(const char *f, va_list ap0, double &bad)
{
  // The copy is walked, not ap, so the vfprintf that follows still starts at the first argument.
  va_list ap;
  va_copy(ap, ap0);
  bool ok = true;
  while (ok && (f = strchr(f, '%')) != nullptr) {
    ++f;
    if (*f == '%') {
      ++f;
      continue;
    }
    while (*f == '-' || *f == '+' || *f == ' ' || *f == '#' || *f == '0' || *f == '\'' || *f == 'I')
      ++f;
    // A star width or precision consumes an int argument; skipping it would misalign every later
    // argument.
    f = fmt_wid(f, &ap);
    if (*f == '.')
      f = fmt_wid(f + 1, &ap);
    // h is ignored because short arguments arrive promoted to int; "%lld" steps l, then l again,
    // to 2 and reads long long.
    int ln = 0; /* 1 l, 2 ll (and q j z t), 3 L */
    for (;; ++f) {
      char c = *f;
      if (c == 'h')
        continue;
      if (c == 'L')
        ln = 3;
      else if (c == 'l')
        ln = ln == 0 ? 1 : 2;
      else if (c == 'q' || c == 'j' || c == 'z' || c == 'Z' || c == 't')
        ln = 2;
      else
        break;
    }
    switch (*f) {
    case 'd': case 'i': case 'u': case 'o': case 'x': case 'X':
      if (ln == 0)
        (void)va_arg(ap, int);
      else if (ln == 1)
        (void)va_arg(ap, long);
      else
        (void)va_arg(ap, long long);
      break;
    case 'c': case 'C':
      (void)va_arg(ap, int);
      break;
    case 's': case 'S': case 'p': case 'n':
      (void)va_arg(ap, void *);
      break;
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
      // A float argument arrives as a double, so only L reads long double.
      long double v = ln == 3 ? va_arg(ap, long double) : va_arg(ap, double);
      if (!std::isfinite(v)) {
        bad = (double)v;
        ok = false;
      }
      break;
    }
    case 'm':
      break;
    // An unknown conversion gives no argument size to skip, so the program stops rather than
    // misread the rest.
    default: /* a conversion the writers never use: the arguments cannot be followed */
      fprintf(stderr, "rp: format \"%s\" not handled\n", f);
      abort();
    }
    if (*f)
      ++f;
  }
  va_end(ap);
  return ok;
}

/* a number bound for the stream fp (the file of the report layer's
   registry; a discarding stream is not checked) */
static void fin_to(const void *fp, const char *fmt, va_list ap)
{
  double bad;
  if (fmt_fin(fmt, ap, bad))
    return;
  bool dmy = false;
  // With fp null, nm stays null, dmy stays false, and the message names the file "?".
  const char *nm = fp ? out_name(fp, &dmy) : nullptr;
  if (!dmy)
    rp_bad(nm, bad);
}

void rp_vpr(FILE *fp, const char *fmt, va_list ap)
{
  fin_to(fp, fmt, ap);
  vfprintf(fp, fmt, ap);
}

void rp_pr(FILE *fp, const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  rp_vpr(fp, fmt, ap);
  va_end(ap);
}

int rp_sn(char *buf, size_t n, const char *fmt, ...)
{
  va_list ap;
  va_start(ap, fmt);
  // The text is bound for the file opened last, so a non-finite value is reported against that
  // file's name.
  fin_to(out_last(), fmt, ap);
  int r = vsnprintf(buf, n, fmt, ap);
  va_end(ap);
  return r;
}

int pdt_hdr(FILE *fp)
{
  rp_pr(fp, "%4d%4d%4d%4d%4d%4d        %s\n", run_dt[0], run_dt[1], run_dt[2], run_dt[3],
          run_dt[4], run_dt[5], dt_fl);
  return 0;
}

FILE *pdt_open(const char *own, const char *title)
{
  FILE *fp = rp_open(pdt_nm(own));
  rp_pr(fp, "%s\n", title);
  pdt_hdr(fp);
  return fp;
}

FILE *pdt_case(const char *nm_fmt, const char *ttl, const char *tmpl, int sec, const char *head)
{
  char nm[32];
  // nm_fmt must take two ints, cur_tide then cur_k.
  rp_sn(nm, sizeof nm, nm_fmt, cur_tide, cur_k);
  // ttl becomes part of a format, so a % in it would be read as a conversion and consume the tide
  // or case name.
  std::string title = std::string(ttl) + "[%-8s]%s";
  std::string t = rp_str(title.c_str(), tide_nm[cur_tide], case_nm[cur_k]);
  FILE *fp = pdt_open(nm, t.c_str());
  rp_dir(fp, "$1", tmpl);
  // Field 00 holds chapter, pattern and section at %1d each, e.g. chap_no 2, pat_no 1, sec 3 gives
  // "2-1-3".
  rp_fld(fp, 0, "%1d-%1d-%1d.%s", chap_no, pat_no, sec, head);
  return fp;
}

void rp_dir(FILE *fp, const char *code, const char *tmpl) { rp_pr(fp, "%s  %s\n", code, tmpl); }

void rp_dirz(FILE *fp, const char *code, const char *tmpl, const char *zk)
{
  rp_pr(fp, "%s  %-16s%s\n", code, tmpl, zk);
}

void rp_zk(FILE *fp, const char *code, const char *zk) { rp_pr(fp, "%s                  %s\n", code, zk); }

void rp_keep(FILE *fp, int lines) { rp_pr(fp, "$R  %d\n", lines); }

void rp_fld(FILE *fp, int nn, const char *fmt, ...)
{
  // The field number is two digits and two blanks, e.g. 7 gives "07  "; fputc then ends the line.
  rp_pr(fp, "%02d  ", nn);
  va_list ap;
  va_start(ap, fmt);
  rp_vpr(fp, fmt, ap);
  va_end(ap);
  fputc('\n', fp);
}

pfm_t::~pfm_t() { out_drop(this); }

void pfm_begin(pfm_t &t, const char *own)
{
  t.file = pfm_nm(own);
  t.head = t.file;
  t.ln.clear();
  // The table is registered under &t, so pfm_add checks its numbers against this name, and a
  // discard name passes unchecked.
  out_reg(&t, t.file.c_str(), t.file == dmy_nm[1]); /* the text built now is bound for it */
}

static std::string str_of(const char *fmt, va_list ap)
{
  va_list cp;
  va_copy(cp, ap);
  int n = vsnprintf(nullptr, 0, fmt, cp);
  va_end(cp);
  // A negative n (an encoding error) gives an empty string; vsnprintf writes n characters plus the
  // terminator.
  std::string s(n > 0 ? n : 0, '\0');
  if (n > 0)
    vsnprintf(s.data(), n + 1, fmt, ap);
  return s;
}

/* a string bound for the file opened last */
std::string rp_vstr(const char *fmt, va_list ap)
{
  fin_to(out_last(), fmt, ap);
  return str_of(fmt, ap);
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
  fin_to(&t, fmt, ap);
  t.ln.push_back(str_of(fmt, ap));
  va_end(ap);
}

void pfm_plane(pfm_t &t, const char *fmt, int i, FILE *fp)
{
  char nm[32];
  // fmt takes cur_tide, cur_k and a letter, so plane 0 gets 'A' and plane 2 gets 'C'.
  rp_sn(nm, sizeof nm, fmt, cur_tide, cur_k, 'A' + i);
  pfm_begin(t, nm);
  // The $0 directive in fp names the plane's table file.
  rp_dir(fp, "$0", t.file.c_str());
}

void pfm_end(pfm_t &t, int count, const char *cnt_fmt)
{
  // &t is dropped from the registry first; then the file gets the head line, the count line (a
  // negative count prints the number of collected lines, e.g. 12), and the lines.
  out_drop(&t);
  FILE *fp = rp_open(t.file.c_str());
  rp_pr(fp, "%s\n", t.head.c_str());
  rp_pr(fp, cnt_fmt, count < 0 ? (int)t.ln.size() : count);
  fputc('\n', fp);
  for (const std::string &s : t.ln)
    rp_pr(fp, "%s\n", s.c_str());
  out_close(fp);
}

FILE *pzk_open(const char *own, int height)
{
  const char *nm = pzk_nm(own);
  FILE *fp = rp_open(nm);
  // The header is the file name, then "46" and the height at %2d.
  rp_pr(fp, "%s\n46  %2d\n", nm, height);
  return fp;
}

void zk_frame(FILE *fp)
{
  // Four lines close one rectangle from x 100 to 4000 and from y 300 to 6200.
  fputs("L  100  300 4000  300 0 3\n"
        "L 4000  300 4000 6200 0 3\n"
        "L 4000 6200  100 6200 0 3\n"
        "L  100 6200  100  300 0 3\n",
        fp);
}

int zk_int(double v)
{
  // A value at or beyond the int range is fatal; the cast truncates toward zero, so 12.9 gives 12
  // and -12.9 gives -12.
  if (!std::isfinite(v) || v >= 2147483647.0 || v <= -2147483648.0)
    err_endf("図面座標が範囲外です。(%g)", v);
  return (int)v;
}
