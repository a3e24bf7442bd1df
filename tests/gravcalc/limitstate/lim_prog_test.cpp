/* the limit-state passes as a whole program on the example breakwater and its variants */
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/util.h"
#include "tests/zk_cmd.h"

namespace fs = std::filesystem;

namespace {

using LimRun = TmpDir;

const std::string ex = EXAMPLES_DIR "/caisson-breakwater";
const std::string gold = EXAMPLES_DIR "/../tests/golden/limitstate/caisson-breakwater";

void ex_copy(const std::string &to = ".")
{
  for (const auto &e : fs::directory_iterator(ex))
    fs::copy_file(e.path(), to + "/" + e.path().filename().string());
}

std::vector<std::string> lines(const std::string &s)
{
  std::vector<std::string> v;
  size_t p = 0;
  for (size_t q; (q = s.find("\r\n", p)) != std::string::npos; p = q + 2)
    v.push_back(s.substr(p, q - p));
  return v;
}

/* the blocks of a capture file: heading line, then the data lines */
std::vector<std::vector<std::string>> blocks(const std::string &file)
{
  std::vector<std::vector<std::string>> b;
  for (const std::string &l : lines(rd_file(file)))
    if (l == std::string(80, '-'))
      b.emplace_back();
    else if (!b.empty())
      b.back().push_back(l);
  return b;
}

bool lim_file(const std::string &nm)
{
  for (const char *f : {"KHN_GRK.DAT", "GEN_GRK.DAT", "GEN_GRKH.DAT", "GEN_GRK.CSV", "GEN_GRKH.CSV", "QTV_GEN.PDT",
                        "CBN01.KSN", "QTV_CHK0.PZK", "QTV_CHK1.PZK", "QTV_CHK2.PZK", "QTV_CHK3.PZK", "QTV_CHK5.PZK"})
    if (nm == f)
      return true;
  return false;
}

} // namespace

/* every number reviewed: ultimate slots against the ordinary H.W.L./L.W.L. cases, the
   serviceability and fatigue slots against ordinary runs of the same waves, the calm
   records by hand (W - Wf + 5.0 kN/m of attachment load) */
TEST_F(LimRun, ExampleFilesAsReviewed)
{
  std::string err = golden_cmp(GRAVCALC_EXE, ex, gold, lim_file);
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  std::string tail = U8(u8"END: 正常終了しました。\nEND: 限界状態用外力計算  正常終了しました。\n");
  ASSERT_GE(err.size(), tail.size());
  EXPECT_EQ(err.substr(err.size() - tail.size()), tail);
}

/* the ultimate slots hold the ordinary design waves: their forces, base width, x and e
   are those of the ordinary cases (a field the passes failed to copy would show here) */
TEST_F(LimRun, UltimateSlotsReproduceTheOrdinaryCases)
{
  ex_copy();
  ASSERT_EQ(run_exe(GRAVCALC_EXE).code, 0);
  auto khn = blocks("KHN_GRK.DAT"), gen = blocks("GEN_GRK.DAT");
  ASSERT_EQ(khn.size(), 4u);
  ASSERT_EQ(gen.size(), 10u);
  for (int r = 0; r < 4; r++) {
    SCOPED_TRACE(r);
    for (int l : {7, 8, 9}) /* forces of the base plane, then B, x, e */
      EXPECT_EQ(gen[r][l], khn[r][l]);
    EXPECT_EQ(gen[r][10], khn[r][10]); /* Q1, Q2, b', code */
  }
}

/* with the limit-state switch off every ordinary output is the same file; only the
   detail-design file differs (the ordinary version, line 3 "1") */
