/* the weight chapters and tables of the example breakwater against reviewed copies */
#include <filesystem>
#include <string>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

/* the outputs of the weight stage: chapters, per-plane tables and the part
   tables of every part kind */
bool weight_file(const std::string &nm)
{
  static const char *pfx[] = {"B_BKV", "B_BKH", "B_FRV", "BKNI_", "FRNI_", "BKSH_", "FRSH_",
                              "BKST_", "FKST_", "BKVV_", "BKVM_", "FRVV_", "FRVM_"};
  if (nm.size() == 12 && nm.compare(0, 2, "QV") == 0 && nm.compare(4, 8, "3BLK.PDT") == 0)
    return true;
  for (const char *p : pfx)
    if (nm.rfind(p, 0) == 0)
      return true;
  return false;
}

} // namespace

class Golden : public TmpDir, public ::testing::WithParamInterface<const char *> {
protected:
  void SetUp() override { TmpDir::SetUp(); }
  void TearDown() override { TmpDir::TearDown(); }
};

INSTANTIATE_TEST_SUITE_P(Examples, Golden,
                         ::testing::Values("caisson-breakwater", "cellular-quay-wall"), ex_tname);

TEST_P(Golden, ExampleWeightChapters)
{
  const std::string ex = EXAMPLES_DIR "/" + std::string(GetParam()) + "/";
  const std::string gd = EXAMPLES_DIR "/../tests/golden/weight/" + std::string(GetParam()) + "/";
  for (const auto &e : fs::directory_iterator(ex))
    fs::copy_file(e.path(), e.path().filename());
  run_res r = run_exe(GRAVCALC_EXE);
  EXPECT_EQ(r.code, 0) << r.err;

  int seen = 0;
  for (const auto &e : fs::directory_iterator(".")) {
    std::string nm = e.path().filename().string();
    if (!weight_file(nm))
      continue;
    SCOPED_TRACE(nm);
    ASSERT_TRUE(fs::exists(gd + nm)) << "no reviewed copy";
    std::string got = rd_file(nm), want = rd_file(gd + nm);
    if (nm.size() > 4 && nm.substr(nm.size() - 4) == ".PDT")
      got = pdt_mask(got), want = pdt_mask(want);
    EXPECT_TRUE(got == want) << "differs from the reviewed copy";
    seen++;
  }
  int golden = 0;
  for (const auto &e : fs::directory_iterator(gd))
    golden += weight_file(e.path().filename().string());
  EXPECT_EQ(seen, golden); /* every reviewed table is written again */
  EXPECT_GT(seen, 0);
}
