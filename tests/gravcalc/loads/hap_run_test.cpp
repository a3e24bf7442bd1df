/* the whole program on the example breakwater with given wave pressures */
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

/* H.W.L. crest: 5.0 -> 2.0 rising 30 -> 60, uniform 60 to -4.0, 60 -> 48 to -10.0, pu 40;
   H.W.L. trough: uniform 20 from the tide to the base, pu the pressure at the plane;
   L.W.L. crest: 4.0 -> 0.0 rising 0 -> 50, then 50 -> 30 to -10.0, pu 25;
   L.W.L. trough: a group of no segment, so no pressure */
void given_files(int hap_sw)
{
  for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/caisson-breakwater"))
    fs::copy_file(e.path(), e.path().filename());
  set_line("QTVJKN.CAL", 324, std::to_string(hap_sw));
  wr_cond("QTVHAP.CAL", 19,
          {{1, "given"},
           {2, "0"},
           {3, "3"},
           {4, "5.0,2.0,30.0,60.0"},
           {5, "2.0,-4.0,60.0,60.0"},
           {6, "-4.0,-10.0,60.0,48.0"},
           {7, "40.0,0"},
           {8, "1"},
           {9, "1"},
           {10, "1.8,-10.0,20.0,20.0"},
           {11, "15.0,1"},
           {12, "2"},
           {13, "2"},
           {14, "4.0,0.0,0.0,50.0"},
           {15, "0.0,-10.0,50.0,30.0"},
           {16, "25.0,0"},
           {17, "3"},
           {18, "0"},
           {19, "0.0,0"}});
}

const char *hat_head =
    "    ┌─┬────────────┬─────┬────┬──────┐\n"
    "    │  │    計   算   式        │ 水平波力 │作用長さ│  ﾓｰﾒﾝﾄ Ｍ$Sp$Z │\n"
    "    │NO│      波圧強度    高 さ │ Ｐ(kN/m) │  ｙ(m) │  (kN･m/m)  │\n"
    "    ├─┼────────────┼─────┼────┼──────┤\n";
const char *hat_foot = "    ├─┴────────────┼─────┼────┼──────┤\n";
const char *yat_head =
    "    ┌────────────┬─────┬────┬──────┐\n"
    "    │    計   算   式        │  揚圧力  │作用長さ│  ﾓｰﾒﾝﾄ Ｍ$SU$Z │\n"
    "    │     揚圧力強度  作用幅 │ Ｐ$SU$Z(kN/m)│  ｘ(m) │  (kN･m/m)  │\n"
    "    ├────────────┼─────┼────┼──────┤\n";

/* a force table: name, line count, plane line, rows, totals */
std::string hat(const std::string &nm, int n, const std::string &pl, const std::string &rows, const char *sum)
{
  return crlf(nm + "\n" + std::to_string(n) + "\n\n" + pl + hat_head + rows + hat_foot +
              "    │ 合 計                      │" + sum + "\n" +
              "    └──────────────┴─────┴────┴──────┘\n");
}

std::string none(const std::string &nm, const std::string &pl, const char *msg)
{
  return crlf(nm + "\n3\n\n" + pl + msg + "\n");
}

std::string yat(const std::string &nm, const std::string &pl, const char *row)
{
  return crlf(nm + "\n8\n\n" + pl + yat_head + row + "\n" + "    └────────────┴─────┴────┴──────┘\n");
}

} // namespace

using GivenRun = TmpDir;

