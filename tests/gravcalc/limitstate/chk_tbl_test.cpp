/* chk_tbl_test.cpp: the limit-state tables drawn from hand-filled records */
#include "gravcalc/limitstate/chk_tbl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <utility>

#include "common/jkn.h"
#include "gravcalc/limitstate/lim_rec.h"
#include "platform/plat.h"
#include "tests/util.h"
#include "tests/zk_cmd.h"

namespace {

/* every real field of a record is its base plus its number plus 0.25, so a
   value on the sheet tells which record and which field it came from */
enum {
  TLV = 1, H13, HMAX, HD, T, LL, H, HP, D, HB, BETA, LAM0, LAM1, LAM2, ETA, ALP0, ALP1, ALP2,
  P1, P2, P3, PN, PU, DL0, PB, PP, P1T, P2T, FRC0, B = FRC0 + 12, X, E, Q0, Q1, BD,
  DASH = -1, NONE = 0
};

lim_rec mk(int kind, int tide, int phase, double base, int code = 0)
{
  lim_rec r{};
  r.kind = kind, r.tide = tide, r.phase = phase, r.code = code;
  double *f[] = {&r.tide_lv, &r.h13, &r.hmax, &r.hd, &r.t, &r.l, &r.h, &r.hp, &r.d, &r.hb, &r.beta,
                 &r.lam[0], &r.lam[1], &r.lam[2], &r.eta, &r.alp[0], &r.alp[1], &r.alp[2],
                 &r.p1, &r.p2, &r.p3, &r.pn, &r.pu, &r.dl0, &r.pb, &r.p, &r.p1t, &r.p2t};
  int n = 1;
  for (double *p : f)
    *p = base + n++ + 0.25;
  for (double &v : r.frc)
    v = base + n++ + 0.25;
  for (double *p : {&r.b, &r.x, &r.e, &r.q[0], &r.q[1], &r.bd})
    *p = base + n++ + 0.25;
  return r;
}

std::string num(double v)
{
  char b[32];
  snprintf(b, sizeof b, "%13.3f", v);
  return b;
}

/* the texts of a sheet by their point; texts on one point are joined with '|' */
std::map<std::pair<int, int>, std::string> texts(const std::string &file)
{
  std::map<std::pair<int, int>, std::string> m;
  for (const std::string &c : zk_cmds(file))
    if (c[0] == 'K') {
      std::vector<int> p = zk_pts(c);
      std::string &s = m[std::make_pair(p[0], p[1])];
      s += (s.empty() ? "" : "|") + c.substr(c.find('\n') + 1);
    }
  return m;
}

typedef std::map<std::pair<int, int>, std::string> tmap;
std::string tx(const tmap &m, std::pair<int, int> at)
{
  auto it = m.find(at);
  return it == m.end() ? "<none>" : it->second;
}
std::string tx(const tmap &m, int x, int y) { return tx(m, {x, y}); }

/* the command lines of one section ("#横線" ...) up to the next one */
std::vector<std::string> section(const std::string &file, const std::string &head)
{
  std::vector<std::string> v, all = zk_cmds(file);
  bool in = false;
  for (const std::string &c : all) {
    if (c[0] == '#') {
      in = c == head;
      continue;
    }
    if (in)
      v.push_back(c);
  }
  return v;
}

std::string Ln(int a, int b, int c, int d, int w)
{
  char buf[64];
  snprintf(buf, sizeof buf, "L %4d %4d %4d %4d 0 %d", a, b, c, d, w);
  return buf;
}

/* the full-width rules of rows from..to of the tables on a 100 grid from (100, 200) */
std::vector<std::string> rules(int from, int to, int right)
{
  std::vector<std::string> v;
  for (int r = from; r <= to; r++)
    v.push_back(Ln(100, 200 + 100 * r, right, 200 + 100 * r, 3));
  return v;
}

int count_k(const std::string &file)
{
  int n = 0;
  for (const std::string &c : zk_cmds(file))
    n += c[0] == 'K';
  return n;
}

class ChkTbl : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    for (lim_rec &r : gen_grk)
      r = lim_rec{};
    for (lim_rec &r : gen_grkh)
      r = lim_rec{};
    for (int &k : genh_kix)
      k = -1;
    gen_n = genh_n = 0;
    kijun = 1;
    slp_sw[0] = slp_sw[1] = 0;
    genh_in.ncase = 0;
  }
  /* what a writer puts into QTV_GEN.PDT */
  std::string pdt(int (*wr)(FILE *))
  {
    FILE *fp = plat_open("QTV_GEN.PDT", "wt");
    wr(fp);
    fclose(fp);
    return rd_file("QTV_GEN.PDT");
  }
  /* a complete run: slot s crest and trough with base 1000 (s + 1) (+ 100 for the
     trough), then the calm records of H.W.L. and L.W.L. (5000, 5100) */
  void full_gen(int code = 0)
  {
    for (int s = 0; s < 4; s++)
      for (int ph = 0; ph < 2; ph++)
        gen_grk[gen_n++] = mk(s / 2, s % 2, ph, 1000 * (s + 1) + 100 * ph, code);
    gen_grk[gen_n++] = mk(2, 0, 0, 5000);
    gen_grk[gen_n++] = mk(2, 1, 0, 5100);
  }
  /* fatigue case k: crest base 10000 + 1000 k, trough + 500; the calm record 90000 */
  void fat_case(int k, int ph, int code = 0)
  {
    genh_kix[genh_n] = k;
    gen_grkh[genh_n++] = mk(3, 0, ph, 10000 + 1000 * k + 500 * ph, code);
  }
  void fat_calm()
  {
    genh_kix[genh_n] = -1;
    gen_grkh[genh_n++] = mk(4, 0, 0, 90000);
  }
};

