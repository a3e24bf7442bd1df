/* the folder listings behind the Windows names: read once a run, kept by the run's own changes */
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "common/frame.h"
#include "platform/plat.h"
#include "tests/util.h"

namespace fs = std::filesystem;

using PlatLs = TmpDir;

namespace {

void mk(const char *name) /* a file created through the platform layer */
{
  FILE *fp = plat_open(name, "wt");
  ASSERT_NE(fp, nullptr) << name;
  fputs("x\n", fp);
  fclose(fp);
}

} // namespace

/* an existing name in another case is used, in the working folder and in a folder below it;
   the exact name wins over a twin that differs only in case; a name that exists nowhere is
   created as given */
TEST_F(PlatLs, OtherCaseFindsTheEntry)
{
  wr_file("QTVJKN.CAL", "");
  wr_file("Keson", "");
  wr_file("keson", "");
  fs::create_directory("Data");
  wr_file("Data/Proj.SIN", "");
  const std::pair<const char *, const char *> tbl[] = {
      {"qtvjkn.cal", "QTVJKN.CAL"}, {"QtvJkn.Cal", "QTVJKN.CAL"},    {"keson", "keson"},
      {"Keson", "Keson"},           {"data\\proj.sin", "Data/Proj.SIN"}, {"DATA/PROJ.SIN", "Data/Proj.SIN"},
      {"new.pdt", "new.pdt"},       {"data\\New.Pdt", "Data/New.Pdt"}, {"none\\x.cal", "none/x.cal"},
  };
  for (auto &[in, want] : tbl)
    EXPECT_EQ(plat_path(in, false), want) << in;
}

/* a file the run creates is found in any case from then on, also where the folder was
   listed before it existed; a second create in another case replaces it */
TEST_F(PlatLs, CreatedFileIsFoundInAnyCase)
{
  fs::create_directory("Sub");
  EXPECT_EQ(plat_path("qv001hat.pdt", false), "qv001hat.pdt"); /* lists the folder */
  EXPECT_EQ(plat_path("sub/b_dv.csv", false), "Sub/b_dv.csv");
  mk("QV001HAT.PDT");
  mk("sub/B_DV.CSV");
  EXPECT_EQ(plat_path("qv001hat.pdt", false), "QV001HAT.PDT");
  EXPECT_EQ(plat_path("Qv001Hat.Pdt", true), "QV001HAT.PDT");
  EXPECT_EQ(plat_path("SUB\\b_dv.csv", false), "Sub/B_DV.CSV");
  mk("qv001hat.pdt");
  EXPECT_FALSE(fs::exists("qv001hat.pdt"));
  FILE *fp = plat_open("QV001hat.PDT", "rt");
  ASSERT_NE(fp, nullptr);
  fclose(fp);
}

/* a file renamed or removed through the platform layer is not found under its old
   name: a later create takes the name as given, not the old one */
TEST_F(PlatLs, RenamedOrRemovedFileIsGone)
{
  mk("ZUMEN.TMP");
  mk("B_GZM00A.PZK");
  ASSERT_EQ(plat_rename("zumen.tmp", "b_gzm00a.pzk"), 0); /* replaces its case twin */
  EXPECT_EQ(plat_path("zumen.tmp", false), "zumen.tmp");
  EXPECT_EQ(plat_open("zumen.tmp", "rt"), nullptr);
  EXPECT_EQ(plat_path("b_gzm00a.pzk", false), "B_GZM00A.PZK");
  EXPECT_FALSE(fs::exists("ZUMEN.TMP"));

  ASSERT_EQ(plat_rename("B_GZM00A.PZK", "Moved.PZK"), 0);
  EXPECT_EQ(plat_path("b_gzm00a.pzk", false), "b_gzm00a.pzk");
  EXPECT_EQ(plat_path("MOVED.pzk", false), "Moved.PZK");

  ASSERT_EQ(plat_remove("moved.pzk"), 0);
  EXPECT_FALSE(fs::exists("Moved.PZK"));
  EXPECT_EQ(plat_path("moved.pzk", false), "moved.pzk");
  mk("moved.pzk");
  EXPECT_TRUE(fs::exists("moved.pzk"));
  EXPECT_NE(plat_remove("gone.dat"), 0);
}