TEST_F(GivenRun, TablesOfTheGivenDistributions)
{
  given_files(1);
  run_res r = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  const std::string a0 = "     a点 <  +2.000m 面 >\n", b0 = "     b点 < -10.000m 面 >\n";

  /* H.W.L. crest: chapter head only, the tables, the given-uplift page */
  EXPECT_EQ(pdt_mask(rd_file("QV001HAT.PDT")),
            pdt_mask(crlf("波　　圧　[H.W.L.  ]波圧時,波の山\n<header>\n"
                 "$1  QTV_HK00.PFM\n00  2.波圧時\n01  2-1\n02  波の山\n03  〈H.W.L.時   +1.800m〉\n"
                 "$R  14\n$0  QTV_HAT.PFM\n99  [1]\n$0  B_HAT00A.PFM\n$0  B_HAT00B.PFM\n"
                 "$1  QTV_YAK.PFM\n00  2-1\n"
                 "$R  11\n$0  QTV_YAT.PFM\n99  [1]\n$0  B_YAT00A.PFM\n$0  B_YAT00B.PFM\n$E\n")));
  /* plane a on the first joint: 1/2 30 x 3 = 45 at 5 - 1 - 2 = 2, 1/2 60 x 3 = 90 at 1 */
  EXPECT_EQ(rd_file("B_HAT00A.PFM"),
            hat("B_HAT00A.PFM", 11, a0,
                "    │ 1│ 1/2 x  30.000 x  3.000 │    45.000│   2.000│      90.000│\n"
                "    │ 2│ 1/2 x  60.000 x  3.000 │    90.000│   1.000│      90.000│\n",
                "   135.000│        │     180.000│"));
  /* plane b: 45 at 14, 90 at 13, 60 x 6 = 360 at 9, 1/2 60 x 6 = 180 at 4, 1/2 48 x 6 = 144 at 2 */
  EXPECT_EQ(rd_file("B_HAT00B.PFM"),
            hat("B_HAT00B.PFM", 14, b0,
                "    │ 1│ 1/2 x  30.000 x  3.000 │    45.000│  14.000│     630.000│\n"
                "    │ 2│ 1/2 x  60.000 x  3.000 │    90.000│  13.000│    1170.000│\n"
                "    │ 3│        60.000 x  6.000 │   360.000│   9.000│    3240.000│\n"
                "    │ 4│ 1/2 x  60.000 x  6.000 │   180.000│   4.000│     720.000│\n"
                "    │ 5│ 1/2 x  48.000 x  6.000 │   144.000│   2.000│     288.000│\n",
                "   819.000│        │    6048.000│"));
  /* pu 40 as given: a, B 14, x = 15 - (1 + 14/3) = 9.333, 9.333 x 280 = 2613.240;
     b, B 16, x = 16 - 16/3 = 10.667, 10.667 x 320 = 3413.440 */
  EXPECT_EQ(rd_file("B_YAT00A.PFM"),
            yat("B_YAT00A.PFM", a0, "    │ 1/2 x  40.000 x 14.000 │   280.000│   9.333│    2613.240│"));
  EXPECT_EQ(rd_file("B_YAT00B.PFM"),
            yat("B_YAT00B.PFM", b0, "    │ 1/2 x  40.000 x 16.000 │   320.000│  10.667│    3413.440│"));

  /* H.W.L. trough: plane a above the tide; plane b 20 x 11.8 = 236 at 5.9, 1392.4;
     uplift the pressure at b: 1/2 x 20 x 16 = 160 at 16/3 - 0 = 5.333, 853.280 */
  EXPECT_EQ(pdt_mask(rd_file("QV011HAT.PDT")),
            pdt_mask(crlf("波　　圧　[H.W.L.  ]波圧時,波の谷\n<header>\n"
                 "$1  QTV_HK00.PFM\n00  2.波圧時\n01  2-2\n02  波の谷\n03  〈H.W.L.時   +1.800m〉\n"
                 "$R  6\n$0  QTV_HAT.PFM\n99  [1]\n$0  B_HAT01A.PFM\n$0  B_HAT01B.PFM\n"
                 "$1  QTV_YAK.PFM\n00  2-2\n"
                 "$R  6\n$0  QTV_YAT.PFM\n99  [1]\n$0  B_YAT01A.PFM\n$0  B_YAT01B.PFM\n$E\n")));
  EXPECT_EQ(rd_file("B_HAT01A.PFM"), none("B_HAT01A.PFM", a0, "    この検討面で負の波圧は作用しない"));
  EXPECT_EQ(rd_file("B_HAT01B.PFM"),
            hat("B_HAT01B.PFM", 10, b0, "    │ 1│        20.000 x 11.800 │   236.000│   5.900│    1392.400│\n",
                "   236.000│        │    1392.400│"));
  EXPECT_EQ(rd_file("B_YAT01A.PFM"), none("B_YAT01A.PFM", a0, "    この検討面で負の揚圧力は作用しない"));
  EXPECT_EQ(rd_file("B_YAT01B.PFM"),
            yat("B_YAT01B.PFM", b0, "    │ 1/2 x  20.000 x 16.000 │   160.000│   5.333│     853.280│"));

  /* L.W.L. crest, no pressure at its top: plane a splits the first segment at 25,
     1/2 25 x 2 = 25 at 4 - 4/3 - 2 = 0.667, 16.675; plane b: 1/2 50 x 4 = 100 at 11.333,
     1/2 50 x 10 = 250 at 6.667, 1/2 30 x 10 = 150 at 3.333: 500, 1133.3 + 1666.75 + 499.95 */
  EXPECT_EQ(rd_file("B_HAT10A.PFM"),
            hat("B_HAT10A.PFM", 10, a0, "    │ 1│ 1/2 x  25.000 x  2.000 │    25.000│   0.667│      16.675│\n",
                "    25.000│        │      16.675│"));
  EXPECT_EQ(rd_file("B_HAT10B.PFM"),
            hat("B_HAT10B.PFM", 12, b0,
                "    │ 1│ 1/2 x  50.000 x  4.000 │   100.000│  11.333│    1133.300│\n"
                "    │ 2│ 1/2 x  50.000 x 10.000 │   250.000│   6.667│    1666.750│\n"
                "    │ 3│ 1/2 x  30.000 x 10.000 │   150.000│   3.333│     499.950│\n",
                "   500.000│        │    3300.000│"));
  EXPECT_EQ(rd_file("B_YAT10A.PFM"),
            yat("B_YAT10A.PFM", a0, "    │ 1/2 x  25.000 x 14.000 │   175.000│   9.333│    1633.275│"));
  EXPECT_EQ(rd_file("B_YAT10B.PFM"),
            yat("B_YAT10B.PFM", b0, "    │ 1/2 x  25.000 x 16.000 │   200.000│  10.667│    2133.400│"));
  std::string s = rd_file("QV101HAT.PDT");
  EXPECT_NE(s.find(crlf("$R  13\n$0  QTV_HAT.PFM\n99  [1]\n")), std::string::npos);

  /* L.W.L. trough: its group gives no segment */
  EXPECT_EQ(rd_file("B_HAT11B.PFM"), none("B_HAT11B.PFM", b0, "    この検討面で負の波圧は作用しない"));
  EXPECT_EQ(rd_file("B_YAT11B.PFM"), none("B_YAT11B.PFM", b0, "    この検討面で負の揚圧力は作用しない"));

  /* the computed path's pages are not written */
  for (const char *nm : {"QV001HAT.PDT", "QV011HAT.PDT", "QV101HAT.PDT", "QV111HAT.PDT"}) {
    std::string c = rd_file(nm);
    EXPECT_EQ(c.find("QTV_HK01"), std::string::npos) << nm;
    EXPECT_EQ(c.find("QTV_HK05"), std::string::npos) << nm;
    EXPECT_EQ(c.find("QTV_YK00"), std::string::npos) << nm;
  }
  EXPECT_FALSE(fs::exists("B_SH00.PZK"));
}