TEST_F(LimRun, OrdinaryOutputsDoNotDependOnTheSwitch)
{
  fs::create_directory("on");
  fs::create_directory("off");
  ex_copy("on");
  ex_copy("off");
  fs::current_path("off");
  set_line("QTVJKN.CAL", 203, "0");
  run_res r0 = run_exe(GRAVCALC_EXE);
  fs::current_path("../on");
  run_res r1 = run_exe(GRAVCALC_EXE);
  fs::current_path("..");
  ASSERT_EQ(r0.code, 0);
  ASSERT_EQ(r1.code, 0);
  EXPECT_EQ(r1.err, r0.err + U8(u8"END: 限界状態用外力計算  正常終了しました。\n"));
  int n = 0;
  for (const auto &e : fs::directory_iterator("off")) {
    std::string nm = e.path().filename().string();
    if (nm == "QTVJKN.CAL" || nm == "CBN01.KSN")
      continue;
    SCOPED_TRACE(nm);
    std::string a = rd_file("off/" + nm), b = rd_file("on/" + nm);
    if (nm.size() > 4 && nm.substr(nm.size() - 4) == ".PDT")
      a = pdt_mask(a), b = pdt_mask(b);
    else if (nm == "QTVHSK.DAT") /* the run clock sits on line 2 */
      a = a.substr(a.find("\r\n", a.find("\r\n") + 2)), b = b.substr(b.find("\r\n", b.find("\r\n") + 2));
    EXPECT_TRUE(a == b);
    n++;
  }
  EXPECT_GT(n, 150);
  for (const char *f : {"GEN_GRK.DAT", "GEN_GRKH.DAT", "GEN_GRK.CSV", "GEN_GRKH.CSV", "QTV_GEN.PDT"})
    EXPECT_FALSE(fs::exists(std::string("off/") + f)) << f;
  auto k0 = lines(rd_file("off/CBN01.KSN")), k1 = lines(rd_file("on/CBN01.KSN"));
  ASSERT_GT(k0.size(), 22u);
  EXPECT_EQ(k0[2], "1");
  EXPECT_EQ(k1[2], "0");
  EXPECT_EQ(k0[20], "4"); /* four basic records, no second group */
  EXPECT_EQ(k0[21], "0");
  /* a basic block starts with the case index, then tide and pattern: L.W.L. trough 0, 1, 1 */
  size_t lt = 0;
  while (lt < k0.size() && k0[lt] != "---- L.W.L.  ／ 波圧時 ／ 波の谷" + std::string(48, '-'))
    lt++;
  ASSERT_LT(lt + 1, k0.size());
  EXPECT_EQ(k0[lt + 1].substr(0, 12), "0,1,1,0.000,");
  EXPECT_EQ(k1[20], "10");
  EXPECT_EQ(k1[21], "11");
}

/* a quay wall of cellular blocks has no caisson: the switch changes nothing */
TEST_F(LimRun, WallWithoutCaissonEndsAfterTheOrdinaryRun)
{
  for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/cellular-quay-wall"))
    fs::copy_file(e.path(), e.path().filename());
  set_line("QTVJKN.CAL", 203, "1");
  run_res r = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err.find(U8(u8"限界状態用外力計算")), std::string::npos);
  for (const char *f : {"GEN_GRK.DAT", "GEN_GRKH.DAT", "QTV_GEN.PDT"})
    EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_EQ(rd_file("KHN_GRK.DAT"), ""); /* created, but no caisson to capture */
}

