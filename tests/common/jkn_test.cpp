/* basic condition file: every field from its line, overriding lines, name cuts, bad shapes */
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "common/jkn.h"
#include "tests/util.h"

using Jkn = TmpDir;

namespace {

/* Every numeric line L of the generated file holds as many distinct values
   as it is read with: integers L*100 + j, reals L + j/100, so that each field
   shows the line and the position it was taken from. */
int iv(int L, int j) { return L * 100 + j; }
double dv(int L, int j) { return L + j / 100.0; }

bool int_line(int L)
{
  static const std::set<int> ints = [] {
    std::set<int> s = {1, 3, 4, 32, 34, 36, 37, 38, 39, 177, 203, 214, 219, 220, 254, 255,
                       264, 265, 266, 267, 289, 320, 321, 323, 324, 350, 357, 361, 362, 363, 764};
    for (int L = 6; L <= 19; ++L) s.insert(L);
    for (int i = 0; i < 5; ++i) s.insert(47 + 20 * i), s.insert(57 + 20 * i);
    for (int L = 204; L <= 212; ++L) s.insert(L);
    for (int L = 229; L <= 251; ++L) s.insert(L);
    for (int L = 278; L <= 280; ++L) s.insert(L);
    return s;
  }();
  return ints.count(L) != 0;
}

std::string num_line(int L)
{
  std::string s;
  char b[32];
  int n = std::max(jkn_nf(L), 1); /* line 1 is a text read for its number */
  for (int j = 0; j < n; ++j) {
    if (int_line(L))
      snprintf(b, sizeof b, "%s%d", j ? "," : "", iv(L, j));
    else
      snprintf(b, sizeof b, "%s%d.%02d", j ? "," : "", L, j);
    s += b;
  }
  return s;
}

/* force name lines of the newer block and what each must become */
int name_ln(int s, int i) { return 364 + 5 * (10 * s + i); }
std::string force_name(int s, int i)
{
  char b[32];
  snprintf(b, sizeof b, "F%d-%d", s, i);
  return b;
}

std::vector<std::pair<int, std::string>> full_file()
{
  std::vector<std::pair<int, std::string>> ln;
  std::set<int> text = {2, 5, 349};
  for (int k = 0; k < 6; ++k) text.insert(147 + 5 * k);
  for (int k = 0; k < 80; ++k) text.insert(364 + 5 * k);
  for (int L = 1; L <= 764; ++L)
    if (!text.count(L))
      ln.push_back({L, num_line(L)});
  ln.push_back({2, "CB-T01 処理名"});
  ln.push_back({5, std::string(61, 'j') + "漢字"});          /* cut at 63 keeps 漢 whole */
  ln.push_back({349, "ABCDEFGHIJKLMNOPQR"});                  /* 18 bytes, cut at 15 */
  for (int k = 0; k < 6; ++k)
    ln.push_back({147 + 5 * k, "OLD" + std::to_string(k)});
  for (int s = 0; s < 8; ++s)
    for (int i = 0; i < 10; ++i)
      ln.push_back({name_ln(s, i), force_name(s, i)});
  /* counts within their arrays, the superseded count line out of them */
  for (auto &p : std::vector<std::pair<int, std::string>>{
           {36, "3"}, {38, "7"}, {39, "3900,3901"}, {177, "12,34"}, {233, "16"}, {289, "0,50,7"},
           {363, "1,2,3,4,5,6,7,8"},
           {322, "32200,32201,32202,322.03"}, {358, "35800,358.01"}, {359, "35900,359.01"}})
    ln.push_back(p);
  /* switches refused outside their values: valid ones, other than 0 where they can be.
     Slots 4..7, the wave switches of a tide not examined (1, 3), the formula of phi of
     a clay or SCP section (1, 2) and the sets of a run without limit states keep theirs. */
  for (auto &p : std::vector<std::pair<int, std::string>>{
           {6, "2"}, {7, "1,2,1,2,704,705,706,707"}, {9, "3"}, {11, "1"}, {32, "1,3201,0,3203,3204,3205,3206,3207"},
           {203, "0"}, {47, "1"}, {57, "6"}, {67, "3"}, {87, "5"}, {107, "2"}, {117, "1"}, {127, "4"}, {137, "5"},
           {320, "2,32001,1,32003"}, {321, "1,1,32102,32103"}, {322, "1,32201,1,322.03"}, {324, "1"}, {350, "1"},
           {358, "1,358.01"}, {764, "1"}})
    ln.push_back(p);
  return ln;
}

/* wr_cond keeps the first text of a line; later entries in the table must win */
void write_jkn(const std::vector<std::pair<int, std::string>> &ln, int nlines = 764)
{
  std::map<int, std::string> m;
  for (auto &p : ln)
    m[p.first] = p.second;
  wr_cond("QTVJKN.CAL", nlines, {m.begin(), m.end()});
}

struct row {
  std::string nm;
  double got, want;
};

} // namespace