/* a folder changed between two runs is listed afresh by the second; within one run the
   listing stands (the folder belongs to the run) */
TEST_F(PlatLs, FolderChangedBetweenRunsIsListedAfresh)
{
  wr_file("OLD.CAL", "");
  EXPECT_EQ(plat_path("old.cal", false), "OLD.CAL");
  wr_file("LATE.CAL", "");
  fs::remove("OLD.CAL");
  EXPECT_EQ(plat_path("late.cal", false), "late.cal"); /* not listed in this run */
  pre_ini();                                            /* the next run */
  EXPECT_EQ(plat_path("late.cal", false), "LATE.CAL");
  EXPECT_EQ(plat_path("old.cal", false), "old.cal");
  FILE *fp = plat_open("late.cal", "rt");
  ASSERT_NE(fp, nullptr);
  fclose(fp);
}

/* the listing belongs to the folder, not to the name ".": a run that moves into another
   folder sees that folder's names */
TEST_F(PlatLs, EachFolderHasItsOwnListing)
{
  fs::create_directory("a");
  fs::create_directory("b");
  wr_file("a/QTVKNT.CAL", "");
  wr_file("b/qtvknt.cal", "");
  fs::current_path("a");
  EXPECT_EQ(plat_path("qtvknt.cal", false), "QTVKNT.CAL");
  fs::current_path("../b");
  EXPECT_EQ(plat_path("QTVKNT.CAL", false), "qtvknt.cal");
  fs::current_path("..");
  EXPECT_EQ(plat_path("A/qtvknt.cal", false), "a/QTVKNT.CAL");
}

/* Windows names in CP932: a backslash is a separator only where it is a character of
   its own, not the second byte of 表, ソ, 能 or 十; the names are UTF-8 on disk and
   are still matched without case below a folder of such a name */
TEST_F(PlatLs, Cp932NamesMapToTheirUtf8Folders)
{
  for (const char8_t *d : {u8"表層", u8"作業", u8"ソ能十", u8"ｹｰｿﾝ"})
    fs::create_directory(U8(d));
  wr_file(U8(u8"作業/CBN01.SIN"), "");
  const std::pair<const char *, const char8_t *> tbl[] = {
      {"表層\\CBN01.SIN", u8"表層/CBN01.SIN"},   {"作業\\cbn01.sin", u8"作業/CBN01.SIN"},
      {"ソ能十\\x.dat", u8"ソ能十/x.dat"},       {"ｹｰｿﾝ\\A.DAT", u8"ｹｰｿﾝ/A.DAT"},
      {"表\\x", u8"表/x"},                       {"data\\表", u8"data/表"},
  };
  for (auto &[in, want] : tbl)
    EXPECT_EQ(plat_path(in, false), U8(want)) << U8(want);

  FILE *fp = plat_open("表層\\CBN01.KSN", "wt");
  ASSERT_NE(fp, nullptr);
  fputs("1\n", fp);
  fclose(fp);
  EXPECT_EQ(rd_file(U8(u8"表層/CBN01.KSN")), "1\r\n");
  fp = plat_open("作業\\Cbn01.Sin", "rt");
  ASSERT_NE(fp, nullptr);
  fclose(fp);
}

