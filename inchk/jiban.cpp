/* jiban.cpp: the pages of the ground, points, other forces, dimension points
   and given wave pressures of the check list */
#include "inchk/jiban.h"

#include <algorithm>

#include "common/blk.h"
#include "common/hap.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "inchk/blk.h"
#include "inchk/lbl.h"

// A kind outside 1..5 takes the last heading, and since every following test names specific kinds,
// it then prints only the three unit-weight lines.
static void jb_sect(FILE *fp, const jib_rec &j)
{
  static const char *head[5] = {"\n ◎ 砂質土地盤\n", "\n ◎ 砂質土地盤＋粘性土地盤\n", "\n ◎ 粘性土地盤\n",
                                "\n ◎ 砂質土＋ＳＣＰ改良地盤\n", "\n ◎ ＳＣＰ改良地盤\n"};
  int kd = j.kind;
  fputs(kd >= 1 && kd <= 5 ? head[kd - 1] : head[4], fp);
  // Every kind except clay (3) shows its embedment depth DS here; clay instead prints its DN
  // values under the embedment label.
  if (kd == 1 || kd == 2 || kd == 4 || kd == 5)
    rp_pr(fp, "  ◇ 基礎の根入れ深さ                   DS1  %6.3f    DS2  %6.3f\n", j.ds[0], j.ds[1]);
  if (kd == 2 || kd == 4)
    rp_pr(fp, "  ◇ 基礎下の根入れ深さ                 DN1  %6.3f    DN2  %6.3f\n", j.dn[0], j.dn[1]);
  if (kd == 3)
    rp_pr(fp, "  ◇ 基礎の根入れ深さ                   DN1  %6.3f    DN2  %6.3f\n", j.dn[0], j.dn[1]);
  rp_pr(fp, "  ◇ 基礎の単位体積重量                 γa  %6.3f    γa' %6.3f\n", j.ga[0], j.ga[1]);
  rp_pr(fp, "  ◇ 基礎下の単位体積重量               γb  %6.3f    γb' %6.3f\n", j.gb[0], j.gb[1]);
  rp_pr(fp, "  ◇ 土かぶり用の単位体積重量           γc  %6.3f    γc' %6.3f\n", j.gc[0], j.gc[1]);
  // Only the sandy kinds 1, 2 and 4 show the φ block; a phi_eq outside 1..5 reports that the input
  // value is used, and φ itself is printed either way.
  if (kd == 1 || kd == 2 || kd == 4) {
    static const char *eq[5] = {"φ = sqrt(12･N)+15ﾟ（港湾）\n", "φ = sqrt(12･N)+20ﾟ（港湾）\n",
                                "φ = sqrt(12･N)+25ﾟ（港湾）\n", "φ = sqrt(20･N)+15ﾟ（漁港）\n",
                                "φ = sqrt(15･N)+15ﾟ（道路･河川）\n"};
    rp_pr(fp, "  ◇ 基礎の形状係数                     β   %6.3f\n", j.beta);
    rp_pr(fp, "  ◇ 平均Ｎ値                           Ｎ   %5.1f\n", j.n_avg);
    fputs("  ◇ φを求める式                       ", fp);
    fputs(j.phi_eq >= 1 && j.phi_eq <= 5 ? eq[j.phi_eq - 1] : "入力値を使用\n", fp);
    rp_pr(fp, "                                        φ   %6.3f\n", j.phi);
    rp_pr(fp, "  ◇ 支持力係数                         Ｎr  %6.3f    Ｎq  %6.3f\n", j.nr[0], j.nr[1]);
  }
  // The cohesion lines belong to the clay kinds 2 and 3.
  if (kd == 2 || kd == 3) {
    rp_pr(fp, "  ◇ 粘着力増加係数                     ｋ   %6.3f\n", j.k);
    rp_pr(fp, "  ◇ 基準面における土の粘着力           ｃ   %6.3f\n", j.c0);
    rp_pr(fp, "  ◇ 粘着力基準高                            %6.3f\n", j.zc);
  }
  // The sand-pile and clay-between-piles lines belong to the SCP kinds 4 and 5.
  if (kd == 4 || kd == 5) {
    rp_pr(fp, "  ◇ 置換率                             α   %6.3f\n", j.as);
    rp_pr(fp, "  ◇ 砂杭         内部摩擦角            φ   %6.3f\n", j.phi_s);
    rp_pr(fp, "  ◇ 砂杭         単位体積重量          γs  %6.3f\n", j.g_s);
    rp_pr(fp, "  ◇ 砂杭         支持力係数            Ｎr  %6.3f    Ｎq  %6.3f\n", j.nr_s[0], j.nr_s[1]);
    rp_pr(fp, "  ◇ 砂杭間粘性土 粘着力増加係数        ｋ   %6.3f\n", j.k_s);
    rp_pr(fp, "  ◇ 砂杭間粘性土 粘着力                ｃ   %6.3f\n", j.c_s);
    rp_pr(fp, "  ◇ 砂杭間粘性土 粘着力基準高               %6.3f\n", j.zc_s);
  }
}