TEST_F(Jkn, EveryFieldComesFromItsLine)
{
  write_jkn(full_file());
  ASSERT_EQ(jkn_rd(), 0);

  std::vector<row> r;
  auto ck = [&](const std::string &nm, double got, double want) { r.push_back({nm, got, want}); };
  auto ix = [](const char *nm, int a, int b = -1) {
    return std::string(nm) + "[" + std::to_string(a) + "]" + (b >= 0 ? "[" + std::to_string(b) + "]" : "");
  };

  ck("jkn_hdr", jkn_hdr, iv(1, 0));
  for (int k = 0; k < 3; ++k) {
    ck(ix("run_dt", k), run_dt[k], iv(3, k));
    ck(ix("run_dt", k + 3), run_dt[k + 3], iv(4, k));
    ck(ix("lam", k), lam[k], dv(28, k));
    ck(ix("gen_in.opt", k), gen_in.opt[k], iv(229 + k, 0));
    ck(ix("genh_in.opt", k), genh_in.opt[k], iv(278 + k, 0));
  }
  ck("kijun", kijun, 2);
  ck("shoha_sw", shoha_sw, 3);
  ck("soi_sw", soi_sw, iv(10, 0));
  ck("gan_sw", gan_sw, 1);
  for (int t = 0; t < 8; ++t) {
    ck(ix("tide_use", t), tide_use[t], t < 4 ? 1 + t % 2 : iv(7, t));
    ck(ix("saiha_sw", t), saiha_sw[t], iv(8, t));
    for (int c = 0; c < 4; ++c) {
      ck(ix("ken_sw", t, c), ken_sw[t][c], iv(12 + t, c));
      ck(ix("gen_in.ken_sw", t, c), gen_in.ken_sw[t][c], iv(205 + t, c));
    }
    ck(ix("h13", t), h13[t], dv(20, t));
    ck(ix("tide_lv", t), tide_lv[t], dv(21, t));
    ck(ix("beta", t), beta[t], dv(360, t)); /* line 22 overridden */
    ck(ix("wav_t", t), wav_t[t], dv(23, t));
    ck(ix("gl_hb", t), gl_hb[t], dv(25, t));
    ck(ix("alp1", t), alp1[t], dv(29, t));
    ck(ix("kh", t), kh[t], dv(30, t));
    ck(ix("wl_sw", t), wl_sw[t], t == 0 ? 1 : t == 2 ? 0 : iv(32, t));
    ck(ix("wav_l", t), wav_l[t], dv(33, t));
    ck(ix("shog_sw", t), shog_sw[t], iv(34, t));
    ck(ix("alp2", t), alp2[t], dv(281, t));
    ck(ix("hmax", t), hmax[t], dv(352, t));
    ck(ix("ext_n", t / 2, t % 2), ext_n[t / 2][t % 2], t + 1); /* line 39 overridden */

    ck(ix("gen_in.tide_use", t), gen_in.tide_use[t], iv(204, t));
    ck(ix("gen_in.tide_lv", t), gen_in.tide_lv[t], dv(213, t));
    ck(ix("gen_in.saiha_sw", t), gen_in.saiha_sw[t], iv(214, t));
    ck(ix("gen_in.h13", t), gen_in.h13[t], dv(215, t));
    ck(ix("gen_in.hmax", t), gen_in.hmax[t], dv(216, t));
    ck(ix("gen_in.wav_t", t), gen_in.wav_t[t], dv(217, t));
    ck(ix("gen_in.wav_l", t), gen_in.wav_l[t], dv(218, t));
    ck(ix("gen_in.wl_sw", t), gen_in.wl_sw[t], iv(219, t));
    ck(ix("gen_in.shog_sw", t), gen_in.shog_sw[t], iv(220, t));
    ck(ix("gen_in.gl_hb", t), gen_in.gl_hb[t], dv(221, t));
    ck(ix("gen_in.alp1", t), gen_in.alp1[t], dv(222, t));
    ck(ix("gen_in.alp2", t), gen_in.alp2[t], dv(282, t));
    ck(ix("gen_in.beta", t), gen_in.beta[t], dv(354, t)); /* line 223 overridden */
    for (int c = 0; c < 3; ++c)                            /* line 228 overridden */
      ck(ix("gen_in.lam", t, c), gen_in.lam[t][c], dv(341 + t, c));
  }
  ck("gl_h", gl_h, dv(24, 0));
  ck("gl_hd", gl_hd, dv(26, 0));
  ck("gl_d", gl_d, dv(27, 0));
  ck("w0", w0, dv(31, 0));
  ck("bm", bm, dv(35, 0));
  ck("ndan", ndan, 3);
  ck("jkn_l37", jkn_l37, iv(37, 0));
  ck("nknt", nknt, 7);
  for (int k = 0; k < 7; ++k)
    for (int c = 0; c < 2; ++c)
      ck(ix("sf_req", k, c), sf_req[k][c], dv(40 + k, c));

  for (int i = 0; i < 5; ++i) {
    const jib_rec &j = jiban[i];
    int b = 47 + 20 * i;
    std::string p = ix("jiban", i) + ".";
    const int kind[5] = {1, 3, 5, 2, 4};
    ck(p + "kind", j.kind, kind[i]);
    for (int c = 0; c < 2; ++c) {
      ck(p + ix("ga", c), j.ga[c], dv(b + 1, c));
      ck(p + ix("gb", c), j.gb[c], dv(b + 2, c));
      ck(p + ix("ds", c), j.ds[c], dv(b + 3, c));
      ck(p + ix("dn", c), j.dn[c], dv(b + 4, c));
      ck(p + ix("nr", c), j.nr[c], dv(b + 6 + c, 0));
      ck(p + ix("nr_s", c), j.nr_s[c], dv(b + 16 + c, 0));
      ck(p + ix("gc", c), j.gc[c], dv(198 + i, c));
    }
    ck(p + "beta", j.beta, dv(b + 5, 0));
    ck(p + "phi", j.phi, dv(b + 8, 0));
    ck(p + "n_avg", j.n_avg, dv(b + 9, 0));
    const int phi_eq[5] = {6, iv(77, 0), iv(97, 0), 1, 5};
    ck(p + "phi_eq", j.phi_eq, phi_eq[i]);
    ck(p + "k", j.k, dv(b + 11, 0));
    ck(p + "c0", j.c0, dv(b + 12, 0));
    ck(p + "as", j.as, dv(b + 13, 0));
    ck(p + "phi_s", j.phi_s, dv(b + 14, 0));
    ck(p + "g_s", j.g_s, dv(b + 15, 0));
    ck(p + "k_s", j.k_s, dv(b + 18, 0));
    ck(p + "c_s", j.c_s, dv(b + 19, 0));
    ck(p + "zc", j.zc, dv(287, i));
    ck(p + "zc_s", j.zc_s, dv(288, i));
  }

  const int np[5] = {12, 34, 0, 50, 7};
  const int xl[5] = {178, 183, 290, 295, 300}, yl[5] = {188, 193, 305, 310, 315};
  for (int g = 0; g < 5; ++g) {
    ck(ix("dimp_n", g), dimp_n[g], np[g]);
    for (int p = 0; p < 50; ++p) {
      ck(ix("dimp_x", g, p), dimp_x[g][p], dv(xl[g] + p / 10, p % 10));
      ck(ix("dimp_y", g, p), dimp_y[g][p], dv(yl[g] + p / 10, p % 10));
    }
  }
  ck("gen_sw", gen_sw, 0);
  ck("gen_in.gl_h", gen_in.gl_h, dv(224, 0));
  ck("gen_in.gl_hd", gen_in.gl_hd, dv(225, 0));
  ck("gen_in.gl_d", gen_in.gl_d, dv(226, 0));
  ck("gen_in.bm", gen_in.bm, dv(227, 0));

  ck("genh_in.hdr", genh_in.hdr, iv(232, 0));
  ck("genh_in.ncase", genh_in.ncase, 16);
  for (int k = 0; k < 16; ++k) {
    int L = k / 8, j = k % 8; /* two lines of eight per field */
    ck(ix("genh_in.tide_use", k), genh_in.tide_use[k], iv(234 + L, j));
    for (int c = 0; c < 4; ++c)
      ck(ix("genh_in.ken_sw", k, c), genh_in.ken_sw[k][c], iv(236 + k, c));
    ck(ix("genh_in.tide_lv", k), genh_in.tide_lv[k], dv(252 + L, j));
    ck(ix("genh_in.saiha_sw", k), genh_in.saiha_sw[k], iv(254 + L, j));
    ck(ix("genh_in.h13", k), genh_in.h13[k], dv(256 + L, j));
    ck(ix("genh_in.hmax", k), genh_in.hmax[k], dv(258 + L, j));
    ck(ix("genh_in.wav_t", k), genh_in.wav_t[k], dv(260 + L, j));
    ck(ix("genh_in.wav_l", k), genh_in.wav_l[k], dv(262 + L, j));
    ck(ix("genh_in.wl_sw", k), genh_in.wl_sw[k], iv(264 + L, j));
    ck(ix("genh_in.shog_sw", k), genh_in.shog_sw[k], iv(266 + L, j));
    ck(ix("genh_in.gl_hb", k), genh_in.gl_hb[k], dv(268 + L, j));
    ck(ix("genh_in.alp1", k), genh_in.alp1[k], dv(270 + L, j));
    ck(ix("genh_in.alp2", k), genh_in.alp2[k], dv(283 + L, j));
    ck(ix("genh_in.beta", k), genh_in.beta[k], dv(355 + L, j)); /* line 272 overridden */
    for (int c = 0; c < 3; ++c)                                  /* line 277 overridden */
      ck(ix("genh_in.lam", k, c), genh_in.lam[k][c], dv(325 + k, c));
  }
  ck("genh_in.gl_h", genh_in.gl_h, dv(273, 0));
  ck("genh_in.gl_hd", genh_in.gl_hd, dv(274, 0));
  ck("genh_in.gl_d", genh_in.gl_d, dv(275, 0));
  ck("genh_in.bm", genh_in.bm, dv(276, 0));

  ck("dw_gl", dw_gl, dv(285, 0));
  ck("crest_in", crest_in, dv(286, 0));
  ck("upl_sw2", upl_sw2, 2);
  ck("upl_pb", upl_pb, iv(320, 1));
  ck("bf_sw", bf_sw, 1);
  ck("bf_h1", bf_h1, iv(320, 3));
  ck("e_neg_ang", e_neg_ang, 1);
  ck("back_ang", back_ang, 1);
  ck("e_neg_rct", e_neg_rct, iv(321, 2));
  ck("lay2_mth", lay2_mth, iv(321, 3));
  ck("slp_sw[0]", slp_sw[0], 1);
  ck("slp_sw[1]", slp_sw[1], 32201);
  ck("upl_abv", upl_abv, 1);
  ck("upl_abv_h", upl_abv_h, 322.03);
  ck("dw_sw", dw_sw, iv(323, 0));
  ck("hap_sw", hap_sw, 1);
  ck("slope_sw", slope_sw, 1);
  /* start x, start level, end x, end level: x values in row 0, levels in row 1 */
  ck("slope_p[0][0]", slope_p[0][0], dv(351, 0));
  ck("slope_p[1][0]", slope_p[1][0], dv(351, 1));
  ck("slope_p[0][1]", slope_p[0][1], dv(351, 2));
  ck("slope_p[1][1]", slope_p[1][1], dv(351, 3));
  ck("jkn_l353", jkn_l353, dv(353, 0));
  ck("crest_sw", crest_sw, iv(357, 0));
  ck("hap_lo_sw", hap_lo_sw, 1);
  ck("hap_lo", hap_lo, 358.01);
  ck("rct_b_sw", rct_b_sw, 35900);
  ck("rct_b", rct_b, 359.01);
  ck("kentoh_n", kentoh_n, iv(361, 0));
  ck("upl_sw1", upl_sw1, iv(362, 0));
  ck("tani_sw", tani_sw, 1);

  for (int s = 0; s < 8; ++s)
    for (int i = 0; i < 10; ++i) {
      const gai_item &f = ext_f[i][s];
      int L = name_ln(s, i);
      std::string p = ix("ext_f", i, s) + ".";
      ck(p + "v", f.v, dv(L + 1, 0));
      ck(p + "h", f.h, dv(L + 2, 0));
      ck(p + "x", f.x, dv(L + 3, 0));
      ck(p + "y", f.y, dv(L + 4, 0));
      EXPECT_EQ(std::string(f.name), force_name(s, i)) << p;
    }

  for (auto &x : r)
    EXPECT_DOUBLE_EQ(x.got, x.want) << x.nm;

  /* set 3, item 2 is lines 524-528 */
  EXPECT_EQ(name_ln(3, 2), 524);
  EXPECT_DOUBLE_EQ(ext_f[2][3].v, 525.0);
  EXPECT_DOUBLE_EQ(ext_f[2][3].y, 528.0);

  EXPECT_STREQ(dt_fl, "CB-T01 処理名");
  EXPECT_EQ(std::string(gyomu), std::string(61, 'j') + "漢");
  EXPECT_STREQ(tide_nm4, "ABCDEFGHIJKLMNO");
}

