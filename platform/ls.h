/* ls.h: the folder listings behind Windows names: read once a run, kept by the run's own changes */
#pragma once
#include <string>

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

/* the path on this machine of a Windows name; false (errno EILSEQ) for a name that is not CP932 */
bool path_of(const char *name, std::string &out);

/* the listing of path's folder takes in path's last name, or lets it go */
void ls_add(const std::string &path);
void ls_del(const std::string &path);
