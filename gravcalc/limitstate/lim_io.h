/* lim_io.h: what the capture, the CSV files, the detail-design file and the
   passes share inside the limit-state folder */
#pragma once
#include <cstdio>
#include <string>

struct lim_rec;

/* fatigue group of the pass in progress: gen_grkh records take 4 * group + slot as their case */
extern int genh_grp;

/* heading lines of the record blocks */
std::string lim_head(int kind, int tide, int phase);
std::string khn_head(int tide, int pat);

/* the polyline count, its points and the uplift line of a record block */
void lim_pts(FILE *fp, int npt, const double *pp, const double *pz, double pu_e, const double *px);

/* a file for the caisson detail design, under its own name also in the passes;
   one that cannot be created is fatal with the detail design's message, and it
   is closed by out_close, since that program would read a missing or cut file */
FILE *lim_open(const char *name);

/* when a fishing-port pressure row shows a record's value: always, for the
   standing wave (formula type 0), for the standing wave with partial breaking
   considered, for the other formula types; the CSV files and the tables agree */
enum { C_ALL, C_STD, C_STD_PB, C_OTH };
bool lim_shows(int when, const lim_rec &r);
