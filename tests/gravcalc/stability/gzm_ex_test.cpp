/* the calculation drawings of the examples: reviewed copies, the sheet, and turning */
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/util.h"
#include "tests/zk_cmd.h"

namespace fs = std::filesystem;

namespace {

// Predicate for golden_cmp that is true only for the twelve names below, matched exactly; any
// other output file of the example is not picked.
bool drawing_pick(const std::string &nm)
{
  static const char *want[] = {"B_GZM00A.PZK", "B_GZM02B.PZK", "B_KNTZM.PZK",  "QV006GZM.PDT", "QV026GZM.PDT",
                               "QTVKNTZM.PDT", "B_JZM00A.PZK", "B_JZM00B.PZK", "B_JZM02A.PZK", "B_JZM02B.PZK",
                               "QV009JZM.PDT", "QV029JZM.PDT"};
  for (const char *w : want)
    if (nm == w)
      return true;
  return false;
}

class DrawEx : public TmpDir {};

/* where a text lies: placed by its lower-left corner, a byte half the size wide,
   turned up at 90; a \U or \D escape draws nothing */
struct txt_box {
  int x0, y0, x1, y1;
  std::string s;
};
// Parses a K command: the letter is skipped, then x, y, width, height and angle are read, and the
// text is everything after the first newline. Each byte counts half the width, and each \U or \D
// escape takes two bytes off the count. For example, "  9.721 kN/m\U2" is 15 bytes, or 13 once the
// escape is removed, so at width 70 it spans 13 * 70 / 2 = 455.
txt_box txt_of(const std::string &c)
{
  std::istringstream f(c.substr(1));
  int x, y, w, h, ang;
  f >> x >> y >> w >> h >> ang;
  std::string s = c.substr(c.find('\n') + 1);
  int n = (int)s.size();
  for (const char *esc : {"\\U", "\\D"})
    for (size_t k = 0; (k = s.find(esc, k)) != std::string::npos; k += 2)
      n -= 2;
  int len = n * w / 2;
  // A text turned to 90 runs up from its corner, so its length lies along y and its height to the
  // left of x.
  if (ang == 90)
    return {x - h, y - len, x, y, s};
  return {x, y - h, x + len, y, s};
}

} // namespace

TEST_F(DrawEx, CaissonBreakwaterAgainstReviewedCopies)
{
  golden_cmp(GRAVCALC_EXE, EXAMPLES_DIR "/caisson-breakwater",
             EXAMPLES_DIR "/../tests/golden/drawings/caisson-breakwater", drawing_pick);
}

