/* the wall-part tables that close QTVZINDT.PDT */
#include <cstring>

#include "common/blk.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "inchk/blk.h"
#include "tests/util.h"

// Hands chk_blk the stream that capture supplies and returns the text written to it. The assertion
// inside means every comparison in this file also requires chk_blk to return 0.
static std::string blk_out()
{
  return capture([](FILE *fp) { EXPECT_EQ(chk_blk(fp), 0); });
}

// Resets the process-wide tables blk, knt, blk_ord and nknt, which chk_blk reads directly, so each
// test starts with no part left over from an earlier one.
static void clr()
{
  memset(blk, 0, sizeof blk);
  memset(knt, 0, sizeof knt);
  // Kind -1 marks a slot as unused, and each order starts equal to its index. The first test shows
  // that a part set back to -1 is left out of the output.
  for (int b = 0; b < 20; ++b) {
    blk[b].kind = -1;
    blk_ord[b] = b;
  }
  // With nknt 2 only planes 0 and 1 count, so a part that lies on plane 2 alone, as index 4 does
  // in the first test, gets no table.
  nknt = 2;
}

// Makes slot b a used part that lies on plane 1. Its order picks its letter, which the expected
// output shows as 'A' plus the order: 0 gives A and 3 gives D.
static void part(int b, int kind, int ord, const char *name)
{
  blk[b].kind = (short)kind;
  // Callers that want another footing shape overwrite sub after this call, as the caisson and the
  // shape loop do.
  if (kind == 2 || kind == 3)
    blk[b].sub = 5; /* a footing shape the loader takes: none */
  blk_ord[b] = ord;
  strcpy(blk[b].name, name);
  knt[1].on[b] = 1;
}

// Fills only the leading elements of v; the rest keep the zeros that clr left.
static void set(double *v, std::initializer_list<double> l) { std::copy(l.begin(), l.end(), v); }

/* one part of every kind: letters A (index 5), B (0), C (2) in that order; keep-together
   lines before every later table of kind 0, 2, 3 only; parts off the planes, unused or
   with a letter out of range are left out */
