/* input checks before the case loop and the progress lines */
#include <cstdio>
#include <cstring>

#include "common/blk.h"
#include "common/cur.h"
#include "common/hap.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "gravcalc/chk.h"
#include "tests/util.h"

/* a plane in use needs a part to stand on it: part 19, a rectangle that no
   check looks into, stands on every plane */
static void rect_on_planes()
{
  std::memset(&blk[19], 0, sizeof blk[19]);
  blk[19].kind = 1;
  for (knt_rec &k : knt)
    k.on[19] = 1;
}

/* no other part stands on a plane unless a test puts it there */
struct InpChk : TmpDir {
  void SetUp() override
  {
    TmpDir::SetUp();
    for (knt_rec &k : knt)
      std::memset(k.on, 0, sizeof k.on);
    rect_on_planes();
  }
};

struct chk_case {
  const char *what;
  int kijun;
  double base, gl_hd;
  int n;                 /* planes in use */
  double pz[4][2];       /* crest and trough level of each plane */
  int msg;               /* 0 passes, 1 base mismatch, 2 plane below the base */
};

static const chk_case chk_tbl[] = {
    {"harbour, base equal", 1, -10.0, -10.0, 2, {{2, 2}, {-10, -10}}, 0},
    {"harbour, base off by 0.000005", 1, -10.0, -10.000005, 1, {{2, 2}}, 0},
    {"harbour, base off by 0.00002", 1, -10.0, -10.00002, 1, {{2, 2}}, 1},
    {"fishing port, base 1 m below h'", 2, -11.0, -10.0, 1, {{2, 2}}, 0},
    {"plane 0.00005 below the base", 1, -10.0, -10.0, 1, {{-10.00005, -10.00005}}, 0},
    {"plane 0.0002 below the base", 1, -10.0, -10.0, 1, {{-10.0002, -10.0}}, 2},
    {"trough level of plane 1 below the base", 1, -10.0, -10.0, 3, {{2, 2}, {-5, -10.5}, {-10, -10}}, 2},
    {"plane beyond nknt is not checked", 1, -10.0, -10.0, 1, {{2, 2}, {-20, -20}}, 0},
    {"the base check comes first", 1, -10.0, -9.0, 1, {{-20, -20}}, 1},
};

TEST_F(InpChk, ToleranceTable)
{
  for (const chk_case &c : chk_tbl) {
    SCOPED_TRACE(c.what);
    kijun = c.kijun;
    base_lv = c.base;
    gl_hd = c.gl_hd;
    nknt = c.n;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 2; ++j)
        knt[i].pz[j] = c.pz[i][j];
    if (c.msg == 0) {
      EXPECT_EQ(inp_chk(), 0);
    } else {
      std::string m = c.msg == 1 ? U8(u8"error: ｈ'：直立壁底面の高さと、登録した壁体の底面高さが一致しません")
                                 : U8(u8"error: 検討面が壁体底面より下にあるので波圧計算が出来ません。");
      std::remove("mode.flg");
      EXPECT_EXIT(inp_chk(), testing::ExitedWithCode(1), m);
      EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    }
  }
}

TEST(PrgDisp, LinesOfHeaderCaseAndStages)
{
  strcpy(dt_fl, "CB-N01");
  strcpy(gyomu, "北防波堤");
  strcpy(tide_nm[1], "L.W.L.");
  strcpy(case_nm[3], "地震時,港内側");
  cur_tide = 1;
  cur_k = 3;
  testing::internal::CaptureStderr();
  prg_disp(-1);
  prg_disp(0);
  for (int a = 1; a <= 9; ++a)
    prg_disp(a);
  std::string out = testing::internal::GetCapturedStderr();
  std::string want = U8(u8"処理FILE [CB-N01  ]\n"
                        u8"業務名称 [北防波堤" /* 8 bytes of CP932, padded to 64 */
                        u8"                                                        ]\n"
                        u8"  L.W.L.時 地震時,港内側\n"
                        u8"波圧の算定                \n"
                        u8"壁体重量及び浮力の算定    \n"
                        u8"その他の外力の算定        \n"
                        u8"壁体の安定検討            \n"
                        u8"地盤支持力検討            \n"
                        u8"外力総括図                \n"
                        u8"地盤反力図                \n"
                        u8"ケーソン、セルラー寸法図  \n"
                        u8"\n");
  EXPECT_EQ(out, want);
}

/* one plane, every case switched off, and a wave and factors the check accepts in
   every tide, in water the wave can run in; every given distribution named */