const int F[16] = {FRC0, FRC0 + 1, FRC0 + 2, FRC0 + 3, FRC0 + 4, FRC0 + 5, FRC0 + 6, FRC0 + 7,
                   FRC0 + 8, FRC0 + 9, FRC0 + 10, FRC0 + 11, E, Q0, Q1, BD};

/* the field numbers of rows 2 onward, from the row tables, block F appended */
std::vector<int> with_f(std::vector<int> v, int from = 0)
{
  v.insert(v.end(), F + from, F + 16);
  return v;
}

struct wave_case {
  const char *nm;
  int (*wr)(FILE *);
  int kij, phase;
  const char *file, *dir;
  int height;
  const char *f7; /* the symbol of the buoyancy moment */
  std::vector<int> fld;
};

const wave_case wave_cases[] = {
  {"HarbourCrest", chk0_t1, 1, 0, "QTV_CHK0.PZK", "$1", 41, "Ｍ\\DW\\Df",
   with_f({TLV, HD, H13, T, LL, H, HP, HB, D, LAM0, LAM1, LAM2, ETA, ALP0, ALP1, ALP2, P1, P2, P3, PU})},
  {"FishingCrest", chk0_t2, 2, 0, "QTV_CHK0.PZK", "$1", 33, "Ｍ\\DW\\Df",
   with_f({TLV, HD, T, LL, H, D, DL0, P1, P2, PB, DASH, PU})},
  {"HarbourTrough", chk1_t1, 1, 1, "QTV_CHK1.PZK", "$0", 25, "Ｍ\\Dw\\Df", with_f({TLV, HD, PN, PU})},
  {"FishingTrough", chk1_t2, 2, 1, "QTV_CHK1.PZK", "$0", 27, "Ｍ\\Dw\\Df",
   with_f({TLV, HD, P1T, P2T, DASH, PU})},
};

void PrintTo(const wave_case &w, std::ostream *os) { *os << w.nm; }

class WaveTbl : public ChkTbl, public ::testing::WithParamInterface<wave_case> {};

/* complete set in computing order: column c shows record 2c (crest) or 2c + 1 (trough),
   every row its own field; standing-wave records with partial breaking considered */