// Each "@-1" line opens a page that chk_count measures; every section after the first starts its
// own page, and with ndan 0 the page holds only the count line.
void chk_jiban(FILE *fp)
{
  fputs("@-1\n\n\n", fp);
  fputs("【地盤条件】\n\n", fp);
  rp_pr(fp, " ◎ 検討断面数                          %d\n", ndan);
  for (int i = 0; i < ndan; ++i) {
    if (i > 0)
      fputs("@-1\n", fp); /* one section a page */
    jb_sect(fp, jiban[i]);
  }
  fputs("\n", fp);
}

// The later rows of a list start with these spaces in place of the heading that the first row
// carries, so their point letters stand in one column.
static const char blank26[] = "                          ";

/* the value lines of a provisional-backfill check */
static void zn_val(FILE *fp, const char *lbl, double v)
{
  // Each label is padded to the same width so that all values of a check start in one column.
  rp_pr(fp, "                                 %s%8.3f\n", lbl, v);
}

// Kinds 2, 3 and 5 share these five values in zp[0..4].
static void zn_wedge(FILE *fp, const knt_rec &k) /* top, base and crown width, γ, γ' */
{
  zn_val(fp, "天 端 高 (標高)  ", k.zp[0]);
  zn_val(fp, "底 面 幅         ", k.zp[1]);
  zn_val(fp, "天 端 幅         ", k.zp[2]);
  zn_val(fp, "単位体積重量γ   ", k.zp[3]);
  zn_val(fp, "単位体積重量γ'  ", k.zp[4]);
}

// Kind 4 reads zp[0..5] as block width, height, count, the two unit weights and friction, so the
// meaning of zp depends on the kind.
static void zn_rows(FILE *fp, const knt_rec &k)
{
  switch (k.zan) {
  case 1:
    fputs("検討しない\n", fp);
    break;
  case 2:
    fputs("漁港基準\n", fp);
    zn_wedge(fp, k);
    zn_val(fp, "内部摩擦角       ", k.zp[5]);
    zn_val(fp, "壁面摩擦角       ", k.zp[6]);
    fputs("\n", fp);
    break;
  case 3:
    fputs("港湾基準ａ\n", fp);
    zn_wedge(fp, k);
    zn_val(fp, "マウンド位置の幅 ", k.mound[0]);
    zn_val(fp, "マウンド厚さ     ", k.mound[1]);
    break;
  case 4:
    fputs("港湾基準ｂ\n", fp);
    zn_val(fp, "方塊幅           ", k.zp[0]);
    zn_val(fp, "方塊高さ         ", k.zp[1]);
    zn_val(fp, "方塊個数         ", k.zp[2]);
    zn_val(fp, "単位体積重量γ   ", k.zp[3]);
    zn_val(fp, "単位体積重量γ'  ", k.zp[4]);
    zn_val(fp, "摩擦係数         ", k.zp[5]);
    break;
  case 5:
    fputs("港湾基準ｃ\n", fp);
    zn_wedge(fp, k);
    fputs("                                 割石 or 方塊     ", fp);
    fputs(k.rb == 0 ? "    割石\n" : "    方塊\n", fp);
    break;
  default: /* an unknown check still ends its line, or the next page would merge into it */
    fputs("\n", fp);
    break;
  }
}

