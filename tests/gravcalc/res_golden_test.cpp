/* the result files that ressum reads, as gravcalc writes them for the examples */
#include <filesystem>
#include <string>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

class ResGolden : public TmpDir, public ::testing::WithParamInterface<const char *> {};

/* line 2 of QTVHSK.DAT carries the run date and time in fields 4 to 9 */
std::string hsk_mask(const std::string &s)
{
  size_t a = s.find('\n');
  if (a == std::string::npos)
    return s;
  size_t p = a + 1;
  for (int f = 0; f < 3 && p != std::string::npos; f++)
    p = s.find(',', p) + 1;
  size_t q = p;
  for (int f = 0; f < 6 && q != std::string::npos; f++)
    q = s.find(',', q) + 1;
  if (p == 0 || q == 0)
    return s;
  return s.substr(0, p) + "<run date>," + s.substr(q);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Examples, ResGolden,
                         ::testing::Values("caisson-breakwater", "cellular-quay-wall"), ex_tname);

TEST_P(ResGolden, ResultFilesForTheSummary)
{
  const std::string ex = EXAMPLES_DIR "/" + std::string(GetParam());
  const std::string gd = EXAMPLES_DIR "/../tests/golden/results/" + std::string(GetParam()) + "/";
  for (const auto &e : fs::directory_iterator(ex))
    fs::copy_file(e.path(), e.path().filename());
  run_res r = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_TRUE(rd_file("QTVCHK.DAT") == rd_file(gd + "QTVCHK.DAT")) << "differs from the reviewed copy";
  std::string got = rd_file("QTVHSK.DAT"), want = rd_file(gd + "QTVHSK.DAT");
  EXPECT_NE(hsk_mask(got), got); /* the date fields were found */
  EXPECT_TRUE(hsk_mask(got) == hsk_mask(want)) << "differs from the reviewed copy";
}