/* a group of the 8 segments the file allows, plane a (+2.000) inside the third:
   5 -> 4 rising 0 -> 10, 4 -> 3 to 20, 3 -> 1 to 40, 1 -> 0 to 50, uniform 50 to -2,
   -2 -> -4 to 60, uniform 60 to -7, -7 -> -10 to 48.  The split at a is a ninth
   segment, 3 -> 2 from 20 to 30.  Above a the distribution integrates to
   (0 + 10) / 2 + (10 + 20) / 2 + (20 + 30) / 2 = 5 + 15 + 25 = 45 kN/m; rows at
   y = zt - k dz / 3 - 2: 5 at 2.333, 5 at 1.667, 10 at 1.333, 10 at 0.667, 15 at 0.333 */
TEST_F(GivenRun, EightSegmentsSplitByAPlane)
{
  given_files(1);
  wr_cond("QTVHAP.CAL", 29,
          {{1, "given"},       {2, "0"},
           {3, "8"},           {4, "5.0,4.0,0.0,10.0"},
           {5, "4.0,3.0,10.0,20.0"}, {6, "3.0,1.0,20.0,40.0"},
           {7, "1.0,0.0,40.0,50.0"}, {8, "0.0,-2.0,50.0,50.0"},
           {9, "-2.0,-4.0,50.0,60.0"}, {10, "-4.0,-7.0,60.0,60.0"},
           {11, "-7.0,-10.0,60.0,48.0"}, {12, "40.0,0"},
           {13, "1"},          {14, "1"},
           {15, "1.8,-10.0,20.0,20.0"}, {16, "15.0,1"},
           {17, "2"},          {18, "2"},
           {19, "4.0,0.0,0.0,50.0"}, {20, "0.0,-10.0,50.0,30.0"},
           {21, "25.0,0"},     {22, "3"},
           {23, "0"},          {24, "0.0,0"}});
  run_res r = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(rd_file("B_HAT00A.PFM"),
            hat("B_HAT00A.PFM", 14, "     a点 <  +2.000m 面 >\n",
                "    │ 1│ 1/2 x  10.000 x  1.000 │     5.000│   2.333│      11.665│\n"
                "    │ 2│ 1/2 x  10.000 x  1.000 │     5.000│   1.667│       8.335│\n"
                "    │ 3│ 1/2 x  20.000 x  1.000 │    10.000│   1.333│      13.330│\n"
                "    │ 4│ 1/2 x  20.000 x  1.000 │    10.000│   0.667│       6.670│\n"
                "    │ 5│ 1/2 x  30.000 x  1.000 │    15.000│   0.333│       4.995│\n",
                "    45.000│        │      44.995│"));
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
}