/* slot switches: a trough switched off, a slot not used, seismic columns asked for */
TEST_F(LimRun, SlotSwitchesGiveTheRecordsInOrder)
{
  ex_copy();
  set_line("QTVJKN.CAL", 204, "1,1,1,2,2,2,2,2"); /* serviceability L.W.L. not used */
  set_line("QTVJKN.CAL", 205, "1,1,1,1");         /* earthquakes asked for: no record */
  set_line("QTVJKN.CAL", 206, "1,2,2,2");         /* ultimate L.W.L.: crest only */
  ASSERT_EQ(run_exe(GRAVCALC_EXE).code, 0);
  auto gen = blocks("GEN_GRK.DAT");
  const char *want[7][2] = {
    {"---- 終局限界 ／ H.W.L. ／ 波の山作用時 ", "0,0,0,1.800"}, {"---- 終局限界 ／ H.W.L. ／ 波の谷作用時 ", "0,0,1,1.800"},
    {"---- 終局限界 ／ L.W.L. ／ 波の山作用時 ", "0,1,0,0.000"}, {"---- 使用限界 ／ H.W.L. ／ 波の山作用時 ", "1,0,0,1.800"},
    {"---- 使用限界 ／ H.W.L. ／ 波の谷作用時 ", "1,0,1,1.800"}, {"---- 終局&使用／ H.W.L. ／ 静穏時       ", "2,0,0,1.800"},
    {"---- 終局&使用／ L.W.L. ／ 静穏時       ", "2,1,0,0.000"}};
  ASSERT_EQ(gen.size(), 7u);
  for (int r = 0; r < 7; r++) {
    EXPECT_EQ(gen[r][0], want[r][0] + std::string(40, '-')) << r;
    EXPECT_EQ(gen[r][1], want[r][1]) << r;
  }
  /* calm records: no wave, no period, no polyline */
  for (int r = 5; r < 7; r++) {
    EXPECT_EQ(gen[r][2], "0.000,0.000,0.000");
    EXPECT_EQ(gen[r][3], "0.000,0.000,0.000,0.000,0.000,0.000");
    EXPECT_EQ(gen[r][5], "0.000,0.000,0.000,0.000,0.000");
    EXPECT_EQ(gen[r][11], "0");
  }
  auto csv = lines(rd_file("GEN_GRK.CSV"));
  ASSERT_EQ(csv.size(), 42u);
  EXPECT_EQ(csv[0], ",,,終局限界状態,終局限界状態,終局限界状態,使用限界状態,使用限界状態,,");
  EXPECT_EQ(csv[2], ",,,波の山作用時,波の谷作用時,波の山作用時,波の山作用時,波の谷作用時,静穏時,静穏時");
}

/* no fatigue case: only the fatigue calm record, at the ultimate H.W.L. level */
TEST_F(LimRun, NoFatigueCaseLeavesTheCalmRecord)
{
  ex_copy();
  set_line("QTVJKN.CAL", 233, "0");
  ASSERT_EQ(run_exe(GRAVCALC_EXE).code, 0);
  auto h = blocks("GEN_GRKH.DAT");
  ASSERT_EQ(h.size(), 1u);
  EXPECT_EQ(h[0][0], "---- 疲労限界 ／ 静穏時       " + std::string(50, '-'));
  EXPECT_EQ(h[0][1], "4,0,0,1.800");
  auto csv = lines(rd_file("GEN_GRKH.CSV"));
  ASSERT_EQ(csv.size(), 41u);
  EXPECT_EQ(csv[0], "疲労限界状態");
  EXPECT_EQ(csv[1], ",,,静穏時");
  EXPECT_EQ(csv[2], "潮位,,(m),1.800");
}

/* five fatigue cases: the second group uses slot 0 only, and the calm case takes the
   level then in slot 0, the fifth case's */
TEST_F(LimRun, FifthFatigueCaseSetsTheCalmLevel)
{
  ex_copy();
  set_line("QTVJKN.CAL", 252, "0.90,0.90,0.90,0.90,0.50,0.00,0.00,0.00");
  ASSERT_EQ(run_exe(GRAVCALC_EXE).code, 0);
  auto h = blocks("GEN_GRKH.DAT");
  ASSERT_EQ(h.size(), 11u);
  for (int r = 0; r < 10; r++)
    EXPECT_EQ(h[r][1], std::string(r % 2 ? "3,0,1," : "3,0,0,") + (r < 8 ? "0.900" : "0.500")) << r;
  EXPECT_EQ(h[10][1], "4,0,0,0.500");
  EXPECT_EQ(h[9][2].substr(h[9][2].find(',')), ",3.000,5.400"); /* H1/3 and Hmax of the fifth case */
}

/* seven fatigue cases on one turned page: case 2 not examined, case 4 with its crest only
   and case 6 with its trough only. Each column shows its own case's capture block, or
   dashes; the lambdas come from the conditions (the capture file does not carry them) */
