/* the seismic chapters of the examples against reviewed copies */
#include <algorithm>
#include <string>

#include "tests/util.h"

namespace {

/* the wave-stage chapter of a seismic case: QV t k 1HAT.PDT with k 2 or 3 */
bool seismic_chap(const std::string &nm)
{
  return nm.size() == 12 && nm.compare(0, 2, "QV") == 0 && (nm[3] == '2' || nm[3] == '3') &&
         nm.compare(4, 8, "1HAT.PDT") == 0;
}

} // namespace

class DsGolden : public TmpDir, public ::testing::WithParamInterface<const char *> {
protected:
  void SetUp() override { TmpDir::SetUp(); }
  void TearDown() override { TmpDir::TearDown(); }
};

INSTANTIATE_TEST_SUITE_P(Examples, DsGolden, ::testing::Values("caisson-breakwater", "cellular-quay-wall"),
                         [](const auto &i) {
                           std::string n = i.param;
                           n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
                           return n;
                         });

TEST_P(DsGolden, SeismicChapters)
{
  /* both tides, both sides */
  golden_cmp(GRAVCALC_EXE, EXAMPLES_DIR "/" + std::string(GetParam()),
             EXAMPLES_DIR "/../tests/golden/seismic/" + std::string(GetParam()), seismic_chap);
}
