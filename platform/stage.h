/* stage.h: the run's outputs staged beside their files while it runs, and the start and end of a run */
#pragma once
#include <cstdio>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/types.h>

#include "platform/jr.h"

/* Staging, from plat_begin to plat_end: a file opened for writing or
   appending, removed or renamed takes effect only at the end; until then it is
   written under a hidden name beside it (".~gw", the run's id, '-', a number),
   read back from there, and listed as the run left it */
extern bool stg_on;

/* start of a run of program prog in the current folder: the dead runs of the
   folder rolled back, mode.flg says -1, and the outputs are staged from here.
   0; 1 when another run of prog holds the folder (named in who; nothing was
   changed); 2 when mode.flg cannot be written (the run must not go on: a flag
   it could not write is removed, and an earlier run's read-only one replaced
   where the folder allows) */
int plat_begin(const char *prog, jr_who &who);

/* how the end of a run went */
struct plat_fin {
  bool ok = false;       /* every output in place and the 0 written */
  std::string bad;       /* the output that could not be put in place */
  int sig = 0;           /* a signal that came during the commit and ended it */
  bool zero_bad = false; /* the 0 could not be written */
  std::string left;      /* the first output whose old file could not be put back */
  bool flag_bad = false; /* the -1 could not be written either (the flag is then gone where fresh) */
};
/* end of a run.  status 0: every output in place, the 0 written, what they
   replaced dropped, in one commit; failing any of these, or with status -1,
   every output back as it was, the staged ones dropped and -1 written (fresh:
   a flag that cannot be written goes).  What could not be put back keeps its
   old file hidden, named in the journal for the next run of any program */
plat_fin plat_end(int status);

/* the files of a dead run that this run met and could not put back (paths on
   this machine): its journal stays, and a later run tries again */
const std::vector<std::string> &plat_stuck();

/* for a signal handler: true when the staging is changing, and the signal is
   raised again once it is done; plat_discard_sig drops the staged files and
   the journals using nothing but unlink */
bool plat_sig_hold(int sig);
void plat_discard_sig();

/* the staged stream of a write, an append or an update of path; bm: the
   binary mode; is: path exists on disk, with its stat st (a link's target);
   lnk: path is a link.  A read-only file is refused: nullptr, errno EROFS */
FILE *stg_open(const std::string &path, const char *name, const std::string &bm, bool is, bool lnk,
               const struct stat &st);
/* a read of path as the run left it: false when the run has not changed it;
   else *fp (nullptr, errno ENOENT, when the run removed it) */
bool stg_read(const std::string &path, const std::string &bm, FILE **fp);
/* the run removes path, renames src to dst: as remove and rename answer;
   a read-only file is neither removed nor replaced (EACCES), as on Windows */
int stg_remove(const std::string &path, const char *name);
int stg_rename(const std::string &src, const char *from, const std::string &dst, const char *to);
