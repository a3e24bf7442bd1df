/* drv.cpp: the main program's driver and the stages of one case */
#include "gravcalc/drv.h"

#include <cstring>

#include "common/blk.h"
#include "common/cur.h"
#include "common/frame.h"
#include "common/hap.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/num.h"
#include "common/rpt.h"
#include "common/txt.h"
#include "common/zm_rot.h"
#include "gravcalc/case.h"
#include "gravcalc/chk.h"
#include "gravcalc/kek.h"
#include "gravcalc/limitstate/kekka.h"
#include "gravcalc/limitstate/lim_io.h"
#include "gravcalc/limitstate/lim_rec.h"
#include "gravcalc/res.h"
#include "gravcalc/run.h"
#include "gravcalc/loads/blk_kt.h"
#include "gravcalc/loads/gai_kt.h"
#include "gravcalc/loads/hat_kt.h"
#include "gravcalc/sin.h"
#include "gravcalc/skj.h"
#include "gravcalc/stability/ant_kt.h"
#include "gravcalc/stability/gzm.h"
#include "gravcalc/stability/hsj_kt.h"
#include "gravcalc/stability/jzm.h"
#include "gravcalc/stability/kntzm.h"
#include "gravcalc/work.h"
#include "platform/plat.h"

/* the data path in a message: a long one by its first bytes */
static std::string dp_show(const std::string &p)
{
  char cut[64];
  txt_cut(cut, p.c_str(), 60);
  return p.size() > strlen(cut) ? std::string(cut) + "..." : p;
}

/* a path that names no file of its own, or another than the front end meant,
   is fatal before a file is made from it */
static void dat_path_chk(const std::string &p)
{
  for (size_t i = 0; i < p.size(); ++i) {
    unsigned char c = p[i];
    if (c < 0x20 || c == 0x7F) /* a CR without its LF, a tab: part of no Windows name */
      err_endf("データパスファイル (DT_PATH) のデータパスの %zu バイト目に制御文字 (0x%02X) があります。", i + 1, c);
  }
  if (p.size() > DAT_PATH_MAX) /* with ".SIN" it must fit the 512 bytes of a Windows path */
    err_endf("データパスファイル (DT_PATH) のデータパス (%s) が長すぎます（%zu バイトを超えています）。",
             dp_show(p).c_str(), DAT_PATH_MAX);
  ln_cp932(p.data(), p.size(), "DT_PATH", 1); /* a Windows path in CP932: other bytes name no file the front end meant */
  if (p.find_first_not_of(' ') == std::string::npos) /* empty too: the export files ".SIN", ".KSN" */
    err_end("データパスファイル (DT_PATH) にデータパスがありません。");
  if (plat_slash(p).back() == '/') /* the file name itself would be the extension alone */
    err_endf("データパスファイル (DT_PATH) のデータパス (%s) がフォルダの区切りで終わっていて、ファイル名がありません。",
             dp_show(p).c_str());
}

std::string dat_path_rd()
{
  FILE *fp = plat_open("DT_PATH", "rt");
  if (!fp)
    err_end("データパスファイル (DT_PATH) がオープンできません。");
  std::string ln; /* one byte past the longest path is enough to refuse it */
  for (int c; ln.size() <= DAT_PATH_MAX && (c = getc(fp)) != EOF && c != '\n';) {
    if (c == '\0') /* the path would end there */
      ln_nul("DT_PATH", 1);
    ln += (char)c;
  }
  if (ferror(fp)) /* not the end of the path */
    ln_err("DT_PATH", 1);
  fclose(fp);
  dat_path_chk(ln);
  return ln;
}

int keson_rd()
{
  FILE *fp = plat_open("KESON", "rt");
  if (!fp)
    return 1;
  char buf[256] = "";
  ln_get(buf, fp, "KESON", 1);
  fclose(fp);
  return num_one(buf, "KESON", 1); /* "x1" would pick the other haunch rule */
}