/* bytes that are not CP932 open nothing: a name turned into '?' could be another file */
TEST_F(PlatLs, NameThatIsNotCp932OpensNothing)
{
  wr_file("?.SIN", "");
  wr_file("X.SIN", "");
  for (const char *nm : {"\x81.SIN", "\x81 .SIN", "\x85\x40\\X.SIN", "\xFD.SIN", "\xA0.SIN"}) {
    SCOPED_TRACE(plat_utf8(nm));
    EXPECT_EQ(plat_path(nm, false), "");
    errno = 0;
    EXPECT_EQ(plat_open(nm, "wt"), nullptr);
    EXPECT_EQ(errno, EILSEQ);
    errno = 0;
    EXPECT_NE(plat_remove(nm), 0);
    EXPECT_EQ(errno, EILSEQ);
    EXPECT_NE(plat_rename("X.SIN", nm), 0);
  }
  EXPECT_TRUE(fs::exists("?.SIN"));
  EXPECT_TRUE(fs::exists("X.SIN"));
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 2);
}

namespace {

/* the files of the working folder as the disk has them, the run's flag and hidden ones apart */
std::map<std::string, std::string> on_disk(int *staged = nullptr)
{
  std::map<std::string, std::string> m;
  if (staged)
    *staged = 0;
  for (const auto &e : fs::directory_iterator(".")) {
    std::string nm = e.path().filename().string();
    if (nm.rfind(".~gw", 0) == 0) {
      if (staged)
        ++*staged;
      continue;
    }
    if (nm != "mode.flg")
      m[nm] = rd_file(nm);
  }
  return m;
}

std::string rd_plat(const char *name) /* a file as the run reads it */
{
  FILE *fp = plat_open(name, "rt");
  if (!fp)
    return "(none)";
  std::string s;
  for (int c; (c = getc(fp)) != EOF;)
    s += (char)c;
  fclose(fp);
  return s;
}

/* the start of a run of this process, as a program's frame makes it */
void begin()
{
  jr_who who;
  ASSERT_EQ(plat_begin("plat_test", who), 0);
}

} // namespace

/* staged, the run sees its own writes, appends, removals and renames at once (in
   any case of the name), the disk none of them: a run that fails, or whose 0
   cannot be written after its files went in place, leaves the folder as it was,
   a run that ends normally puts every change in place, and none leaves a hidden
   file.  What a run that is gone left (its journal nobody holds, or staged files
   without one) goes when the folder is first listed, and no hidden name is ever
   found as a file */
