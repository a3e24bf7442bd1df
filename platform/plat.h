/* plat.h: stand-ins for the Windows services the programs rely on */
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/ls.h"    /* Windows names to paths: plat_path, plat_reset */
#include "platform/nm.h"    /* CP932 names: plat_lead, plat_slash, plat_utf8 */
#include "platform/stage.h" /* the start and end of a run: plat_begin, plat_end */

/* message box: "caption: text" as one UTF-8 line on stderr, returns at once */
void msg_box(const char *text, const char *caption);

/* one line of the progress display, as UTF-8 on stderr */
void prg_out(const char *text);

/* run date and time; yy is the two-digit year */
struct plat_tm {
  int yy, mon, day, hour, min, sec;
};
plat_tm plat_now();
void plat_set_clock(plat_tm (*fn)()); /* nullptr restores the wall clock */

/* remove and rename with Windows names; they return what remove and rename do
   (-1, errno EILSEQ, for a name that is not CP932) */
int plat_remove(const char *name);
int plat_rename(const char *from, const char *to);

/* fopen with Windows semantics: names matched without case, text mode
   (CR LF <-> LF, 0x1A ends a read) unless the mode holds 'b';
   nullptr, errno EILSEQ, for a name that is not CP932; while staged, nullptr
   with errno EROFS for a read-only file opened for writing */
FILE *plat_open(const char *name, const char *mode);

/* flushes and closes every text-mode stream of plat_open still open, so that
   an end in mid-write leaves what was written and nothing allocated;
   the name of the first that could not be written, else "" */
std::string plat_close_all();
