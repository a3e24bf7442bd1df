/* the limit-state passes leave their dummy outputs nowhere and their own files as reviewed */
#include <filesystem>
#include <string>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

using LimDmy = TmpDir;

const std::string gold = EXAMPLES_DIR "/../tests/golden/limitstate/caisson-breakwater";
const std::string ord = EXAMPLES_DIR "/../tests/golden/caisson-breakwater";

bool in_gold(const std::string &nm) { return fs::exists(gold + "/" + nm); }
bool in_ord(const std::string &nm) { return fs::exists(ord + "/" + nm); }

} // namespace

TEST_F(LimDmy, ExampleLeavesNoDummyFile)
{
  golden_cmp(GRAVCALC_EXE, EXAMPLES_DIR "/caisson-breakwater", gold, in_gold);
  golden_chk(ord, in_ord); /* the ordinary run's files, written before the passes */
  for (const char *f : {"QV_PDT.DMY", "B_DUMMY.PFM", "B_DUMMY.PZK"})
    EXPECT_FALSE(fs::exists(f)) << f;
  for (const auto &e : fs::directory_iterator(".")) { /* nor one in another case */
    std::string nm = e.path().filename().string();
    EXPECT_EQ(nm.find("DUMMY"), std::string::npos) << nm;
    EXPECT_EQ(nm.find(".DMY"), std::string::npos) << nm;
  }
}