// Writes three pages, each opened by "@-1": the points, the parts on each point and the backfill
// checks, plus a fourth page for the upper slope when slope_sw is 1; points get lowercase letters,
// parts uppercase ones.
void chk_knt(FILE *fp)
{
  fputs("@-1\n\n\n", fp);
  fputs("【検討点】\n\n", fp);
  for (int i = 0; i < nknt; ++i) {
    const knt_rec &k = knt[i];
    fputs(i == 0 ? " ◎ 検討点一覧            " : blank26, fp);
    // Index 0 of px and pz holds the examination point and index 1 the negative-pressure point
    // printed three lines below.
    rp_pr(fp, "%c点   検討点    (%8.3f,%8.3f)    μ %4.2f\n", 'a' + i, k.px[0], k.pz[0], k.mu);
    rp_pr(fp, "                                前趾点    (%8.3f,%8.3f)\n", k.front[0], k.front[1]);
    rp_pr(fp, "                                後趾点    (%8.3f,%8.3f)\n", k.rear[0], k.rear[1]);
    rp_pr(fp, "                                負圧検討点(%8.3f,%8.3f)\n", k.px[1], k.pz[1]);
    fputs("\n", fp);
  }
  fputs("\n", fp);
  fputs("@-1\n", fp);
  for (int i = 0; i < nknt; ++i) {
    fputs(i == 0 ? "\n ◎ 関連ﾌﾞﾛｯｸ             " : blank26, fp);
    rp_pr(fp, "%c点  ", 'a' + i);
    for (int b = 0; b < 20; ++b) /* index order, not letter order */
      if (knt[i].on[b] == 1)
        rp_pr(fp, " %c", chk_let(b));
    fputs("\n", fp);
  }
  fputs("@-1\n", fp);
  for (int i = 0; i < nknt; ++i) {
    fputs(i == 0 ? "\n ◎ 暫定裏込の検討        " : blank26, fp);
    rp_pr(fp, "%c点  ", 'a' + i);
    zn_rows(fp, knt[i]);
  }
  if (slope_sw == 1) {
    fputs("@-1\n", fp);
    fputs("\n", fp);
    rp_pr(fp, " ◎ 上部斜面部構成点                 始点(%8.3f,%8.3f)\n", slope_p[0][0], slope_p[1][0]);
    rp_pr(fp, "                                     終点(%8.3f,%8.3f)\n", slope_p[0][1], slope_p[1][1]);
  }
  fputs("\n", fp);
}

// Set s runs over four tides as s / 2 and the ordinary and seismic condition as s % 2, e.g. s = 5
// reads ext_n[2][1] and labels it as seismic at H.H.W.L.; items are read as ext_f[item][set].
void chk_gai(FILE *fp)
{
  static const char *set[8] = {" ◎ 常  時 (H.W.L.時)    ", " ◎ 地震時 (H.W.L.時)    ", " ◎ 常  時 (L.W.L.時)    ",
                               " ◎ 地震時 (L.W.L.時)    ", " ◎ 常  時 (H.H.W.L.時)  ", " ◎ 地震時 (H.H.W.L.時)  ",
                               " ◎ 常  時 (任意潮位時)  ", " ◎ 地震時 (任意潮位時)  "};
  fputs("@-1\n\n\n", fp);
  fputs("【その他の外力】\n\n", fp);
  for (int s = 0; s < 8; ++s) {
    int n = ext_n[s / 2][s % 2];
    fputs(set[s], fp);
    if (n == 0) {
      fputs("その他の外力は登録されていません\n", fp);
      continue;
    }
    fputs("\n", fp);
    fputs("                  名    称           鉛直力   水平力    位置Ｘ   位置Ｙ\n", fp);
    for (int i = 0; i < n; ++i) {
      const gai_item &g = ext_f[i][s];
      rp_pr(fp, "             %-20s   %7.3f  %7.3f   %7.3f  %7.3f\n", g.name, g.v, g.h, g.x, g.y);
    }
  }
  fputs("\n", fp);
}