TEST_F(PlatLs, StagedChangesTakeEffectAtTheCommit)
{
  wr_file("OLD.PDT", "old\r\n");
  wr_file("GONE.DAT", "g\r\n");
  wr_file("APP.DAT", "a\r\n");
  const auto was = on_disk();
  for (const char *end : {"failed", "0 not written", "normal"}) {
    SCOPED_TRACE(end);
    bool commit = std::string(end) == "normal";
    wr_file(".~gw0123456789abcdef.jnl", "GWJ1 main gone vm 1\n");
    wr_file(".~gw0123456789abcdef-1", "left by a killed run");
    wr_file(".~gwfedcba9876543210-3", "left by a run killed before its journal");
    pre_ini();
    begin();
    EXPECT_EQ(plat_path(".~gw0123456789abcdef-1", false), ".~gw0123456789abcdef-1");
    EXPECT_FALSE(fs::exists(".~gw0123456789abcdef-1"));
    EXPECT_FALSE(fs::exists(".~gw0123456789abcdef.jnl"));
    EXPECT_FALSE(fs::exists(".~gwfedcba9876543210-3"));
    mk("old.pdt");
    FILE *fp = plat_open("app.dat", "at");
    ASSERT_NE(fp, nullptr);
    fputs("b\n", fp);
    fclose(fp);
    EXPECT_EQ(plat_remove("gone.dat"), 0);
    EXPECT_NE(plat_remove("gone.dat"), 0);
    mk("ZUMEN.TMP");
    EXPECT_EQ(plat_rename("zumen.tmp", "New.PZK"), 0);

    EXPECT_EQ(rd_plat("OLD.PDT"), "x\n");
    EXPECT_EQ(rd_plat("APP.DAT"), "a\nb\n");
    EXPECT_EQ(rd_plat("GONE.DAT"), "(none)");
    EXPECT_EQ(rd_plat("ZUMEN.TMP"), "(none)");
    EXPECT_EQ(rd_plat("new.pzk"), "x\n");
    EXPECT_EQ(plat_path("NEW.pzk", false), "New.PZK");
    EXPECT_EQ(plat_path("gone.dat", false), "gone.dat");
    pre_ini(); /* listed afresh within the run: as the run left it */
    EXPECT_EQ(plat_path("NEW.pzk", false), "New.PZK");
    EXPECT_EQ(plat_path("GONE.DAT", false), "GONE.DAT"); /* the disk has it, the run took it away */
    EXPECT_EQ(rd_plat("GONE.DAT"), "(none)");
    int staged = 0;
    EXPECT_TRUE(on_disk(&staged) == was);
    EXPECT_GT(staged, 0);
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");

    if (std::string(end) == "0 not written") { /* every file goes in place, then the flag fails */
      fs::remove("mode.flg");
      fs::create_directory("mode.flg");
    }
    plat_fin f = plat_end(std::string(end) == "failed" ? -1 : 0);
    EXPECT_EQ(f.ok, commit);
    EXPECT_EQ(f.zero_bad, std::string(end) == "0 not written");
    EXPECT_EQ(f.left, "");
    if (fs::is_directory("mode.flg"))
      fs::remove("mode.flg");
    else
      EXPECT_EQ(rd_file("mode.flg"), commit ? "0\r\n" : "-1\r\n");
    auto now = on_disk(&staged);
    EXPECT_EQ(staged, 0);
    EXPECT_TRUE(commit || now == was);
  }
  const std::map<std::string, std::string> want = {
      {"OLD.PDT", "x\r\n"}, {"APP.DAT", "a\r\nb\r\n"}, {"New.PZK", "x\r\n"}};
  EXPECT_TRUE(on_disk() == want);
}

/* a staged file that replaces another takes its permission bits, as a file rewritten
   in place kept them, whether it is rewritten, appended to, made anew after the run
   removed it or put there by a rename; a new file gets the default of the process */
TEST_F(PlatLs, ReplacedFileKeepsItsPermissionBits)
{
  using fs::perms;
  const perms rw = perms::owner_read | perms::owner_write, rx = perms::owner_all | perms::group_read;
  const std::pair<const char *, perms> was[] = {
      {"PRIV.PDT", rw}, {"APP.DAT", rw}, {"TOOL.PZK", rx}, {"RES.DAT", rw}};
  for (auto &[nm, pm] : was) {
    wr_file(nm, "old\r\n");
    fs::permissions(nm, pm);
  }
  mode_t um = umask(022);
  pre_ini();
  begin();
  mk("priv.pdt");
  FILE *fp = plat_open("App.dat", "at");
  ASSERT_NE(fp, nullptr);
  fclose(fp);
  mk("ZUMEN.TMP");
  EXPECT_EQ(plat_rename("ZUMEN.TMP", "tool.pzk"), 0);
  EXPECT_EQ(plat_remove("res.dat"), 0);
  fp = plat_open("RES.DAT", "at");
  ASSERT_NE(fp, nullptr);
  fclose(fp);
  mk("NEW.PDT");
  EXPECT_TRUE(plat_end(0).ok);
  umask(um);
  for (auto &[nm, pm] : was)
    EXPECT_EQ(fs::status(nm).permissions(), pm) << nm;
  EXPECT_EQ(fs::status("NEW.PDT").permissions(), perms::owner_read | perms::owner_write | perms::group_read |
                                                      perms::others_read);
  EXPECT_EQ(rd_file("PRIV.PDT"), "x\r\n");
}

