/* the driver: case order and counters, per-case records, KESON, KENTOH, data path, export file */
#include <cstring>
#include <filesystem>
#include <tuple>
#include <vector>

#include "common/cur.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/case.h"
#include "gravcalc/drv.h"
#include "gravcalc/kek.h"
#include "gravcalc/loads/hk_wav.h"
#include "gravcalc/run.h"
#include "gravcalc/stability/hsj_res.h"
#include "gravcalc/work.h"
#include "platform/plat.h"
#include "tests/util.h"

/* tide, load case, pattern, cur_k, chap_no, pat_no, sec_no as a case starts */
using step = std::tuple<int, int, int, int, int, int, int>;
static std::vector<step> seen;
static void rec() { seen.emplace_back(cur_tide, cur_case, cur_pat, cur_k, chap_no, pat_no, sec_no); }

struct loop_case {
  const char *what;
  int use[4];
  int ks[4][4];
  std::vector<step> want;
};

static const loop_case loop_tbl[] = {
    {"H.W.L. wave crest only", {1, 2, 2, 2}, {{1, 0, 0, 0}}, {{0, 0, 0, 0, 2, 1, 4}}},
    {"a tide not examined runs nothing", {2, 2, 2, 2}, {{1, 1, 1, 1}, {1, 1, 1, 1}}, {}},
    {"seismic row only",
     {2, 1, 2, 2},
     {{0}, {0, 0, 1, 1}},
     {{1, 1, 0, 2, 2, 1, 3}, {1, 1, 1, 3, 2, 2, 3}}},
    {"two tides, every case",
     {1, 1, 2, 2},
     {{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}},
     {{0, 0, 0, 0, 2, 1, 4},
      {0, 0, 1, 1, 2, 2, 4},
      {0, 1, 0, 2, 3, 1, 3},
      {0, 1, 1, 3, 3, 2, 3},
      {1, 0, 0, 0, 4, 1, 4},
      {1, 0, 1, 1, 4, 2, 4},
      {1, 1, 0, 2, 5, 1, 3},
      {1, 1, 1, 3, 5, 2, 3}}},
    {"trough and landward only, arbitrary tide; values other than 1 are off",
     {2, 2, 0, 1},
     {{0}, {0}, {0, 1, 0, 0}, {2, 1, 0, 1}},
     {{2, 0, 1, 1, 2, 1, 4}, {3, 0, 1, 1, 3, 1, 4}, {3, 1, 1, 3, 4, 1, 3}}},
};

TEST(CaseEach, OrderIndicesAndCounters)
{
  for (const loop_case &c : loop_tbl) {
    SCOPED_TRACE(c.what);
    memset(ken_sw, 0, sizeof ken_sw);
    for (int t = 0; t < 4; ++t) {
      tide_use[t] = c.use[t];
      for (int k = 0; k < 4; ++k)
        ken_sw[t][k] = c.ks[t][k];
    }
    for (int t = 4; t < 8; ++t) { /* slots beyond the four tides are never run */
      tide_use[t] = 1;
      ken_sw[t][0] = 1;
    }
    seen.clear();
    chap_no = 1;
    case_each(rec);
    EXPECT_EQ(seen, c.want);
    if (!c.want.empty()) { /* the indices keep the last case afterwards */
      const step &l = c.want.back();
      EXPECT_EQ(step(cur_tide, cur_case, cur_pat, cur_k, chap_no, pat_no, sec_no), l);
    }
  }
}

TEST(KekRec, OnlyComputedCasesGetAnId)
{
  nknt = 1;
  mem_alc();
  memset(ken_sw, 0, sizeof ken_sw);
  static const int use[8] = {1, 2, 2, 2, 2, 2, 2, 2};
  memcpy(tide_use, use, sizeof use);
  ken_sw[0][0] = 1;
  kek_clr();
  chap_no = 1;
  case_each(kek_put);
  EXPECT_EQ(chap_no, 2);
  EXPECT_EQ(pat_no, 1);
  EXPECT_EQ(kek_rec[0].id, 0);
  for (int j = 1; j < 16; ++j)
    EXPECT_EQ(kek_rec[j].id, -1) << j;
}