void kentoh_wr()
{
  FILE *fp = out_open("KENTOH"); /* a stale KENTOH would mislead the summary program */
  rp_pr(fp, "%-8d\n", kentoh_n);
  rp_pr(fp, "%-8s\n", pt_pfx);
  out_close(fp);
}

void sin_cls()
{
  bool bad = ferror(sin_fp) != 0;
  out_drop(sin_fp);
  int rc = fclose(sin_fp);
  sin_fp = nullptr;
  if (rc != 0 || bad) {
    msg_box("Gfpがcloseできない!", "END");
    end_flg(-1); /* the deep-mixing program would read a cut file */
  }
}

/* the deep-mixing export, written case by case */
static void sin_opn()
{
  std::string sin_nm = dat_path + ".SIN";
  sin_fp = plat_open(sin_nm.c_str(), "wt");
  if (!sin_fp) {
    out_ro(sin_nm.c_str());
    err_end(("深層混合システム用ファイル (" + sin_nm + ") がオープンできません。").c_str());
  }
  out_reg(sin_fp, sin_nm.c_str(), false);
}

static void nm_set()
{
  static const char *cs[4] = {"波圧時,波の山", "波圧時,波の谷", "地震時,港外側", "地震時,港内側"};
  for (int t = 0; t < 4; ++t)
    rp_sn(tide_nm[t], sizeof tide_nm[t], "%s", jkn_tnm(t));
  for (int k = 0; k < 4; ++k)
    strcpy(case_nm[k], cs[k]);
}

static int res_flg; /* 0 until the first case has created the result files */

void case_run()
{
  prg_disp(0);
  prg_disp(1); /* wave pressure */
  hat_kt();
  prg_disp(2); /* wall weight and buoyancy */
  blk_kt();
  prg_disp(3); /* other external forces: a written chapter takes a section */
  if (gai_kt() == 0)
    ++sec_no;
  prg_disp(4); /* stability */
  ant_kt();
  ++sec_no;
  prg_disp(5); /* bearing capacity */
  int rc = hsj_kt();
  ++sec_no;
  prg_disp(6); /* external-force drawing */
  gzm_drw();
  if (rc != -1) { /* ground-reaction drawing: none after a negative reaction */
    prg_disp(7);
    jzm_drw();
  }
  sin_put();
  kek_put();
  chk_out(res_flg);
  hsk_out(res_flg);
  res_flg = 1;
  if (cur_tide <= 1 && cur_case == 0 && khn_sw == 1)
    khn_rec();
}

int main_drv()
{
  dat_path = dat_path_rd();

  pre_ini();
  jkn_rd();
  blk_rd();
  knt_rd();
  crest = crest_in;
  keson = keson_rd();
  zm_turn(); /* each drawing reads it again: a bad one is refused before the first chapter */
  hap_rd(hap_use());

  run_dt_now();

  mem_alc();
  blk_base();
  nm_set(); /* the input check names the tide it refuses */
  inp_chk();
  blk_fit(); /* the planes and the rectangles against the parts, as blockdiv and inchk refuse them */
  /* a refused run leaves the previous run's export and plane naming as they were */
  sin_opn();
  kentoh_wr();
  khn_sw = khn_part() >= 0 ? 1 : 0;
  kek_clr();
  gen_mode = 0;

  grk_fp = lim_open("KHN_GRK.DAT");
  skj_pdt();
  chap_no = 1;
  prg_disp(-1);

  res_clr();
  res_flg = 0;
  case_each(case_run);
  kntzm_drw();

  out_close(grk_fp);
  grk_fp = nullptr;
  if (khn_sw == 1)
    ksn_khn();

  sin_end();
  sin_cls();
  kekka_lst();
  msg_box("正常終了しました。", "END");
  if (gen_sw != 0 && khn_sw != 0)
    gen_pass();
  return 0;
}