/* byte cuts: 63 for the job name, 15 for the tide name, 20 for force names;
   a double-byte character that would be split is left out whole */
TEST_F(Jkn, NamesAreCutOnCharacterBoundaries)
{
  struct cut {
    std::string in, out;
  };
  const std::string a19(19, 'a'), a18(18, 'a');
  const cut job[] = {
      {std::string(80, 'J'), std::string(63, 'J')},
      {std::string(62, 'j') + "漢字", std::string(62, 'j')},
      {std::string(61, 'j') + "漢字", std::string(61, 'j') + "漢"},
  };
  const cut tide[] = {
      {"ABCDEFGHIJKLMNOPQR", "ABCDEFGHIJKLMNO"},
      {"任意潮位の名前です", "任意潮位の名前"}, /* 18 bytes: the eighth kanji would split */
      {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿ"}, /* half-width katakana are one byte */
  };
  const cut force[] = {
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
      {"付属物荷重付属物荷重付属", "付属物荷重付属物荷重"},
      {a19 + "表", a19},
      {a18 + "表x", a18 + "表"}, /* 表 ends in the byte of a backslash */
      {"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆ", "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ"},
  };
  for (int n = 0; n < 3; ++n) {
    auto ln = full_file();
    ln.push_back({5, job[n].in});
    ln.push_back({349, tide[n].in});
    ln.push_back({name_ln(0, 0), force[n].in});
    ln.push_back({name_ln(7, 9), force[n + 2].in});
    write_jkn(ln);
    jkn_rd();
    EXPECT_EQ(std::string(gyomu), job[n].out) << n;
    EXPECT_EQ(std::string(tide_nm4), tide[n].out) << n;
    EXPECT_EQ(std::string(ext_f[0][0].name), force[n].out) << n;
    EXPECT_EQ(std::string(ext_f[9][7].name), force[n + 2].out) << n;
  }
}

TEST_F(Jkn, MissingFileIsFatalWithItsMessage)
{
  EXPECT_EXIT(jkn_rd(), ::testing::ExitedWithCode(1),
              ::testing::Eq(U8(u8"error: 条件設定ファイル (QTVJKN.CAL) が見つかりません。\n"
                               u8"インストールが正常に行われていない可能性があります。\n")));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

/* a count that bounds a loop over a fixed array, a file that ends early and a
   field that is not wholly a number stop the run with a message naming the
   file, the line and the value */
TEST_F(Jkn, BadCountsShortFilesAndNonNumbersAreFatal)
{
  struct bad {
    int line;
    std::string text;
    int nlines;
    std::string msg;
  };
  auto cnd = [](const char8_t *m) { return U8(u8"条件設定ファイル (QTVJKN.CAL) の ") + U8(m); };
  auto num = [](int ln, const std::string &f) {
    return U8(u8"ファイル (QTVJKN.CAL) の ") + std::to_string(ln) + U8(u8" 行目の数値が正しくありません。(") + f + ")";
  };
  const bad cases[] = {
      {36, "6", 764, cnd(u8"36 行目：地盤断面数 の値 6 が範囲 0～5 を外れています。")},
      {36, "-1", 764, cnd(u8"36 行目：地盤断面数 の値 -1 が範囲 0～5 を外れています。")},
      {38, "0", 764, cnd(u8"38 行目：検討点数 の値 0 が範囲 1～15 を外れています。")},
      {38, "16", 764, cnd(u8"38 行目：検討点数 の値 16 が範囲 1～15 を外れています。")},
      {177, "51,0", 764, cnd(u8"177 行目：寸法線の点数 の値 51 が範囲 0～50 を外れています。")},
      {233, "17", 764, cnd(u8"233 行目：疲労ケース数 の値 17 が範囲 0～16 を外れています。")},
      {289, "0,0,-3", 764, cnd(u8"289 行目：寸法線の点数 の値 -3 が範囲 0～50 を外れています。")},
      {363, "0,0,0,0,0,11,0,0", 764, cnd(u8"363 行目：その他外力の数 の値 11 が範囲 0～10 を外れています。")},
      {0, "", 763, cnd(u8"764 行目がありません（764 行のはずが 763 行で終わっています）。")},
      {0, "", 200, cnd(u8"201 行目がありません（764 行のはずが 200 行で終わっています）。")},
      /* each used to leave its field, and the rest of its line, as it was */
      {40, "1.2O,1.0", 764, num(40, "1.2O")},                  /* required sliding factor */
      {40, "1.2,1.0x", 764, num(40, "1.0x")},
      {24, "abc", 764, num(24, "abc")},
      {25, "25.00,25.01", 764, num(25, "")},                   /* fewer values than the line holds */
      {37, "", 764, num(37, "")},                              /* an empty line */
      {353, "  ", 764, num(353, "")},
      {6, "2.9", 764, num(6, "2.9")},                          /* whole-number fields */
      {36, "1e5", 764, num(36, "1e5")},
      {7, "1,1,1,1,2,2,2.0,2", 764, num(7, "2.0")},
      {322, "32200,32201,32202", 764, num(322, "")},           /* integers, then a real */
      {358, "35800,", 764, num(358, "")},
      {359, "35900,1.0x", 764, num(359, "1.0x")},
      {360, "", 764, num(360, "")},                            /* later lines that supersede */
      {363, "1,2,3,4,5,6,7", 764, num(363, "")},
      {341, "", 764, num(341, "")},
      {355, "0,0,0,0,0,0,0,0x", 764, num(355, "0x")},
      {22, "x", 764, num(22, "x")},                            /* and the one it supersedes */
      {528, "-2.5m", 764, num(528, "-2.5m")},                  /* y of a force */
  };
  for (const bad &c : cases) {
    auto ln = full_file();
    if (c.line)
      ln.push_back({c.line, c.text});
    write_jkn(ln, c.nlines);
    remove("mode.flg");
    EXPECT_EXIT(jkn_rd(), ::testing::ExitedWithCode(1), ::testing::Eq("error: " + c.msg + "\n"))
        << c.line << " " << c.nlines;
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  }
}

/* the bounds themselves are valid; line 1 is a text that no program uses */
TEST_F(Jkn, CountsAtTheirLimitsLoad)
{
  auto ln = full_file();
  for (auto &p : std::vector<std::pair<int, std::string>>{{1, "V2 text"},
                                                          {36, "5"},
                                                          {38, "15"},
                                                          {177, "50,0"},
                                                          {233, "0"},
                                                          {289, "50,0,50"},
                                                          {363, "10,0,10,0,10,0,10,10"}})
    ln.push_back(p);
  write_jkn(ln);
  jkn_rd();
  EXPECT_EQ(ndan, 5);
  EXPECT_EQ(nknt, 15);
  EXPECT_EQ(dimp_n[0], 50);
  EXPECT_EQ(genh_in.ncase, 0);
  EXPECT_EQ(dimp_n[4], 50);
  EXPECT_EQ(ext_n[3][1], 10);
  EXPECT_EQ(jkn_hdr, 0);
}

/* the example working folder: upper-case name, CR LF ends, the design of the example */
TEST_F(Jkn, ExampleFolderLoads)
{
  std::string src = std::string(EXAMPLES_DIR) + "/caisson-breakwater/";
  std::string raw = rd_file(src + "QTVJKN.CAL");
  size_t crlfs = 0, lfs = 0;
  for (size_t k = 0; k < raw.size(); ++k)
    if (raw[k] == '\n')
      ++lfs, crlfs += k > 0 && raw[k - 1] == '\r';
  EXPECT_EQ(lfs, 764u);
  EXPECT_EQ(crlfs, lfs);
  EXPECT_EQ(rd_file(src + "DT_PATH"), "CBN01\r\n");
  wr_file("QTVJKN.CAL", raw);

  ASSERT_EQ(jkn_rd(), 0);
  EXPECT_STREQ(dt_fl, "CB-N01");
  EXPECT_STREQ(gyomu, "北防波堤（ケーソン式混成堤）設計計算");
  EXPECT_EQ(kijun, 1);
  const int use[4] = {1, 1, 2, 2};
  for (int t = 0; t < 4; ++t) {
    EXPECT_EQ(tide_use[t], use[t]) << t;
    for (int c = 0; c < 4; ++c)
      EXPECT_EQ(ken_sw[t][c], t < 2 ? 1 : 2) << t << c;
  }
  EXPECT_DOUBLE_EQ(tide_lv[0], 1.80);
  EXPECT_DOUBLE_EQ(tide_lv[1], 0.00);
  for (int t = 0; t < 2; ++t) {
    EXPECT_DOUBLE_EQ(h13[t], 5.00);
    EXPECT_DOUBLE_EQ(wav_t[t], 10.0);
    EXPECT_DOUBLE_EQ(beta[t], 0.0);
    EXPECT_EQ(saiha_sw[t], 1);
    EXPECT_EQ(wl_sw[t], 0);
    EXPECT_DOUBLE_EQ(gl_hb[t], -15.50); /* 25 m seaward on 1/50 */
  }
  EXPECT_EQ(shog_sw[0], 1);
  EXPECT_EQ(shog_sw[1], 0);
  EXPECT_DOUBLE_EQ(gl_h, -15.00);
  EXPECT_DOUBLE_EQ(gl_hd, -10.00);
  EXPECT_DOUBLE_EQ(gl_d, -8.50);
  EXPECT_DOUBLE_EQ(kh[0], 0.10);
  EXPECT_DOUBLE_EQ(w0, 10.10);
  EXPECT_DOUBLE_EQ(crest_in, 5.00);
  EXPECT_EQ(nknt, 2);
  EXPECT_EQ(ndan, 2);
  EXPECT_EQ(jiban[0].kind, 1);
  EXPECT_EQ(jiban[1].kind, 4); /* sand over SCP: 3 m of sand, piles as 0.70, clay c 30 + 2/m from -18 */
  EXPECT_DOUBLE_EQ(jiban[1].dn[0], 3.00);
  EXPECT_DOUBLE_EQ(jiban[1].as, 0.70);
  EXPECT_DOUBLE_EQ(jiban[1].c_s, 30.00);
  EXPECT_DOUBLE_EQ(jiban[1].zc_s, -18.00);
  EXPECT_DOUBLE_EQ(jiban[1].gc[1], 10.00);
  EXPECT_DOUBLE_EQ(jiban[0].ds[0], 5.00);
  EXPECT_DOUBLE_EQ(jiban[0].ga[1], 10.00);
  EXPECT_DOUBLE_EQ(jiban[0].n_avg, 20.0);
  EXPECT_EQ(hap_sw, 0);
  EXPECT_EQ(gen_sw, 1); /* limit-state sets: ultimate 5.0 m, serviceability 3.0 m, five fatigue cases at +0.90 */
  EXPECT_DOUBLE_EQ(gen_in.h13[2], 3.00);
  EXPECT_DOUBLE_EQ(gen_in.hmax[1], 9.00);
  EXPECT_EQ(gen_in.shog_sw[1], 0);
  EXPECT_EQ(genh_in.ncase, 5);
  EXPECT_DOUBLE_EQ(genh_in.h13[4], 3.00);
  EXPECT_DOUBLE_EQ(genh_in.wav_t[4], 10.00);
  EXPECT_DOUBLE_EQ(genh_in.tide_lv[4], 0.90);
  for (int s = 0; s < 8; ++s) {
    EXPECT_EQ(ext_n[s / 2][s % 2], s < 4 ? 1 : 0) << s;
    if (s < 4) {
      EXPECT_STREQ(ext_f[0][s].name, "付属物荷重");
      EXPECT_DOUBLE_EQ(ext_f[0][s].v, 5.0);
      EXPECT_DOUBLE_EQ(ext_f[0][s].h, 0.0);
      EXPECT_DOUBLE_EQ(ext_f[0][s].x, 8.0);
      EXPECT_DOUBLE_EQ(ext_f[0][s].y, 3.5);
    }
  }
}

/* a case runs when its tide is examined and its column is on, whatever else either
   holds; the globals are read at the call, as the limit-state passes replace them */
TEST(JknRun, TideExaminedAndColumnOn)
{
  const struct {
    int use, sw, run;
  } cs[] = {{1, 1, 1}, {2, 1, 0}, {1, 2, 0}, {1, 0, 0}, {2, 2, 0}};
  for (const auto &c : cs)
    for (int k = 0; k < 4; ++k) {
      int sw[4] = {2, 2, 2, 2};
      sw[k] = c.sw;
      EXPECT_EQ(jkn_on(c.use, sw, k), c.run == 1) << c.use << " " << c.sw << " column " << k;
      for (int j = 0; j < 4; ++j)
        EXPECT_FALSE(j != k && jkn_on(c.use, sw, j)) << "column " << j << " of " << k;
    }
  int use = tide_use[3], sw = ken_sw[3][2];
  tide_use[3] = 1;
  ken_sw[3][2] = 1;
  EXPECT_TRUE(jkn_run(3, 2));
  tide_use[3] = 2; /* a pass that does not examine the slot */
  EXPECT_FALSE(jkn_run(3, 2));
  tide_use[3] = 1;
  ken_sw[3][2] = 2;
  EXPECT_FALSE(jkn_run(3, 2));
  tide_use[3] = use, ken_sw[3][2] = sw;
}
