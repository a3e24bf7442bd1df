/* refused input over the example folders: numbers that are not numbers, text
   that is not a number, text that is not CP932, lines longer than the reader,
   ressum's decimals and dates, result files cut short */
#include <cctype>
#include <filesystem>
#include <functional>

#include "platform/plat.h"
#include "tests/util.h"

namespace fs = std::filesystem;

namespace {

/* field idx (0-based) of line n becomes text */
void set_fld(const std::string &path, int n, int idx, const std::string &text)
{
  std::string ln = get_line(path, n);
  size_t a = 0;
  for (int i = 0; i < idx; ++i)
    a = ln.find(',', a) + 1;
  size_t e = ln.find(',', a);
  set_line(path, n, ln.substr(0, a) + text + (e == std::string::npos ? "" : ln.substr(e)));
}

/* line n keeps its first k fields */
void keep_flds(const std::string &path, int n, int k)
{
  std::string ln = get_line(path, n);
  size_t e = 0;
  for (int i = 0; i < k; ++i)
    e = ln.find(',', e) + 1;
  set_line(path, n, ln.substr(0, e - 1));
}

/* the number of the last line of a CR LF file */
int last_ln(const std::string &path)
{
  std::string s = rd_file(path);
  int n = 0;
  for (size_t p = 0; (p = s.find("\r\n", p)) != std::string::npos; p += 2)
    ++n;
  return n;
}

/* the file loses its last k bytes; returns the number of the line cut */
int cut_tail(const std::string &path, size_t k)
{
  int n = last_ln(path);
  std::string s = rd_file(path);
  wr_file(path, s.substr(0, s.size() - k));
  return n;
}

/* the file ends inside its last line, after its first nf fields; returns that line's number */
int cut_last(const std::string &path, int nf)
{
  std::string s = rd_file(path);
  s.resize(s.size() - 2); /* its CR LF */
  size_t a = s.rfind("\r\n") + 2, e = a;
  for (int i = 0; i < nf; ++i)
    e = s.find(',', e) + 1;
  wr_file(path, s.substr(0, e - 1));
  int n = 1;
  for (size_t p = 0; (p = s.find("\r\n", p)) < a; p += 2)
    ++n;
  return n;
}

std::string msg_f(const char8_t *f, const char *fn, int ln, const std::string &txt = "")
{
  char buf[512];
  snprintf(buf, sizeof buf, U8(f).c_str(), fn, ln, txt.c_str());
  return buf;
}

std::string num_msg(const char *fn, int ln, const std::string &txt)
{
  return msg_f(u8"ファイル (%s) の %d 行目の数値が正しくありません。(%s)", fn, ln, txt);
}

std::string long_msg(const char *fn, int ln)
{
  return msg_f(u8"ファイル (%s) の %d 行目が長すぎます（255 バイトを超えています）。", fn, ln);
}

std::string rng_msg(int ln, const char8_t *what, int v, int hi)
{
  char buf[512];
  snprintf(buf, sizeof buf, U8(u8"データファイル (QTVXYZ.DAT) の %d 行目：%s の値 %d が範囲 0～%d を外れています。").c_str(),
           ln, U8(what).c_str(), v, hi);
  return buf;
}

std::string eol_msg(const char *fn, int ln)
{
  return msg_f(u8"データファイル (%s) の %d 行目が途中で切れています（行末の改行がありません）。", fn, ln);
}

std::string cut_msg(const char *fn, int ln, int need, int got)
{
  char buf[512];
  snprintf(buf, sizeof buf, U8(u8"データファイル (%s) の %d 行目が途中で切れています（%d 項目のはずが %d 項目です）。").c_str(),
           fn, ln, need, got);
  return buf;
}

/* a case: the program, the file that holds the text put in (none: every file
   is searched), the damage, and the message it must end with */
struct bad_in {
  std::string what;
  bool res; /* ressum, else gravcalc */
  std::string file;
  std::function<std::string()> brk; /* damages the folder, returns the message */
  std::vector<const char *> also = {}; /* programs that refuse it alike, after the first */
};

std::string cp932_msg(const char *fn, int ln, size_t at)
{
  char buf[512];
  snprintf(buf, sizeof buf,
           U8(u8"ファイル (%s) の %d 行目の %zu バイト目が CP932 (Shift-JIS) の文字ではありません。UTF-8 で保存したファイルは "
              u8"iconv -f UTF-8 -t CP932 で CP932 に変換してください。")
               .c_str(),
           fn, ln, at);
  return buf;
}

std::vector<bad_in> bad_cases()
{
  std::vector<bad_in> cs;
  struct site {
    bool res;
    const char *fn;
    int ln, fld;
  } sites[] = {
      {false, "QTVJKN.CAL", 20, 1}, /* H1/3 of L.W.L. */
      {false, "QTVBLK.CAL", 7, 0},  /* origin x of part A */
      {false, "QTVKNT.CAL", 6, 1},  /* moment centre of pattern 1 */
      {true, "QTVCHK.DAT", 3, 3},   /* tide level of the first case */
      {true, "QTVHSK.DAT", 3, 13},  /* F of the first eccentric line */
      {true, "QTVKKK.DAT", 3, 0},   /* straight-slip factor */
  };
  for (const char *v : {"nan", "inf", "1e999", "", "abc", "1.2x", "1.2O"}) {
    std::string t = v;
    for (const site &s : sites)
      /* an empty field of a file that another program completes reads 0 */
      if (!(t.empty() && s.res && std::string(s.fn) != "QTVCHK.DAT"))
        cs.push_back({std::string(s.fn) + " " + v, s.res, s.fn, [s, t] {
                      set_fld(s.fn, s.ln, s.fld, t);
                      return num_msg(s.fn, s.ln, t);
                    }});
    cs.push_back({std::string("QTVHAP.CAL ") + v, false, "QTVHAP.CAL", [t] {
                    wr_file("QTVHAP.CAL", rd_file("QTVHAP.CAL") + "0\r\n1\r\n0.0,-5.0," + t + ",10.0\r\n0.0,0\r\n");
                    return num_msg("QTVHAP.CAL", 4, t);
                  }});
  }
  struct {
    const char *fn;
    int ln, fld;
    const char *txt;
  } whole[] = {
      {"QTVJKN.CAL", 38, 0, "2.9"}, /* plane count, read as 2 once */
      {"QTVBLK.CAL", 3, 0, "1e5"},  /* kind of part A, read as a rectangle once */
      {"QTVKNT.CAL", 11, 0, "2.9"}, /* backfill check of plane a */
      {"QTVJKN.CAL", 7, 1, "1.0"},  /* L.W.L. examined */
  };
  for (auto &w : whole)
    cs.push_back({std::string(w.fn) + " whole number " + w.txt, false, w.fn, [w] {
                    set_fld(w.fn, w.ln, w.fld, w.txt);
                    return num_msg(w.fn, w.ln, w.txt);
                  }});
  struct {
    const char *fn;
    int ln, keep;
  } shrt[] = {
      {"QTVJKN.CAL", 20, 7}, /* H1/3 of seven tides of eight */
      {"QTVJKN.CAL", 40, 1}, /* sliding factor without its seismic value */
      {"QTVBLK.CAL", 10, 5}, /* unit weights of part A */
      {"QTVKNT.CAL", 6, 1},  /* moment centre of pattern 0 only */
  };
  for (auto &h : shrt)
    cs.push_back({std::string(h.fn) + " line " + std::to_string(h.ln) + " short", false, h.fn, [h] {
                    keep_flds(h.fn, h.ln, h.keep);
                    return num_msg(h.fn, h.ln, "");
                  }});
  /* a comma typed as the decimal point: the line holds a field more than it is read with */
  struct {
    const char *fn;
    int ln;
    const char *txt, *extra;
  } comma[] = {
      {"QTVKNT.CAL", 10, "0,6", "6"},     /* friction coefficient of plane a, read as 0 once */
      {"QTVJKN.CAL", 27, "-8,50", "50"},  /* mound crown, read as -8 once */
      {"QTVBLK.CAL", 7, "0,5", "5"},      /* origin x of part A */
      {"QTVJKN.CAL", 40, "1.2,1.0,0", "0"}, /* a line of two values with a third */
  };
  for (auto &c : comma)
    cs.push_back({std::string(c.fn) + " comma decimal " + c.txt, false, c.fn, [c] {
                    set_line(c.fn, c.ln, c.txt);
                    return num_msg(c.fn, c.ln, c.extra);
                  }});
  cs.push_back({"QTVHAP.CAL uplift line with a field more", false, "QTVHAP.CAL", [] {
                  wr_file("QTVHAP.CAL", rd_file("QTVHAP.CAL") + "0\r\n1\r\n0.0,-5.0,10.0,10.0\r\n0.0,0,5\r\n");
                  return num_msg("QTVHAP.CAL", 5, "5");
                }});
  /* the one-number switch files: their first four characters, wholly a whole number */
  struct {
    bool res;
    const char *fn, *txt;
  } one[] = {
      {false, "KESON", "x1"},                  /* read as 0: the other haunch rule */
      {false, "ZUMEN.DAT", "1.9"},
      {true, "KENTOH", "1x"},
  };
  for (auto &o : one)
    cs.push_back({std::string(o.fn) + " " + o.txt, o.res, o.fn, [o] {
                    wr_file(o.fn, std::string(o.txt) + "\r\n");
                    return num_msg(o.fn, 1, plat_utf8(o.txt));
                  }});
  /* text that is not CP932, a file saved in UTF-8 above all: read as CP932 its names
     would be other text and every output holding them no CP932 at all; named where
     glibc's converter stops, by every program that reads the file */
  cs.push_back({"ZUMEN.DAT with a byte-order mark", false, "ZUMEN.DAT", [] { /* read as 0, the drawings unturned */
                  wr_file("ZUMEN.DAT", "\xEF\xBB\xBF" "1\r\n");
                  return cp932_msg("ZUMEN.DAT", 1, 1);
                }, {BLOCKDIV_EXE}});
  struct {
    bool res;
    const char *fn;
    std::vector<const char *> also;
  } u8f[] = {
      {false, "QTVJKN.CAL", {BLOCKDIV_EXE, CAISDIM_EXE, INCHK_EXE}},
      {false, "QTVBLK.CAL", {BLOCKDIV_EXE, CAISDIM_EXE, INCHK_EXE}},
      {true, "QTVKKK.DAT", {}},
  };
  for (auto &u : u8f)
    cs.push_back({std::string(u.fn) + " saved in UTF-8", u.res, u.fn, [u] {
                    wr_file(u.fn, plat_utf8(rd_file(u.fn)));
                    auto [ln, at] = cp932_stop(rd_file(u.fn));
                    EXPECT_GT(ln, 0) << "taken whole as CP932";
                    return cp932_msg(u.fn, ln, at);
                  }, u.also});
  cs.push_back({"QTVHAP.CAL with a stray byte 0xA0", false, "QTVHAP.CAL", [] { /* a no-break space of Latin-1 */
                  wr_file("QTVHAP.CAL", rd_file("QTVHAP.CAL") + "0\r\n1\r\n0.0,-5.0,\xA0" "10.0,10.0\r\n0.0,0\r\n");
                  return cp932_msg("QTVHAP.CAL", 4, 10);
                }, {BLOCKDIV_EXE}});
  cs.push_back({"QTVJKN.CAL -Infinity", false, "QTVJKN.CAL", [] {
                  set_fld("QTVJKN.CAL", 24, 0, "-Infinity");
                  return num_msg("QTVJKN.CAL", 24, "-Infinity");
                }});
  cs.push_back({"QTVJKN.CAL plane count 1e999", false, "QTVJKN.CAL", [] {
                  set_line("QTVJKN.CAL", 38, "1e999"); /* read as 1 once */
                  return num_msg("QTVJKN.CAL", 38, "1e999");
                }});
  cs.push_back({"QTVJKN.CAL line of 300 bytes", false, "", [] {
                  set_line("QTVJKN.CAL", 24, std::string(296, '0') + "-8.0");
                  return long_msg("QTVJKN.CAL", 24);
                }});
  struct {
    int ln;
    const char *txt;
  } xyz[] = {{1, "3.5"}, {3, "1e999"}, {13, "nan"}, {2, "2x"}};
  for (auto &x : xyz) {
    int ln = x.ln;
    std::string t = x.txt;
    cs.push_back({"QTVXYZ.DAT line " + std::to_string(ln) + " " + t, true, "QTVXYZ.DAT", [ln, t] {
                    set_line("QTVXYZ.DAT", ln, t);
                    return num_msg("QTVXYZ.DAT", ln, t);
                  }});
  }
  cs.push_back({"QTVXYZ.DAT line of 300 bytes", true, "", [] {
                  set_line("QTVXYZ.DAT", 6, std::string(300, 'N'));
                  return long_msg("QTVXYZ.DAT", 6);
                }});
  for (int k : {-1, 4})
    cs.push_back({"decimals " + std::to_string(k), true, "", [k] {
                    set_line("QTVXYZ.DAT", 1, std::to_string(k));
                    return rng_msg(1, u8"小数点以下の桁数", k, 3);
                  }});
  cs.push_back({"year 10000", true, "", [] {
                  set_line("QTVXYZ.DAT", 7, "10000");
                  return rng_msg(7, u8"日付", 10000, 9999);
                }});
  cs.push_back({"second -1", true, "", [] {
                  set_line("QTVXYZ.DAT", 12, "-1");
                  return rng_msg(12, u8"時刻", -1, 9999);
                }});
  cs.push_back({"QTVCHK.DAT cut in its last line", true, "", [] {
                  return cut_msg("QTVCHK.DAT", cut_last("QTVCHK.DAT", 5), 10, 5);
                }});
  cs.push_back({"QTVHSK.DAT cut in its last line", true, "", [] {
                  return cut_msg("QTVHSK.DAT", cut_last("QTVHSK.DAT", 8), 17, 8);
                }});
  /* every field there, the line end not: the last one read short ("251.7" of 251.775) */
  for (size_t k : {1, 2, 4})
    for (const char *fn : {"QTVCHK.DAT", "QTVHSK.DAT"})
      cs.push_back({std::string(fn) + " without its last " + std::to_string(k) + " bytes", true, "", [fn, k] {
                      return eol_msg(fn, cut_tail(fn, k));
                    }});
  return cs;
}

bool has_nan_inf(const std::string &bytes)
{
  std::string s = bytes;
  for (char &c : s)
    c = (char)tolower((unsigned char)c);
  return s.find("nan") != std::string::npos || s.find("inf") != std::string::npos;
}

class Refused : public TmpDir, public ::testing::WithParamInterface<const char *> {};
INSTANTIATE_TEST_SUITE_P(Examples, Refused,
                         ::testing::Values("caisson-breakwater", "cellular-quay-wall", "fishing-port-breakwater"),
                         ex_tname);

} // namespace