TEST_P(WaveTbl, ColumnsRowsAndFrame)
{
  const wave_case &w = GetParam();
  kijun = w.kij;
  full_gen();
  EXPECT_EQ(pdt(w.wr), w.dir + std::string("                  ") + w.file + "\r\n");
  std::string z = rd_file(w.file);
  char head[64];
  snprintf(head, sizeof head, "%s\r\n46  %d\r\n#横線\r\n", w.file, w.height);
  EXPECT_EQ(z.substr(0, strlen(head)), head);

  const int nrow = 2 + (int)w.fld.size();
  std::vector<std::string> h = {Ln(100, 200, 3860, 200, 3), Ln(1620, 300, 3860, 300, 3)}; /* under the state headings only */
  std::vector<std::string> rest = rules(2, nrow, 3860);
  h.insert(h.end(), rest.begin(), rest.end());
  EXPECT_EQ(section(z, "#横線"), h);
  const int bot = 200 + 100 * nrow;
  std::vector<std::string> v = {Ln(100, 200, 100, bot, 3),   Ln(900, 400, 900, bot, 3),   Ln(1220, 400, 1220, bot, 3),
                                Ln(1620, 200, 1620, bot, 3), Ln(2180, 300, 2180, bot, 3), Ln(2740, 200, 2740, bot, 3),
                                Ln(3300, 300, 3300, bot, 3), Ln(3860, 200, 3860, bot, 3)};
  EXPECT_EQ(section(z, "#縦線"), v);

  auto t = texts(z);
  EXPECT_EQ(tx(t, 1940, 290), "終局限界状態");
  EXPECT_EQ(tx(t, 3060, 290), "使用限界状態");
  EXPECT_EQ(tx(t, 1800, 390), "H.W.L.");
  EXPECT_EQ(tx(t, 2360, 390), "L.W.L.");
  EXPECT_EQ(tx(t, 2920, 390), "H.W.L.");
  EXPECT_EQ(tx(t, 3480, 390), "L.W.L.");
  EXPECT_EQ(tx(t, 140, 290), w.phase ? "波の谷作用時" : "波の山作用時");
  EXPECT_EQ(tx(t, 940, 290), "");
  EXPECT_EQ(tx(t, 140, 390), "");
  EXPECT_EQ(tx(t, 140, 490), "潮位");
  EXPECT_EQ(tx(t, 1260, 490), "(m)");
  EXPECT_EQ(tx(t, 940, 590), "Ｈ\\DD");
  const int f0 = nrow - 16; /* first row of block F */
  EXPECT_EQ(tx(t, 140, 290 + 100 * f0), "波圧");
  EXPECT_EQ(tx(t, 940, 290 + 100 * (f0 + 7)), w.f7);
  EXPECT_EQ(tx(t, 1260, 290 + 100 * (f0 + 13)), "(kN/m\\U2)");
  EXPECT_EQ(tx(t, 140, 290 + 100 * (nrow - 1)), "作用幅");

  for (int r = 2; r < nrow; r++)
    for (int c = 0; c < 4; c++) {
      int fld = w.fld[r - 2];
      double base = 1000 * (c + 1) + 100 * w.phase;
      EXPECT_EQ(tx(t, 1620 + 560 * c, 290 + 100 * r), fld == DASH ? "     ────" : num(base + fld + 0.25))
        << "row " << r << " column " << c;
    }
  /* label, symbol and unit of every row, six headings, four values a data row */
  EXPECT_EQ(count_k(z), 3 * nrow + 6 + 4 * (nrow - 2));
}

INSTANTIATE_TEST_SUITE_P(Tables, WaveTbl, ::testing::ValuesIn(wave_cases),
                         [](const ::testing::TestParamInfo<wave_case> &i) { return std::string(i.param.nm); });

TEST_F(ChkTbl, FirstValueOfTheHarbourCrestTable)
{
  full_gen();
  gen_grk[0].tide_lv = 1.5;
  pdt(chk0_t1);
  std::string z = rd_file("QTV_CHK0.PZK");
  std::vector<std::string> k = section(z, "#定型文字");
  /* 6 headings, then 3 x 38 row texts, then the values */
  ASSERT_GT(k.size(), 120u);
  EXPECT_EQ(k[6 + 3 * 38], "K 1620  490   80   80    0 2\n        1.500");
  EXPECT_EQ(k[6], "K  140  290   80   80    0 2\n波の山作用時");
  EXPECT_EQ(k[7], "K  140  390   80   80    0 2\n"); /* an empty label still has its text line */
  EXPECT_NE(z.find("K  140  390   80   80    0 2\r\n\r\nK "), std::string::npos);
}

/* formula type 0 shows delta0, p1, p2 and pb (pb only with partial breaking
   considered); any other type dashes them and shows p */
