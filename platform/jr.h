/* jr.h: the journal of a run: its outputs staged beside their places, the commit that puts them there all together, and the roll back of a run that died */
#pragma once
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <unordered_map>
#include <vector>

/* where an entry stands in the commit: each step of the commit is one
   transition, made by one call of the file system */
enum jr_st : char {
  JR_STAGED,  /* the run's file under its staged name, or none (the run removed it); nothing done */
  JR_ADDED,   /* renamed into a place where nothing stood */
  JR_HELD,    /* no exchange: the file that stood there also (linked) or only (moved aside) under the old name */
  JR_OVER,    /* from JR_HELD: the run's file renamed over the place */
  JR_SWAPPED, /* exchanged with the file that stood there, which has the staged name */
  JR_ASIDE,   /* a file the run removed, moved aside to the old name */
};

/* one file the run changed, by its path on this machine */
struct jr_ent {
  std::string tmp; /* the staged copy, "" when the run removed the file */
  std::string nm;  /* the name as the run gave it, for messages */
  std::string dst; /* where the commit puts it: a link's target, else the path */
  std::string old; /* the hidden name the file standing there takes, chosen in the plan */
  bool had = false; /* a file stood there when the run first changed it */
  bool mine = true; /* and it was the user's own, which a second name may keep */
  int mode = -1;    /* its permission bits, which the run's file takes; -1 when none stood there */
  ino_t oino = 0;   /* the file that stood there (0 none): still in the place, or under the staged name */
  off_t osz = 0;    /* its size and time, which tell it in a copy of the folder */
  struct timespec omt = {};
  bool ids = true;  /* the files' identities tell (not a copy) */
  int no = 0;       /* its line in the plan */
  jr_st st = JR_STAGED;
  bool kept = false; /* could not be put back or dropped: its names stay for the next run */
};

/* the run's entries by path, in no order */
std::unordered_map<std::string, jr_ent> &jr_tab();

/* the table changes with signals held back: one that came meanwhile takes
   its course when the change is done (jr_sig_hold tells the handler) */
struct jr_hold {
  jr_hold();
  ~jr_hold();
};
bool jr_sig_hold(int sig);

/* a new hidden name of the run in the folder of path, its journal there made
   first; "" (errno set) when the folder takes none */
std::string jr_new(const std::string &path);
/* what a hidden name is: 0 none of ours, 1 a file of a run, 2 a run's journal;
   the run's id in *id */
int jr_hid(const std::string &leaf, std::string *id);
/* a folder first listed, with the hidden names it holds: the journal of a run
   that is gone rolls that run back (or finishes it when its 0 stands) in every
   folder it names, and a run's files without a journal go; true when that
   changed a folder */
bool jr_meet(const std::string &dir, const std::vector<std::string> &hid);

/* another run, as its journal names it */
struct jr_who {
  std::string prog, host, pid;
};
/* the files of dead runs that this process could not put back (paths on this
   machine); their journals stay for a later run to try again */
std::vector<std::string> &jr_stuck();

/* start of a run of program prog in the current folder: its journal made and
   locked before the folder is listed, so that of two runs that start at once
   each meets the other's */
void jr_start(const char *prog);
/* true, who naming it, when the listing of the working folder met a live run of
   the same program there */
bool jr_rival(jr_who &who);
/* mode.flg (path) says status, in one step: a staged flag renamed over it, or
   -1 written over a "0" or "-1" in one write (a device is written in place, and
   -1 where the folder takes no new file); fresh: a flag that cannot be written
   goes rather than stay stale */
bool jr_flag(const std::string &path, int status, bool fresh);

/* how a commit went: ok, or what stopped it (a file not put in place, a
   signal, the 0) */
struct jr_res {
  bool ok = false;
  std::string bad;
  int sig = 0;
  bool zero_bad = false;
};
/* every entry in place, the 0 in the flag at path, the old copies dropped and
   the journal ended; or, failing any, every entry put back, the staged files
   left for jr_drop */
jr_res jr_commit(const std::string &flag);
/* the staged files go, a commit begun put back first (an entry the commit could
   not put back is tried once more); the first file that could not go back, else "" */
std::string jr_drop();
/* the end of the run's journal: removed unless something of it is kept */
void jr_end();
/* for a signal handler: the staged files and the journals go, by unlink alone */
void jr_drop_sig();

/* the new staged file tmp (fd when open, else -1) takes the group and the access
   list of old (at path from), where the user may; an access list its folder
   handed down goes where old had none */
void jr_like(int fd, const char *tmp, const char *from, const struct stat &old);
