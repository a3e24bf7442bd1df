/* frame.h: program frame, exit flag, line reads and checked output files */
#pragma once
#include <cstdio>

extern const char *err_cap; /* caption of fatal messages: "error", ressum "Message" */

/* closes what is still open, puts the run's outputs in place with the 0 of
   mode.flg (status 0; one that cannot be written or put in place, a 0 that
   cannot be written or a signal that comes meanwhile makes it -1, with every
   output back as it was) or drops them all, and ends the process (exit code 0
   or 1); a flag that cannot be written is said and ends with 1 */
[[noreturn]] void end_flg(int status);

/* every LF of the buffer becomes NUL, then its last byte */
int ln_trim(char *buf, int size);

/* start of a run, before the condition files are loaded: the folder listings are dropped */
int pre_ini();

/* sets the ending signals to drop the staged outputs and a file-size limit to
   fail a write instead of killing, before anything else; rolls back what a dead
   run left in the folder; refuses (exit 1, the flag untouched) while another
   run of the same program holds the folder; marks the run failed in mode.flg
   (an earlier run's read-only flag is replaced; a flag that cannot be written
   ends it with 1 before anything is read, and is removed), a signal that came
   meanwhile ending the run only then; stages every output from then on, so
   that a caught signal or a fatal end drops them, runs a program's driver,
   then ends normally */
[[noreturn]] void run_prog(int (*drv)());

/* the fatal-error convention: message box (caption err_cap unless given), then end_flg(-1) */
[[noreturn]] void err_end(const char *msg, const char *cap = nullptr);
[[noreturn]] void err_endf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

/* one input-file line into a 256-byte buffer, trimmed; false at end of file;
   a longer line, one holding a NUL byte or bytes that are not CP932, or a read
   error, is fatal, naming file fn and its line number no */
bool ln_get(char *buf, FILE *fp, const char *fn, int no);
/* one line of a file the programs write and read back, at most 255 bytes into
   a 256-byte buffer, trimmed ("" when none is left); false once the read met
   the end of the file, so a last line without its line end comes with false;
   a read error is fatal, naming file fn */
bool ln_next(char *buf, FILE *fp, const char *fn);
/* a NUL byte in line no of file fn: fatal, naming both */
[[noreturn]] void ln_nul(const char *fn, int no);
/* the n bytes of line no of file fn that are not all CP932 text (txt_bad), a
   file saved in UTF-8 above all: fatal, naming both, the first such byte and
   how to convert the file */
void ln_cp932(const char *s, size_t n, const char *fn, int no);
/* a read error (the stream's error flag) in line no of file fn, or in the file
   when no is 0: fatal, naming both; taken for the end, what follows would be lost */
[[noreturn]] void ln_err(const char *fn, int no);

/* an output file the program creates ("wt" unless mode says otherwise);
   a file that cannot be created or written is fatal, naming the file;
   fail, when given, is the writer's own message for a failed create (one %s, the name) */
FILE *out_open(const char *name, const char *mode = "wt", const char *fail = nullptr);
/* after an open of output name failed: fatal, saying the file is read-only, when it is */
void out_ro(const char *name);
void out_close(FILE *fp);

/* the outputs of the run, known by name: out_open registers its files;
   out_reg registers another stream, or a text being built, bound for a file
   (dmy: one that discards what it is given), out_drop forgets one that
   ends without out_close */
void out_reg(const void *fp, const char *name, bool dmy);
void out_drop(const void *fp);
/* the name an output was registered with (dmy set), nullptr when it was not */
const char *out_name(const void *fp, bool *dmy = nullptr);
/* the registered output opened last and still open, nullptr when none */
const void *out_last();