TEST_F(LimRun, FatigueColumnsStayUnderTheirCases)
{
  ex_copy();
  set_line("QTVJKN.CAL", 233, "7");
  set_line("QTVJKN.CAL", 234, "1,1,2,1,1,1,1,2");
  set_line("QTVJKN.CAL", 240, "1,2,2,2");
  set_line("QTVJKN.CAL", 241, "1,1,2,2");
  set_line("QTVJKN.CAL", 242, "2,1,2,2");
  set_line("QTVJKN.CAL", 252, "0.90,0.90,0.90,0.90,0.90,0.50,0.70,0.00");
  set_line("QTVJKN.CAL", 254, "1,1,1,1,1,1,1,0");
  set_line("QTVJKN.CAL", 256, "1.00,1.50,2.00,2.50,3.00,1.20,1.40,0.00");
  set_line("QTVJKN.CAL", 260, "6.00,7.00,8.00,9.00,10.00,6.50,7.50,0.00");
  set_line("QTVJKN.CAL", 268, "-15.50,-15.50,-15.50,-15.50,-15.50,-15.50,-15.50,0.00");
  set_line("QTVJKN.CAL", 330, "0.80,0.90,1.00"); /* lambda of case 5 */
  ASSERT_EQ(run_exe(GRAVCALC_EXE).code, 0);
  std::string pdt = rd_file("QTV_GEN.PDT");
  EXPECT_EQ(pdt.substr(pdt.find("$1")),
            "$1                  QTV_CHK0.PZK\r\n$0                  QTV_CHK1.PZK\r\n$0                  QTV_CHK2.PZK\r\n"
            "$1                  QTV_CHK3.PZK\r\n$0                  QTV_CHK5.PZK\r\n$E\r\n");
  EXPECT_FALSE(fs::exists("QTV_CHK4.PZK"));
  auto h = blocks("GEN_GRKH.DAT");
  /* the order of computation: groups of four slots, crest before trough */
  const int who[][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {3, 0}, {3, 1}, {4, 0}, {5, 0}, {5, 1}, {6, 1}};
  ASSERT_EQ(h.size(), 11u);
  int blk[7][2];
  for (auto &b : blk)
    b[0] = b[1] = -1;
  for (int i = 0; i < 10; i++)
    blk[who[i][0]][who[i][1]] = i;

  /* turned: the text of data row p, case column n at (100 + 80 (p + 2) - 5, 6500 - (1470 + 490 n)) */
  std::map<std::pair<int, int>, std::string> t;
  for (const std::string &c : zk_cmds(rd_file("QTV_CHK3.PZK")))
    if (c[0] == 'K') {
      std::vector<int> q = zk_pts(c);
      t[{q[0], q[1]}] = c.substr(c.find('\n') + 1);
    }
  auto at = [&](int p, int n) {
    auto it = t.find({100 + 80 * (p + 2) - 5, 6500 - (1470 + 490 * n)});
    return it == t.end() ? std::string("<none>") : it->second;
  };
  /* one field of a capture block: data line l, field f */
  auto fld = [&](int b, int l, int f) {
    std::string s = h[b][1 + l] + ",";
    for (int i = 0; i < f; i++)
      s = s.substr(s.find(',') + 1);
    char buf[32];
    snprintf(buf, sizeof buf, "%13.3f", atof(s.substr(0, s.find(',')).c_str()));
    return std::string(buf);
  };
  const std::string dash = "     ────";
  for (int k = 0; k < 7; k++) {
    SCOPED_TRACE(k);
    int c = blk[k][0], r = blk[k][1];
    EXPECT_EQ(at(0, k), c < 0 ? dash : fld(c, 0, 3));   /* tide level */
    EXPECT_EQ(at(2, k), c < 0 ? dash : fld(c, 2, 0));   /* period */
    EXPECT_EQ(at(15, k), c < 0 ? dash : fld(c, 4, 0));  /* p1 */
    EXPECT_EQ(at(34, k), c < 0 ? dash : fld(c, 9, 2));  /* b' of the crest */
    EXPECT_EQ(at(35, k), r < 0 ? dash : fld(r, 4, 3));  /* pn */
    EXPECT_EQ(at(45, k), r < 0 ? dash : fld(r, 7, 0));  /* sum V of the trough */
    EXPECT_EQ(at(52, k), r < 0 ? dash : fld(r, 9, 2));  /* b' of the trough */
    const char *lam = k == 5 ? "        0.800" : "        1.000";
    EXPECT_EQ(at(8, k), c < 0 ? dash : lam);
    EXPECT_EQ(at(10, k), c < 0 ? dash : "        1.000");
  }
  EXPECT_EQ(at(0, 7), "<none>");
  EXPECT_EQ(at(52, 9), "<none>");
  EXPECT_EQ(at(9, 5), "        0.900");
}

