/* the dummy outputs of the limit-state passes: formatted and written, but into no file */
#include <filesystem>

#include "common/frame.h"
#include "common/rpt.h"
#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

int fd_n() /* descriptors open in this process */
{
  int n = 0;
  for ([[maybe_unused]] const auto &e : fs::directory_iterator("/proc/self/fd"))
    n++;
  return n;
}

} // namespace

class RptDmy : public TmpDir {
protected:
  void TearDown() override
  {
    gen_mode = 0;
    TmpDir::TearDown();
  }
};

/* every writer of a pass takes the dummy names, gets a stream without a file behind it,
   and can write and close it as any output; the folder stays empty */
TEST_F(RptDmy, PassesOpenNoFile)
{
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    gen_mode = mode;
    int fd0 = fd_n();
    FILE *fp = pdt_open("QV001HAT.PDT", "t");
    EXPECT_EQ(fd_n(), fd0); /* no descriptor: nothing opened */
    for (int i = 0; i < 5000; i++) /* well past any buffer */
      rp_fld(fp, i % 100, "%12.3f", i * 0.5);
    EXPECT_EQ(ferror(fp), 0);
    out_close(fp);
    pfm_t t;
    pfm_begin(t, "B_HAT001.PFM");
    pfm_add(t, "%s", "line");
    pfm_end(t);
    fp = pzk_open("B_GZM00A.PZK", 65);
    EXPECT_EQ(fd_n(), fd0);
    zk_frame(fp);
    out_close(fp);
    EXPECT_TRUE(fs::is_empty(".")) << fs::directory_iterator(".")->path();
  }
}

/* outside the passes the same writers create their own files */
TEST_F(RptDmy, OrdinaryRunKeepsItsFiles)
{
  int fd0 = fd_n();
  FILE *fp = pdt_open("QV001HAT.PDT", "t");
  EXPECT_EQ(fd_n(), fd0 + 1);
  out_close(fp);
  fp = rp_open("ZANK00A.CSV");
  out_close(fp);
  EXPECT_TRUE(fs::exists("QV001HAT.PDT"));
  EXPECT_TRUE(fs::exists("ZANK00A.CSV"));
}
