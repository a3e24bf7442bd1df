/* examination-plane file: line mapping of the points, plane count, missing and short files */
#include <cstring>
#include <string>
#include <vector>

#include "common/blk.h"
#include "common/cur.h"
#include "common/hap.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "tests/util.h"

struct Knt : TmpDir {
  void SetUp() override
  {
    TmpDir::SetUp();
    for (auto &k : knt)
      k = knt_rec{};
    nknt = 2; /* the part marks of points 2..14 below are not 0 or 1 */
    kentoh_n = 0;
  }
};

using cond_t = std::vector<std::pair<int, std::string>>;

/* the 18 lines of point i, each value made from i */
static void put_point(cond_t &c, int i)
{
  int l = 18 * i;
  auto s = [](double v) { return std::to_string(v); };
  c.push_back({l + 1, std::to_string(i + 1)});
  c.push_back({l + 2, std::to_string(i + 2)});
  c.push_back({l + 3, std::to_string(3 + 2 * i)}); /* the marks of 1 on points 0 and 1 */
  c.push_back({l + 4, "1,0,1,0,0,0,0,0,0," + std::to_string(i)});
  c.push_back({l + 5, std::to_string(i) + ",0,0,0,0,0,0,0,0,1"});
  c.push_back({l + 6, s(i + 16.0) + "," + s(i + 0.5)});
  c.push_back({l + 7, s(-i - 0.25) + "," + s(-i - 10.0)});
  c.push_back({l + 8, s(i + 1.0) + "," + s(-i - 0.75)});
  c.push_back({l + 9, s(i + 15.0) + "," + s(-i - 0.125)});
  c.push_back({l + 10, s(0.625 + i)});
  c.push_back({l + 11, std::to_string(i % 5 + 1)});
  for (int j = 0; j < 7; ++j)
    c.push_back({l + 12 + j, s(i * 10 + j + 0.5)});
}

static cond_t knt_lines()
{
  cond_t c;
  for (int i = 0; i < 15; ++i)
    put_point(c, i);
  for (int i = 0; i < 15; ++i)
    c.push_back({271 + i, std::to_string(i + 2.5) + "," + std::to_string(i + 0.25)});
  c.push_back({286, "1,0,0,0,0,0,0,0,0,0,0,0,0,0,7"});
  return c;
}

TEST_F(Knt, PointsMoundsAndRubbleFlagsComeFromTheirLines)
{
  wr_cond("QTVKNT.CAL", 286, knt_lines());
  ASSERT_EQ(knt_rd(), 0);
  for (int i : {0, 1, 14}) { /* points beyond nknt are read too */
    SCOPED_TRACE(i);
    const knt_rec &k = knt[i];
    EXPECT_EQ(k.i0[0], i + 1);
    EXPECT_EQ(k.i0[1], i + 2);
    EXPECT_EQ(k.nblk, 3 + 2 * i);
    EXPECT_EQ(k.on[0], 1);
    EXPECT_EQ(k.on[1], 0);
    EXPECT_EQ(k.on[9], i);
    EXPECT_EQ(k.on[10], i);
    EXPECT_EQ(k.on[19], 1);
    EXPECT_EQ(k.px[0], i + 16.0);
    EXPECT_EQ(k.px[1], i + 0.5);
    EXPECT_EQ(k.pz[0], -i - 0.25);
    EXPECT_EQ(k.pz[1], -i - 10.0);
    EXPECT_EQ(k.front[0], i + 1.0);
    EXPECT_EQ(k.front[1], -i - 0.75);
    EXPECT_EQ(k.rear[0], i + 15.0);
    EXPECT_EQ(k.rear[1], -i - 0.125);
    EXPECT_EQ(k.mu, 0.625 + i);
    EXPECT_EQ(k.zan, i % 5 + 1);
    EXPECT_EQ(k.zp[0], i * 10 + 0.5);
    EXPECT_EQ(k.zp[6], i * 10 + 6.5);
    EXPECT_EQ(k.mound[0], i + 2.5);
    EXPECT_EQ(k.mound[1], i + 0.25);
  }
  EXPECT_EQ(knt[0].rb, 1);
  EXPECT_EQ(knt[13].rb, 0);
  EXPECT_EQ(knt[14].rb, 7);
}