/* the per-slot fields of the sets reach their slot: incidence angle, the three λ, a given
   wave length and hb in serviceability H.W.L. (slot 2); angle and λ of fatigue case 1 and
   the fatigue set's sea bed, mound crown and berm.  By hand:
   slot 2 (tide +1.80, H = 1.8 x 3.00 = 5.400, L given 90.000, β 20°, λ 0.8/1.1/0.9):
     h 16.800, h' 11.800, d 10.300, hb 1.80 + 16.00 = 17.800;
     η* = 0.75 (1 + cos 20°) 0.8 x 5.4 = 6.2846; α1 = 0.6 + 0.5 (4c/sinh 4c)², c = π 16.8/90,
     = 0.703; α3 = 1 - (11.8/16.8)(1 - 1/cosh 2c) = 0.694;
     p1 = 0.5 (1 + cos 20°)(0.8 α1 + 1.1 α* cos² 20°) 1.03 x 9.81 x 5.4 = 35.263 with the
     impulsive α* of BM/L = 10/90; p2 = p1/cosh 2c = 19.919; p3 = α3 p1 = 24.473;
     pu = 0.5 (1 + cos 20°) 0.9 α1 α3 1.03 x 9.81 x 5.4 = 23.236;
     the crown +5.00 lies below η* + tide, so the polyline starts there at
     p1/η* x (8.085 - 5.0) = 17.309;
   fatigue case 1 (tide +0.90, H = 2.700, T 7 s, sea bed -16.00, mound -9.00, BM 8.00,
   β 15°, λ 0.9/1.0/0.8): h 16.900, d 9.900, L 69.540 from the dispersion relation;
     η* = 0.75 (1 + cos 15°) 0.9 x 2.7 = 3.583; α1 0.642, α2 min(0.010, 2d/H) = 0.010,
     α3 0.623; p1 15.745, p2 6.531, p3 9.809, pu 8.581.
   The calm records carry the λ then in force: slot 3's in GEN_GRK.CSV, the eighth
   fatigue entry's (the last slot of the second group) in GEN_GRKH.CSV. */
