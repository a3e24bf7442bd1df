/* report data files, generated tables and drawing files, byte for byte */
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/frame.h"
#include "common/rpt.h"
#include "tests/util.h"

// Each test starts as an ordinary run (gen_mode 0) with a fixed run date and data file name.
// TearDown clears gen_mode again so a pass a test switched on does not carry into the next test.
class Rpt : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
    // These six numbers print as the header's second line, each right-aligned in four columns and
    // followed by dt_fl: "  24   3   5   9   7   3        SAMPLE01".
    const int dt[6] = {24, 3, 5, 9, 7, 3};
    memcpy(run_dt, dt, sizeof dt);
    strcpy(dt_fl, "SAMPLE01");
    gen_mode = 0;
  }
  void TearDown() override
  {
    gen_mode = 0;
    TmpDir::TearDown();
  }
};

TEST_F(Rpt, ChapterTitleHeaderAndDirectives)
{
  char title[64];
  // %-8s pads "AB" to eight columns, which gives "[AB      ]" in the first line of the expected
  // file.
  snprintf(title, sizeof title, "波　　圧　[%-8s]%s", "AB", "波圧時,波の山");
  FILE *fp = pdt_open("QV301HAT.PDT", title);
  rp_dir(fp, "$1", "QTV_HK00.PFM");
  rp_fld(fp, 0, "%1d-%1d-%1d.その他の外力", 2, 1, 4);
  rp_fld(fp, 2, "%6.3f", 1.5);
  // rp_keep writes the "$R" directive with its count, here "$R  6".
  rp_keep(fp, 6);
  // With both names given, the PZK name starts in the same column as "QV301A.PZK" below it.
  rp_dirz(fp, "$0", "QTV_HK05.PFM", "QTV_HK05.PZK");
  // rp_zk leaves the table slot blank, so only the drawing name follows the directive.
  rp_zk(fp, "$1", "QV301A.PZK");
  fputs("$T  \n$L  \n$H  \n$E\n", fp);
  fclose(fp);
  // crlf turns the expected text's "\n" into CR LF, so every written line must end in CR LF.
  EXPECT_EQ(rd_file("QV301HAT.PDT"),
            crlf("波　　圧　[AB      ]波圧時,波の山\n"
                 "  24   3   5   9   7   3        SAMPLE01\n"
                 "$1  QTV_HK00.PFM\n"
                 "00  2-1-4.その他の外力\n"
                 "02   1.500\n"
                 "$R  6\n"
                 "$0  QTV_HK05.PFM    QTV_HK05.PZK\n"
                 "$1                  QV301A.PZK\n"
                 "$T  \n$L  \n$H  \n$E\n"));
}

TEST_F(Rpt, GeneratedTableCountsItsLinesOrTakesTheGivenCount)
{
  pfm_t t;
  pfm_begin(t, "B_HAT001.PFM");
  pfm_add(t, "%s", "");
  pfm_add(t, "  %s", "計算不能");
  // Without a count, pfm_end writes how many lines were added after the head. The empty line
  // counts, so the count here is 2.
  pfm_end(t);
  EXPECT_EQ(rd_file("B_HAT001.PFM"), crlf("B_HAT001.PFM\n2\n\n  計算不能\n"));

  pfm_begin(t, "QTV_SKJ.PFM");
  // A replaced head is written in place of the file name, and the given count 60 replaces the
  // single line actually added.
  t.head = "qtv_skj.pfm";
  pfm_add(t, "x");
  pfm_end(t, 60, "%2d");
  EXPECT_EQ(rd_file("QTV_SKJ.PFM"), crlf("qtv_skj.pfm\n60\nx\n"));
}

TEST_F(Rpt, DrawingHeadFrameAndCoordinates)
{
  FILE *fp = pzk_open("QV30A.PZK", 65);
  // zk_frame draws the sheet border as four closed lines, x from 100 to 4000 and y from 300 to
  // 6200.
  zk_frame(fp);
  fclose(fp);
  EXPECT_EQ(rd_file("QV30A.PZK"), crlf("QV30A.PZK\n46  65\n"
                                       "L  100  300 4000  300 0 3\n"
                                       "L 4000  300 4000 6200 0 3\n"
                                       "L 4000 6200  100 6200 0 3\n"
                                       "L  100 6200  100  300 0 3\n"));
  // zk_int truncates toward zero, so 3.99 gives 3 and -3.99 gives -3. A value beyond the int range
  // ends the run with exit code 1.
  EXPECT_EQ(zk_int(3.99), 3);
  EXPECT_EQ(zk_int(-3.99), -3);
  EXPECT_EXIT(zk_int(1e300), ::testing::ExitedWithCode(1), "");
}

