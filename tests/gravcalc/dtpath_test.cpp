/* the data path of DT_PATH as the front end writes it: CP932, backslashes, folders
   whose names are UTF-8 on disk */
#include <filesystem>

#include "tests/util.h"

namespace fs = std::filesystem;

using DataPath = TmpDir;

/* the export files land in the folder DT_PATH names, byte for byte as in the working
   folder; 表 ends in the byte of a backslash, 作業 has none */
TEST_F(DataPath, NonAsciiFolderHoldsTheExportFiles)
{
  const std::string gold = EXAMPLES_DIR "/../tests/golden/";
  const std::pair<const char *, const char8_t *> cs[] = {{"表層\\CBN01", u8"表層"}, {"作業\\CBN01", u8"作業"}};
  for (auto &[dt, dir] : cs) {
    SCOPED_TRACE(U8(dir));
    for (const auto &e : fs::directory_iterator("."))
      fs::remove_all(e.path());
    fs::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
    fs::create_directory(U8(dir));
    wr_file("DT_PATH", std::string(dt) + "\r\n");
    run_res r = run_exe(GRAVCALC_EXE);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
    std::string sin = U8(dir) + "/CBN01.SIN", ksn = U8(dir) + "/CBN01.KSN";
    ASSERT_TRUE(fs::exists(sin));
    ASSERT_TRUE(fs::exists(ksn));
    EXPECT_TRUE(rd_file(sin) == rd_file(gold + "deep-mixing/caisson-breakwater/CBN01.SIN"));
    EXPECT_TRUE(rd_file(ksn) == rd_file(gold + "limitstate/caisson-breakwater/CBN01.KSN"));
    EXPECT_EQ(std::distance(fs::directory_iterator(U8(dir)), fs::directory_iterator()), 2);
  }
}

/* a data path that is not CP932 opens nothing: the export file's own message */
TEST_F(DataPath, BytesThatAreNotCp932CannotBeOpened)
{
  fs::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
  fs::create_directory("?"); /* where a path turned into "?" would lead */
  wr_file("DT_PATH", "\x85\x40\\CBN01\r\n");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: 深層混合システム用ファイル (?@\\CBN01.SIN) がオープンできません。\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  EXPECT_TRUE(fs::is_empty("?"));
}