TEST_F(LimRun, SetFieldsReachTheirSlots)
{
  ex_copy();
  set_line("QTVJKN.CAL", 218, "0.00,0.00,90.00,0.00,0.00,0.00,0.00,0.00");       /* wav_l */
  set_line("QTVJKN.CAL", 219, "0,0,1,0,0,0,0,0");                               /* wl_sw */
  set_line("QTVJKN.CAL", 221, "-15.50,-15.50,-16.00,-15.50,0.00,0.00,0.00,0.00"); /* gl_hb */
  set_line("QTVJKN.CAL", 273, "-16.00");                                        /* fatigue gl_h */
  set_line("QTVJKN.CAL", 275, "-9.00");                                         /* fatigue gl_d */
  set_line("QTVJKN.CAL", 276, "8.00");                                          /* fatigue bm */
  set_line("QTVJKN.CAL", 326, "0.90,1.00,0.80");                                /* fatigue λ, case 1 */
  set_line("QTVJKN.CAL", 332, "0.55,0.44,0.33");                                /* fatigue λ, entry 7 */
  set_line("QTVJKN.CAL", 343, "0.80,1.10,0.90");                                /* λ of slot 2 */
  set_line("QTVJKN.CAL", 344, "0.70,0.60,0.50");                                /* λ of slot 3 */
  set_line("QTVJKN.CAL", 354, "0.00,0.00,20.00,0.00,0.00,0.00,0.00,0.00");      /* β of slot 2 */
  set_line("QTVJKN.CAL", 355, "0.00,15.00,0.00,0.00,0.00,0.00,0.00,0.00");      /* fatigue β */
  ASSERT_EQ(run_exe(GRAVCALC_EXE).code, 0);
  auto gen = blocks("GEN_GRK.DAT"), h = blocks("GEN_GRKH.DAT");
  ASSERT_EQ(gen.size(), 10u);
  ASSERT_EQ(h.size(), 11u);
  struct want {
    const std::vector<std::string> &blk;
    const char *hdr, *wave, *coef, *pres;
  } rows[] = {
    {gen[4], "1,0,0,1.800", "8.000,90.000,16.800,11.800,10.300,17.800", "6.285,0.703,0.039,0.694",
     "35.263,19.919,24.473,0.000,23.236"},
    {h[2], "3,0,0,0.900", "7.000,69.540,16.900,10.900,9.900,16.400", "3.583,0.642,0.010,0.623",
     "15.745,6.531,9.809,0.000,8.581"},
  };
  for (const want &w : rows) {
    SCOPED_TRACE(w.hdr);
    ASSERT_GT(w.blk.size(), 12u);
    EXPECT_EQ(w.blk[1], w.hdr);
    EXPECT_EQ(w.blk[3], w.wave);
    EXPECT_EQ(w.blk[4], w.coef);
    EXPECT_EQ(w.blk[5], w.pres);
  }
  EXPECT_EQ(gen[4][12], "17.309,5.000");
  auto c = lines(rd_file("GEN_GRK.CSV")), ch = lines(rd_file("GEN_GRKH.CSV"));
  ASSERT_EQ(c.size(), 42u);
  ASSERT_EQ(ch.size(), 41u);
  EXPECT_EQ(c[13], ",β,,0.000,0.000,0.000,0.000,20.000,20.000,0.000,0.000,0.000,0.000");
  EXPECT_EQ(c[14], ",λ1,,1.000,1.000,1.000,1.000,0.800,0.800,0.700,0.700,0.700,0.700");
  EXPECT_EQ(c[16], ",λ3,,1.000,1.000,1.000,1.000,0.900,0.900,0.500,0.500,0.500,0.500");
  EXPECT_EQ(ch[12], ",β,,0.000,0.000,15.000,15.000,0.000,0.000,0.000,0.000,0.000,0.000,0.000");
  EXPECT_EQ(ch[13], ",λ1,,1.000,1.000,0.900,0.900,1.000,1.000,1.000,1.000,1.000,1.000,0.550");
}

/* given pressure distributions of the ordinary run stay out of the passes, which
   compute their pressures: the limit-state files are the reviewed ones.  The ordinary
   H.W.L. crest does take its given six segments (top 8.00 above the crown, jumps at
   6.00, 0.00 and -6.00, equal pressures at 3.00 and -3.00): 10 polyline points, and
   the given uplift 77.0 */
TEST_F(LimRun, GivenPressuresStayOutOfThePasses)
{
  ex_copy();
  set_line("QTVJKN.CAL", 324, "1");
  std::string hap = "1\n";
  for (int r = 0; r < 4; r++)
    hap += std::to_string(r) + "\n6\n8.00,6.00,40.00,45.00\n6.00,3.00,50.00,60.00\n3.00,0.00,60.00,65.00\n"
           "0.00,-3.00,70.00,80.00\n-3.00,-6.00,80.00,85.00\n-6.00,-10.00,90.00,100.00\n77.00,0\n";
  wr_file("QTVHAP.CAL", crlf(hap));
  ASSERT_EQ(run_exe(GRAVCALC_EXE).code, 0);
  auto khn = blocks("KHN_GRK.DAT");
  ASSERT_EQ(khn.size(), 4u);
  const std::vector<std::string> pts = {"10",           "40.000,8.000",  "45.000,6.000",   "50.000,6.000",
                                        "60.000,3.000", "65.000,0.000",  "70.000,0.000",   "80.000,-3.000",
                                        "85.000,-6.000", "90.000,-6.000", "100.000,-10.000", "77.000,0.000,16.000"};
  ASSERT_EQ(khn[0].size(), 11u + pts.size());
  EXPECT_EQ(std::vector<std::string>(khn[0].begin() + 11, khn[0].end()), pts);
  for (const char *f : {"GEN_GRK.DAT", "GEN_GRKH.DAT", "GEN_GRK.CSV", "GEN_GRKH.CSV"})
    EXPECT_TRUE(rd_file(f) == rd_file(gold + "/" + f)) << f;
}

