/* drv.cpp: driver of the check list, its scratch file and its page files */
#include "inchk/drv.h"

#include <cstdio>
#include <cstdlib>

#include "common/blk.h"
#include "common/cs_fit.h"
#include "common/frame.h"
#include "common/hap.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "inchk/blk.h"
#include "inchk/jiban.h"
#include "inchk/kihon.h"
#include "inchk/wave.h"
#include "platform/plat.h"

static const char lst_fn[] = "CHKLIST.TMP";
static const char cnt_fn[] = "CHKCNT.TMP";

int chk_drv()
{
  pre_ini();
  jkn_rd();
  blk_rd();
  knt_rd();
  blk_chk(); /* the list would show a part that gravcalc refuses as if it were sound */
  cs_used(); /* a part against its outline first, as gravcalc: a plane's toes are read against that outline */
  blk_fit();
  if (hap_sw == 1) { /* the list would show distributions the file does not give */
    hap_rd(hap_use());
    chk_hap_req();
  }
  run_dt_now();
  chk_list();
  chk_count();
  chk_split();
  return 0;
}

int chk_list()
{
  FILE *fp = out_open(lst_fn);
  chk_kihon(fp);
  if (kijun == 1)
    chk_wave(fp);
  else
    chk_wgyo(fp);
  if (gen_sw == 1) {
    chk_wlim(fp);
    chk_wfat(fp);
  }
  chk_jiban(fp);
  chk_knt(fp);
  chk_gai(fp);
  chk_dimpt(fp);
  if (hap_sw == 1)
    chk_hap(fp);
  out_close(fp);
  return 0;
}

/* a scratch file written a moment ago must open again */
static FILE *in_open(const char *name)
{
  FILE *fp = plat_open(name, "rt");
  if (!fp)
    err_endf("ファイル (%s) がオープンできません。", name);
  return fp;
}

int chk_count()
{
  FILE *in = in_open(lst_fn);
  FILE *out = out_open(cnt_fn);
  char buf[256] = "";
  bool seen = false; /* lines before the first marker belong to no page */
  int n = 0;
  /* the page split reads with the same reader, so both passes split lines alike */
  while (ln_next(buf, in, lst_fn)) {
    if (buf[0] == '@') {
      if (seen)
        rp_pr(out, "%d\n", n);
      seen = true;
      n = 0;
    } else {
      ++n;
    }
  }
  rp_pr(out, "%d\n", n);
  fclose(in);
  out_close(out);
  return 0;
}

int chk_split()
{
  FILE *cnt = in_open(cnt_fn);
  FILE *lst = in_open(lst_fn);
  char buf[256] = "", ln[256] = "";
  int j = 0;
  for (; ln_next(buf, cnt, cnt_fn); ++j) {
    int n = atoi(buf);
    char nm[32];
    rp_sn(nm, sizeof nm, "CHKLST%d.PFM", j);
    FILE *pg = out_open(nm);
    rp_pr(pg, "%s\n%d\n", nm, n);
    ln_next(ln, lst, lst_fn); /* the page's marker line */
    for (int i = 0; i < n; ++i) {
      ln_next(ln, lst, lst_fn);
      rp_pr(pg, "%s\n", ln);
    }
    out_close(pg);
  }
  fclose(cnt);
  fclose(lst);

  FILE *fp = out_open("QTVZINDT.PDT");
  rp_pr(fp, "%s\n", "入力データチェックリスト");
  pdt_hdr(fp);
  for (int i = 0; i < j; ++i)
    rp_pr(fp, "$0  CHKLST%d.PFM\n", i);
  chk_blk(fp);
  out_close(fp);
  return 0;
}
