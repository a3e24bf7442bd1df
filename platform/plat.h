/* plat.h: stand-ins for the Windows services the programs rely on */
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

/* a first byte of a CP932 double-byte character */
bool plat_lead(unsigned char c);
/* the Windows name with '/' for every backslash that is a character of its own
   (0x5C also ends 表, ソ, 能 and 十) */
std::string plat_slash(std::string_view name);

/* CP932 bytes to UTF-8; a byte sequence that is not CP932 becomes '?' */
std::string plat_utf8(std::string_view cp932);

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

/* Windows path of the system (CP932, backslashes, names matched without case)
   to the path of the file on this machine (UTF-8); create: the name a new file
   gets; "" with errno EILSEQ for bytes that are not CP932.
   Each folder is listed once a run and then kept up to date with the files
   this process creates, renames and removes through this layer: the working
   folder belongs to the run, and another process that changes it during the
   run is not seen */
std::string plat_path(const char *name, bool create);

/* start of a run: the folders are listed afresh when next looked up */
void plat_reset();

/* remove and rename with Windows names; they return what remove and rename do
   (-1, errno EILSEQ, for a name that is not CP932) */
int plat_remove(const char *name);
int plat_rename(const char *from, const char *to);

/* fopen with Windows semantics: names matched without case, text mode
   (CR LF <-> LF, 0x1A ends a read) unless the mode holds 'b';
   nullptr, errno EILSEQ, for a name that is not CP932 */
FILE *plat_open(const char *name, const char *mode);

/* flushes and closes every text-mode stream of plat_open still open, so that
   an end in mid-write leaves what was written and nothing allocated;
   the name of the first that could not be written, else "" */
std::string plat_close_all();

/* staging, from plat_stage(true) to the end of the run: a file opened for
   writing or appending, removed or renamed takes effect only at plat_commit;
   until then it is written under a hidden name beside it (".~gw", the process
   id, '-', a number), read back from there, and listed as the run left it.
   Staged files of a run that was killed are removed when their folder is first
   listed.  plat_commit puts every file in place, each in one step (the file
   takes the permission bits of the one it replaces), and keeps what it
   replaced or removed under hidden names; it gives the name of the first file
   it could not put in place (the ones before it stay in place), else "".
   plat_keep then lets the kept files go (the commit stands); plat_undo puts
   every one back, removes what the commit added and drops the staged files,
   and gives the name of the first file it could not put back (its old content
   then stays under its hidden name until the next run), else "".
   plat_discard drops the staged files.  Each of them ends the staging */
void plat_stage(bool on);
std::string plat_commit();
void plat_keep();
std::string plat_undo();
void plat_discard();
/* for a signal handler: true when the staging is changing, and the signal is
   raised again once it is done; plat_discard_sig drops the staged files using
   nothing but unlink */
bool plat_sig_hold(int sig);
void plat_discard_sig();
