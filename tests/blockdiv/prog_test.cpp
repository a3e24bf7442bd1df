/* blockdiv as a whole program on the example working folders */
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

bool bdv_out(const std::string &nm)
{
  return nm == "QTVBLKDV.PDT" || nm.rfind("B_BLKDV", 0) == 0 || nm.rfind("B_FRKDV", 0) == 0 ||
         nm.rfind("QTV_DV", 0) == 0;
}

void copy_ex(const std::string &ex)
{
  for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/" + ex))
    fs::copy_file(e.path(), e.path().filename());
}

std::vector<std::string> lines(const std::string &s)
{
  std::vector<std::string> v;
  std::istringstream in(s);
  std::string l;
  while (std::getline(in, l))
    v.push_back(l.substr(0, l.find('\r')));
  return v;
}

/* the sheet coordinates of a command line, or none for a text line */
std::vector<int> coords(const std::string &l)
{
  int v[6], n = 0;
  switch (l[0]) {
  case 'L':
  case 'Y':
    n = sscanf(l.c_str() + 1, "%d %d %d %d", &v[0], &v[1], &v[2], &v[3]) == 4 ? 4 : -1;
    break;
  case 'P':
    n = sscanf(l.c_str() + 1, "%d %d %d %d %d %d", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]) == 6 ? 6 : -1;
    break;
  case 'K':
  case 'A':
    n = sscanf(l.c_str() + 1, "%d %d", &v[0], &v[1]) == 2 ? 2 : -1;
    break;
  default:
    n = -1;
  }
  return n < 0 ? std::vector<int>{} : std::vector<int>(v, v + n);
}

const char *EXS[] = {"caisson-breakwater", "cellular-quay-wall"};

} // namespace

class BdvProg : public TmpDir, public ::testing::WithParamInterface<const char *> {};

INSTANTIATE_TEST_SUITE_P(Examples, BdvProg, ::testing::ValuesIn(EXS), [](const auto &i) {
  std::string n = i.param;
  n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
  return n;
});

/* every file against its reviewed copy, and every command on the sheet */
TEST_P(BdvProg, ExampleSheetsAndPointFiles)
{
  copy_ex(GetParam());
  const std::string gd = EXAMPLES_DIR "/../tests/golden/blockdiv/" + std::string(GetParam()) + "/";
  run_res r = run_exe(BLOCKDIV_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  int seen = 0;
  for (const auto &e : fs::directory_iterator(".")) {
    std::string nm = e.path().filename().string();
    if (!bdv_out(nm))
      continue;
    SCOPED_TRACE(nm);
    ASSERT_TRUE(fs::exists(gd + nm)) << "no reviewed copy";
    std::string got = rd_file(nm), want = rd_file(gd + nm);
    if (nm == "QTVBLKDV.PDT")
      got = pdt_mask(got), want = pdt_mask(want);
    EXPECT_TRUE(got == want) << "differs from the reviewed copy";
    seen++;
    if (nm.size() > 4 && nm.substr(nm.size() - 4) == ".PZK") {
      std::vector<std::string> ls = lines(got);
      ASSERT_GT(ls.size(), 2u);
      EXPECT_EQ(ls[0], nm);
      EXPECT_EQ(ls[1], "46  65");
      for (size_t i = 2; i < ls.size(); i++) {
        std::vector<int> c = coords(ls[i]);
        ASSERT_FALSE(c.empty()) << "line " << i + 1 << ": " << ls[i];
        for (size_t j = 0; j < c.size(); j += 2) {
          EXPECT_TRUE(c[j] >= 0 && c[j] <= 4100) << ls[i];
          EXPECT_TRUE(c[j + 1] >= 0 && c[j + 1] <= 6500) << ls[i];
        }
        if (ls[i][0] == 'K')
          i++; /* its text */
      }
    }
  }
  int golden = 0;
  for (const auto &e : fs::directory_iterator(gd))
    golden += bdv_out(e.path().filename().string());
  EXPECT_EQ(seen, golden); /* every reviewed file is written again */
  std::string pdt = rd_file("QTVBLKDV.PDT");
  EXPECT_EQ(pdt.substr(pdt.find("$1")), crlf("$1                  B_BLKDV0.PZK\n$1                  B_FRKDV0.PZK\n"
                                             "$1                  B_BLKDV1.PZK\n$1                  B_FRKDV1.PZK\n"));
}

/* ZUMEN.DAT 1: every sheet is the plain one turned command by command */
TEST_P(BdvProg, TurnedSheets)
{
  copy_ex(GetParam());
  fs::create_directory("plain");
  for (const auto &e : fs::directory_iterator("."))
    if (e.is_regular_file())
      fs::copy_file(e.path(), "plain" / e.path().filename());
  wr_file("ZUMEN.DAT", "0001\r\n");
  ASSERT_EQ(run_exe(BLOCKDIV_EXE).code, 0);
  fs::current_path("plain");
  ASSERT_EQ(run_exe(BLOCKDIV_EXE).code, 0);
  fs::current_path("..");
  /* about (2050, 3250) by a hair below pi: the mirror, one unit lower where it lands below */
  auto mx = [](int x, int y) { return 4100 - x - (y < 3250 ? 1 : 0); };
  auto my = [](int x, int y) { return 6500 - y - (x > 2050 ? 1 : 0); };
  for (const char *nm : {"B_BLKDV0.PZK", "B_FRKDV0.PZK", "B_BLKDV1.PZK", "B_FRKDV1.PZK"}) {
    SCOPED_TRACE(nm);
    std::vector<std::string> a = lines(rd_file(std::string("plain/") + nm)), b = lines(rd_file(nm));
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) {
      if (i < 2) {
        EXPECT_EQ(a[i], b[i]);
        continue;
      }
      std::vector<int> p = coords(a[i]), q = coords(b[i]);
      ASSERT_EQ(p.size(), q.size()) << a[i];
      for (size_t j = 0; j < p.size(); j += 2) {
        EXPECT_EQ(q[j], mx(p[j], p[j + 1])) << a[i] << " / " << b[i];
        EXPECT_EQ(q[j + 1], my(p[j], p[j + 1])) << a[i] << " / " << b[i];
      }
      if (a[i][0] == 'K') {
        int pa, qa;
        sscanf(a[i].c_str() + 1, "%*d %*d %*d %*d %d", &pa);
        sscanf(b[i].c_str() + 1, "%*d %*d %*d %*d %d", &qa);
        EXPECT_EQ(qa, (pa + 180) % 360);
        i++;
        EXPECT_EQ(a[i], b[i]); /* the text */
      } else {
        EXPECT_EQ(a[i].substr(a[i].size() - 4), b[i].substr(b[i].size() - 4)); /* type and weight */
      }
    }
  }
  for (const char *nm : {"QTV_DV00.CSV", "QTV_DV01.CSV", "QTV_DV10.CSV", "QTV_DV11.CSV"})
    EXPECT_EQ(rd_file(nm), rd_file(std::string("plain/") + nm)) << nm;
}