TEST_F(ChkTbl, FishingRowsFollowTheFormulaType)
{
  kijun = 2;
  struct {
    int code, slp;
    std::vector<int> crest, trough; /* rows 8-12; rows 4-6 */
  } cs[] = {
    {0, 0, {DL0, P1, P2, PB, DASH}, {P1T, P2T, DASH}},
    {0, 1, {DL0, P1, P2, DASH, DASH}, {P1T, P2T, DASH}},
    {1, 0, {DASH, DASH, DASH, DASH, PP}, {DASH, DASH, PN}},
    {3, 1, {DASH, DASH, DASH, DASH, PP}, {DASH, DASH, PN}},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.code * 10 + c.slp);
    gen_n = 0;
    full_gen(c.code);
    slp_sw[1] = c.slp;
    pdt(chk0_t2);
    pdt(chk1_t2);
    auto t0 = texts(rd_file("QTV_CHK0.PZK")), t1 = texts(rd_file("QTV_CHK1.PZK"));
    for (int i = 0; i < 5; i++) {
      int f = c.crest[i];
      EXPECT_EQ(tx(t0, 2180, 290 + 100 * (8 + i)), f == DASH ? "     ────" : num(2000 + f + 0.25));
    }
    for (int i = 0; i < 3; i++) {
      int f = c.trough[i];
      EXPECT_EQ(tx(t1, 3300, 290 + 100 * (4 + i)), f == DASH ? "     ────" : num(4100 + f + 0.25));
    }
  }
}

/* records are found by kind, tide and phase: the same complete set in another order
   gives the same sheets, and a record not captured leaves dashes under its heading */
TEST_F(ChkTbl, WaveRecordsArePickedByWhatTheyAre)
{
  full_gen();
  pdt(chk0_t1);
  pdt(chk1_t1);
  pdt(chk2_tbl);
  std::string c0 = rd_file("QTV_CHK0.PZK"), c1 = rd_file("QTV_CHK1.PZK"), c2 = rd_file("QTV_CHK2.PZK");

  std::reverse(gen_grk, gen_grk + gen_n);
  pdt(chk0_t1);
  pdt(chk1_t1);
  pdt(chk2_tbl);
  EXPECT_EQ(rd_file("QTV_CHK0.PZK"), c0);
  EXPECT_EQ(rd_file("QTV_CHK1.PZK"), c1);
  EXPECT_EQ(rd_file("QTV_CHK2.PZK"), c2);

  /* ultimate L.W.L. without its trough and serviceability L.W.L. not examined;
     no calm record of L.W.L.: what remains keeps its place */
  gen_n = 0;
  for (int s = 0; s < 3; s++)
    for (int ph = 0; ph < 2; ph++)
      if (s != 1 || ph == 0)
        gen_grk[gen_n++] = mk(s / 2, s % 2, ph, 1000 * (s + 1) + 100 * ph);
  gen_grk[gen_n++] = mk(2, 0, 0, 5000);
  pdt(chk0_t1);
  pdt(chk1_t1);
  pdt(chk2_tbl);
  auto t0 = texts(rd_file("QTV_CHK0.PZK")), t1 = texts(rd_file("QTV_CHK1.PZK")), t2 = texts(rd_file("QTV_CHK2.PZK"));
  for (int r = 2; r < 38; r++) {
    EXPECT_EQ(tx(t0, 2180, 290 + 100 * r), num(2000 + wave_cases[0].fld[r - 2] + 0.25));
    EXPECT_EQ(tx(t0, 3300, 290 + 100 * r), "     ────");
  }
  const int tf[] = {TLV, HD, PN, PU};
  for (int r = 2; r < 22; r++) {
    int f = r < 6 ? tf[r - 2] : F[r - 6];
    EXPECT_EQ(tx(t1, 1620, 290 + 100 * r), num(1100 + f + 0.25));
    EXPECT_EQ(tx(t1, 2180, 290 + 100 * r), "     ────") << r;
    EXPECT_EQ(tx(t1, 2740, 290 + 100 * r), num(3100 + f + 0.25));
    EXPECT_EQ(tx(t1, 3300, 290 + 100 * r), "     ────");
  }
  for (int r = 1; r < 14; r++) {
    EXPECT_EQ(tx(t2, 1620, 290 + 100 * r), num(5000 + (r == 1 ? TLV : F[r + 2]) + 0.25));
    EXPECT_EQ(tx(t2, 2180, 290 + 100 * r), "     ────");
  }
}

