/* ksn.cpp: "<data path>.KSN", the caisson and the loads of every captured case for the detail design */
#include <cstring>
#include <string>

#include "common/blk.h"
#include "common/cur.h"
#include "common/frame.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/limitstate/lim_io.h"
#include "gravcalc/limitstate/lim_rec.h"
#include "gravcalc/run.h"

/* the caisson described: the first that stands on some examination plane */
int khn_part()
{
  for (int b = 0; b < 20; b++)
    if (blk[b].kind == 2)
      for (int i = 0; i < nknt; i++)
        if (knt[i].on[b] == 1)
          return b;
  return -1;
}

/* a cell-width row: its count, then each width */
static void ksn_cells(FILE *fp, int n, const double *w)
{
  rp_pr(fp, "%d", n);
  for (int j = 0; j < n && j < 8; j++)
    rp_pr(fp, ",%1.3f", w[j]);
  fputs("\n", fp);
}

/* lines 1 to the two record counts */
static void ksn_top(FILE *fp, int ver, int n1, int n2)
{
  rp_pr(fp, "#1\n1\n%d\n%s\n%d\n", ver, gyomu, kijun);
  rp_pr(fp, "%1.3f,%1.3f,%1.3f\n", 0.0, 0.0, 0.0);
  int b = khn_part();
  if (b >= 0) { /* both callers run only with such a part */
    const blk_rec &k = blk[b];
    auto d = [&](int r, int c) { return k.cs_dim[r][c]; };
    rp_pr(fp, "%d,%1.3f,%1.3f\n", k.sub, k.gam[0], k.gam[1]);
    rp_pr(fp, "%1.3f,%1.3f,%1.3f\n", d(1, 0), d(1, 2), d(1, 3));
    rp_pr(fp, "%1.3f,%1.3f,%1.3f\n", d(2, 0), d(2, 1), d(2, 2));
    rp_pr(fp, "%1.3f,%1.3f,%1.3f,%1.3f,%1.3f\n", crest, d(0, 0), k.y0, d(0, 1), d(3, 0));
    rp_pr(fp, "%1.3f,%1.3f,%1.3f\n", d(1, 1), d(0, 2), d(3, 2));
    ksn_cells(fp, k.n[0], k.cs_w[0]);
    ksn_cells(fp, k.n[1], k.cs_w[1]);
    rp_pr(fp, "%d\n", k.nfill);
    for (int j = 0; j < k.nfill && j < 8; j++) {
      rp_pr(fp, "%.*s\n", (int)strnlen(k.fill_nm[j], sizeof k.fill_nm[j]), k.fill_nm[j]);
      rp_pr(fp, "%1.3f,%1.3f,%1.3f,%1.3f\n", k.fill[0][j], k.fill[1][j], k.fill[2][j], k.fill[3][j]);
    }
  }
  rp_pr(fp, "%1.3f\n", 0.0);           /* immersion depth afloat */
  rp_pr(fp, "%1.3f,%1.3f\n", 0.0, 0.0); /* ballast height and unit weight */
  rp_pr(fp, "%d\n%d\n", n1, n2);
}

template <class R> static void ksn_blk(FILE *fp, const R &r, const std::string &head, int a, int b, int c)
{
  rp_pr(fp, "%s\n", head.c_str());
  rp_pr(fp, "%d,%d,%d,%1.3f,%1.3f,%1.3f,%1.3f\n", a, b, c, r.tide_lv, r.hd, r.h13, r.hmax);
  rp_pr(fp, "%1.3f,%1.3f,%1.3f,%d\n", r.q[0], r.q[1], r.bd, r.dist);
  lim_pts(fp, r.npt, r.pp, r.pz, r.pu_e, r.px);
}

static void ksn_lim(FILE *fp, const lim_rec &r) { ksn_blk(fp, r, lim_head(r.kind, r.tide, r.phase), r.kind, r.tide, r.phase); }

/* the path the driver read, so that .SIN and .KSN always share their stem */
static std::string ksn_nm() { return dat_path + ".KSN"; }

int ksn_khn()
{
  std::string nm = ksn_nm();
  FILE *fp = lim_open(nm.c_str());
  ksn_top(fp, 1, khn_n, 0);
  for (int k = 0; k < khn_n; k++) {
    const khn_rec_t &r = khn_grk[k];
    ksn_blk(fp, r, khn_head(r.tide, r.pat), r.case_, r.tide, r.pat);
  }
  out_close(fp);
  return 0;
}

int ksn_gen()
{
  std::string nm = ksn_nm();
  FILE *fp = lim_open(nm.c_str());
  ksn_top(fp, 0, gen_n, genh_n);
  for (int k = 0; k < gen_n; k++)
    ksn_lim(fp, gen_grk[k]);
  for (int k = 0; k < genh_n; k++)
    ksn_lim(fp, gen_grkh[k]);
  out_close(fp);
  return 0;
}
