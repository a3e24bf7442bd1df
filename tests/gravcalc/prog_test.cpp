/* gravcalc as a whole program in a scratch working folder */
#include "tests/util.h"

using Gravcalc = TmpDir;

TEST_F(Gravcalc, MissingDataPathIsFatal)
{
  wr_file("mode.flg", "0000000000\r\n");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: データパスファイル (DT_PATH) がオープンできません。\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

TEST_F(Gravcalc, EmptyDataPathIsFatal)
{
  wr_file("DT_PATH", "\r\nCB\r\n");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: データパスファイル (DT_PATH) がオープンできません。\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}

TEST_F(Gravcalc, ExportFileNotCreatableIsFatal)
{
  wr_file("DT_PATH", "nodir\\CB\r\n");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: 深層混合システム用ファイル (nodir\\CB.SIN) がオープンできません。\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
}