TEST_F(ChkTbl, CalmTable)
{
  full_gen();
  EXPECT_EQ(pdt(chk2_tbl), "$0                  QTV_CHK2.PZK\r\n");
  std::string z = rd_file("QTV_CHK2.PZK");
  EXPECT_EQ(z.substr(0, 22), "QTV_CHK2.PZK\r\n46  17\r\n");
  EXPECT_EQ(section(z, "#横線"), rules(0, 14, 2740));
  std::vector<std::string> v = {Ln(100, 200, 100, 1600, 3),   Ln(900, 300, 900, 1600, 3),   Ln(1220, 300, 1220, 1600, 3),
                                Ln(1620, 200, 1620, 1600, 3), Ln(2180, 200, 2180, 1600, 3), Ln(2740, 200, 2740, 1600, 3)};
  EXPECT_EQ(section(z, "#縦線"), v);
  auto t = texts(z);
  EXPECT_EQ(tx(t, 1800, 290), "H.W.L.");
  EXPECT_EQ(tx(t, 2360, 290), "L.W.L.");
  EXPECT_EQ(tx(t, 140, 290), "静穏時");
  EXPECT_EQ(tx(t, 140, 490), "壁体重量");      /* block F from F4 */
  EXPECT_EQ(tx(t, 940, 790), "Ｍ\\DW\\Df");
  EXPECT_EQ(tx(t, 1260, 1590), "(m)");
  EXPECT_EQ(tx(t, 1620, 390), "     5001.250"); /* tide level of record 8 */
  EXPECT_EQ(tx(t, 2180, 490), num(5100 + FRC0 + 4 + 0.25));
  EXPECT_EQ(tx(t, 2180, 1590), num(5100 + BD + 0.25));
  EXPECT_EQ(count_k(z), 3 * 14 + 2 + 2 * 13);
}

/* ---- fatigue ---- */

/* harbour rows, crest part then trough part */
std::vector<int> fat_hk()
{
  std::vector<int> v = with_f({TLV, HD, T, LL, H, HP, HB, D, LAM0, LAM1, LAM2, ETA, ALP0, ALP1, ALP2, P1, P2, P3, PU});
  std::vector<int> tr = with_f({PN, PU});
  v.insert(v.end(), tr.begin(), tr.end());
  return v;
}

/* m = 5: one upright page, the crest rows from each case's crest record and the trough
   rows from its trough record */