/* a field that is not wholly a number, where it used to leave its field as it was */
TEST_F(Knt, FieldsThatAreNotNumbersAreFatal)
{
  struct {
    int line;
    std::string text, field;
  } cs[] = {
      {18 * 3 + 10, "", ""},               /* friction coefficient of point 3 */
      {18 * 3 + 10, "0.6O", "0.6O"},
      {286, "1,0,0,0,0,0,0,0,0,0,0,0,0,0", ""}, /* fourteen rubble flags of fifteen */
      {18 * 0 + 11, "2.0", "2.0"},            /* the check kind is a whole number */
      {18 * 1 + 6, "16.0,x", "x"},
      {275, "1.5;0.5", "1.5;0.5"},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.line);
    cond_t l = knt_lines();
    l.insert(l.begin(), {c.line, c.text}); /* wr_cond keeps the first text of a line */
    wr_cond("QTVKNT.CAL", 286, l);
    EXPECT_EXIT(knt_rd(), ::testing::ExitedWithCode(1),
                ::testing::Eq(U8(u8"error: ファイル (QTVKNT.CAL) の ") + std::to_string(c.line) +
                              U8(u8" 行目の数値が正しくありません。(") + c.field + ")\n"));
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    remove("mode.flg");
  }
}

/* only 1 stands a part on a plane, and the plane's part count is the number of its
   marks of 1: any other mark or count on a plane in use is refused with its line(s),
   the plane (named as the tables name it) and the part or both counts; planes beyond
   nknt keep what they hold */
TEST_F(Knt, PartMarksOtherThan0Or1OnAPlaneInUseAreFatal)
{
  struct {
    const char *what;
    int nknt, kentoh, line;
    std::string text;
    const char8_t *msg; /* nullptr: loads */
    const int *kept;    /* then the field keeps what the line gives */
    int want;
  } cs[] = {
      {"2 for part 1 of plane b", 2, 0, 18 * 1 + 4, "2,0,0,0,0,0,0,0,0,1",
       u8"条件設定ファイル (QTVKNT.CAL) の 22 行目：b点、1 番目の壁体の値 2 が範囲 0～1 を外れています。", nullptr, 0},
      {"-1 for part 20 of plane a", 2, 0, 18 * 0 + 5, "0,0,0,0,0,0,0,0,0,-1",
       u8"条件設定ファイル (QTVKNT.CAL) の 5 行目：a点、20 番目の壁体の値 -1 が範囲 0～1 を外れています。", nullptr, 0},
      {"planes named by number", 3, 1, 18 * 2 + 4, "1,1,1,1,1,1,1,1,1,2",
       u8"条件設定ファイル (QTVKNT.CAL) の 40 行目：Sec.3、10 番目の壁体の値 2 が範囲 0～1 を外れています。", nullptr, 0},
      {"2 on the first plane beyond nknt", 1, 0, 18 * 1 + 4, "2,0,0,0,0,0,0,0,0,1", nullptr, &knt[1].on[0], 2},
      {"a count of 4 for the 5 parts of plane b", 2, 0, 18 * 1 + 3, "4",
       u8"条件設定ファイル (QTVKNT.CAL) の 21 行目：b点 の壁体数 4 が 22～23 行目で 1 とした壁体の数 5 と一致しません。", nullptr, 0},
      {"a mark taken off plane a, its count left at 3", 2, 0, 18 * 0 + 5, "0,0,0,0,0,0,0,0,0,0",
       u8"条件設定ファイル (QTVKNT.CAL) の 3 行目：a点 の壁体数 3 が 4～5 行目で 1 とした壁体の数 2 と一致しません。", nullptr, 0},
      {"planes named by number, a count of 0", 2, 1, 18 * 0 + 3, "0",
       u8"条件設定ファイル (QTVKNT.CAL) の 3 行目：Sec.1 の壁体数 0 が 4～5 行目で 1 とした壁体の数 3 と一致しません。", nullptr, 0},
      {"a count off on the first plane beyond nknt", 1, 0, 18 * 1 + 3, "9", nullptr, &knt[1].nblk, 9},
  };
  for (const auto &c : cs) {
    SCOPED_TRACE(c.what);
    nknt = c.nknt, kentoh_n = c.kentoh;
    cond_t l = knt_lines();
    l.insert(l.begin(), {c.line, c.text}); /* wr_cond keeps the first text of a line */
    wr_cond("QTVKNT.CAL", 286, l);
    if (!c.msg) {
      ASSERT_EQ(knt_rd(), 0);
      EXPECT_EQ(*c.kept, c.want);
      continue;
    }
    EXPECT_EXIT(knt_rd(), ::testing::ExitedWithCode(1), ::testing::Eq("error: " + U8(c.msg) + "\n"));
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    remove("mode.flg");
  }
}

