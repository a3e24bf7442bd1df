/* a NUL byte in a line of any file the programs read as text is refused, naming
   that file and that line, early in a long line as in a short one */
#include <cstring>
#include <filesystem>

#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

struct site {
  const char *prog; /* which program reads the file */
  const char *exe, *cap;
  const char *fn;
  int ln;
};

const site sites[] = {
    {"gravcalc", GRAVCALC_EXE, "error", "DT_PATH", 1},
    {"gravcalc", GRAVCALC_EXE, "error", "QTVJKN.CAL", 24},
    {"gravcalc", GRAVCALC_EXE, "error", "QTVBLK.CAL", 7},
    {"gravcalc", GRAVCALC_EXE, "error", "QTVKNT.CAL", 6},
    {"gravcalc", GRAVCALC_EXE, "error", "QTVHAP.CAL", 1},
    {"gravcalc", GRAVCALC_EXE, "error", "KESON", 1},
    {"gravcalc", GRAVCALC_EXE, "error", "ZUMEN.DAT", 1},
    {"blockdiv", BLOCKDIV_EXE, "error", "ZUMEN.DAT", 1},
    {"inchk", INCHK_EXE, "error", "QTVJKN.CAL", 20},
    {"caisdim", CAISDIM_EXE, "error", "QTVBLK.CAL", 7},
    {"ressum", RESSUM_EXE, "Message", "KENTOH", 1},
    {"ressum", RESSUM_EXE, "Message", "QTVXYZ.DAT", 6},
    {"ressum", RESSUM_EXE, "Message", "QTVCHK.DAT", 3},
    {"ressum", RESSUM_EXE, "Message", "QTVHSK.DAT", 3},
    {"ressum", RESSUM_EXE, "Message", "QTVKKK.DAT", 3},
};

/* the line with a NUL: after its first byte in a line of 300 (its tail would
   have been read as the next line), or at its end with a digit after it */
struct dmg {
  const char *what;
  std::string (*put)(const std::string &ln);
};
const dmg dmgs[] = {
    {"early in a long line", [](const std::string &ln) {
       std::string s = ln.substr(0, 1) + '\0' + ln.substr(1);
       return s + std::string(300 - s.size(), ' ');
     }},
    {"in a short line", [](const std::string &ln) { return ln + '\0' + "9"; }},
};

} // namespace

using NulByte = TmpDir;

TEST_F(NulByte, LineWithANulIsRefusedByEveryReader)
{
  const std::string ex = EXAMPLES_DIR "/caisson-breakwater";
  const std::string res_in = EXAMPLES_DIR "/../tests/golden/ressum/caisson-breakwater/in";
  for (const site &s : sites)
    for (const dmg &d : dmgs) {
      SCOPED_TRACE(std::string(s.prog) + " " + s.fn + " " + d.what);
      for (const auto &e : fs::directory_iterator("."))
        fs::remove_all(e.path());
      for (const auto &e : fs::directory_iterator(ex))
        fs::copy_file(e.path(), e.path().filename());
      if (std::string(s.prog) == "ressum") {
        for (const auto &e : fs::directory_iterator(res_in))
          fs::copy_file(e.path(), e.path().filename());
        wr_file("KENTOH", "0       \r\nSec.    \r\n");
      }
      if (!fs::exists(s.fn)) /* the optional switches: KESON 1, ZUMEN.DAT turns the drawings */
        wr_file(s.fn, "1\r\n");
      wr_file("mode.flg", "0\r\n");
      set_line(s.fn, s.ln, d.put(get_line(s.fn, s.ln)));
      run_res r = run_exe(s.exe);
      EXPECT_EQ(r.code, 1);
      char want[256];
      snprintf(want, sizeof want, U8(u8"%s: ファイル (%s) の %d 行目に NUL バイトが含まれています。\n").c_str(), s.cap,
               s.fn, s.ln);
      size_t n = strlen(want);
      EXPECT_EQ(r.err.size() < n ? r.err : r.err.substr(r.err.size() - n), want) << r.err; /* the last line */
      EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    }
}
