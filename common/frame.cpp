/* frame.cpp: program frame, exit flag, line reads and checked output files */
#include "common/frame.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

#include "common/txt.h"
#include "platform/plat.h"

const char *err_cap = "error";

static const char *flg_msg = "状態ファイル (mode.flg) に書き込めません。";

/* the signals that end a run: it ends as a refusal does, its outputs dropped */
static const int end_sigs[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU};
static const size_t end_sig_n = sizeof end_sigs / sizeof end_sigs[0];

/* holds the ending signals back (SIG_BLOCK) or lets them come (SIG_UNBLOCK) */
static void sig_mask(int how)
{
  sigset_t ss;
  sigemptyset(&ss);
  for (int s : end_sigs)
    sigaddset(&ss, s);
  sigprocmask(how, &ss, nullptr);
}

/* "caption: text" of the signal's message, made before any signal can come */
static char sig_ln[end_sig_n][160];

static void wr_msg(const std::string &name, const char *what)
{
  std::string msg = "ファイル (" + name + ") " + what;
  msg_box(msg.c_str(), err_cap);
}

/* every signal that can be held: one that comes in the commit undoes it as a
   caught one does.  Asked of the kernel itself, since the C library leaves out
   the two it keeps for its threads; a fault of the program's own is delivered
   regardless */
static void sig_all()
{
  unsigned long long all = ~0ULL;
  syscall(SYS_rt_sigprocmask, SIG_BLOCK, &all, nullptr, sizeof all);
}

/* what a signal that ended the run says */
static void sig_say(int sig)
{
  for (size_t i = 0; i < end_sig_n; ++i)
    if (end_sigs[i] == sig) {
      fputs(sig_ln[i], stderr);
      return;
    }
  char msg[96];
  snprintf(msg, sizeof msg, "実行が中断されました（シグナル %d）。", sig);
  msg_box(msg, err_cap);
}

/* what the run met of a dead run and could not put back: said, as the journal
   that names it stays for a later run (the path as this machine spells it) */
static void stuck_say()
{
  for (const std::string &p : plat_stuck()) {
    std::string ln = plat_utf8(err_cap) + ": " + plat_utf8("中断された実行のファイル (") + p +
                     plat_utf8(") を元に戻せません。") + "\n";
    fputs(ln.c_str(), stderr);
  }
}

void end_flg(int status)
{
  sig_all(); /* from here the run ends as it decides */
  stuck_say();
  std::string bad = plat_close_all(); /* what is open goes to disk before the status says how it ended */
  if (status == 0 && !bad.empty()) {
    wr_msg(bad, "に書き込めません。");
    status = -1;
  }
  plat_fin f = plat_end(status);
  if (f.ok)
    exit(0);
  if (!f.bad.empty())
    wr_msg(f.bad, "に書き込めません。");
  else if (f.sig)
    sig_say(f.sig);
  else if (f.zero_bad)
    msg_box(flg_msg, err_cap);
  if (!f.left.empty())
    wr_msg(f.left, "を元に戻せません。");
  if (f.flag_bad && !f.zero_bad) /* the 0 that failed was said already */
    msg_box(flg_msg, err_cap);
  exit(1);
}

int ln_trim(char *buf, int size)
{
  for (int i = 0; i < size; ++i)
    if (buf[i] == '\n')
      buf[i] = '\0';
  buf[size - 1] = '\0';
  return 0;
}

int pre_ini()
{
  plat_reset(); /* a run lists its folders afresh */
  return 0;
}

static void sig_end(int sig)
{
  if (plat_sig_hold(sig)) /* the staging is changing: raised again when done */
    return;
  plat_discard_sig();
  for (size_t i = 0; i < end_sig_n; ++i)
    if (end_sigs[i] == sig && write(2, sig_ln[i], strlen(sig_ln[i])) < 0)
      break;
  _exit(1); /* mode.flg says -1 since the start */
}

/* a caught signal ends the run with its outputs dropped; a file-size limit
   is no signal but a write that fails, which names its file */
static void sig_set()
{
  for (size_t i = 0; i < end_sig_n; ++i) {
    char msg[96];
    snprintf(msg, sizeof msg, "実行が中断されました（シグナル %d）。", end_sigs[i]);
    std::string ln = plat_utf8(err_cap) + ": " + plat_utf8(msg) + "\n";
    snprintf(sig_ln[i], sizeof sig_ln[i], "%s", ln.c_str());
    struct sigaction sa {};
    sa.sa_handler = sig_end;
    sigemptyset(&sa.sa_mask);
    sigaction(end_sigs[i], &sa, nullptr);
  }
}

/* memory held back from the start: a run that finds none left frees it to
   say so, drop its outputs and write its -1 */
static void *mem_spare;

/* an exception no stage catches (memory that cannot be had, mostly) ends the
   run as a refusal does, not by an abort that would leave the staged files
   and, before the start's -1, an earlier run's 0 */
[[noreturn]] static void term_end()
{
  static bool again; /* the end itself failed: only what cannot fail */
  free(mem_spare);
  mem_spare = nullptr;
  if (!again) {
    again = true;
    bool mem = false;
    try {
      if (std::exception_ptr ep = std::current_exception())
        std::rethrow_exception(ep);
    } catch (const std::bad_alloc &) {
      mem = true;
    } catch (...) {
    }
    err_end(mem ? "メモリーが確保できません" : "実行を続けられません。");
  }
  plat_discard_sig();
  _exit(1);
}