namespace {

/* an access list that also lets user 65534 read: the form the file system keeps it in */
std::string acl_blob()
{
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char *>(&v), 4); };
  auto ent = [&](uint16_t tag, uint16_t perm, uint32_t id) {
    return std::string(reinterpret_cast<const char *>(&tag), 2) + std::string(reinterpret_cast<const char *>(&perm), 2) +
           u32(id);
  };
  return u32(2) + ent(0x01, 6, ~0u) + ent(0x02, 4, 65534) + ent(0x04, 4, ~0u) + ent(0x10, 4, ~0u) +
         ent(0x20, 0, ~0u);
}

std::string xattr_of(const char *path, const char *name)
{
  char v[256];
  ssize_t n = getxattr(path, name, v, sizeof v);
  return n < 0 ? "(none)" : std::string(v, (size_t)n);
}

/* a group of the user other than the one its files get, else 0 */
gid_t other_group()
{
  if (geteuid() == 0)
    return getegid() == 100 ? 101 : 100;
  gid_t gs[64];
  int n = getgroups(64, gs);
  for (int i = 0; i < n; ++i)
    if (gs[i] != getegid())
      return gs[i];
  return 0;
}

} // namespace

/* a staged file that replaces another keeps that one's group (where the user is of it)
   and its access list, as a file rewritten in place kept them: rewritten, appended to,
   made anew after the run removed it, or put there by a rename */
TEST_F(PlatLs, ReplacedFileKeepsItsGroupAndAccessList)
{
  const std::string acl = acl_blob();
  gid_t grp = other_group();
  const char *names[] = {"PRIV.PDT", "APP.DAT", "TOOL.PZK", "RES.DAT"};
  for (const char *nm : names) {
    wr_file(nm, "old\r\n");
    fs::permissions(nm, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    if (setxattr(nm, "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
      GTEST_SKIP() << "the file system here keeps no access lists";
    if (grp) {
      ASSERT_EQ(chown(nm, (uid_t)-1, grp), 0);
    }
  }
  pre_ini();
  begin();
  mk("priv.pdt");
  FILE *fp = plat_open("App.dat", "at");
  ASSERT_NE(fp, nullptr);
  fputs("x\n", fp);
  fclose(fp);
  mk("ZUMEN.TMP");
  EXPECT_EQ(plat_rename("ZUMEN.TMP", "tool.pzk"), 0);
  EXPECT_EQ(plat_remove("res.dat"), 0);
  mk("RES.DAT");
  EXPECT_TRUE(plat_end(0).ok);
  for (const char *nm : names) {
    SCOPED_TRACE(nm);
    EXPECT_EQ(rd_file(nm), std::string(nm) == "APP.DAT" ? "old\r\nx\r\n" : "x\r\n");
    EXPECT_EQ(xattr_of(nm, "system.posix_acl_access"), acl);
    struct stat st;
    ASSERT_EQ(stat(nm, &st), 0);
    if (grp) {
      EXPECT_EQ(st.st_gid, grp);
    }
  }
}

/* a folder that hands a default access list down to new files: a replaced file that had
   no access list of its own gets none, a new file takes the folder's as any new file does */
TEST_F(PlatLs, ReplacedFileTakesNoAccessListItsFolderHandsDown)
{
  const std::string acl = acl_blob();
  wr_file("PRIV.PDT", "old\r\n");
  fs::permissions("PRIV.PDT", fs::perms::owner_read | fs::perms::owner_write);
  if (setxattr(".", "system.posix_acl_default", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "the file system here keeps no access lists";
  pre_ini();
  begin();
  mk("priv.pdt");
  mk("NEW.PDT");
  EXPECT_TRUE(plat_end(0).ok);
  EXPECT_EQ(rd_file("PRIV.PDT"), "x\r\n");
  EXPECT_EQ(xattr_of("PRIV.PDT", "system.posix_acl_access"), "(none)");
  EXPECT_EQ(fs::status("PRIV.PDT").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(xattr_of("NEW.PDT", "system.posix_acl_access"), "(none)");
}
