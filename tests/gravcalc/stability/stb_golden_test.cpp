/* the chapters of other forces, stability and bearing of both examples against reviewed copies */
#include <algorithm>
#include <string>

#include "tests/util.h"

namespace {

/* QV%1d%1d4GAI.PDT, QV%1d%1d5ANT.PDT, QV%1d%1d7HSJ.PDT, their tables, and the
   backfill checks' tables, sketches and wedge traces */
bool stb_file(const std::string &nm)
{
  if (nm.size() == 12 && nm.compare(0, 2, "QV") == 0 && nm.compare(8, 4, ".PDT") == 0) {
    std::string k = nm.substr(4, 4);
    return k == "4GAI" || k == "5ANT" || k == "7HSJ";
  }
  for (const char *p : {"B_GAI", "B_ANT", "B_ANU", "B_ZZZ", "ZANK"})
    if (nm.rfind(p, 0) == 0)
      return true;
  return false;
}

class StbGolden : public TmpDir, public ::testing::WithParamInterface<const char *> {
protected:
  void SetUp() override { TmpDir::SetUp(); }
  void TearDown() override { TmpDir::TearDown(); }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Examples, StbGolden,
                         ::testing::Values("caisson-breakwater", "cellular-quay-wall"),
                         [](const auto &i) {
                           std::string n = i.param;
                           n.erase(std::remove(n.begin(), n.end(), '-'), n.end());
                           return n;
                         });

TEST_P(StbGolden, ExampleStabilityChapters)
{
  golden_cmp(GRAVCALC_EXE, EXAMPLES_DIR "/" + std::string(GetParam()),
             EXAMPLES_DIR "/../tests/golden/stability/" + std::string(GetParam()), stb_file);
}