using BdvFatal = TmpDir;

TEST_F(BdvFatal, GivenDistributionsNeedTheirFile)
{
  copy_ex("caisson-breakwater");
  fs::remove("QTVHAP.CAL");
  set_line("QTVJKN.CAL", 324, "0"); /* hap_sw 0: the computed wave, no distributions */
  run_res r = run_exe(BLOCKDIV_EXE);
  EXPECT_EQ(r.code, 0) << r.err;
  set_line("QTVJKN.CAL", 324, "1");
  r = run_exe(BLOCKDIV_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: 条件設定ファイル (QTVHAP.CAL) が見つかりません。\nインストールが正常に行われていない可能性があります。\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  for (int ln : {12, 13}) /* earthquakes alone: no distribution is asked for */
    set_line("QTVJKN.CAL", ln, "2,2,1,1");
  r = run_exe(BLOCKDIV_EXE);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
}

/* the parts of the planes as gravcalc refuses them, before any sheet: the caisson
   marked 2 on plane b, the crown without vertices, plane b without parts or with a
   count its marks do not give, a fifth cell across the caisson where four widths
   are given, caisson members that do not make its body (see parts_refused) */
TEST_F(BdvFatal, PartsThatWouldWeighWhatTheyAreNotStopTheRun)
{
  parts_refused(BLOCKDIV_EXE, EXAMPLES_DIR "/caisson-breakwater", "QTVBLKDV.PDT", true);
}

/* the buoyancy sheet of a rock-founded wall draws the height of the given crest
   distribution of each tide whose crest case runs: without its group the computed
   wave would be drawn.  A wall not founded on rock draws the tide, and the trough
   groups are not drawn at all; a segment written bottom first is refused at load */
TEST_F(BdvFatal, GivenCrestNeedsItsGroupWhereTheWaterLineReadsIt)
{
  const std::string lost = U8(u8"error: 条件設定ファイル (QTVHAP.CAL) に %s時 波の山 の波圧分布がありません。\n");
  struct crest_case {
    const char *what, *hap_sw, *gan_sw, *lwl_sw; /* lwl_sw: the switches of L.W.L. */
    const char *hap;                              /* the groups after line 1 */
    const char *tide;                             /* the tide refused, or nullptr */
    const char8_t *msg = nullptr;                 /* refused otherwise */
  };
  const crest_case cases[] = {
      {"no group, not founded on rock", "1", "2", "1,1,1,1", "", nullptr},
      {"no group, founded on rock", "1", "1", "1,1,1,1", "", "H.W.L."},
      {"the crests given, no trough", "1", "1", "1,1,1,1", "0\n0\n0.0,0\n2\n0\n0.0,0\n", nullptr},
      {"the L.W.L. crest lost", "1", "1", "1,1,1,1", "0\n0\n0.0,0\n", "L.W.L."},
      {"the L.W.L. crest lost, its case off", "1", "1", "2,1,1,1", "0\n0\n0.0,0\n", nullptr},
      {"switch 0: the computed wave", "0", "1", "1,1,1,1", "", nullptr},
      {"a crest segment written bottom first", "1", "1", "1,1,1,1", "0\n1\n-4.0,2.0,60.0,60.0\n0.0,0\n2\n0\n0.0,0\n",
       nullptr, u8"error: 条件設定ファイル (QTVHAP.CAL) の 4 行目：1 番目の区間の上端 -4.000 m が下端 +2.000 m より下にあります。\n"},
      {"crest segments that overlap", "1", "1", "1,1,1,1", "0\n2\n2.0,-4.0,60.0,60.0\n-3.0,-10.0,60.0,60.0\n0.0,0\n2\n0\n0.0,0\n",
       nullptr, u8"error: 条件設定ファイル (QTVHAP.CAL) の 5 行目：2 番目の区間の上端 -3.000 m が 4 行目の 1 番目の区間の下端 -4.000 m より上にあります。\n"},
      {"crest segments with a gap", "1", "1", "1,1,1,1", "0\n2\n2.0,-4.0,60.0,60.0\n-5.0,-10.0,60.0,60.0\n0.0,0\n2\n0\n0.0,0\n",
       nullptr},
  };
  int n = 0;
  for (const crest_case &c : cases) {
    SCOPED_TRACE(c.what);
    std::string d = "r" + std::to_string(n++);
    fs::create_directory(d);
    fs::current_path(d);
    copy_ex("caisson-breakwater");
    set_line("QTVJKN.CAL", 324, c.hap_sw);
    set_line("QTVJKN.CAL", 11, c.gan_sw);
    set_line("QTVJKN.CAL", 13, c.lwl_sw);
    wr_file("QTVHAP.CAL", crlf(std::string("0\n") + c.hap));
    run_res r = run_exe(BLOCKDIV_EXE);
    if (!c.tide && !c.msg) {
      EXPECT_EQ(r.code, 0) << r.err;
      EXPECT_TRUE(fs::exists("B_FRKDV1.PZK"));
    } else {
      EXPECT_EQ(r.code, 1);
      char want[256];
      if (c.tide)
        snprintf(want, sizeof want, lost.c_str(), c.tide);
      EXPECT_EQ(r.err, c.tide ? std::string(want) : U8(c.msg));
      EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
      EXPECT_FALSE(fs::exists("QTVBLKDV.PDT"));
    }
    fs::current_path("..");
  }
}

/* a refused run leaves the sheets of the previous run as they were */
TEST_F(BdvFatal, RefusedRunLeavesThePreviousRun)
{
  refusal_keeps(BLOCKDIV_EXE, EXAMPLES_DIR "/caisson-breakwater", {{"QTVBLK.CAL", 76, "0"}},
                U8(u8"条件設定ファイル (QTVBLK.CAL) の 76 行目：壁体 B の多角形の頂点数 0 が 3 未満です。"));
}

/* a founded-on-rock wall whose H.W.L. is examined for earthquakes only, with no period:
   the water line of its buoyancy sheet reads a wave it cannot compute, which must stop
   the run before the sheets of L.W.L. are written, not after those of H.W.L. */
TEST_F(BdvFatal, UncomputableWaveKeepsTheFolder)
{
  refusal_keeps(BLOCKDIV_EXE, EXAMPLES_DIR "/caisson-breakwater",
                {{"QTVJKN.CAL", 11, "1"}, {"QTVJKN.CAL", 12, "2,2,1,1"},
                 {"QTVJKN.CAL", 23, "0.00,10.00,0.00,0.00,0.00,0.00,0.00,0.00"}},
                U8(u8"H.W.L.時の波長が計算できません。(周期 T=0 s, 水深 h=16.8 m)"));
}

TEST_F(BdvFatal, MissingBasicConditionsStopTheRun)
{
  copy_ex("caisson-breakwater");
  fs::remove("QTVJKN.CAL");
  run_res r = run_exe(BLOCKDIV_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("QTVJKN.CAL"), std::string::npos) << r.err;
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  EXPECT_FALSE(fs::exists("QTVBLKDV.PDT"));
}