TEST_F(ChkTbl, FatigueUprightPage)
{
  genh_in.ncase = 5;
  for (int k = 4; k >= 0; k--) /* order of capture does not matter */
    fat_case(k, 1), fat_case(k, 0);
  fat_calm();
  EXPECT_EQ(pdt(chkh_t1), "$1                  QTV_CHK3.PZK\r\n");
  std::string z = rd_file("QTV_CHK3.PZK");
  EXPECT_EQ(z.substr(0, 22), "QTV_CHK3.PZK\r\n46  66\r\n");
  EXPECT_FALSE(std::ifstream("QTV_CHK4.PZK").good());

  /* u edges 100, 240, 940, 1220, 1570, then 490 a case to 4020; v = 200 + 80 r */
  std::vector<std::string> h = section(z, "#横線");
  ASSERT_EQ(h.size(), 55u);
  EXPECT_EQ(h[0], Ln(100, 200, 4020, 200, 3));
  EXPECT_EQ(h[1], Ln(100, 280, 4020, 280, 3));
  EXPECT_EQ(h[2], Ln(240, 360, 4020, 360, 1));
  EXPECT_EQ(h[36], Ln(100, 3080, 4020, 3080, 3));
  EXPECT_EQ(h[37], Ln(240, 3160, 4020, 3160, 1));
  EXPECT_EQ(h[54], Ln(100, 4520, 4020, 4520, 3));
  std::vector<std::string> v = {Ln(100, 200, 100, 4520, 3),   Ln(240, 280, 240, 4520, 3),   Ln(940, 280, 940, 4520, 3),
                                Ln(1220, 280, 1220, 4520, 3), Ln(1570, 280, 1570, 4520, 3), Ln(2060, 280, 2060, 4520, 3),
                                Ln(2550, 280, 2550, 4520, 3), Ln(3040, 280, 3040, 4520, 3), Ln(3530, 280, 3530, 4520, 3),
                                Ln(4020, 200, 4020, 4520, 3)};
  EXPECT_EQ(section(z, "#縦線"), v);

  auto t = texts(z);
  EXPECT_EQ(tx(t, 135, 275), "疲労限界状態");
  EXPECT_EQ(tx(t, 135, 435), "波");
  EXPECT_EQ(tx(t, 135, 595), "山");
  EXPECT_EQ(tx(t, 135, 835), "時");
  EXPECT_EQ(tx(t, 135, 3235), "波"); /* trough captions 35 rows lower */
  EXPECT_EQ(tx(t, 135, 3395), "谷");
  EXPECT_EQ(tx(t, 275, 355), "潮位");
  EXPECT_EQ(tx(t, 975, 435), "Ｈ\\DD");
  EXPECT_EQ(tx(t, 1255, 355), "(m)");
  EXPECT_EQ(tx(t, 975, 200 + 37 * 80 - 5), "ｐ\\Dn"); /* data row 35 */
  EXPECT_EQ(tx(t, 975, 200 + 28 * 80 - 5), "Ｍ\\DW\\Df");
  EXPECT_EQ(tx(t, 975, 200 + 46 * 80 - 5), "Ｍ\\DW\\Df"); /* the trough part keeps the capital W */

  std::vector<int> fld = fat_hk();
  ASSERT_EQ(fld.size(), 53u);
  for (int p = 0; p < 53; p++)
    for (int k = 0; k < 5; k++) {
      double base = 10000 + 1000 * k + (p >= 35 ? 500 : 0);
      EXPECT_EQ(tx(t, 1570 + 490 * k, 200 + (p + 2) * 80 - 5), num(base + fld[p] + 0.25)) << p << " " << k;
    }
  EXPECT_EQ(count_k(z), 12 + 1 + 3 * 53 + 5 * 53);
  EXPECT_NE(z.find("K 1570  355   70   70    0 2\r\n    10001.250\r\n"), std::string::npos);
}

/* no fatigue case: frame, captions and row texts, no value; the calm table still has its record */
TEST_F(ChkTbl, FatigueWithoutCases)
{
  fat_calm();
  pdt(chkh_t2);
  std::string z = rd_file("QTV_CHK3.PZK");
  EXPECT_EQ(section(z, "#横線").size(), 50u);
  EXPECT_EQ(section(z, "#縦線").size(), 10u);
  EXPECT_EQ(count_k(z), 12 + 1 + 3 * 48);
  EXPECT_EQ(z.find("────"), std::string::npos);
  auto t = texts(z);
  EXPECT_EQ(tx(t, 135, 200 + 3 * 80 + 28 * 80 - 5), "波"); /* fishing port: trough captions 28 rows lower */
  EXPECT_EQ(tx(t, 975, 200 + 30 * 80 - 5), "ｐ\\D1'");     /* data row 28 */
  EXPECT_EQ(pdt(chk5_tbl), "$0                  QTV_CHK5.PZK\r\n");
  EXPECT_EQ(texts(rd_file("QTV_CHK5.PZK"))[std::make_pair(1620, 390)], "    90001.250");
}