// An empty group prints the not-registered text in place of the X and Y head; the right-hand
// versions carry more leading space so they sit under their own heading.
static void dp_sub(FILE *fp, int g, bool right)
{
  if (right)
    fputs(dimp_n[g] == 0 ? "                     未登録" : "                     Ｘ       Ｙ", fp);
  else
    fputs(dimp_n[g] == 0 ? "           未登録     " : "           Ｘ       Ｙ", fp);
}

/* two groups side by side; a row without a left point starts with the right text */
static void dp_pair(FILE *fp, const char *head, int gl, int gr)
{
  fputs(head, fp);
  dp_sub(fp, gl, false);
  dp_sub(fp, gr, true);
  fputs("\n", fp);
  // The rows run to the longer of the two groups.
  int n = std::max(dimp_n[gl], dimp_n[gr]);
  for (int k = 0; k < n; ++k) {
    if (k < dimp_n[gl])
      rp_pr(fp, "       %7.3f  %7.3f", dimp_x[gl][k], dimp_y[gl][k]);
    if (k < dimp_n[gr])
      rp_pr(fp, "                %7.3f  %7.3f", dimp_x[gr][k], dimp_y[gr][k]);
    fputs("\n", fp);
  }
  fputs("\n", fp);
}

// Groups 0 to 3 are printed as two side-by-side pairs, and group 4, the elevation points, alone.
void chk_dimpt(FILE *fp)
{
  fputs("@-1\n\n\n", fp);
  fputs("【寸法線用構成点】\n\n", fp);
  dp_pair(fp, "       ◎ 上部用構成点                 ◎ 下部用構成点\n", 0, 1);
  dp_pair(fp, "       ◎ 右側用(内側)構成点           ◎ 右側用(外側)構成点\n", 2, 3);
  fputs("       ◎ 標高用構成点\n", fp);
  dp_sub(fp, 4, false);
  fputs("\n", fp);
  for (int k = 0; k < dimp_n[4]; ++k)
    rp_pr(fp, "       %7.3f  %7.3f\n", dimp_x[4][k], dimp_y[4][k]);
  fputs("\n", fp);
}

// Case r is tide r / 2 and crest or trough r % 2; each case that runs asks for its distribution
// under the name of its tide.
void chk_hap_req()
{
  for (int r = 0; r < 8; ++r)
    if (jkn_run(r / 2, r % 2)) /* as chk_hap lists them, and as gravcalc runs them */
      hap_need(r / 2, r % 2, jkn_tnm(r / 2));
}

// The same r and the same run test as chk_hap_req pick the distributions, so the page lists
// exactly the cases that were requested.
void chk_hap(FILE *fp)
{
  static const char *const pat[2] = {"波の山", "波の谷"};
  fputs("@-1\n\n\n", fp);
  fputs("【波圧強度】\n\n", fp);
  for (int r = 0; r < 8; ++r) {
    if (!jkn_run(r / 2, r % 2)) /* a case that does not run takes no distribution */
      continue;
    const hap_rec &h = hap_in[r];
    rp_pr(fp, "   ◎ %s %s\n", jkn_tnm(r / 2), pat[r % 2]);
    fputs("     ◇ 波圧強度\n", fp);
    fputs("          No  作用レベル  作用レベル    波圧強度    波圧強度  \n", fp);
    fputs("                 上限        下限         上限        下限    \n", fp);
    // Each row gives the upper and lower level of a segment with its sign and the pressure
    // intensity at both.
    for (int j = 0; j < h.n; ++j)
      rp_pr(fp, "          %2d   %+8.3f    %+8.3f     %8.3f    %8.3f  \n", j + 1, h.z[j][0], h.z[j][1], h.p[j][0],
              h.p[j][1]);
    fputs("     ◇ 揚圧力強度  ", fp);
    // pu_sw of 0 applies one input uplift intensity to every plane; any other value derives it
    // from each plane's wave pressure.
    if (h.pu_sw == 0)
      rp_pr(fp, "    全ての検討面で入力値を使用 %8.3f\n", h.pu);
    else
      fputs("    各検討面の波圧強度を使用\n", fp);
    fputs("\n", fp);
  }
}