/* the wave case keeps wave force and uplift, the seismic case inertia and dynamic water pressure */
TEST(KekRec, FieldsByLoadCase)
{
  nknt = 2;
  mem_alc();
  kek_clr();
  kijun = 1;
  hk_hmax = 9.0;
  hk_l = 95.5;
  wav_t[1] = 10.0;
  beta[1] = 15.0;
  wl_sw[1] = 0;
  for (int i = 0; i < 2; ++i) {
    double b = 100.0 * (i + 1);
    g[i] = g_rec{b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7, b + 8, b + 9, b + 10, b + 11, b + 12,
                 b + 13, b + 14, 1, b + 15, b + 16, b + 17, b + 18};
    f[i] = f_rec{b + 21, b + 22, b + 23, b + 24, b + 25};
    sg[i] = sg_rec{};
    sg[i].v[0] = 1.5, sg[i].v[9] = 2.0;
    sg[i].h[3] = -4.0;
    sg[i].mv[1] = 7.0, sg[i].mv[2] = 0.25;
    sg[i].mh[8] = 3.0;
    knt[i].mu = 0.6 + i * 0.1;
  }
  g[2].ph = 999; /* the spare record is never copied */
  cur_tide = 1;
  for (int c = 0; c < 2; ++c) {
    cur_case = c;
    cur_pat = 1;
    cur_k = 1 + 2 * c;
    kek_put();
    const kek_rec_t &k = kek_rec[cur_k + 4];
    SCOPED_TRACE(c);
    EXPECT_EQ(k.id, cur_k + 4);
    EXPECT_EQ(k.hd, 9.0);
    EXPECT_EQ(k.l, 95.5);
    EXPECT_EQ(k.t, 10.0);
    EXPECT_EQ(k.beta, 15.0);
    EXPECT_EQ(k.lcal, 1);
    for (int i = 0; i < 2; ++i) {
      double b = 100.0 * (i + 1);
      bool w = c == 0;
      EXPECT_EQ(k.ph[i], w ? b + 1 : 0);
      EXPECT_EQ(k.mph[i], w ? b + 2 : 0);
      EXPECT_EQ(k.pv[i], w ? b + 3 : 0);
      EXPECT_EQ(k.mpv[i], w ? b + 4 : 0);
      EXPECT_EQ(k.pw[i], w ? b + 5 : 0);
      EXPECT_EQ(k.mpw[i], w ? b + 6 : 0);
      EXPECT_EQ(k.w[i], b + 7);
      EXPECT_EQ(k.mw[i], b + 8);
      EXPECT_EQ(k.wh[i], w ? 0 : b + 9);
      EXPECT_EQ(k.mwh[i], w ? 0 : b + 10);
      EXPECT_EQ(k.fw[i], b + 11);
      EXPECT_EQ(k.mfw[i], b + 12);
      EXPECT_EQ(k.pdw[i], w ? 0 : b + 1);
      EXPECT_EQ(k.mdw[i], w ? 0 : b + 2);
      EXPECT_EQ(k.r[i], b + 13);
      EXPECT_EQ(k.rm[i], b + 14);
      EXPECT_EQ(k.znt_on[i], 1);
      EXPECT_EQ(k.sv[i], b + 15);
      EXPECT_EQ(k.sh[i], b + 16);
      EXPECT_EQ(k.smv[i], b + 17);
      EXPECT_EQ(k.smh[i], b + 18);
      EXPECT_EQ(k.fs[i], b + 21);
      EXPECT_EQ(k.fo[i], b + 22);
      EXPECT_EQ(k.fs2[i], b + 24);
      EXPECT_EQ(k.fo2[i], b + 25);
      EXPECT_EQ(k.pk[i], 3.5);
      EXPECT_EQ(k.pkh[i], -4.0);
      EXPECT_EQ(k.mpk[i], 7.25);
      EXPECT_EQ(k.mpkh[i], 3.0);
      EXPECT_DOUBLE_EQ(k.mu[i], 0.6 + i * 0.1);
    }
    EXPECT_EQ(k.ph[2], 0);
  }
}

TEST(MemAlc, OneSpareRecordEveryFieldZero)
{
  for (int n : {0, 3}) {
    nknt = n;
    mem_alc();
    if (n > 0) { /* a second allocation must not inherit an earlier run's values */
      g[1].sv = 5;
      hsm[2].nrow = 4;
      znt[0].res = 1;
      mem_alc();
    }
    ASSERT_EQ(ha.size(), size_t(n + 1));
    ASSERT_EQ(g.size(), size_t(n + 1));
    ASSERT_EQ(f.size(), size_t(n + 1));
    ASSERT_EQ(sg.size(), size_t(n + 1));
    ASSERT_EQ(znt.size(), size_t(n + 1));
    ASSERT_EQ(hsm.size(), size_t(n + 1));
    for (int i = 0; i <= n; ++i) {
      EXPECT_EQ(g[i].sv, 0);
      EXPECT_EQ(hsm[i].nrow, 0);
      EXPECT_EQ(znt[i].res, 0);
      EXPECT_EQ(ha[i].nseg, 0);
      EXPECT_EQ(ha[i].P[7][1], 0);
      EXPECT_EQ(sg[i].mh[9], 0);
      EXPECT_EQ(f[i].fo2, 0);
    }
  }
}