/* m = 6: one turned page, (u, v) -> (v, 6500 - u), texts at 90 degrees, four empty columns */
TEST_F(ChkTbl, FatigueTurnedPage)
{
  genh_in.ncase = 6;
  for (int k = 0; k < 6; k++)
    fat_case(k, 0), fat_case(k, 1);
  fat_calm();
  pdt(chkh_t1);
  std::string z = rd_file("QTV_CHK3.PZK");
  EXPECT_EQ(z.substr(0, 22), "QTV_CHK3.PZK\r\n46  66\r\n");
  /* origin (0, 100); u edges 0, 140, 840, 1120, 1470, ... 6370 */
  std::vector<std::string> h = section(z, "#横線"), v = section(z, "#縦線");
  ASSERT_EQ(h.size(), 55u);
  EXPECT_EQ(h[0], Ln(100, 6500, 100, 130, 3));  /* u 0..6370 at v 100 */
  EXPECT_EQ(h[2], Ln(260, 6360, 260, 130, 1));  /* u 140..6370 at v 260 */
  EXPECT_EQ(h[54], Ln(4420, 6500, 4420, 130, 3));
  ASSERT_EQ(v.size(), 15u);
  EXPECT_EQ(v[0], Ln(100, 6500, 4420, 6500, 3));
  EXPECT_EQ(v[1], Ln(180, 6360, 4420, 6360, 3));
  EXPECT_EQ(v[14], Ln(100, 130, 4420, 130, 3));

  auto t = texts(z);
  EXPECT_NE(z.find("K  175 6465   70   70   90 2\r\n疲労限界状態\r\n"), std::string::npos);
  /* captions at twice the row spacing: x = 100 + 240 + 160 i - 5 */
  EXPECT_EQ(tx(t, 335, 6465), "波");
  EXPECT_EQ(tx(t, 495, 6465), "の");
  EXPECT_EQ(tx(t, 655, 6465), "山");
  EXPECT_EQ(tx(t, 335 + 2800, 6465), "波");
  EXPECT_EQ(tx(t, 255, 6325), "潮位");
  EXPECT_NE(z.find("K  255 5030   70   70   90 2\r\n    10001.250\r\n"), std::string::npos);
  for (int n = 0; n < 10; n++) {
    auto it = t.find({100 + 37 * 80 - 5, 6500 - (1470 + 490 * n)}); /* data row 35, pn */
    if (n < 6)
      EXPECT_EQ(it->second, num(10500 + 1000 * n + PN + 0.25));
    else
      EXPECT_TRUE(it == t.end()) << n;
  }
  EXPECT_EQ(count_k(z), 12 + 1 + 3 * 53 + 6 * 53);
}

/* m = 16: two turned pages of ten and six cases; a case not examined and one with its
   crest only keep their columns with dashes */
TEST_F(ChkTbl, FatigueTwoPagesAndMissingCases)
{
  kijun = 2;
  genh_in.ncase = 16;
  for (int k = 0; k < 16; k++) {
    if (k != 2)
      fat_case(k, 0);
    if (k != 2 && k != 12)
      fat_case(k, 1);
  }
  fat_calm();
  EXPECT_EQ(pdt(chkh_t2), "$1                  QTV_CHK3.PZK\r\n$1                  QTV_CHK4.PZK\r\n");
  EXPECT_FALSE(std::ifstream("QTV_CHK5.PZK").good());
  std::string z3 = rd_file("QTV_CHK3.PZK"), z4 = rd_file("QTV_CHK4.PZK");
  EXPECT_EQ(z4.substr(0, 22), "QTV_CHK4.PZK\r\n46  66\r\n");
  EXPECT_EQ(count_k(z3), 12 + 1 + 3 * 48 + 10 * 48);
  EXPECT_EQ(count_k(z4), 12 + 1 + 3 * 48 + 6 * 48);
  auto t3 = texts(z3), t4 = texts(z4);
  auto at = [](int p, int n) { return std::make_pair(100 + (p + 2) * 80 - 5, 6500 - (1470 + 490 * n)); };
  std::vector<int> fld = with_f({TLV, HD, T, LL, H, D, DL0, P1, P2, PB, DASH, PU}), tr = with_f({P1T, P2T, DASH, PU});
  fld.insert(fld.end(), tr.begin(), tr.end());
  ASSERT_EQ(fld.size(), 48u);
  for (int k = 0; k < 16; k++)
    for (int p = 0; p < 48; p++) {
      bool trough = p >= 28, gone = k == 2 || (k == 12 && trough);
      std::string want = gone || fld[p] == DASH ? "     ────" : num(10000 + 1000 * k + 500 * trough + fld[p] + 0.25);
      EXPECT_EQ(tx(k < 10 ? t3 : t4, at(p, k % 10)), want) << "case " << k << " row " << p;
    }
}