namespace {

/* the lines of the given file, without their ends */
std::vector<std::string> hap_lines()
{
  std::vector<std::string> v;
  for (int n = 1; n <= 19; ++n)
    v.push_back(get_line("QTVHAP.CAL", n));
  return v;
}

std::string join(const std::vector<std::string> &v, const char *eol)
{
  std::string s;
  for (const std::string &l : v)
    s += l + eol;
  return s;
}

/* lines a .. b (1-based) dropped, lines added after the rest */
std::string cut(int a, int b, const std::vector<std::string> &add = {})
{
  std::vector<std::string> v = hap_lines();
  v.erase(v.begin() + a - 1, v.begin() + b);
  v.insert(v.end(), add.begin(), add.end());
  return join(v, "\r\n");
}

/* the chapters, pages and drawings of either program in the folder */
std::vector<std::string> written()
{
  std::vector<std::string> v;
  for (const auto &e : fs::directory_iterator(".")) {
    std::string x = e.path().extension().string();
    if (x == ".PDT" || x == ".PFM" || x == ".PZK" || x == ".TMP")
      v.push_back(e.path().filename().string());
  }
  return v;
}

} // namespace

/* a wave case takes the group of its tide and pattern: a file that gives none for a
   case that runs, or ends inside a group, is refused before any chapter, by the
   calculation and by the check list alike; so are segments that overlap or come out
   of order. A group of no segment still runs, a gap between segments is no pressure
   there, a tide that is not examined needs none, marked or not, and a run of
   earthquakes alone needs no file */