/* a plane in use needs a part of the wall marked on it; a mark on a part the wall does
   not hold counts for nothing, and a plane beyond nknt is not asked */
TEST_F(Knt, PlaneInUseWithoutAPartIsFatal)
{
  bool part[20] = {};
  part[0] = part[2] = true;
  knt[0].on[2] = 1;
  knt[1].on[5] = 1; /* part F is no part of the wall */
  knt[2].on[0] = 0;
  EXPECT_EXIT(knt_chk(part), ::testing::ExitedWithCode(1),
              ::testing::Eq("error: " + U8(u8"条件設定ファイル (QTVKNT.CAL) の 22～23 行目：b点 に立つ壁体がありません。") + "\n"));
  kentoh_n = 1;
  EXPECT_EXIT(knt_chk(part), ::testing::ExitedWithCode(1), U8(u8"22～23 行目：Sec\\.2 に立つ"));
  knt[1].on[0] = 1;
  knt_chk(part); /* plane c, empty, is not in use */
}

TEST_F(Knt, MissingFileIsFatal)
{
  EXPECT_EXIT(knt_rd(), ::testing::ExitedWithCode(1),
              U8(u8"error: 条件設定ファイル \\(QTVKNT.CAL\\) が見つかりません。\nインストールが正常に行われていない可能性があります。"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

TEST_F(Knt, TruncatedFileIsFatal)
{
  for (int keep : {0, 100, 285}) {
    SCOPED_TRACE(keep);
    wr_cond("QTVKNT.CAL", keep, knt_lines());
    std::string msg = U8(u8"\\(QTVKNT.CAL\\) の ") + std::to_string(keep + 1) + U8(u8" 行目がありません");
    EXPECT_EXIT(knt_rd(), ::testing::ExitedWithCode(1), msg);
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  }
}

TEST_F(Knt, ExampleFolderLoads)
{
  /* the loaders in the drivers' order on a copy of the folder (upper-case names, CR LF) */
  for (const char *f : {"QTVJKN.CAL", "QTVBLK.CAL", "QTVKNT.CAL", "QTVHAP.CAL"}) {
    std::string raw = rd_file(std::string(EXAMPLES_DIR "/caisson-breakwater/") + f);
    ASSERT_FALSE(raw.empty()) << f;
    EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n") << f;
    wr_file(f, raw);
  }
  for (auto &h : hap_in)
    h.n = 9;
  jkn_rd();
  blk_rd();
  knt_rd();
  hap_rd(hap_sw != 0);
  for (auto &h : hap_in) { /* computed pressures: the file holds no distribution */
    EXPECT_EQ(h.n, 9);
    h.n = 0;
  }
  blk_base();
  EXPECT_EQ(nknt, 2);
  EXPECT_EQ(hap_sw, 0);
  EXPECT_EQ(base_lv, -10.0);
  EXPECT_EQ(gl_hd, base_lv);
  EXPECT_EQ(knt[nknt - 1].pz[0], base_lv); /* the last plane is the wall base */

  /* plane a: the crown on the caisson; plane b: the wall base under all three parts */
  const knt_rec &a = knt[0], &b = knt[1];
  EXPECT_EQ(a.nblk, 1);
  EXPECT_EQ(a.on[0], 0);
  EXPECT_EQ(a.on[1], 1);
  EXPECT_EQ(b.nblk, 3);
  EXPECT_EQ(b.on[0], 1);
  EXPECT_EQ(b.on[1], 1);
  EXPECT_EQ(b.on[2], 1);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(a.pz[p], 2.0);
    EXPECT_EQ(b.pz[p], -10.0);
  }
  /* crest pattern about the landward toe, trough pattern about the seaward toe */
  EXPECT_EQ(a.px[0], a.rear[0]);
  EXPECT_EQ(a.px[1], a.front[0]);
  EXPECT_EQ(b.px[0], 16.0);
  EXPECT_EQ(b.px[1], 0.0);
  EXPECT_EQ(a.mu, 0.6);
  EXPECT_EQ(b.mu, 0.6);
  EXPECT_EQ(a.zan, 1);
  EXPECT_EQ(b.zan, 1);
  EXPECT_EQ(knt[2].nblk, 0);
}
