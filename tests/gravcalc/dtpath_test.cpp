/* the data path of DT_PATH as the front end writes it: CP932, backslashes, folders
   whose names are UTF-8 on disk */
#include <filesystem>
#include <set>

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

/* a data path that is not CP932 opens nothing: refused as the text of every file
   read is, naming its first byte that is not, before the export file is named */
TEST_F(DataPath, BytesThatAreNotCp932CannotBeOpened)
{
  fs::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
  fs::create_directory("?"); /* where a path turned into "?" would lead */
  wr_file("DT_PATH", "\x85\x40\\CBN01\r\n");
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, U8(u8"error: ファイル (DT_PATH) の 1 行目の 1 バイト目が CP932 (Shift-JIS) の文字ではありません。UTF-8 で"
                      u8"保存したファイルは iconv -f UTF-8 -t CP932 で CP932 に変換してください。\n"));
  EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
  EXPECT_TRUE(fs::is_empty("?"));
}

/* the names in the working folder and its folders */
static std::set<std::string> ls_all()
{
  std::set<std::string> v;
  for (const auto &e : fs::recursive_directory_iterator("."))
    v.insert(e.path().string());
  return v;
}

/* a path that would make a file of a name the front end never meant is refused
   before any file is made: nothing new lands, a stale export file stays as it was */
TEST_F(DataPath, PathThatNamesAWrongFileIsRefused)
{
  /* a long path of kanji after one letter: the message cuts it at 59 bytes, not in a kanji */
  std::string kj, kj_u8;
  for (int i = 0; i < 300; ++i)
    kj += "表";
  for (int i = 0; i < 29; ++i)
    kj_u8 += U8(u8"表");
  const std::string too_long = U8(u8"...) が長すぎます（507 バイトを超えています）。");
  struct {
    const char *what;
    std::string dt;
    std::string msg; /* UTF-8 */
  } cs[] = {
      {"CR without LF", "CBN01\r", U8(u8"のデータパスの 6 バイト目に制御文字 (0x0D) があります。")},
      {"CR-only line ends", "CBN01\rsecond\r", U8(u8"のデータパスの 6 バイト目に制御文字 (0x0D) があります。")},
      {"tab", "CB\tN01\r\n", U8(u8"のデータパスの 3 バイト目に制御文字 (0x09) があります。")},
      {"other control", "CB\x01N01\r\n", U8(u8"のデータパスの 3 バイト目に制御文字 (0x01) があります。")},
      {"DEL", "CBN01\x7F\r\n", U8(u8"のデータパスの 6 バイト目に制御文字 (0x7F) があります。")},
      {"blanks only", "   \r\n", U8(u8"にデータパスがありません。")},
      {"ends in a backslash", "sub\\\r\n",
       U8(u8"のデータパス (sub\\) がフォルダの区切りで終わっていて、ファイル名がありません。")},
      {"ends in a slash", "sub/\r\n", U8(u8"のデータパス (sub/) がフォルダの区切りで終わっていて、ファイル名がありません。")},
      {"backslash after one that ends a kanji", "sub\\表\\\r\n",
       U8(u8"のデータパス (sub\\表\\) がフォルダの区切りで終わっていて、ファイル名がありません。")},
      {"508 bytes", std::string(508, 'p') + "\r\n", U8(u8"のデータパス (") + std::string(60, 'p') + too_long},
      {"kanji", "p" + kj + "\r\n", U8(u8"のデータパス (p") + kj_u8 + too_long},
      {"a line of 10 MB", std::string(10 << 20, 'p') + "\r\n", U8(u8"のデータパス (") + std::string(60, 'p') + too_long},
  };
  fs::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
  fs::create_directory("sub");
  wr_file("CBN01.SIN", "stale\r\n");
  wr_file("mode.flg", "0\r\n"); /* an earlier run's */
  for (auto &c : cs) {
    SCOPED_TRACE(c.what);
    wr_file("DT_PATH", c.dt);
    std::set<std::string> before = ls_all();
    run_res r = run_exe(GRAVCALC_EXE);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, U8(u8"error: データパスファイル (DT_PATH) ") + c.msg + "\n");
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    EXPECT_EQ(ls_all(), before); /* no CBN01<CR>.SIN, "   .SIN", sub/.SIN */
    EXPECT_EQ(rd_file("CBN01.SIN"), "stale\r\n");
  }
}

/* names the front end may write: blanks inside, a kanji ending in the byte of a
   backslash, a last line without its line end */
TEST_F(DataPath, BlankInsideAndKanjiEndNameTheirFiles)
{
  const std::pair<const char *, const char8_t *> cs[] = {
      {"CB N01\r\n", u8"CB N01"}, {"sub\\CB 表\r\n", u8"sub/CB 表"}, {"CBN01", u8"CBN01"}};
  for (auto &[dt, stem] : cs) {
    SCOPED_TRACE(U8(stem));
    for (const auto &e : fs::directory_iterator("."))
      fs::remove_all(e.path());
    fs::copy(EXAMPLES_DIR "/caisson-breakwater", ".");
    fs::create_directory("sub");
    wr_file("DT_PATH", dt);
    run_res r = run_exe(GRAVCALC_EXE);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(U8(stem) + ".SIN"));
    EXPECT_TRUE(fs::exists(U8(stem) + ".KSN"));
  }
}
