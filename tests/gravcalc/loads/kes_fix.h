/* kes_fix.h: a clean caisson or cellular block for the weight-table tests */
#pragma once
#include <cstring>
#include <string>
#include <vector>

#include "common/blk.h"
#include "common/cur.h"
#include "common/jkn.h"
#include "common/rpt.h"
#include "gravcalc/loads/wt_res.h"
#include "tests/util.h"

class KesFix : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    memset(blk, 0, sizeof blk);
    memset(wt_res, 0, sizeof wt_res);
    for (int b = 0; b < 20; b++)
      blk_ord[b] = b;
    cur_tide = 0;
    gen_mode = 0;
    keson = 1;
    w0 = 10.1;
    tide_lv[0] = 100.0; /* far above any part unless a test says otherwise */
  }
  void TearDown() override
  {
    gen_mode = 0;
    keson = 1;
    TmpDir::TearDown();
  }

  /* the 10 x 10 x 10 m box of 2 x 2 equal cells, no haunch, no footing,
     one fill layer over the slab */
  static void box(int b, int kind)
  {
    blk_rec &k = blk[b];
    k.kind = (short)kind;
    k.sub = 5;
    strcpy(k.name, "試験函");
    k.x0 = 2.0, k.y0 = -10.0;
    k.gam[0] = 24.0, k.gam[1] = 14.0, k.gam[2] = 24.0;
    k.n[0] = 2, k.n[1] = 2;
    k.cs_dim[0][0] = 10.0, k.cs_dim[0][1] = kind == 2 ? 1.0 : 0.0;
    k.cs_dim[1][0] = 10.0, k.cs_dim[1][2] = 0.5, k.cs_dim[1][3] = 0.4;
    k.cs_dim[2][0] = 10.0, k.cs_dim[2][1] = 0.5, k.cs_dim[2][2] = 0.4;
    k.cs_w[0][0] = k.cs_w[0][1] = 4.3;
    k.cs_w[1][0] = k.cs_w[1][1] = 4.3;
    k.nfill = 1;
    strcpy(k.fill_nm[0], "中詰砂");
    k.fill[0][0] = kind == 2 ? 9.0 : 10.0;
    k.fill[1][0] = 20.0, k.fill[2][0] = 18.0, k.fill[3][0] = 10.1;
  }
};

/* lines of a generated table (CR LF on disk) without their line ends */
inline std::vector<std::string> tbl_lines(const std::string &path)
{
  std::string s = rd_file(path);
  std::vector<std::string> ln;
  size_t p = 0, q;
  while ((q = s.find("\r\n", p)) != std::string::npos) {
    ln.push_back(s.substr(p, q - p));
    p = q + 2;
  }
  EXPECT_EQ(p, s.size()) << path << ": text after the last line end";
  return ln;
}

/* the count on line 2 is the number of lines that follow it */
inline void cnt_ok(const std::string &path)
{
  std::vector<std::string> ln = tbl_lines(path);
  ASSERT_GE(ln.size(), 2u) << path;
  EXPECT_EQ(ln[0], path);
  EXPECT_EQ(std::stoi(ln[1]), (int)ln.size() - 2) << path;
}

/* the fields of a table line between its vertical bars */
inline std::vector<std::string> cols(const std::string &line)
{
  const std::string bar = "│";
  std::vector<std::string> c;
  size_t p = 0, q;
  while ((q = line.find(bar, p)) != std::string::npos) {
    c.push_back(line.substr(p, q - p));
    p = q + bar.size();
  }
  c.push_back(line.substr(p));
  return c;
}
