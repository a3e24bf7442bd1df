/* the weight chapters and tables of the example breakwater against reviewed copies */
#include <algorithm>
#include <filesystem>
#include <string>

#include "tests/util.h"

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
  golden_cmp(GRAVCALC_EXE, EXAMPLES_DIR "/" + std::string(GetParam()),
             EXAMPLES_DIR "/../tests/golden/weight/" + std::string(GetParam()), weight_file);
}