using DrvFiles = TmpDir;

TEST_F(DrvFiles, KesonFirstFourCharacters)
{
  EXPECT_EQ(keson_rd(), 1); /* no file */
  const std::pair<const char *, int> tbl[] = {{"0005", 5}, {"123456", 1234}, {"", 0}, {" 2  ", 2}, {"1234x", 1234}};
  for (auto &[txt, want] : tbl) {
    wr_file("keson", crlf(std::string(txt) + "\n9\n"));
    plat_reset(); /* as a new run finds it */
    EXPECT_EQ(keson_rd(), want) << txt;
  }
  wr_file("keson", "1\r9\r"); /* CR-only line ends: one line, "1\r9\r" */
  plat_reset();
  EXPECT_EXIT(keson_rd(), testing::ExitedWithCode(1), U8(u8"^error: ファイル \\(KESON\\) の 1 行目の数値が正しくありません。"));
}

TEST_F(DrvFiles, KentohBytes)
{
  kentoh_n = 0;
  kentoh_wr();
  EXPECT_EQ(rd_file("KENTOH"), "0       \r\nSec.    \r\n");
  std::filesystem::remove("KENTOH"); /* an earlier run's file, named in another case, is replaced */
  kentoh_n = 12;
  wr_file("kentoh", "longer content of an earlier run\r\n\r\n");
  plat_reset(); /* as the next run finds it */
  kentoh_wr();
  EXPECT_EQ(rd_file("kentoh"), "12      \r\nSec.    \r\n");
}