TEST_F(GivenRun, EveryWaveCaseNeedsItsGroup)
{
  const std::string none = U8(u8"error: 条件設定ファイル (QTVHAP.CAL) に H.W.L.時 波の山 の波圧分布がありません。");
  struct hap_case {
    const char *what;
    std::string (*file)();
    std::string msg; /* "" the run goes on */
    std::vector<std::pair<int, std::string>> jkn = {}; /* lines of QTVJKN.CAL replaced */
    bool none = false; /* no QTVHAP.CAL at all */
  };
  const std::string lost = U8(u8"error: 条件設定ファイル (QTVHAP.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。");
  const hap_case cases[] = {
      {"empty file", [] { return std::string(); }, none},
      {"the first line only", [] { return cut(2, 19); }, none},
      {"CR-only line ends: the whole file is its first line", [] { return join(hap_lines(), "\r"); }, none},
      {"the H.W.L. trough group dropped", [] { return cut(8, 11); },
       U8(u8"error: 条件設定ファイル (QTVHAP.CAL) に H.W.L.時 波の谷 の波圧分布がありません。")},
      {"the L.W.L. crest group dropped", [] { return cut(12, 16); },
       U8(u8"error: 条件設定ファイル (QTVHAP.CAL) に L.W.L.時 波の山 の波圧分布がありません。")},
      {"a group cut short in its segments", [] { return cut(15, 19); },
       U8(u8"error: 条件設定ファイル (QTVHAP.CAL) の 15 行目がありません（14 行で終わっています）。")},
      {"cut short, blank lines after it", [] { return cut(15, 19, {"", "  "}); },
       U8(u8"error: 条件設定ファイル (QTVHAP.CAL) の 15 行目がありません（14 行で終わっています）。")},
      {"the last group without its uplift line", [] { return cut(19, 19); },
       U8(u8"error: 条件設定ファイル (QTVHAP.CAL) の 19 行目がありません（18 行で終わっています）。")},
      {"the H.W.L. crest's second segment written bottom first", [] {
         std::vector<std::string> v = hap_lines();
         v[4] = "-4.0,2.0,60.0,60.0"; /* plane b's force turned negative */
         return join(v, "\r\n");
       },
       U8(u8"error: 条件設定ファイル (QTVHAP.CAL) の 5 行目：2 番目の区間の上端 -4.000 m が下端 +2.000 m より下にあります。")},
      {"the H.W.L. crest's second segment over the first", [] {
         std::vector<std::string> v = hap_lines();
         v[4] = "3.0,-4.0,60.0,60.0"; /* 1.0 m of 60 counted twice */
         return join(v, "\r\n");
       },
       U8(u8"error: 条件設定ファイル (QTVHAP.CAL) の 5 行目：2 番目の区間の上端 +3.000 m が 4 行目の 1 番目の区間の下端 +2.000 m より上にあります。")},
      {"the H.W.L. crest's first two segments swapped", [] {
         std::vector<std::string> v = hap_lines();
         std::swap(v[3], v[4]);
         return join(v, "\r\n");
       },
       U8(u8"error: 条件設定ファイル (QTVHAP.CAL) の 5 行目：2 番目の区間の上端 +5.000 m が 4 行目の 1 番目の区間の下端 -4.000 m より上にあります。")},
      {"a gap of 1 m between the H.W.L. crest's first two segments", [] {
         std::vector<std::string> v = hap_lines();
         v[4] = "1.0,-4.0,60.0,60.0";
         return join(v, "\r\n");
       },
       ""},
      {"a segment of no height at plane a", [] {
         std::vector<std::string> v = hap_lines();
         v[2] = "4";
         v.insert(v.begin() + 4, "2.0,2.0,60.0,60.0");
         return join(v, "\r\n");
       },
       ""},
      {"every group, the L.W.L. trough with no segment", [] { return cut(20, 19); }, ""},
      {"blank lines after the last group", [] { return cut(20, 19, {"", " "}); }, ""},
      {"L.W.L. not examined, its groups dropped", [] { return cut(12, 19); }, "", {{7, "1,2,2,2,2,2,2,2"}}},
      {"H.H.W.L. not examined, its wave cases marked, no group", [] { return cut(20, 19); }, "", {{14, "1,1,2,2"}}},
      {"no file, the wave cases run", [] { return std::string(); }, lost, {}, true},
      {"no file, earthquakes alone", [] { return std::string(); }, "", {{12, "2,2,1,1"}, {13, "2,2,1,1"}}, true},
  };
  int n = 0;
  for (const hap_case &c : cases)
    for (const char *exe : {GRAVCALC_EXE, INCHK_EXE}) {
      SCOPED_TRACE(std::string(c.what) + ", " + fs::path(exe).filename().string());
      std::string d = "r" + std::to_string(n++);
      fs::create_directory(d);
      fs::current_path(d);
      given_files(1);
      for (const auto &[n, l] : c.jkn)
        set_line("QTVJKN.CAL", n, l);
      wr_file("QTVHAP.CAL", c.file());
      if (c.none)
        fs::remove("QTVHAP.CAL");
      run_res r = run_exe(exe);
      if (c.msg.empty()) {
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
        EXPECT_FALSE(written().empty());
      } else {
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.err.find(c.msg + "\n"), std::string::npos) << r.err;
        EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
        EXPECT_EQ(written(), std::vector<std::string>{});
      }
      fs::current_path("..");
    }
}

