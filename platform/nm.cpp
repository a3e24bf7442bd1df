/* nm.cpp: Windows names on this machine: CP932 text, names folded for comparison, folders of a path */
#include "platform/nm.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <unistd.h>

bool plat_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

bool nm_utf8(std::string_view in, std::string &out, bool strict)
{
  out.clear();
  iconv_t cd = iconv_open("UTF-8", "CP932");
  if (cd == (iconv_t)-1) { /* no converter: pass the bytes through */
    out = in;
    return true;
  }
  std::string src(in);
  char *ip = src.data();
  size_t il = src.size();
  char buf[512];
  bool ok = true;
  // Converts in rounds through a 512-byte buffer. E2BIG only means the buffer is full, so the loop
  // carries on with a fresh buffer. Any other failure, in non-strict mode, writes '?' and skips
  // one input byte.
  while (il > 0) {
    char *op = buf;
    size_t ol = sizeof buf;
    size_t r = iconv(cd, &ip, &il, &op, &ol);
    int err = errno; /* before the append, which may set it too */
    out.append(buf, op - buf);
    if (r == (size_t)-1 && err != E2BIG) { /* bad or cut sequence */
      if (strict) {
        ok = false;
        break;
      }
      out += '?';
      ++ip;
      --il;
    }
  }
  iconv_close(cd);
  return ok;
}

std::string plat_utf8(std::string_view in)
{
  std::string out;
  nm_utf8(in, out, false);
  return out;
}

std::string nm_fold(const std::string &s)
{
  std::string f(s);
  for (char &c : f)
    if (c >= 'A' && c <= 'Z')
      c += 32;
  return f;
}

std::string plat_slash(std::string_view name)
{
  std::string p(name);
  // A lead byte makes the loop skip the byte after it. For 0x95 0x5C, the 0x5C stays as it is and
  // is not turned into '/'.
  for (size_t i = 0; i < p.size(); ++i) {
    unsigned char c = p[i];
    if (c == '\\')
      p[i] = '/';
    else if (plat_lead(c))
      ++i; /* its second byte is no separator */
  }
  return p;
}

bool nm_sys(const char *name, std::string &out)
{
  std::string p = plat_slash(name);
  // Only a name with a byte of 0x80 or above goes through iconv. A plain ASCII name passes through
  // unchanged.
  bool wide = std::any_of(p.begin(), p.end(), [](char c) { return (unsigned char)c >= 0x80; });
  if (wide)
    return nm_utf8(p, out, true);
  out = p;
  return true;
}

void path_split(const std::string &path, std::string &dir, std::string &leaf)
{
  size_t sl = path.rfind('/');
  // Examples: "a" splits to "" and "a", "/a" to "/" and "a", "x/y/z" to "x/y" and "z".
  dir = sl == std::string::npos ? "" : sl == 0 ? "/" : path.substr(0, sl);
  leaf = sl == std::string::npos ? path : path.substr(sl + 1);
}

std::string dir_pfx(const std::string &dir) { return dir.empty() || dir.back() == '/' ? dir : dir + "/"; }

static std::string cwd_memo;
// The count of cwd_keep objects and pins. When it drops to zero the memo is cleared, so the next
// call reads getcwd afresh.
static int cwd_in; /* the calls that keep it */

cwd_keep::cwd_keep() { ++cwd_in; }

cwd_keep::~cwd_keep()
{
  if (--cwd_in == 0)
    cwd_memo.clear();
}

void cwd_pin(bool on)
{
  // An off with no pin still held leaves the count at zero.
  if (on)
    ++cwd_in;
  else if (cwd_in > 0 && --cwd_in == 0)
    cwd_memo.clear();
}

std::string dir_key(const std::string &dir)
{
  if (!dir.empty() && dir[0] == '/')
    return dir;
  std::string k(cwd_memo);
  if (k.empty()) {
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd))
      return dir.empty() ? "." : dir;
    k = cwd;
    if (cwd_in)
      cwd_memo = k;
  }
  if (!dir.empty())
    k += (k.back() == '/' ? "" : "/") + dir;
  return k;
}