TEST_F(DrvFiles, KentohNotCreatableIsFatal)
{
  std::filesystem::create_directory("KENTOH");
  kentoh_n = 0;
  EXPECT_EXIT(kentoh_wr(), testing::ExitedWithCode(1), "KENTOH");
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

/* the longest path is read whole, not cut at the 255 bytes of a condition line */
TEST_F(DrvFiles, DataPathIsNotCut)
{
  std::string p = "sub\\" + std::string(DAT_PATH_MAX - 4, 'p');
  wr_file("DT_PATH", p + "\r\nsecond line\r\n");
  EXPECT_EQ(dat_path_rd(), p);
}

TEST_F(DrvFiles, FailedCloseOfTheExportFileIsFatal)
{
  auto full = [] { /* the device takes no byte: the data is lost when the file is closed */
    sin_fp = plat_open("/dev/full", "wt");
    if (!sin_fp)
      exit(7);
    fputs("1,0,0\n", sin_fp);
    sin_cls();
  };
  EXPECT_EXIT(full(), testing::ExitedWithCode(1), U8(u8"END: Gfpがcloseできない!"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

/* the whole preparation in this process: the run date in its order on the header line,
   and the caisson switch (a caisson on a plane for the breakwater, none for the cellular quay wall) */
TEST_F(DrvFiles, RunDateAndCaissonSwitch)
{
  const std::tuple<const char *, const char *, int> tbl[] = {
      {EXAMPLES_DIR "/caisson-breakwater", "CB-N01", 1},
      {EXAMPLES_DIR "/cellular-quay-wall", "CQ-E02", 0},
  };
  plat_set_clock([] { return plat_tm{26, 3, 9, 14, 5, 7}; });
  for (auto &[dir, name, sw] : tbl) {
    SCOPED_TRACE(dir);
    std::filesystem::copy(dir, ".", std::filesystem::copy_options::overwrite_existing | std::filesystem::copy_options::recursive);
    khn_sw = 1 - sw;
    EXPECT_EQ(main_drv(), 0);
    std::string pdt = rd_file("QV000SKJ.PDT");
    EXPECT_EQ(pdt.substr(0, pdt.find("$1")), crlf("入力条件\n  26   3   9  14   5   7        " + std::string(name) + "\n"));
    EXPECT_EQ(khn_sw, sw);
  }
  plat_set_clock(nullptr);
}

namespace {

/* the numbers "%1d-%1d-%1d" of a chapter's title field, "" without the chapter */
std::string sec_of(const char *pdt)
{
  if (!std::filesystem::exists(pdt))
    return "";
  std::string s = rd_file(pdt);
  size_t a = s.find("\r\n00  ");
  return s.substr(a + 6, 5);
}

} // namespace

/* other forces take a section only when their chapter is written: items in
   the H.W.L. seismic and the L.W.L. wave cases only (one pattern each) */
TEST_F(DrvFiles, SectionNumbersWithAndWithoutItems)
{
  std::filesystem::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
  set_line("QTVJKN.CAL", 363, "0,1,1,0,0,0,0,0");
  for (int t = 0; t < 2; ++t)
    set_line("QTVJKN.CAL", 12 + t, "1,0,1,0"); /* crest and seaward only */
  run_res r = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  const std::tuple<const char *, const char *, const char *, const char *> tbl[] = {
      {"QV004GAI.PDT", "QV005ANT.PDT", "QV007HSJ.PDT", ",,2-1-4,2-1-5"},
      {"QV024GAI.PDT", "QV025ANT.PDT", "QV027HSJ.PDT", ",3-1-3,3-1-4,3-1-5"},
      {"QV104GAI.PDT", "QV105ANT.PDT", "QV107HSJ.PDT", ",4-1-4,4-1-5,4-1-6"},
      {"QV124GAI.PDT", "QV125ANT.PDT", "QV127HSJ.PDT", ",,5-1-3,5-1-4"},
  };
  for (auto &[gai, ant, hsj, want] : tbl)
    EXPECT_EQ("," + sec_of(gai) + "," + sec_of(ant) + "," + sec_of(hsj), want) << gai;
}

/* a cancelled ground reaction (the L.W.L. wave cases pulled up by a large
   upward force): no ground-reaction progress line, the run goes on, the
   case record is still written, without the previous case's inclination */
TEST_F(DrvFiles, CancelledReactionKeepsTheCaseRecord)
{
  std::filesystem::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
  set_line("QTVJKN.CAL", 465, "-100000.00"); /* V of the L.W.L. wave set's item (set 2) */
  testing::internal::CaptureStderr();
  EXPECT_EQ(main_drv(), 0);
  std::string err = testing::internal::GetCapturedStderr();
  const std::string stg = U8(u8"波圧の算定                \n壁体重量及び浮力の算定    \nその他の外力の算定        \n"
                             u8"壁体の安定検討            \n地盤支持力検討            \n");
  const std::string neg = U8(u8"error: 壁体底面における地盤反力値がマイナスになりました。    \n"
                             u8"支持力検討、地盤反力図の帳票作成をキャンセルします。  \n");
  const std::string gzm = U8(u8"外力総括図                \n"), jzm = U8(u8"地盤反力図                \n");
  EXPECT_NE(err.find(U8(u8"  H.W.L.時 地震時,港内側\n") + stg + gzm + jzm + U8(u8"  L.W.L.時 波圧時,波の山\n") + stg +
                     neg + gzm + U8(u8"  L.W.L.時 波圧時,波の谷\n") + stg + neg + gzm +
                     U8(u8"  L.W.L.時 地震時,港外側\n") + stg + gzm + jzm),
            std::string::npos)
      << err;
  EXPECT_GT(kek_rec[3].th, 0);
  for (int j : {4, 5}) {
    EXPECT_EQ(kek_rec[j].id, j);
    EXPECT_EQ(kek_rec[j].th, 0);
    EXPECT_LT(kek_rec[j].sv[1], 0);
  }
  /* the H.W.L. wave crest keeps its reaction: the values of the reviewed
     chapter, and atan(1091.580 / 2014.175) = 28.46 degrees */
  EXPECT_DOUBLE_EQ(kek_rec[0].p1, 383.543);
  EXPECT_DOUBLE_EQ(kek_rec[0].p2, 0);
  EXPECT_DOUBLE_EQ(kek_rec[0].th, 28.5);
  EXPECT_DOUBLE_EQ(kek_rec[0].x, 3.501);
  EXPECT_DOUBLE_EQ(kek_rec[0].e, 4.499);
  EXPECT_DOUBLE_EQ(kek_rec[0].bd, 10.503);

  run_res r = run_exe(GRAVCALC_EXE); /* as a program the run still ends normally */
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  std::string hsj = rd_file("QV107HSJ.PDT");
  EXPECT_EQ(hsj.substr(hsj.size() - 4), "$E\r\n");
  EXPECT_NE(hsj.find("$0  QTV_HSJ4.PFM"), std::string::npos);
}