TEST(ChkBlk, EveryKindInLetterOrder)
{
  clr();
  // Index 5 with order 0 gets letter A and comes first although index 0 is lower, so tables follow
  // order, not index. As the first table it opens with $1 rather than $0.
  part(5, 1, 0, "上部工");
  // The expected rows print gam[2] (24.000) before gam[0] and gam[1], then x0 and y0.
  blk[5].px[0] = 2.5, blk[5].py[0] = 1.2, blk[5].x0 = -1.25, blk[5].y0 = 3;
  set(blk[5].gam, {23, 13, 24});

  // Seven points fill three QTR_BKN1 pages of three rows each, and the third page holds point 7
  // and two rows of dashes. gam[2] again prints before the other two weights.
  part(0, 0, 1, "壁");
  blk[0].n[0] = 7, blk[0].x0 = 0.5, blk[0].y0 = -2;
  set(blk[0].gam, {22.6, 12.6, 23});
  set(blk[0].px, {0, 1, 2, 3, 4, 5, 6.25});
  set(blk[0].py, {0, 0.5, 1, 1.5, 2, 2.5, -3});

  // A wall with no points still gets its QTR_BKN0 and QTR_BKN2 pages, with every value zero, but
  // no QTR_BKN1 page.
  part(2, 0, 2, "空");

  part(7, 2, 3, "ケーソン");
  blk_rec &c = blk[7];
  // n[0] 3 and n[1] 5 size the two width lists. The first width of each list sits on the QTR_BKS0
  // page, and the rest pair up on four QTR_BKS1 pages, with the shorter list padded with dashes.
  // nfill 2 gives two QTR_BKS4 pages.
  c.sub = 2, c.n[0] = 3, c.n[1] = 5, c.x0 = 1, c.y0 = -10, c.nfill = 2;
  set(c.gam, {24.5, 14.4});
  // The set mixes zero, a negative value and 0.0001, so the expected rows show which values print
  // as dashes and which round to 0.000.
  c.cs_dim[1][0] = 0.5, c.cs_dim[1][2] = 0, c.cs_dim[1][3] = -1, c.cs_dim[2][0] = 0.0001;
  c.cs_dim[2][1] = 0.4, c.cs_dim[2][2] = 0.45, c.cs_dim[0][0] = 0.6, c.cs_dim[0][1] = 0.2;
  c.cs_dim[1][1] = 0.25, c.cs_dim[0][2] = 1.5, c.cs_dim[3][2] = 0.3, c.cs_dim[3][0] = 0.7;
  set(c.cs_w[0], {4.5, 4.6, 4.7});
  set(c.cs_w[1], {3.9, 4.0, 4.1, 4.2, 4.3});
  // The expected fill rows pad each name to a fixed width with trailing spaces.
  strcpy(c.fill_nm[0], "砂");
  strcpy(c.fill_nm[1], "コンクリート蓋");
  // Each QTR_BKS4 page j prints fill[0][j], the name of fill j, then fill[1][j] to fill[3][j];
  // page 0 reads 10.000, 砂, 18.000, 20.000, 10.000.
  c.fill[0][0] = 10, c.fill[1][0] = 18, c.fill[2][0] = 20, c.fill[3][0] = 10;
  c.fill[0][1] = 1.5, c.fill[1][1] = 22.6, c.fill[2][1] = 23, c.fill[3][1] = 12.6;

  // Kind 4 writes QTR_BKH.PFM with no $R line before it. aux_f is the one value printed with two
  // decimals (0.50).
  part(1, 4, 4, "方塊");
  set(blk[1].w_in, {150, 2, 3, 4});
  blk[1].vol = 6.5, blk[1].aux_f = 0.5, blk[1].x0 = 2, blk[1].y0 = -5;
  set(blk[1].cg, {1.2, -3.4});
  set(blk[1].gam, {23, 13});

  // Kind 8 writes QTR_BKSK.PFM, and its expected table skips some row numbers. vt_idx[1] 1 goes
  // with 右向き, whereas the second test leaves it zero and gets 左向き.
  part(3, 8, 5, "消波");
  set(blk[3].w_in, {0, 5, 6, 7});
  blk[3].vol = 12, blk[3].x0 = 3, blk[3].y0 = -4, blk[3].gam[0] = 20, blk[3].vt_idx[1] = 1;
  set(blk[3].cg, {4, -1});

  // Sharing order 5 with index 3, this part also prints as F and comes after it, so equal orders
  // keep index order.
  part(9, 3, 5, "セル"); /* the same letter as index 3: after it */
  blk[9].sub = 5, blk[9].n[0] = 2, blk[9].n[1] = 2, blk[9].cs_w[0][1] = 2.25;

  // Taken off plane 1 and put only on plane 2, which is beyond nknt, so no table with letter G
  // appears.
  part(4, 3, 6, "外");
  knt[1].on[4] = 0;
  knt[2].on[4] = 1; /* a plane beyond nknt */
  part(6, 0, 7, "未使用");
  // Marked unused after part(), so it is left out even though it lies on plane 1.
  blk[6].kind = -1;
  // Order 25 lies beyond the letters the output uses, and this part is left out.
  part(8, 1, 25, "範囲外");

  // $1 opens the first table and $0 each later page. A $R line comes only before QTR_BKN0 and
  // QTR_BKS0 tables that are not first, and $E ends the list.
  EXPECT_EQ(blk_out(), "$1  QTR_BKK.PFM\n"
                       "00  Aブロック\n"
                       "01  《上部工》\n"
                       "02     2.500\n"
                       "03     1.200\n"
                       "04   24.000\n"
                       "05   23.000\n"
                       "06   13.000\n"
                       "07    -1.250\n"
                       "08     3.000\n"
                       "$R  12\n"
                       "$0  QTR_BKN0.PFM\n"
                       "00  Bブロック\n"
                       "01  《壁》\n"
                       "02   23.000\n"
                       "03   22.600\n"
                       "04   12.600\n"
                       "05     0.500\n"
                       "06    -2.000\n"
                       "$0  QTR_BKN1.PFM\n"
                       "00   1│\n01     0.000\n02     0.000\n"
                       "03   2│\n04     1.000\n05     0.500\n"
                       "06   3│\n07     2.000\n08     1.000\n"
                       "$0  QTR_BKN1.PFM\n"
                       "00   4│\n01     3.000\n02     1.500\n"
                       "03   5│\n04     4.000\n05     2.000\n"
                       "06   6│\n07     5.000\n08     2.500\n"
                       "$0  QTR_BKN1.PFM\n"
                       "00   7│\n01     6.250\n02    -3.000\n"
                       "03  --│\n04  --------\n05  --------\n"
                       "06  --│\n07  --------\n08  --------\n"
                       "$0  QTR_BKN2.PFM\n"
                       "$R   9\n"
                       "$0  QTR_BKN0.PFM\n"
                       "00  Cブロック\n"
                       "01  《空》\n"
                       "02    0.000\n03    0.000\n04    0.000\n05     0.000\n06     0.000\n"
                       "$0  QTR_BKN2.PFM\n"
                       "$R  30\n"
                       "$0  QTR_BKS0.PFM\n"
                       "00  Dブロック\n"
                       "01  《ケーソン》\n"
                       "02  台形形状、両側\n"
                       "03   24.500\n"
                       "04   14.400\n"
                       "05   0.500\n06  ------\n07  ------\n08   0.000\n09   0.400\n10   0.450\n"
                       "11   0.600\n12   0.200\n13   0.250\n14   1.500\n15   0.300\n"
                       "16    3\n17    5\n"
                       "18   4.500\n19   3.900\n"
                       "20    1.000\n21  -10.000\n"
                       "$0  QTR_BKS1.PFM\n00   4.600\n01   4.000\n"
                       "$0  QTR_BKS1.PFM\n00   4.700\n01   4.100\n"
                       "$0  QTR_BKS1.PFM\n00  ------\n01   4.200\n"
                       "$0  QTR_BKS1.PFM\n00  ------\n01   4.300\n"
                       "$0  QTR_BKS2.PFM\n00   0.700\n"
                       "$0  QTR_BKS3.PFM\n"
                       "$0  QTR_BKS4.PFM\n00  10.000\n01  砂              \n02  18.000\n03  20.000\n04  10.000\n"
                       "$0  QTR_BKS4.PFM\n00   1.500\n01  コンクリート蓋  \n02  22.600\n03  23.000\n04  12.600\n"
                       "$0  QTR_BKS5.PFM\n"
                       "$0  QTR_BKH.PFM\n"
                       "00  Eブロック\n"
                       "01  《方塊》\n"
                       "02   150.000\n03     6.500\n04     2.000\n05     3.000\n06     4.000\n"
                       "07  0.50\n08     1.200\n09    -3.400\n10    23.000\n11    13.000\n"
                       "12     2.000\n13    -5.000\n"
                       "$0  QTR_BKSK.PFM\n"
                       "00  Fブロック\n"
                       "01  《消波》\n"
                       "03    12.000\n04     5.000\n05     6.000\n06     7.000\n"
                       "08     1.000\n09     3.000\n10    20.000\n12     3.000\n13    -4.000\n"
                       "14  右向き\n"
                       "$R  25\n"
                       "$0  QTR_BKS0.PFM\n"
                       "00  Fブロック\n"
                       "01  《セル》\n"
                       "02  フーチングなし\n"
                       "03    0.000\n04    0.000\n"
                       "05  ------\n06  ------\n07  ------\n08  ------\n09  ------\n10  ------\n"
                       "11  ------\n12  ------\n13  ------\n14  ------\n15  ------\n"
                       "16    2\n17    2\n18   0.000\n19   0.000\n20    0.000\n21    0.000\n"
                       "$0  QTR_BKS1.PFM\n00   2.250\n01   0.000\n"
                       "$0  QTR_BKS2.PFM\n00   0.000\n"
                       "$E\n");
}