TEST_F(Rpt, LimitStatePassesWriteDummies)
{
  // In a limit-state pass the chapter text goes to QV_PDT.DMY and the table and drawing go to
  // B_DUMMY files. pfm_nm returns the dummy table name, and QV001HAT.PDT reads back empty.
  gen_mode = 1;
  dmy_keep();
  FILE *fp = pdt_open("QV001HAT.PDT", "t");
  rp_dir(fp, "$0", pfm_nm("B_HAT001.PFM"));
  fclose(fp);
  pfm_t t;
  pfm_begin(t, "B_HAT001.PFM");
  pfm_end(t);
  fp = pzk_open("QV00A.PZK", 30);
  fclose(fp);
  EXPECT_EQ(rd_file("QV_PDT.DMY"), crlf("t\n  24   3   5   9   7   3        SAMPLE01\n$0  B_DUMMY.PFM\n"));
  EXPECT_EQ(rd_file("B_DUMMY.PFM"), crlf("B_DUMMY.PFM\n0\n"));
  EXPECT_EQ(rd_file("B_DUMMY.PZK"), crlf("B_DUMMY.PZK\n46  30\n"));
  EXPECT_EQ(rd_file("QV001HAT.PDT"), "");
}

/* the one check every formatted number passes on its way into an output:
   a value that is not finite ends the run naming the file it was bound for */
namespace {

// The case context is cleared before and after each test, so a context set by one test never shows
// in another test's message.
class RpFin : public Rpt {
protected:
  void SetUp() override
  {
    Rpt::SetUp();
    rp_ctx(nullptr);
  }
  void TearDown() override
  {
    rp_ctx(nullptr);
    Rpt::TearDown();
  }
};

/* the message of a refused value: gtest's regex, so the brackets are escaped */
std::string bad_msg(const std::string &file, const std::string &val)
{
  // Parentheses are escaped because EXPECT_EXIT matches the message as a regular expression.
  return U8(u8"ファイル \\(") + file + U8(u8"\\) に書き込む数値が正しくありません。\\(") + val + "\\)";
}

struct fin_case {
  const char *what;
  const char *file; /* the file the message must name */
  // The writer returns its stream so the finite-value test can close it and read the file back.
  std::function<FILE *(double)> wr; /* gives the stream it opened */
};

/* every way a writer formats a number, each bound for a file of its own */
const std::vector<fin_case> &fin_cases()
{
  // The static vector is built once; the lambdas hold no state, so every test can share it.
  static const std::vector<fin_case> c = {
      {"fprintf into an output", "QTVCHK.DAT",
       [](double v) {
         FILE *fp = out_open("QTVCHK.DAT");
         rp_pr(fp, "%d,%d,%1.3f\n", 1, 2, v);
         return fp;
       }},
      {"field line of a chapter", "QV001HAT.PDT",
       [](double v) {
         FILE *fp = pdt_open("QV001HAT.PDT", "t");
         rp_fld(fp, 2, "%6.3f", v);
         return fp;
       }},
      {"table line while its chapter is open", "B_HAT00A.PFM",
       [](double v) {
         FILE *fp = pdt_open("QV001HAT.PDT", "t");
         pfm_t t;
         pfm_plane(t, "B_HAT%1d%1d%c.PFM", 0, fp);
         pfm_add(t, "%s%8.3f", "  P =", v);
         pfm_end(t);
         return fp;
       }},
      {"string for an open drawing", "B_GZM00A.PZK",
       [](double v) {
         FILE *fp = pzk_open("B_GZM00A.PZK", 65);
         // rp_str takes no stream, yet the message still names the drawing opened just before it.
         rp_str("%+8.3f", v);
         return fp;
       }},
      {"buffer for an open drawing", "B_JZM00A.PZK",
       [](double v) {
         FILE *fp = pzk_open("B_JZM00A.PZK", 65);
         char b[32];
         rp_sn(b, sizeof b, "%7.3f kN/m", v);
         return fp;
       }},
      /* the value behind widths, precisions, longs and strings taken from the arguments */
      {"argument after star widths", "QTVHSK.DAT",
       [](double v) {
         FILE *fp = out_open("QTVHSK.DAT");
         // The bad value is the seventh argument. It comes after the star width 8 and the star
         // precision 2, which are both ints and must be skipped as such.
         rp_pr(fp, "%c %s %ld %*.3f %.*e %lld %zu\n", 'x', "s", 5L, 8, 1.0, 2, v, 7LL, (size_t)3);
         return fp;
       }},
      {"exponent and general forms", "GEN_GRK.CSV",
       [](double v) {
         FILE *fp = out_open("GEN_GRK.CSV");
         // %% takes no argument, and %hd reads the short as the int it is promoted to.
         rp_pr(fp, "%d%%,%hd,%G,%a\n", 1, (short)2, 3.0, v);
         return fp;
       }},
  };
  return c;
}

} // namespace

