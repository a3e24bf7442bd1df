/* report data files, generated tables and drawing files, byte for byte */
#include <cstring>

#include "common/rpt.h"
#include "tests/util.h"

class Rpt : public TmpDir {
protected:
  void SetUp() override
  {
    TmpDir::SetUp();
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
  snprintf(title, sizeof title, "波　　圧　[%-8s]%s", "AB", "波圧時,波の山");
  FILE *fp = pdt_open("QV301HAT.PDT", title);
  rp_dir(fp, "$1", "QTV_HK00.PFM");
  rp_fld(fp, 0, "%1d-%1d-%1d.その他の外力", 2, 1, 4);
  rp_fld(fp, 2, "%6.3f", 1.5);
  rp_keep(fp, 6);
  rp_dirz(fp, "$0", "QTV_HK05.PFM", "QTV_HK05.PZK");
  rp_zk(fp, "$1", "QV301A.PZK");
  fputs("$T  \n$L  \n$H  \n$E\n", fp);
  fclose(fp);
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
  pfm_end(t);
  EXPECT_EQ(rd_file("B_HAT001.PFM"), crlf("B_HAT001.PFM\n2\n\n  計算不能\n"));

  pfm_begin(t, "QTV_SKJ.PFM");
  t.head = "qtv_skj.pfm";
  pfm_add(t, "x");
  pfm_end(t, 60, "%2d");
  EXPECT_EQ(rd_file("QTV_SKJ.PFM"), crlf("qtv_skj.pfm\n60\nx\n"));
}

TEST_F(Rpt, DrawingHeadFrameAndCoordinates)
{
  FILE *fp = pzk_open("QV30A.PZK", 65);
  zk_frame(fp);
  fclose(fp);
  EXPECT_EQ(rd_file("QV30A.PZK"), crlf("QV30A.PZK\n46  65\n"
                                       "L  100  300 4000  300 0 3\n"
                                       "L 4000  300 4000 6200 0 3\n"
                                       "L 4000 6200  100 6200 0 3\n"
                                       "L  100 6200  100  300 0 3\n"));
  EXPECT_EQ(zk_int(3.99), 3);
  EXPECT_EQ(zk_int(-3.99), -3);
  EXPECT_EXIT(zk_int(1e300), ::testing::ExitedWithCode(1), "");
}

TEST_F(Rpt, LimitStatePassesWriteDummies)
{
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
