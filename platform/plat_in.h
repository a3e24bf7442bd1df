/* plat_in.h: what the file layer and the staging of outputs share, inside the platform */
#pragma once
#include <cstdio>
#include <string>
#include <sys/types.h>
#include <unordered_map>
#include <vector>

/* ---- folders and names (plat.cpp) ---- */

/* the entries of a folder by folded name, in the order the folder lists them */
using dir_ls = std::unordered_map<std::string, std::vector<std::string>>;

/* a path into its folder and its last name; "" is the current folder */
void path_split(const std::string &path, std::string &dir, std::string &leaf);
/* dir as the start of a path in it */
std::string dir_pfx(const std::string &dir);
/* the key of a folder: its path from the root */
std::string dir_key(const std::string &dir);
/* the listing of path's folder takes in path's last name */
void ls_add(const std::string &path);
/* folded as Windows compares names */
std::string nm_fold(const std::string &s);

/* ---- staging (stage.cpp) ---- */

extern bool stg_on; /* outputs are staged */

/* a staged name: ".~gw", the process id, '-', a number; its process id */
bool stg_name(const std::string &leaf, long *pid);
/* a staged name of this run */
bool stg_own(const std::string &leaf);
/* a folder listed afresh shows the run's files as the run has left them */
void stg_over(const std::string &key, dir_ls &ls);

/* the staged stream of a write, an append or an update of path; bm: the
   binary mode; is: path exists on disk, with the permission bits mode and the
   owner uid; lnk: as a link */
FILE *stg_open(const std::string &path, const char *name, const std::string &bm, bool is, bool lnk,
               mode_t mode, uid_t uid);
/* a read of path as the run left it: false when the run has not changed it;
   else *fp (nullptr, errno ENOENT, when the run removed it) */
bool stg_read(const std::string &path, const std::string &bm, FILE **fp);
/* the run removes path, renames src to dst: as remove and rename answer */
int stg_remove(const std::string &path, const char *name);
int stg_rename(const std::string &src, const char *from, const std::string &dst, const char *to);