/* a caisson as the first table has no keep-together line; the footing shapes, 6 and
   7 on the far side as gravcalc weighs and caisdim draws them */
TEST(ChkBlk, FirstTableAndFootingShapes)
{
  // Indexed by sub - 1 for sub 1 to 7; shapes 6 and 7 are the far-side ones.
  const char *shape[] = {"水平形状、両側", "台形形状、両側", "水平形状、片側", "台形形状、片側",
                         "フーチングなし", "水平形状、反対側", "台形形状、反対側"};
  for (int sub = 1; sub <= 7; ++sub) {
    clr();
    // The caisson is the first table, so the output must start with $1 and contain no $R line; the
    // kind-8 table after it takes none either.
    part(0, 2, 0, "K");
    blk[0].sub = (short)sub;
    part(1, 8, 1, "T");
    std::string s = blk_out();
    // rfind at position 0 checks that s starts with the given text.
    EXPECT_EQ(s.rfind("$1  QTR_BKS0.PFM\n00  Aブロック\n01  《K》\n02  " + std::string(shape[sub - 1]) + "\n", 0), 0u);
    EXPECT_EQ(s.find("$R"), std::string::npos);
    EXPECT_NE(s.find("$0  QTR_BKSK.PFM\n00  Bブロック\n"), std::string::npos);
    // vt_idx left at zero prints 左向き, the last row before $E.
    EXPECT_NE(s.find("14  左向き\n$E\n"), std::string::npos);
  }
}

TEST(ChkBlk, NoPartOnAPlane)
{
  clr();
  part(3, 2, 0, "K");
  // The only part is taken off plane 1, so nothing but the end marker is written.
  knt[1].on[3] = 0;
  EXPECT_EQ(blk_out(), "$E\n");
}
