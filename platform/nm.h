/* nm.h: Windows names on this machine: CP932 text, names folded for comparison, folders of a path */
#pragma once
#include <string>
#include <string_view>

/* a first byte of a CP932 double-byte character */
bool plat_lead(unsigned char c);
/* the Windows name with '/' for every backslash that is a character of its own
   (0x5C also ends 表, ソ, 能 and 十) */
std::string plat_slash(std::string_view name);

/* CP932 bytes to UTF-8; a byte sequence that is not CP932 becomes '?' */
std::string plat_utf8(std::string_view cp932);
/* the same, but with strict a sequence that is not CP932 makes it fail */
bool nm_utf8(std::string_view in, std::string &out, bool strict);

/* folded as Windows compares names: ASCII letters only */
std::string nm_fold(const std::string &s);
/* the Windows name in the file system's UTF-8 with '/' for its separators;
   false when the bytes are not CP932 (a name made up of '?' could open another file) */
bool nm_sys(const char *name, std::string &out);

/* a path into its folder and its last name; "" is the current folder */
void path_split(const std::string &path, std::string &dir, std::string &leaf);
/* dir as the start of a path in it */
std::string dir_pfx(const std::string &dir);
/* the key of a folder: its path from the root, so that a change of the
   current folder does not mix two folders */
std::string dir_key(const std::string &dir);

/* the current folder is taken once while one stands: no call of the layer
   moves it, and a process that moves between two calls sees its new folder */
struct cwd_keep {
  cwd_keep();
  ~cwd_keep();
};
/* the same from a run's start (on) to its end: a run does not move */
void cwd_pin(bool on);
