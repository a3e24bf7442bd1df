/* inchk on the example breakwater with switches at the ends of the integer range */
#include <filesystem>

#include "tests/util.h"

namespace fs = std::filesystem;

using KihonExt = TmpDir;

/* the list shows 2 - the switch: the extremes print their true difference
   (the sanitizer build stops on an overflow, so a pass there shows none) */
TEST_F(KihonExt, SwitchesAtTheIntegerLimitsPrintTheirDifference)
{
  for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/caisson-breakwater"))
    fs::copy_file(e.path(), e.path().filename());
  set_line("QTVJKN.CAL", 12, "-2147483648,2147483647,1,2"); /* ken_sw of H.W.L. */
  set_line("QTVJKN.CAL", 15, "2147483647,-2147483648,2,1"); /* and of the arbitrary tide */
  run_res r = run_exe(INCHK_EXE);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
  std::string pg = rd_file("CHKLST0.PFM");
  EXPECT_NE(pg.find(crlf("  ◇ H.W.L.                       2147483650       -2147483645       1       0\n"
                         "  ◇ L.W.L.                       1       1       1       1\n"
                         "  ◇ H.H.W.L.                     0       0       0       0\n"
                         "  ◇ 任意潮位                     -2147483645       2147483650       0       1\n")),
            std::string::npos)
      << pg;
}