/* fishing-port fatigue rows: delta0 for every type, pb whatever slp_sw says */
TEST_F(ChkTbl, FatigueFishingRows)
{
  kijun = 2;
  slp_sw[1] = 1;
  genh_in.ncase = 2;
  fat_case(0, 0, 0), fat_case(0, 1, 0);
  fat_case(1, 0, 2), fat_case(1, 1, 2);
  pdt(chkh_t2);
  auto t = texts(rd_file("QTV_CHK3.PZK"));
  const int c0[] = {DL0, P1, P2, PB, DASH, PU}, c1[] = {DL0, DASH, DASH, DASH, PP, PU}; /* rows 6-11 */
  const int r0[] = {P1T, P2T, DASH, PU}, r1[] = {DASH, DASH, PN, PU};                   /* rows 28-31 */
  auto want = [](int f, double base) { return f == DASH ? std::string("     ────") : num(base + f + 0.25); };
  for (int i = 0; i < 6; i++) {
    EXPECT_EQ(tx(t, 1570, 200 + (6 + i + 2) * 80 - 5), want(c0[i], 10000)) << i;
    EXPECT_EQ(tx(t, 2060, 200 + (6 + i + 2) * 80 - 5), want(c1[i], 11000)) << i;
  }
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(tx(t, 1570, 200 + (28 + i + 2) * 80 - 5), want(r0[i], 10500)) << i;
    EXPECT_EQ(tx(t, 2060, 200 + (28 + i + 2) * 80 - 5), want(r1[i], 11500)) << i;
  }
}

TEST_F(ChkTbl, FatigueCalmTable)
{
  genh_in.ncase = 1;
  fat_case(0, 0);
  fat_calm();
  fat_case(0, 1); /* the calm record is the kind-4 one, wherever it stands */
  EXPECT_EQ(pdt(chk5_tbl), "$0                  QTV_CHK5.PZK\r\n");
  std::string z = rd_file("QTV_CHK5.PZK");
  EXPECT_EQ(z.substr(0, 22), "QTV_CHK5.PZK\r\n46  17\r\n");
  EXPECT_EQ(section(z, "#横線"), rules(0, 14, 2180));
  std::vector<std::string> v = {Ln(100, 200, 100, 1600, 3), Ln(900, 300, 900, 1600, 3), Ln(1220, 300, 1220, 1600, 3),
                                Ln(1620, 300, 1620, 1600, 3), Ln(2180, 200, 2180, 1600, 3)};
  EXPECT_EQ(section(z, "#縦線"), v);
  auto t = texts(z);
  EXPECT_EQ(tx(t, 140, 290), "疲労限界状態：静穏時");
  EXPECT_EQ(tx(t, 1620, 390), num(90000 + TLV + 0.25));
  for (int r = 2; r < 14; r++)
    EXPECT_EQ(tx(t, 1620, 290 + 100 * r), num(90000 + F[r + 2] + 0.25));
  EXPECT_EQ(count_k(z), 3 * 14 + 13);

  genh_n = 1; /* no calm record */
  pdt(chk5_tbl);
  t = texts(rd_file("QTV_CHK5.PZK"));
  for (int r = 1; r < 14; r++)
    EXPECT_EQ(tx(t, 1620, 290 + 100 * r), "     ────");
}

/* a sheet that cannot be created ends the run; the case tables name their page only once it exists */
TEST_F(ChkTbl, UncreatableSheetIsFatal)
{
  struct {
    int (*wr)(FILE *);
    const char *file, *pdt;
  } cs[] = {
    {chk0_t1, "QTV_CHK0.PZK", "$1                  QTV_CHK0.PZK\r\n"},
    {chk2_tbl, "QTV_CHK2.PZK", "$0                  QTV_CHK2.PZK\r\n"},
    {chkh_t1, "QTV_CHK3.PZK", ""},
    {chk5_tbl, "QTV_CHK5.PZK", "$0                  QTV_CHK5.PZK\r\n"},
  };
  for (auto &c : cs) {
    SCOPED_TRACE(c.file);
    mkdir(c.file, 0700); /* a folder of that name cannot be opened for writing */
    auto run = [&] {
      FILE *fp = plat_open("QTV_GEN.PDT", "wt");
      c.wr(fp);
      exit(0);
    };
    std::string msg = U8(u8"error: ケーソン細部設計用ファイル \\(") + c.file + U8(u8"\\) がオープンできません。");
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), msg);
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    EXPECT_EQ(rd_file("QTV_GEN.PDT"), c.pdt);
    rmdir(c.file);
  }
}

} // namespace
