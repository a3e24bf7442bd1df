/* rpt.h: report data files, generated tables and drawing files */
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

extern int gen_mode;     /* 0 ordinary run, 1 limit-state pass, 2 calm pass */
extern int run_dt[6];    /* two-digit year, month, day, hour, minute, second */
extern char dt_fl[256];  /* processing file name of the header line */

/* the run date and time of the clock into run_dt (over the file's own) */
void run_dt_now();

/* the names the writers use: the dummy names in the limit-state passes */
const char *pdt_nm(const char *own);
const char *pfm_nm(const char *own);
const char *pzk_nm(const char *own);

/* an output file of the writers (closed with out_close); the dummy names go to a
   stream that formats and discards, so the limit-state passes leave no dummy file */
FILE *rp_open(const char *name);
/* tests see the dummy outputs: open gives the stream they go to (nullptr: discarded) */
void rp_dmy_tap(FILE *(*open)(const char *name));

/* Every number a writer formats into an output passes one check here: a value
   that is not finite ends the run ("-1") with a message naming the file it was
   bound for and, when the program has said so through rp_ctx, what it was
   computing.  Streams that discard (the dummy outputs) are not checked.
   rp_pr is fprintf into a registered output stream; rp_sn, rp_str and rp_vstr
   format text bound for the output opened last; pfm_add is bound for its table. */
void rp_pr(FILE *fp, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void rp_vpr(FILE *fp, const char *fmt, va_list ap);
int rp_sn(char *buf, size_t n, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
/* what is being computed, named by the message (nullptr: nothing) */
void rp_ctx(const char *text);

/* line 2 of a report data file */
int pdt_hdr(FILE *fp);

/* creates a report data file (dummy name in the limit-state passes)
   and writes its title line and header line */
FILE *pdt_open(const char *own, const char *title);

/* a chapter of the current case: the file named by nm_fmt with the tide and
   case numbers, its title "<ttl>[%-8s]%s" with their names, then "$1  tmpl"
   and the numbered heading "00  %1d-%1d-%1d.<head>" with sec the section */
FILE *pdt_case(const char *nm_fmt, const char *ttl, const char *tmpl, int sec, const char *head);

/* directive lines: code is "$0" or "$1" */
void rp_dir(FILE *fp, const char *code, const char *tmpl);                 /* template */
void rp_dirz(FILE *fp, const char *code, const char *tmpl, const char *zk); /* template and drawing */
void rp_zk(FILE *fp, const char *code, const char *zk);                    /* drawing alone */
void rp_keep(FILE *fp, int lines);                                         /* "$R  %d" */
/* field line NN, value formatted by the writer */
void rp_fld(FILE *fp, int nn, const char *fmt, ...) __attribute__((format(printf, 3, 4)));

/* printf into a string of any length */
std::string rp_str(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string rp_vstr(const char *fmt, va_list ap);

/* a generated table, kept in memory until it is written whole */
struct pfm_t {
  std::string file;          /* file created */
  std::string head;          /* name written on line 1 */
  std::vector<std::string> ln;
  ~pfm_t(); /* a table dropped unwritten is no longer what text is bound for */
};
void pfm_begin(pfm_t &t, const char *own);
void pfm_add(pfm_t &t, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
/* a per-plane table of the current case: its name from fmt with the tide and
   case numbers and the plane letter 'A' + i, named in the open chapter fp */
void pfm_plane(pfm_t &t, const char *fmt, int i, FILE *fp);
/* writes the table; count < 0 writes the number of lines held */
void pfm_end(pfm_t &t, int count = -1, const char *cnt_fmt = "%d");

/* creates a drawing file: its own name, then "46  %2d" with the height */
FILE *pzk_open(const char *own, int height);
/* the frame of the full sheet */
void zk_frame(FILE *fp);
/* a sheet coordinate: truncated toward zero; a value that is not finite or
   does not fit a sheet coordinate is fatal */
int zk_int(double v);