TEST_F(DrawEx, EveryDrawingOfEveryExampleOnTheSheet)
{
  // Each example runs in its own subdirectory with its inputs copied in, so the directory scan
  // below sees only that example's outputs.
  for (const char *ex : {"caisson-breakwater", "fishing-port-breakwater", "cellular-quay-wall"}) {
    SCOPED_TRACE(ex);
    fs::path d = fs::path(dir) / ex;
    fs::create_directory(d);
    fs::current_path(d);
    for (const auto &e : fs::directory_iterator(std::string(EXAMPLES_DIR) + "/" + ex))
      fs::copy_file(e.path(), e.path().filename());
    run_res r = run_exe(GRAVCALC_EXE);
    ASSERT_EQ(r.code, 0) << r.err;
    int files = 0, jzm = 0;
    for (const auto &e : fs::directory_iterator(".")) {
      std::string nm = e.path().filename().string();
      // The B_JZM files are the ground-reaction drawings; the filter below keeps them, every B_GZM
      // file and B_KNTZM.PZK.
      bool gr = nm.rfind("B_JZM", 0) == 0;
      if (nm.rfind("B_GZM", 0) != 0 && nm != "B_KNTZM.PZK" && !gr)
        continue;
      SCOPED_TRACE(nm);
      files++, jzm += gr;
      std::vector<txt_box> tx;
      for (const std::string &c : zk_cmds(rd_file(nm))) {
        // Only these five command letters may appear, and every coordinate pair must fall on the
        // 4100 x 6500 sheet.
        ASSERT_TRUE(c[0] == 'L' || c[0] == 'Y' || c[0] == 'P' || c[0] == 'K' || c[0] == 'A') << c;
        std::vector<int> p = zk_pts(c);
        for (size_t k = 0; k < p.size(); k += 2)
          EXPECT_TRUE(p[k] >= 0 && p[k] <= 4100 && p[k + 1] >= 0 && p[k + 1] <= 6500) << c;
        if (c[0] == 'K')
          tx.push_back(txt_of(c));
      }
      if (!gr) /* the ground-reaction drawings keep every text clear of the others */
        continue;
      for (size_t a = 0; a < tx.size(); a++)
        for (size_t b = a + 1; b < tx.size(); b++) {
          // The comparisons are strict, so boxes that only share an edge count as clear.
          EXPECT_FALSE(tx[a].x0 < tx[b].x1 && tx[b].x0 < tx[a].x1 && tx[a].y0 < tx[b].y1 && tx[b].y0 < tx[a].y1)
              << tx[a].s << " / " << tx[b].s;
        }
    }
    EXPECT_GE(files - jzm, 15); /* fourteen external-force drawings at least, and the condition drawing */
    EXPECT_EQ(jzm, 16);         /* eight cases, two ground sections each */
    fs::current_path(dir);
  }
}

TEST_F(DrawEx, ZumenDatTurnsEveryDrawing)
{
  std::vector<std::string> names = {"B_GZM00A.PZK", "B_GZM02B.PZK", "B_GZM13A.PZK", "B_KNTZM.PZK"};
  std::vector<std::vector<std::string>> plain;
  // Pass 0 runs the example plainly and keeps each file's commands by index; pass 1 adds ZUMEN.DAT
  // holding 1 and compares against them.
  for (int pass = 0; pass < 2; pass++) {
    fs::path d = fs::path(dir) / (pass ? "turned" : "plain");
    fs::create_directory(d);
    fs::current_path(d);
    for (const auto &e : fs::directory_iterator(EXAMPLES_DIR "/caisson-breakwater"))
      fs::copy_file(e.path(), e.path().filename());
    if (pass)
      wr_file("ZUMEN.DAT", "1\r\n");
    ASSERT_EQ(run_exe(GRAVCALC_EXE).code, 0);
    for (size_t f = 0; f < names.size(); f++) {
      std::vector<std::string> c = zk_cmds(rd_file(names[f]));
      if (!pass) {
        plain.push_back(c);
        continue;
      }
      SCOPED_TRACE(names[f]);
      // Equal counts and equal letters let commands be paired by position.
      ASSERT_EQ(c.size(), plain[f].size());
      for (size_t k = 0; k < c.size(); k++) {
        ASSERT_EQ(c[k][0], plain[f][k][0]);
        /* a half turn about (2050, 3250): (x, y) -> (4100 - x, 6500 - y), less one
           where the turned real is truncated */
        std::vector<int> a = zk_pts(plain[f][k]), b = zk_pts(c[k]);
        for (size_t j = 0; j < a.size(); j += 2) {
          // A point at x 913, for instance, must land within one of 3187 after the turn.
          EXPECT_NEAR(b[j], 4100 - a[j], 1) << plain[f][k] << " / " << c[k];
          EXPECT_NEAR(b[j + 1], 6500 - a[j + 1], 1) << plain[f][k] << " / " << c[k];
        }
        // Only the coordinates may change; the text after the first newline must match byte for
        // byte.
        if (c[k][0] == 'K') { /* the text line copied */
          EXPECT_EQ(c[k].substr(c[k].find('\n')), plain[f][k].substr(plain[f][k].find('\n')));
        }
      }
    }
    fs::current_path(dir);
  }
}
