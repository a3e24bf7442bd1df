/* the wave check of the input check: gravcalc on example folders with one wave value spoilt */
#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

using edits = std::vector<std::pair<int, std::string>>; /* QTVJKN.CAL line, new text */

struct wav_case {
  const char *what;
  const char *ex;  /* example folder */
  edits ed;
  const char8_t *msg;
};

/* a number printed as nan or inf, in any case, not inside a word ("reinforced") */
std::string naninf_in(const std::string &s)
{
  for (size_t i = 0; i + 3 <= s.size(); ++i) {
    std::string w = s.substr(i, 3);
    for (char &c : w)
      c = (char)tolower((unsigned char)c);
    if ((w == "nan" || w == "inf") && (i == 0 || !isalpha((unsigned char)s[i - 1])))
      return s.substr(i, 12);
  }
  return "";
}

void no_naninf()
{
  for (const auto &e : fs::directory_iterator("."))
    if (e.is_regular_file()) {
      SCOPED_TRACE(e.path().filename().string());
      EXPECT_EQ(naninf_in(rd_file(e.path().string())), "");
    }
}

void setup(const char *ex, const edits &ed)
{
  fs::copy(EXAMPLES_DIR "/" + std::string(ex), ".");
  for (const auto &[n, t] : ed)
    set_line("QTVJKN.CAL", n, t);
}

/* lines of QTVJKN.CAL: 8 saiha_sw, 12-13 ken_sw of H.W.L. and L.W.L., 20 H1/3,
   23 period, 32 wl_sw, 33 given L, 352 given Hmax; the ultimate/serviceability set
   204 tide_use, 215 H1/3, 218 L, 219 wl_sw; the fatigue set 233 case count,
   256 H1/3 of cases 1-8, 262 L, 264 wl_sw */

const wav_case refused[] = {
    {"given wave length 0 on H.W.L.", "caisson-breakwater", {{32, "1,0,0,0,0,0,0,0"}},
     u8"H.W.L.時の波長 L (0.000 m) が 0 以下のため波圧を計算できません。"},
    {"given wave length 0 on the serviceability H.W.L. slot", "caisson-breakwater", {{219, "0,0,1,0,0,0,0,0"}},
     u8"使用限界 H.W.L.時の波長 L (0.000 m) が 0 以下のため波圧を計算できません。"},
    {"given wave length -3 on fatigue case 3", "caisson-breakwater",
     {{264, "0,0,1,0,0,0,0,0"}, {262, "0.00,0.00,-3.00,0.00,0.00,0.00,0.00,0.00"}},
     u8"疲労限界 No.3時の波長 L (-3.000 m) が 0 以下のため波圧を計算できません。"},
    {"given wave length 0 on L.W.L., fishing port", "fishing-port-breakwater", {{32, "0,1,0,0,0,0,0,0"}},
     u8"L.W.L.時の波長 L (0.000 m) が 0 以下のため波圧を計算できません。"},
    {"H1/3 0 on L.W.L., harbour", "caisson-breakwater", {{20, "5.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"}},
     u8"L.W.L.時の有義波高 H1/3 (0.000 m) が 0 以下のため波圧を計算できません。"},
    {"H1/3 -1 on the ultimate L.W.L. slot", "caisson-breakwater",
     {{215, "5.00,-1.00,3.00,3.00,0.00,0.00,0.00,0.00"}},
     u8"終局限界 L.W.L.時の有義波高 H1/3 (-1.000 m) が 0 以下のため波圧を計算できません。"},
    {"H1/3 0 on fatigue case 2", "caisson-breakwater", {{256, "1.00,0.00,2.00,2.50,3.00,0.00,0.00,0.00"}},
     u8"疲労限界 No.2時の有義波高 H1/3 (0.000 m) が 0 以下のため波圧を計算できません。"},
    {"given Hmax 0 on H.W.L.", "caisson-breakwater",
     {{8, "0,1,1,1,1,1,1,1"}, {352, "0.00,9.00,0.00,0.00,0.00,0.00,0.00,0.00"}},
     u8"H.W.L.時の最高波高 Hmax (0.000 m) が 0 以下のため波圧を計算できません。"},
};

} // namespace

using WavChk = TmpDir;

/* refused before the first chapter: the message, the failed status, nothing computed */
TEST_F(WavChk, WaveThatMakesNoWaveIsRefused)
{
  for (const wav_case &c : refused) {
    SCOPED_TRACE(c.what);
    for (const auto &e : fs::directory_iterator("."))
      fs::remove_all(e.path());
    setup(c.ex, c.ed);
    run_res r = run_exe(GRAVCALC_EXE);
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, U8(u8"error: ") + U8(c.msg) + "\n");
    EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    EXPECT_FALSE(fs::exists("QV000SKJ.PDT"));
    no_naninf();
  }
}

/* a tide examined for earthquakes only, a slot not examined, a fatigue entry
   past the case count and the sets of a run without limit-state passes carry
   no wave: nothing is asked of them */
TEST_F(WavChk, SlotsWithoutWaveCasesAreNotChecked)
{
  struct ok_case {
    const char *what;
    edits ed;
    bool hwl_wave; /* H.W.L. has its wave cases */
    bool lim;      /* the limit-state passes run */
  };
  const ok_case ok[] = {
      {"earthquake-only H.W.L., unused slot and fatigue entry",
       {{12, "2,2,1,1"},
        {20, "0.00,5.00,0.00,0.00,0.00,0.00,0.00,0.00"},
        {23, "0.00,10.00,0.00,0.00,0.00,0.00,0.00,0.00"},
        {32, "1,0,0,0,0,0,0,0"},
        {204, "1,1,2,1,2,2,2,2"},
        {219, "0,0,1,0,0,0,0,0"},
        {264, "0,0,0,0,0,1,0,0"}},
       false, true},
      {"no limit-state passes", {{203, "0"}, {219, "0,0,1,0,0,0,0,0"}, {264, "0,0,1,0,0,0,0,0"}}, true, false},
  };
  for (const ok_case &c : ok) {
    SCOPED_TRACE(c.what);
    for (const auto &e : fs::directory_iterator("."))
      fs::remove_all(e.path());
    setup("caisson-breakwater", c.ed);
    run_res r = run_exe(GRAVCALC_EXE);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(rd_file("mode.flg"), "0\r\n");
    EXPECT_EQ(r.err.find("error"), std::string::npos);
    EXPECT_NE(rd_file("QV021HAT.PDT"), ""); /* the H.W.L. earthquake case ran */
    EXPECT_EQ(fs::exists("QV001HAT.PDT"), c.hwl_wave);
    EXPECT_EQ(fs::exists("GEN_GRKH.DAT"), c.lim);
    no_naninf();
  }
}
