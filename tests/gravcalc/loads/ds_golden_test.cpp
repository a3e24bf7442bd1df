/* the seismic chapters of the examples against reviewed copies */
#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

/* the wave-stage chapter of a seismic case: QV t k 1HAT.PDT with k 2 or 3 */
bool seismic_chap(const std::string &nm)
{
  // Accepts exactly twelve-character names: "QV", any character at index 2, then 2 or 3 at index
  // 3, then "1HAT.PDT"; for example "QV121HAT.PDT" passes, "QV141HAT.PDT" does not.
  return nm.size() == 12 && nm.compare(0, 2, "QV") == 0 && (nm[3] == '2' || nm[3] == '3') &&
         nm.compare(4, 8, "1HAT.PDT") == 0;
}

} // namespace

// Each example runs in its own temporary folder, with the example's folder name as the parameter.
class DsGolden : public TmpDir, public ::testing::WithParamInterface<const char *> {
protected:
  void SetUp() override { TmpDir::SetUp(); }
  void TearDown() override { TmpDir::TearDown(); }
};

// The hyphens are removed because test names take only letters, digits and underscores;
// "caisson-breakwater" becomes "caissonbreakwater".
INSTANTIATE_TEST_SUITE_P(Examples, DsGolden, ::testing::Values("caisson-breakwater", "cellular-quay-wall"),
                         [](const auto &i) {
                           std::string n = i.param;
                           n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
                           return n;
                         });

TEST_P(DsGolden, SeismicChapters)
{
  const std::string ex = EXAMPLES_DIR "/" + std::string(GetParam()) + "/";
  const std::string gd = EXAMPLES_DIR "/../tests/golden/seismic/" + std::string(GetParam()) + "/";
  // The example's condition files are copied into the temporary folder so the program reads and
  // writes only there.
  for (const auto &e : fs::directory_iterator(ex))
    fs::copy_file(e.path(), e.path().filename());
  run_res r = run_exe(GRAVCALC_EXE);
  ASSERT_EQ(r.code, 0) << r.err;

  int seen = 0;
  for (const auto &e : fs::directory_iterator(".")) {
    std::string nm = e.path().filename().string();
    if (!seismic_chap(nm))
      continue;
    SCOPED_TRACE(nm);
    // A chapter without a reviewed copy stops the test instead of being skipped.
    ASSERT_TRUE(fs::exists(gd + nm)) << "no reviewed copy";
    EXPECT_TRUE(pdt_mask(rd_file(nm)) == pdt_mask(rd_file(gd + nm))) << "differs from the reviewed copy";
    seen++;
  }
  EXPECT_EQ(seen, 4); /* both tides, both sides */
}