static void wave_ok()
{
  kijun = 1;
  base_lv = gl_hd = -10.0;
  nknt = 1;
  knt[0].pz[0] = knt[0].pz[1] = 2.0;
  std::memset(ken_sw, 0, sizeof ken_sw);
  std::memset(tide_use, 0, sizeof tide_use);
  gl_h = -15.0, gl_d = -8.0;
  for (int t = 0; t < 4; ++t)
    h13[t] = 5.0, saiha_sw[t] = 1, wl_sw[t] = 0, wav_t[t] = 10.0, tide_lv[t] = 1.0, gl_hb[t] = -15.0;
  for (auto &r : sf_req)
    r[0] = r[1] = 1.2;
  for (bool &b : hap_got)
    b = true;
}

/* given pressures leave the sloping-top factors uncomputed: a crest case of a
   used tide refuses the run before any case, a run without one goes on */
TEST_F(InpChk, GivenPressuresWithTheSlopingTop)
{
  wave_ok();
  hap_sw = 2;
  slope_sw = 1;
  ken_sw[1][1] = ken_sw[1][2] = 1; /* trough and earthquake only */
  ken_sw[4][0] = 1;                /* a slot the case loop never runs */
  EXPECT_EQ(inp_chk(), 0);
  tide_use[3] = 2;
  ken_sw[3][0] = 1; /* the crest of a tide that is not examined */
  EXPECT_EQ(inp_chk(), 0);
  tide_use[3] = 1;
  std::remove("mode.flg");
  EXPECT_EXIT(inp_chk(), testing::ExitedWithCode(1),
              U8(u8"error: 波圧分布を入力する場合は斜面ケーソンの波力を計算できません。"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  /* computed pressures, no sloping top, or the fishing-port formulas: no refusal */
  hap_sw = 0;
  EXPECT_EQ(inp_chk(), 0);
  hap_sw = 1;
  slope_sw = 0;
  EXPECT_EQ(inp_chk(), 0);
  slope_sw = 1;
  kijun = 2;
  EXPECT_EQ(inp_chk(), 0);
  hap_sw = slope_sw = 0;
  kijun = 1;
}

/* given pressures: each wave case that runs needs the group of its tide and pattern,
   an earthquake case, an unexamined tide or a switched-off pattern none */
TEST_F(InpChk, GivenPressuresNeedTheGroupOfEachWaveCase)
{
  struct hap_case {
    const char *what;
    int hap;
    int tide, sw; /* a tide examined with one switch on */
    int use;      /* its tide_use */
    int lost;     /* the record no group named */
    const char8_t *msg; /* nullptr: passes */
  };
  const hap_case cases[] = {
      {"every record named", 1, 0, 0, 1, -1, nullptr},
      {"H.W.L. crest lost", 1, 0, 0, 1, 0, u8"H.W.L.時 波の山"},
      {"L.W.L. trough lost", 1, 1, 1, 1, 3, u8"L.W.L.時 波の谷"},
      {"any nonzero switch means given pressures", 2, 1, 1, 1, 3, u8"L.W.L.時 波の谷"},
      {"the arbitrary tide by its name", 1, 3, 0, 0, 6, u8"M.S.L.時 波の山"},
      {"computed pressures need none", 0, 0, 0, 1, 0, nullptr},
      {"the crest lost, the trough runs", 1, 1, 1, 1, 2, nullptr},
      {"the tide is not examined", 1, 2, 0, 2, 4, nullptr},
      {"an earthquake case takes no wave", 1, 0, 2, 1, 0, nullptr},
      {"an earthquake case takes no wave, landward", 1, 0, 3, 1, 1, nullptr},
  };
  strcpy(tide_nm[0], "H.W.L."), strcpy(tide_nm[1], "L.W.L.");
  strcpy(tide_nm[2], "H.H.W.L."), strcpy(tide_nm[3], "M.S.L.");
  for (const hap_case &c : cases) {
    SCOPED_TRACE(c.what);
    wave_ok();
    slope_sw = 0;
    hap_sw = c.hap;
    tide_use[c.tide] = c.use;
    ken_sw[c.tide][c.sw] = 1;
    if (c.lost >= 0)
      hap_got[c.lost] = false;
    if (!c.msg) {
      EXPECT_EQ(inp_chk(), 0);
      continue;
    }
    std::remove("mode.flg");
    EXPECT_EXIT(inp_chk(), testing::ExitedWithCode(1),
                U8(u8"^error: 条件設定ファイル \\(QTVHAP.CAL\\) に ") + U8(c.msg) + U8(u8" の波圧分布がありません。"));
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  }
  hap_sw = 0;
}

/* a part on a plane is weighed per metre of its length: one without length, or a
   given-weight block without volume, is refused; so is a polygon without area or given
   counter-clockwise (the division finds no strip in it), and a caisson or cellular
   block that counts no cell or a cell without width; a part the run does not weigh is
   not */
TEST_F(InpChk, PartWithoutLengthOrVolume)
{
  struct part_case {
    const char *what;
    int kind;
    double len;   /* L of a caisson or cellular block, of a volume table, or of a block b h L */
    double b, h;  /* of a given-weight block */
    bool on;      /* on plane 0 */
    int ord;      /* print order */
    const char8_t *msg;
    short n[2] = {0, 0};  /* vertices of a polygon; cells across and along */
    int given[2] = {0, 0}; /* cells across and along with width w, the others 0 */
    double w = 3.1;
    int shape = 0; /* polygon: 0 the clockwise triangle, 1 it reversed, 2 in one line */
  };
  const part_case cs[] = {
      {"caisson of length 0", 2, 0.0, 0, 0, true, 0, u8"条件設定ファイル (QTVBLK.CAL) の 14 行目：壁体 A の長さ L (0.000 m) が 0 以下のため重量を計算できません。",
       {1, 1}, {1, 1}},
      {"cellular block of length -9.8, letter C", 3, -9.8, 0, 0, true, 2,
       u8"条件設定ファイル (QTVBLK.CAL) の 14 行目：壁体 C の長さ L (-9.800 m) が 0 以下のため重量を計算できません。", {1, 1}, {1, 1}},
      {"given weight, height 0", 4, 1.0, 2.0, 0.0, true, 0,
       u8"条件設定ファイル (QTVBLK.CAL) の 11～13 行目：壁体 A の寸法 b, h, L (2.000, 0.000, 1.000 m) に 0 以下の値があるため単位体積重量を計算できません。"},
      {"given weight, length 0", 4, 0.0, 2.0, 3.0, true, 0,
       u8"条件設定ファイル (QTVBLK.CAL) の 11～13 行目：壁体 A の寸法 b, h, L (2.000, 3.000, 0.000 m) に 0 以下の値があるため単位体積重量を計算できません。"},
      {"volume table of length 0", 8, 0.0, 0, 0, true, 0,
       u8"条件設定ファイル (QTVBLK.CAL) の 779 行目：壁体 A の体積表の長さ L (0.000 m) が 0 以下のため重量を計算できません。"},
      {"caisson of length 20", 2, 20.0, 0, 0, true, 0, nullptr, {1, 1}, {1, 1}},
      {"caisson of no cell across", 2, 20.0, 0, 0, true, 0, u8"条件設定ファイル (QTVBLK.CAL) の 10～11 行目：ケーソン (A:) のセル数 (0 x 1) が範囲外です。", {0, 1},
       {0, 1}},
      {"cellular block of no cell along, letter C", 3, 20.0, 0, 0, true, 2,
       u8"条件設定ファイル (QTVBLK.CAL) の 10～11 行目：セルラーブロック (C:) のセル数 (1 x 0) が範囲外です。", {1, 0}, {1, 0}},
      {"given weight, all sizes positive", 4, 1.0, 2.0, 3.0, true, 0, nullptr},
      {"caisson of length 0 on no plane", 2, 0.0, 0, 0, false, 0, nullptr},
      {"polygon of 2 vertices", 0, 0, 0, 0, true, 0,
       u8"条件設定ファイル (QTVBLK.CAL) の 10 行目：壁体 A の多角形の頂点数 2 が 3 未満です。", {2, 0}},
      {"polygon of 0 vertices, letter D", 0, 0, 0, 0, true, 3,
       u8"条件設定ファイル (QTVBLK.CAL) の 10 行目：壁体 D の多角形の頂点数 0 が 3 未満です。"},
      {"polygon of 3 vertices", 0, 0, 0, 0, true, 0, nullptr, {3, 0}},
      {"polygon of 3 vertices counter-clockwise, letter B", 0, 0, 0, 0, true, 1,
       u8"条件設定ファイル (QTVBLK.CAL) の 12～24 行目：壁体 B の多角形の頂点が反時計回りに並んでいます。", {3, 0}, {0, 0},
       0, 1},
      {"polygon of 3 vertices in one line", 0, 0, 0, 0, true, 0,
       u8"条件設定ファイル (QTVBLK.CAL) の 12～24 行目：壁体 A の多角形の面積が 0 です。", {3, 0}, {0, 0}, 0, 2},
      {"polygon counter-clockwise on no plane", 0, 0, 0, 0, false, 0, nullptr, {3, 0}, {0, 0}, 0, 1},
      {"polygon of 0 vertices on no plane", 0, 0, 0, 0, false, 0, nullptr},
      {"caisson of 5 cells across with 4 widths", 2, 20.0, 0, 0, true, 0,
       u8"条件設定ファイル (QTVBLK.CAL) の 16 行目：壁体 A の横断方向 5 番目のセル幅 (0.000 m) が 0 以下です（10 行目のセル数 5）。",
       {5, 5}, {4, 5}},
      {"cellular block of 3 cells along with 2 widths, letter C", 3, 20.0, 0, 0, true, 2,
       u8"条件設定ファイル (QTVBLK.CAL) の 17 行目：壁体 C の縦断方向 3 番目のセル幅 (0.000 m) が 0 以下です（11 行目のセル数 3）。",
       {2, 3}, {2, 2}},
      {"caisson of negative cell widths", 2, 20.0, 0, 0, true, 0,
       u8"条件設定ファイル (QTVBLK.CAL) の 16 行目：壁体 A の横断方向 1 番目のセル幅 (-3.100 m) が 0 以下です（10 行目のセル数 4）。",
       {4, 5}, {4, 5}, -3.1},
      {"caisson of 8 x 8 cells, every width given", 2, 20.0, 0, 0, true, 0, nullptr, {8, 8}, {8, 8}, 2.4},
      {"caisson of 4 x 5 cells, widths 0 past its counts", 2, 20.0, 0, 0, true, 0, nullptr, {4, 5}, {4, 5}},
      {"caisson of 5 cells with 4 widths on no plane", 2, 20.0, 0, 0, false, 0, nullptr, {5, 5}, {4, 5}},
  };
  kijun = 2;
  base_lv = gl_hd = -10.0;
  nknt = 1;
  std::memset(ken_sw, 0, sizeof ken_sw);
  std::memset(knt, 0, sizeof knt);
  knt[0].pz[0] = knt[0].pz[1] = 2.0;
  std::memset(blk, 0, sizeof blk);
  rect_on_planes();
  ntbl = 2;
  blk_tln[1] = 777; /* the first line of the table, as the loader found it */
  for (const part_case &c : cs) {
    SCOPED_TRACE(c.what);
    for (int b = 0; b < 20; ++b)
      blk_ord[b] = b == 0 ? c.ord : b + 1; /* no other part in the way of the letter */
    blk[0].kind = c.kind;
    blk[0].cs_dim[2][0] = c.len;
    blk[0].w_in[0] = 100.0, blk[0].w_in[1] = c.b, blk[0].w_in[2] = c.h, blk[0].w_in[3] = c.len;
    blk[0].vt_idx[0] = 1;
    blk_tbl[1].geo[2] = c.len;
    const double tri[3][2][3] = {{{0, 0, 2}, {0, 3, 0}}, {{2, 0, 0}, {0, 3, 0}}, {{0, 1, 2}, {0, 1.5, 3}}};
    for (int v = 0; v < 3; ++v)
      blk[0].px[v] = tri[c.shape][0][v], blk[0].py[v] = tri[c.shape][1][v];
    for (int d = 0; d < 2; ++d) {
      blk[0].n[d] = c.n[d];
      for (int j = 0; j < 8; ++j)
        blk[0].cs_w[d][j] = j < c.given[d] ? c.w : 0.0;
    }
    if (c.kind == 2 || c.kind == 3) { /* members that fit: the cells make the width, end walls the rest of L */
      blk[0].cs_dim[0][0] = 1.0;
      blk[0].cs_dim[1][0] = blk[0].cs_dim[2][1] = 0.0;
      double along = 0.0;
      for (int j = 0; j < c.given[0]; ++j)
        blk[0].cs_dim[1][0] += c.w;
      for (int j = 0; j < c.given[1]; ++j)
        along += c.w;
      blk[0].cs_dim[2][1] = (c.len - along) / 2;
    }
    knt[0].on[0] = c.on ? 1 : 0;
    if (!c.msg) {
      EXPECT_EQ(inp_chk(), 0);
      continue;
    }
    std::remove("mode.flg");
    EXPECT_EXIT(inp_chk(), testing::ExitedWithCode(1), testing::Eq("error: " + U8(c.msg) + "\n"));
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  }
  std::memset(blk, 0, sizeof blk);
}