/* a sloping top whose last wave case is a crest: its vertical force must not reach
   the calm totals, which are W - Wf + 5.0 kN/m of attachment load */
TEST_F(LimRun, SlopingTopCalmRecordHasNoWaveForce)
{
  ex_copy();
  set_line("QTVJKN.CAL", 350, "1");
  set_line("QTVJKN.CAL", 351, "1.00,2.00,3.00,5.00");
  set_line("QTVJKN.CAL", 208, "1,2,2,2"); /* serviceability L.W.L.: crest last */
  ASSERT_EQ(run_exe(GRAVCALC_EXE).code, 0);
  auto gen = blocks("GEN_GRK.DAT");
  ASSERT_EQ(gen.size(), 9u);
  /* H.W.L.: 4139.699 - 1690.740 + 5.0 = 2453.959; 33659.992 - 13586.520 + 5.0 x 8.0 = 20113.472 */
  EXPECT_EQ(gen[7][8], "2453.959,0.000,20113.472,0.000");
  /* L.W.L.: 4139.699 - 1436.220 + 5.0 = 2708.479; 33659.992 - 11550.360 + 40.0 = 22149.632 */
  EXPECT_EQ(gen[8][8], "2708.479,0.000,22149.632,0.000");
}

/* a rock-founded wall: a crest case takes the sloped water line of its distribution, the
   calm case after it the level tide again, so its buoyancy is the ordinary one at that
   tide (the reviewed -1690.740 at H.W.L., -1436.220 at L.W.L.) */
TEST_F(LimRun, RockFoundedCalmCaseTakesTheLevelTide)
{
  ex_copy();
  set_line("QTVJKN.CAL", 231, "1");       /* gan_sw of the set */
  set_line("QTVJKN.CAL", 208, "1,2,2,2"); /* a crest case last before the calm cases */
  ASSERT_EQ(run_exe(GRAVCALC_EXE).code, 0);
  auto gen = blocks("GEN_GRK.DAT");
  ASSERT_EQ(gen.size(), 9u);
  EXPECT_NE(gen[0][7].substr(gen[0][7].rfind(',', gen[0][7].rfind(',') - 1)), ",-1690.740,-13586.520");
  EXPECT_EQ(gen[7][7], "0.000,0.000,0.000,0.000,4139.699,33659.992,-1690.740,-13586.520");
  EXPECT_EQ(gen[8][7], "0.000,0.000,0.000,0.000,4139.699,33659.992,-1436.220,-11550.360");
  EXPECT_EQ(gen[7][8], "2453.959,0.000,20113.472,0.000");
}

/* each file of the passes that cannot be created ends the run, naming it */
TEST_F(LimRun, FileInTheWayIsFatal)
{
  for (const char *f : {"GEN_GRK.DAT", "GEN_GRKH.DAT", "QTV_GEN.PDT", "GEN_GRK.CSV", "GEN_GRKH.CSV", "CBN01.KSN"}) {
    SCOPED_TRACE(f);
    fs::create_directory(f);
    fs::create_directory("w");
    ex_copy("w");
    fs::rename(f, std::string("w/") + f);
    fs::current_path("w");
    run_res r = run_exe(GRAVCALC_EXE);
    EXPECT_EQ(r.code, 1);
    std::string msg = U8(u8"error: ケーソン細部設計用ファイル (") + f + U8(u8") がオープンできません。\n");
    ASSERT_GE(r.err.size(), msg.size());
    EXPECT_EQ(r.err.substr(r.err.size() - msg.size()), msg);
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    fs::current_path("..");
    fs::remove_all("w");
  }
}
