/* sheet.cpp: driver of caisdim and the dimension sheet of each caisson and cellular block */
#include "caisdim/sheet.h"

#include <cstdio>

#include "caisdim/outl.h"
#include "caisdim/view.h"
#include "common/blk.h"
#include "common/cs_fit.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"

int kzm_drv()
{
  pre_ini();
  jkn_rd();
  blk_rd();
  knt_rd(); /* the given pressures are not needed here */
  blk_lim(); /* the section view searches the outline from +-9999.9, as the other programs do */
  blk_uniq(); /* one file, one verdict: refused here as where the letters are printed */
  run_dt_now();
  return kzm_sheet();
}

static bool is_cais(int b) { return blk[b].kind == 2 || blk[b].kind == 3; }

int kzm_sheet()
{
  int n = 0;
  for (int b = 0; b < 20; b++)
    if (is_cais(b)) {
      blk_cells(b); /* before anything is written: the views index the cell widths by the counts */
      cs_fit(b);
      n++;
    }
  if (n == 0) /* nothing to draw; the run still ends normally */
    return -1;

  FILE *pdt = pdt_open("QTVKESON.PDT", "ケーソン、セルラー寸法図");
  kzm_t = 50;
  for (int b = 0; b < 20; b++) {
    if (!is_cais(b))
      continue;
    char nm[32];
    rp_sn(nm, sizeof nm, "B_KZM%02d.PZK", b);
    rp_zk(pdt, "$1", nm);
    FILE *fp = pzk_open(nm, 65);
    zk_frame(fp);
    fputs("L  100  500 4000  500 0 3\n"
          "K  300  450  100  100    0 2\n",
          fp);
    rp_pr(fp, blk[b].kind == 2 ? "《 ケーソン各部の寸法 》  〈 %s 〉\n" : "《 セルラー各部の寸法 》  〈 %s 〉\n",
            blk[b].name);
    kzm_outl(b);
    kzm_ext(b);
    kzm_lay();
    kzm_draw(b, fp);
    kzm_view(b, fp);
    out_close(fp);
    for (std::vector<double> *v : {&s_x, &s_y, &h_x, &h_y})
      std::vector<double>().swap(*v); /* freed with the sheet */
  }
  out_close(pdt); /* no "$E": the printer takes the drawings as they are listed */
  return 0;
}
