/* the result list's head line: the sheet height its lowest command needs */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/kek.h"
#include "gravcalc/limitstate/kekka.h"
#include "tests/util.h"
#include "tests/zk_cmd.h"

namespace {

class KekkaHgt : public TmpDir {
protected:
  /* np planes 2 m apart, two tides; ground section A sand alone, B sand over clay */
  void design(int np)
  {
    gen_mode = 0;
    snprintf(dt_fl, sizeof dt_fl, "%s", "T7");
    nknt = np;
    const int use[8] = {1, 1, 2, 2, 2, 2, 2, 2};
    const double lv[8] = {1.8, 0.0, 2.5, -0.5};
    memcpy(tide_use, use, sizeof use);
    memcpy(tide_lv, lv, sizeof lv);
    tide_nm4[0] = '\0';
    for (int i = 0; i < 15; ++i) {
      knt[i].pz[0] = 2.0 - 2.0 * i;
      knt[i].zan = 1;
    }
    ndan = 2;
    jiban[0].kind = 1, jiban[0].ds[0] = 2.0, jiban[0].dn[0] = 0.0;
    jiban[1].kind = 2, jiban[1].ds[0] = 2.0, jiban[1].dn[0] = 3.0;
    kek_clr();
  }
  /* the announced height and the largest y of any command of sheet j */
  void sheet(int j, int &hgt, int &ymax, std::string &file)
  {
    file = rd_file("B_KEKKA" + std::to_string(j) + ".PZK");
    std::string head = "B_KEKKA" + std::to_string(j) + ".PZK\r\n46  ";
    ASSERT_EQ(file.substr(0, head.size()), head);
    hgt = atoi(file.c_str() + head.size());
    ymax = 0;
    for (const std::string &c : zk_cmds(file)) {
      std::vector<int> p = zk_pts(c);
      for (size_t k = 1; k < p.size(); k += 2)
        ymax = std::max(ymax, p[k]);
    }
  }
};

} // namespace

/* Rows 95 apart, row n ending at Y(n) = 760 + (n + 5) 95; rp rows a plane (6 with a backfill
   check). The reactions head at Y(nknt rp + 2) - 5, three rows; the bearing block 190 lower, then
   per section its letter, 4 rows (sand) or 8 (sand over clay) and an empty row. Seven planes:
   seismic, rp 5: 4745 .. 5030; 5220; A 5315, rows to 5695; B 5885, rows to 5885 + 8 x 95 = 6645;
   wave crest with a check, rp 6: seven rows more, 6645 + 665 = 7310;
   fifteen planes, rp 6: heading Y(92) - 5 = 9970, last row 9970 + 1900 = 11870 */
TEST_F(KekkaHgt, HeadLineCoversEveryCommand)
{
  struct {
    int np, slot;
    bool check;
    int ymax;
    const char *head;
  } cs[] = {
      {7, 2, false, 6645, "46  67\r\n"},
      {7, 0, true, 7310, "46  74\r\n"},
      {15, 1, true, 11870, "46  119\r\n"},
      {1, 0, true, 3890, "46  65\r\n"}, /* Y(8) - 5 = 1990, + 1900: the full sheet as ever */
  };
  for (const auto &t : cs) {
    SCOPED_TRACE(t.np * 100 + t.slot);
    design(t.np);
    kek_rec_t &k = kek_rec[t.slot];
    k.id = t.slot;
    if (t.check) {
      knt[t.np - 1].zan = 2;
      k.znt_on[t.np - 1] = 1;
    }
    kekka_lst();
    int hgt = 0, ymax = 0;
    std::string file;
    sheet(t.slot, hgt, ymax, file);
    EXPECT_EQ(ymax, t.ymax);
    EXPECT_NE(file.find("\r\n" + std::string(t.head)), std::string::npos);
    EXPECT_EQ(hgt, ymax <= 6500 ? 65 : ymax / 100 + 1);
    EXPECT_LE(ymax, 100 * hgt); /* every command within the announced height */
  }
}