void run_prog(int (*drv)())
{
  /* the signals wait until the flag says -1: one that came earlier would
     leave an earlier run's 0 */
  sig_mask(SIG_BLOCK);
  signal(SIGXFSZ, SIG_IGN);
  std::set_terminate(term_end);
  mem_spare = malloc(256 << 10); /* above the size glibc maps apart: freed, it goes back whole */
  sig_set();
  jr_who who;
  switch (plat_begin(program_invocation_short_name, who)) { /* -1 in the flag; the outputs staged from here */
  case 1: { /* two runs of one program at once would mix their outputs: the flag is the other's */
    std::string msg = "同じフォルダーで " + who.prog + " が実行中です（ホスト " + who.host + "、プロセス " + who.pid +
                      "）。終了してから実行してください。";
    msg_box(msg.c_str(), err_cap);
    exit(1);
  }
  case 2: /* a run cut short must not leave an earlier run's 0 */
    msg_box(flg_msg, err_cap);
    exit(1);
  }
  sig_mask(SIG_UNBLOCK); /* one that came meanwhile ends the run here */
  drv();
  end_flg(0);
}

void err_end(const char *msg, const char *cap)
{
  msg_box(msg, cap ? cap : err_cap);
  end_flg(-1);
}

void err_endf(const char *fmt, ...)
{
  char buf[1024];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  err_end(buf);
}

void ln_nul(const char *fn, int no)
{
  err_endf("ファイル (%s) の %d 行目に NUL バイトが含まれています。", fn, no);
}

void ln_cp932(const char *s, size_t n, const char *fn, int no)
{
  size_t at = txt_bad(s, n);
  if (at < n) /* read as CP932 it would be other text, and every output holding it no CP932 at all */
    err_endf("ファイル (%s) の %d 行目の %zu バイト目が CP932 (Shift-JIS) の文字ではありません。UTF-8 で保存したファイルは "
             "iconv -f UTF-8 -t CP932 で CP932 に変換してください。",
             fn, no, at + 1);
}

void ln_err(const char *fn, int no)
{
  if (no > 0)
    err_endf("ファイル (%s) の %d 行目が読み込めません。", fn, no);
  err_endf("ファイル (%s) が読み込めません。", fn);
}

bool ln_get(char *buf, FILE *fp, const char *fn, int no)
{
  int n = 0, c = EOF;
  while (n < 255 && (c = getc(fp)) != EOF) { /* fgets would hide a NUL: the string would end there */
    if (c == '\0')
      ln_nul(fn, no);
    buf[n++] = (char)c;
    if (c == '\n')
      break;
  }
  if (ferror(fp)) /* not the end of the file: what follows would be lost unsaid */
    ln_err(fn, no);
  if (n == 0)
    return false;
  buf[n] = '\0';
  if (n == 255 && buf[254] != '\n') { /* full: its tail would read as the next line */
    c = getc(fp);
    if (ferror(fp))
      ln_err(fn, no);
    if (c != '\n' && c != EOF)
      err_endf("ファイル (%s) の %d 行目が長すぎます（%d バイトを超えています）。", fn, no, 255);
  }
  ln_cp932(buf, n, fn, no); /* after the length: the cut of a longer line may split a character */
  ln_trim(buf, 256);
  return true;
}

bool ln_next(char *buf, FILE *fp, const char *fn)
{
  if (!fgets(buf, 256, fp))
    buf[0] = '\0';
  if (ferror(fp)) /* no end: what follows would be lost unsaid */
    ln_err(fn, 0);
  ln_trim(buf, 256);
  return !feof(fp);
}

/* the outputs still open, in the order they were opened: a stream
   registered twice (a pointer the C library gave out again) keeps its last entry */
struct out_ent {
  const void *fp;
  std::string nm;
  bool dmy;
};

static std::vector<out_ent> &out_tab()
{
  static std::vector<out_ent> t;
  return t;
}

void out_reg(const void *fp, const char *name, bool dmy)
{
  out_drop(fp);
  out_tab().push_back({fp, name, dmy});
}

void out_drop(const void *fp)
{
  std::erase_if(out_tab(), [fp](const out_ent &e) { return e.fp == fp; });
}

const char *out_name(const void *fp, bool *dmy)
{
  for (const out_ent &e : out_tab())
    if (e.fp == fp) {
      if (dmy)
        *dmy = e.dmy;
      return e.nm.c_str();
    }
  return nullptr;
}

const void *out_last() { return out_tab().empty() ? nullptr : out_tab().back().fp; }

void out_ro(const char *name)
{
  if (errno == EROFS)
    err_endf("ファイル (%s) は読み取り専用のため書き込めません。", name);
}

FILE *out_open(const char *name, const char *mode, const char *fail)
{
  FILE *fp = plat_open(name, mode);
  if (!fp)
    out_ro(name);
  if (!fp && fail)
    err_endf(fail, name);
  if (!fp)
    err_endf("ファイル (%s) が作成できません。", name);
  out_reg(fp, name, false);
  return fp;
}

void out_close(FILE *fp)
{
  const char *nm = out_name(fp);
  std::string name = nm ? nm : "?";
  out_drop(fp);
  bool bad = ferror(fp) != 0;
  if (fclose(fp) != 0 || bad)
    err_endf("ファイル (%s) に書き込めません。", name.c_str());
}