/* each refusal: its message, "-1" in mode.flg, exit 1, and nothing written carries nan or inf */
TEST_P(Refused, BadInputEndsTheRunAtLoad)
{
  const std::string ex = EXAMPLES_DIR "/" + std::string(GetParam());
  const std::string res_in = EXAMPLES_DIR "/../tests/golden/ressum/" + std::string(GetParam()) + "/in";
  const bool has_res = fs::exists(res_in); /* result files reviewed for ressum */
  for (const bad_in &c : bad_cases()) {
    if (c.res && !has_res)
      continue;
    SCOPED_TRACE(c.what);
    for (const auto &e : fs::directory_iterator("."))
      fs::remove_all(e.path());
    for (const auto &e : fs::directory_iterator(ex))
      if (e.path().filename() != "README.md")
        fs::copy_file(e.path(), e.path().filename());
    if (c.res) {
      for (const auto &e : fs::directory_iterator(res_in))
        fs::copy_file(e.path(), e.path().filename());
      wr_file("KENTOH", "0       \r\nSec.    \r\n");
    }
    wr_file("mode.flg", "0\r\n");
    std::string msg = c.brk();
    std::vector<const char *> exes{c.res ? RESSUM_EXE : GRAVCALC_EXE};
    exes.insert(exes.end(), c.also.begin(), c.also.end());
    for (const char *exe : exes) {
      SCOPED_TRACE(exe);
      run_res r = run_exe(exe);
      EXPECT_EQ(r.code, 1);
      EXPECT_EQ(r.err, (c.res ? "Message: " : "error: ") + msg + "\n");
      EXPECT_EQ(rd_file("mode.flg"), "-1\r\n");
      for (const auto &e : fs::directory_iterator(".")) {
        std::string nm = e.path().filename().string();
        if (nm != c.file) {
          EXPECT_FALSE(has_nan_inf(rd_file(nm))) << nm;
        }
      }
    }
  }
}