TEST_F(RpFin, NonFiniteValueEndsTheRunNamingItsFile)
{
  const double bad[3] = {NAN, INFINITY, -INFINITY};
  const char *txt[3] = {"nan", "inf", "-inf"};
  int n = 0;
  for (const fin_case &c : fin_cases())
    for (int b = 0; b < 3; ++b, ++n) {
      SCOPED_TRACE(std::string(c.what) + " " + txt[b]);
      // mode.flg is removed first, so the "-1" checked below can only come from this exit.
      remove("mode.flg");
      // The trailing "$" anchors the pattern, so nothing may follow the message.
      EXPECT_EXIT(c.wr(bad[b]), ::testing::ExitedWithCode(1), "error: " + bad_msg(c.file, txt[b]) + "\n$");
      EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
    }
}

/* the walk through the arguments takes each as printf does: finite values pass
   and are written as printf writes them */
TEST_F(RpFin, FiniteValuesAreWrittenUnchanged)
{
  for (const fin_case &c : fin_cases()) {
    SCOPED_TRACE(c.what);
    out_close(c.wr(2.5));
  }
  // %.*e with precision 2 writes 2.50e+00, and %a writes 2.5 as 0x1.4p+1.
  EXPECT_EQ(rd_file("QTVHSK.DAT"), "x s 5    1.000 2.50e+00 7 3\r\n");
  EXPECT_EQ(rd_file("GEN_GRK.CSV"), "1%,2,3,0x1.4p+1\r\n");
  EXPECT_EQ(rd_file("B_HAT00A.PFM"), "B_HAT00A.PFM\r\n1\r\n  P =   2.500\r\n");
  FILE *fp = out_open("QTVKKK.DAT");
  // %Lf must take a long double. 1.25 is exact in binary and rounds to even under %-6.1f, giving
  // "1.2   ".
  rp_pr(fp, "%c %s %ld %*.3f %.*e %lld %zu|%-6.1f|%+05.1f|%Lf\n", 'x', "s", 5L, 8, 1.0, 2, 2.5, 7LL, (size_t)3, 1.25, 2.0,
        (long double)0.5);
  out_close(fp);
  EXPECT_EQ(rd_file("QTVKKK.DAT"), "x s 5    1.000 2.50e+00 7 3|1.2   |+02.0|0.500000\r\n");
}

/* what the program is computing follows the file in the message */
TEST_F(RpFin, MessageNamesTheCaseBeingComputed)
{
  // A set context adds the case on a second line of the message. Once it is cleared, the message
  // ends after the value.
  rp_ctx("H.W.L.時 波圧時,波の山");
  EXPECT_EXIT(rp_fld(pdt_open("QV001HAT.PDT", "t"), 2, "%6.3f", NAN), ::testing::ExitedWithCode(1),
              bad_msg("QV001HAT.PDT", "nan") + U8(u8"\n計算中のケース：H.W.L.時 波圧時,波の山\n$"));
  rp_ctx(nullptr);
  EXPECT_EXIT(rp_fld(pdt_open("QV001HAT.PDT", "t"), 2, "%6.3f", NAN), ::testing::ExitedWithCode(1),
              bad_msg("QV001HAT.PDT", "nan") + "\n$");
}

/* the dummy outputs of the limit-state passes are no files: nothing is checked */
TEST_F(RpFin, DiscardedOutputsAreNotChecked)
{
  // With gen_mode 1 the NAN and both infinities pass without ending the run, and neither file
  // below receives any text.
  gen_mode = 1;
  FILE *fp = pdt_open("QV001HAT.PDT", "t");
  rp_fld(fp, 2, "%6.3f", NAN);
  pfm_t t;
  pfm_plane(t, "B_HAT%1d%1d%c.PFM", 0, fp);
  pfm_add(t, "%8.3f", INFINITY);
  pfm_end(t);
  out_close(fp);
  FILE *zk = pzk_open("B_GZM00A.PZK", 65);
  rp_str("%+8.3f", -INFINITY);
  out_close(zk);
  EXPECT_EQ(rd_file("QV_PDT.DMY"), "");
  EXPECT_EQ(rd_file("QV001HAT.PDT"), "");
}
