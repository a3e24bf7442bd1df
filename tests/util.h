/* util.h: scratch folders, file bytes and program runs for the tests */
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include <string>
#include <utility>
#include <vector>

/* every test of this fixture runs in a fresh, empty working folder */
class TmpDir : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  std::string dir, old;
};

std::string rd_file(const std::string &path);            /* whole file, raw bytes */
void wr_file(const std::string &path, const std::string &bytes);
/* narrow literals are compiled to CP932; UTF-8 expectations are written u8"..." */
inline std::string U8(const char8_t *s) { return reinterpret_cast<const char *>(s); }
std::string crlf(const std::string &lf);                   /* LF -> CR LF */
/* what a writer puts into the FILE it is given */
std::string mem_out(const std::function<void(FILE *)> &wr);

/* writes a condition file of nlines lines (1-based), empty but for the given ones,
   with CR LF ends; texts are narrow literals, so already CP932 */
void wr_cond(const std::string &path, int nlines, const std::vector<std::pair<int, std::string>> &lines);

/* runs exe on a copy of the caisson breakwater example (folder ex) with each of
   the parts gravcalc refuses damaged in turn: the caisson marked 2 on plane b,
   the crown without vertices, plane b without parts, plane b counting 2 parts
   for its 3 marks, a fifth cell across the caisson where four widths are given,
   no cell across it, and, where exe divides
   the polygons (dv), the crown given counter-clockwise.  Each must be refused with
   its message before the file first is made; the crown given clockwise from
   another vertex runs, and so does a count off on plane c, not in use. The rows
   go on with the planes against their parts (a plane at the foot of the parts it
   carries, its toes at their ends), the caisson's members and origin against its
   outline (a chamfered tip runs), one letter a part, and text that is not CP932. */
void parts_refused(const std::string &exe, const std::string &ex, const std::string &first, bool dv);

/* a line of a condition file replaced */
struct cal_ln {
  const char *file;
  int line;
  const char *text;
};
/* copies the example folder ex, runs exe there to its normal end, then mends the
   lines of dmg and runs exe again: refused with msg (UTF-8), the second run must
   leave every file of the folder but mode.flg as the first left it, names and bytes */
void refusal_keeps(const std::string &exe, const std::string &ex, const std::vector<cal_ln> &dmg,
                   const std::string &msg);

/* the first line (1-based) of a CR LF file's bytes that glibc's CP932 converter
   refuses, and the byte (1-based) at which it stops; 0 and 0 when it takes all */
std::pair<int, size_t> cp932_stop(const std::string &bytes);

/* the number of values on numeric line L of QTVJKN.CAL, 0 on a text line:
   a fixture writes no more than the loader reads */
int jkn_nf(int L);

/* what f writes into the FILE * it is given, as a string */
template <class F> std::string capture(F f)
{
  char *buf = nullptr;
  size_t len = 0;
  FILE *fp = open_memstream(&buf, &len);
  f(fp);
  fclose(fp);
  std::string s(buf, len);
  free(buf);
  return s;
}

/* the name of an example folder as a test name ("caisson-breakwater" -> "caissonbreakwater") */
std::string ex_tname(const ::testing::TestParamInfo<const char *> &i);

/* the dummy outputs of the limit-state passes written into the folder (they are
   discarded otherwise), for the tests that read what the writers put there;
   every TmpDir test starts with them discarded */
void dmy_keep();

/* the first number printed as inf or nan in s (either case, signed or not), with the
   rest of its line; "" when there is none.  A unit letter may follow ("nanx", "infm");
   a longer word does not start there ("reinforced"), and the trail byte of a double-byte
   character never starts one. */
std::string naninf_in(const std::string &s);
/* the same over every file of a folder: "file line n: text", or "" */
std::string naninf_dir(const std::string &dir);

/* a report data file with line 2, the run date and time, masked */
std::string pdt_mask(const std::string &s);
/* line n (1-based) of a CR LF text file; replaces it */
std::string get_line(const std::string &path, int n);
void set_line(const std::string &path, int n, const std::string &text);

struct run_res {
  int code;
  std::string err; /* stderr, UTF-8 */
};
/* runs a program in the current folder */
run_res run_exe(const std::string &exe);

/* the first case of a run, H.W.L. wave crest (chapter 2, pattern 1,
   section sec), the driver's tide and case names, the run date
   26-12-16 10:30:00 and the processing name T1 of the header line */
void case_fix(int sec);

/* copies the example working folder into the current folder, runs the
   program exe there and compares every file that pick() selects with its reviewed copy
   in gold (report data files with the date masked); every reviewed copy must
   be written again.  Returns its stderr. */
std::string golden_cmp(const std::string &exe, const std::string &example, const std::string &gold, bool (*pick)(const std::string &));
/* the comparison of golden_cmp alone, on the files of the current folder */
void golden_chk(const std::string &gold, bool (*pick)(const std::string &));

/* the workers of the input sweep: lvl (CTEST_PARALLEL_LEVEL, nullptr when unset) when
   it is a whole number above 0, else hw (the cores), at least 1 */
unsigned sw_workers(const char *lvl, unsigned hw);