/* given pressures leave the sloping-top factors uncomputed: refused before any case */
TEST_F(GivenRun, SlopingTopRefused)
{
  given_files(1);
  set_line("QTVJKN.CAL", 350, "1");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find(U8(u8"error: 波圧分布を入力する場合は斜面ケーソンの波力を計算できません。")),
            std::string::npos)
      << r.err;
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  EXPECT_FALSE(fs::exists("QV001HAT.PDT"));
}

/* a given ground level above the tide makes the depth negative */
TEST_F(GivenRun, NegativeSeismicDepthRefused)
{
  given_files(0);
  set_line("QTVJKN.CAL", 323, "2");
  set_line("QTVJKN.CAL", 285, "5.00");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find(U8(u8"error: 条件設定ファイル (QTVJKN.CAL) の 21 行目と 285 行目：動水圧の水深が負になります（H.W.L.時  H = -3.200 m）。")), std::string::npos)
      << r.err;
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

/* a rock-founded wall: the crown flag of the given distribution decides the water line of the
   below-tide step of the same case */
TEST_F(GivenRun, CrownFlagOfTheGivenDistributionReachesTheBuoyancy)
{
  given_files(1);
  set_line("QTVJKN.CAL", 11, "1");    /* founded on rock */
  set_line("QTVJKN.CAL", 286, "4.00"); /* the crown: below the H.W.L. crest record's top 5.0 */
  run_res r = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  /* H.W.L. crest, pressure above the crown: water 10 m over the crown, the whole crown is
     below it: (2 x 3 + 12 x 1.5) m2 x (22.6 - 12.5) = 242.400 at 16 - (6 x 2 + 18 x 9) / 24
     = 8.750 from the landward toe, 2121.000 */
  EXPECT_NE(rd_file("B_FRV00B.PFM").find("242.400│   8.750│  2121.000│"), std::string::npos);
  /* H.W.L. trough, record top 1.8 under the crown: no flag, the line runs from 1.8 at the
     front to the tide at the back and leaves the crown (from +2.0) dry */
  EXPECT_EQ(rd_file("B_FRV01B.PFM").find("上部工"), std::string::npos);
}

/* a given distribution divides by no wave height: H1/3 and Hmax are only listed with
   the results (the result list, the examination-condition drawing), so a height of 0
   runs under either standard and is listed as given; the wave length listed beside it
   is still computed from T and h, so a period of 0 stays refused before any chapter.
   Lines of QTVJKN.CAL: 6 the standard, 8 saiha_sw, 20 H1/3, 23 period, 352 Hmax */
TEST_F(GivenRun, HeightsAreOnlyListed)
{
  const std::string zero = "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00";
  const struct {
    const char *what;
    std::vector<std::pair<int, std::string>> jkn;
    const char8_t *msg; /* nullptr: the run goes on */
  } cs[] = {
      {"H1/3 0, harbour", {{20, zero}}, nullptr},
      {"Hmax 0 given, harbour", {{8, "0,0,1,1,1,1,1,1"}, {352, zero}}, nullptr},
      {"H 0, fishing port", {{6, "2"}, {20, zero}}, nullptr},
      {"H1/3 0 and period 0, harbour", {{20, zero}, {23, "0.00,10.00,0.00,0.00,0.00,0.00,0.00,0.00"}},
       u8"error: 条件設定ファイル (QTVJKN.CAL) の 23 行目：H.W.L.時の周期 T (0.000 s) が 0 以下のため波圧を計算できません。\n"},
  };
  int n = 0;
  for (const auto &c : cs) {
    SCOPED_TRACE(c.what);
    std::string d = "h" + std::to_string(n++);
    fs::create_directory(d);
    fs::current_path(d);
    given_files(1);
    for (const auto &[l, t] : c.jkn)
      set_line("QTVJKN.CAL", l, t);
    run_res r = run_exe(GRAVCALC_EXE);
    if (c.msg) {
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.err, U8(c.msg));
      EXPECT_FALSE(fs::exists("QV000SKJ.PDT"));
    } else {
      EXPECT_EQ(r.code, 0) << r.err;
      EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
      EXPECT_EQ(naninf_dir("."), "");
      /* H.W.L. crest: the given forces, the height as given */
      EXPECT_NE(rd_file("B_HAT00B.PFM"), "");
      EXPECT_NE(rd_file("B_KEKKA0.PZK").find("Ｈ\\DD =   0.000 (m)"), std::string::npos);
    }
    fs::current_path("..");
  }
}
