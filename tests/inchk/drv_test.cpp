/* the scratch file of the check list split into its pages */
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "common/blk.h"
#include "common/jkn.h"
#include "common/knt.h"
#include "common/rpt.h"
#include "inchk/drv.h"
#include "tests/inchk/fix.h"

using Pages = TmpDir;

// Leaves no part or plane, so the page list that chk_split writes to QTVZINDT.PDT holds only the
// CHKLST pages. run_dt and dt_fl fill its second line, which the expected text shows as six
// width-4 numbers followed by CB-N01.
static void no_parts()
{
  memset(blk, 0, sizeof blk);
  memset(knt, 0, sizeof knt);
  nknt = 0;
  static const int dt[6] = {26, 12, 16, 9, 7, 3};
  memcpy(run_dt, dt, sizeof dt);
  strcpy(dt_fl, "CB-N01");
}

/* scratch contents, the counts and the page files they give */
TEST_F(Pages, CountAndSplit)
{
  // A 300-character line comes back as 255 and 45 characters. It counts as two lines in CHKCNT.TMP
  // and is split the same way in the page file.
  const std::string x300(300, 'x');
  struct {
    const char *what;
    std::string lst;
    std::vector<std::string> pg; /* count line and lines of each page */
  } cases[] = {
      {"two empty lines kept, markers dropped, last page to the end",
       "@-1\n\n\nA\n@-2\nB\nC\n",
       {"3\n\n\nA\n", "2\nB\nC\n"}},
      {"two markers in a row", "@-1\n@-1\nX\n", {"0\n", "1\nX\n"}},
      {"a marker text inside a line opens no page", "@-1\nA  @-1\nB\n", {"2\nA  @-1\nB\n"}},
      {"a long line is read as two, in both passes", "@-1\n" + x300 + "\n@-1\nZ\n",
       {"2\n" + std::string(255, 'x') + "\n" + std::string(45, 'x') + "\n", "1\nZ\n"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    no_parts();
    // crlf turns the LF text into the CRLF line ends that these files use.
    wr_file("CHKLIST.TMP", crlf(c.lst));
    // chk_count writes CHKCNT.TMP, which chk_split needs. The fatal-error test shows chk_split
    // stops when that file is missing, so this order is required.
    chk_count();
    chk_split();
    std::string cnt, dir;
    for (size_t j = 0; j < c.pg.size(); ++j) {
      std::string nm = "CHKLST" + std::to_string(j) + ".PFM";
      // Each page file begins with its own name, then its line count, then its lines.
      EXPECT_EQ(rd_file(nm), crlf(nm + "\n" + c.pg[j]));
      // The first line of each page is its count, and together these lines make up the expected
      // CHKCNT.TMP.
      cnt += c.pg[j].substr(0, c.pg[j].find('\n') + 1);
      dir += "$0  " + nm + "\n";
      std::filesystem::remove(nm);
    }
    EXPECT_EQ(rd_file("CHKCNT.TMP"), crlf(cnt));
    // Checks that no page file past the last expected one was written.
    EXPECT_FALSE(std::filesystem::exists("CHKLST" + std::to_string(c.pg.size()) + ".PFM"));
    EXPECT_EQ(rd_file("QTVZINDT.PDT"), crlf("入力データチェックリスト\n"
                                            "  26  12  16   9   7   3        CB-N01\n" +
                                            dir + "$E\n"));
  }
}

/* page numbers run on in decimal: the eleventh page is CHKLST10.PFM */
TEST_F(Pages, ElevenPages)
{
  no_parts();
  std::string lst;
  // Eleven markers give pages 0 to 10, each named by its decimal index.
  for (int j = 0; j < 11; ++j)
    lst += "@-1\npage " + std::to_string(j) + "\n";
  wr_file("CHKLIST.TMP", crlf(lst));
  chk_count();
  chk_split();
  EXPECT_EQ(rd_file("CHKLST10.PFM"), crlf("CHKLST10.PFM\n1\npage 10\n"));
  EXPECT_EQ(rd_file("CHKLST9.PFM"), crlf("CHKLST9.PFM\n1\npage 9\n"));
  EXPECT_EQ(rd_file("QTVZINDT.PDT"), crlf("入力データチェックリスト\n"
                                          "  26  12  16   9   7   3        CB-N01\n"
                                          "$0  CHKLST0.PFM\n$0  CHKLST1.PFM\n$0  CHKLST2.PFM\n"
                                          "$0  CHKLST3.PFM\n$0  CHKLST4.PFM\n$0  CHKLST5.PFM\n"
                                          "$0  CHKLST6.PFM\n$0  CHKLST7.PFM\n$0  CHKLST8.PFM\n"
                                          "$0  CHKLST9.PFM\n$0  CHKLST10.PFM\n$E\n"));
  /* the scratch files stay */
  EXPECT_TRUE(std::filesystem::exists("CHKLIST.TMP"));
  EXPECT_TRUE(std::filesystem::exists("CHKCNT.TMP"));
}

TEST_F(Pages, ScratchFileThatCannotBeReadIsFatal)
{
  // A missing CHKLIST.TMP ends the process with code 1 and leaves mode.flg holding -1.
  EXPECT_EXIT(chk_count(), ::testing::ExitedWithCode(1),
              U8(u8"error: ファイル \\(CHKLIST.TMP\\) がオープンできません。"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  std::filesystem::remove("mode.flg");
  wr_file("CHKLIST.TMP", crlf("@-1\nA\n"));
  EXPECT_EXIT(chk_split(), ::testing::ExitedWithCode(1),
              U8(u8"error: ファイル \\(CHKCNT.TMP\\) がオープンできません。"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  /* a read error at a page's marker line, on a page of no line: no later read would show it */
  std::filesystem::remove("mode.flg");
  std::filesystem::remove("CHKLIST.TMP");
  // On Linux this file opens but every read fails, so the failure surfaces as a read error rather
  // than an open error.
  std::filesystem::create_symlink("/proc/self/mem", "CHKLIST.TMP"); /* opens, every read fails */
  // A count of 0 gives the page no lines, so the only read that can fail is the read of the marker
  // line itself.
  wr_file("CHKCNT.TMP", crlf("0\n"));
  EXPECT_EXIT(chk_split(), ::testing::ExitedWithCode(1), U8(u8"error: ファイル \\(CHKLIST.TMP\\) が読み込めません。"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

/* the chapter headings of CHKLIST.TMP in their order, by the standard and the switches */
TEST_F(Pages, ChaptersByTheSwitches)
{
  struct {
    const char *kijun, *gen_sw, *hap_sw;
    std::vector<std::string> want;
  } cases[] = {
      {"1", "0", "0", {"【波浪条件】", "砕波影響"}},
      {"2", "1", "1", {"【波浪条件】", "波圧式係数α1", "【波浪条件：終局／使用限界時】", "【波浪条件：疲労限界時】"}},
      {"2", "0", "0", {"【波浪条件】", "波圧式係数α1"}},
  };
  const char *all[] = {"【基本条件-１】", "【基本条件-４】", "【波浪条件】", "砕波影響", "波圧式係数α1",
                       "【波浪条件：終局／使用限界時】", "【波浪条件：疲労限界時】", "【地盤条件】", "【検討点】",
                       "【その他の外力】", "【寸法線用構成点】", "【波圧強度】"};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.kijun);
    jkn_fix({{6, c.kijun}, {203, c.gen_sw}, {324, c.hap_sw}});
    chk_list();
    std::string s = rd_file("CHKLIST.TMP");
    std::vector<std::string> want = {"【基本条件-１】", "【基本条件-４】"};
    want.insert(want.end(), c.want.begin(), c.want.end());
    for (const char *t : {"【地盤条件】", "【検討点】", "【その他の外力】", "【寸法線用構成点】"})
      want.push_back(t);
    // The wave-pressure chapter appears only when hap_sw is 1.
    if (std::string(c.hap_sw) == "1")
      want.push_back("【波圧強度】");
    std::vector<std::pair<size_t, std::string>> got;
    for (const char *t : all)
      if (s.find(t) != std::string::npos)
        got.emplace_back(s.find(t), t);
    // Sorting by position puts the found headings in the order they were written.
    std::sort(got.begin(), got.end());
    std::vector<std::string> seq;
    for (auto &g : got)
      seq.push_back(g.second);
    EXPECT_EQ(seq, want);
    // The CRLF line ends show that CHKLIST.TMP was written in text mode; it opens with a marker
    // and two empty lines.
    EXPECT_EQ(s.rfind("@-1\r\n\r\n\r\n", 0), 0u); /* written in text mode */
  }
}
