/* cur.h: the current case and the run-wide values the driver sets for every stage */
#pragma once

extern int cur_tide;  /* 0 H.W.L., 1 L.W.L., 2 H.H.W.L., 3 arbitrary tide */
extern int cur_case;  /* 0 wave pressure, 1 earthquake */
extern int cur_pat;   /* wave: 0 crest, 1 trough; seismic: 0 seaward, 1 landward */
extern int cur_k;     /* cur_pat + 2 * cur_case */
extern int chap_no, pat_no, sec_no; /* numbers of the chapter titles */

extern char tide_nm[4][32];
extern char case_nm[4][32];
extern const char pt_pfx[]; /* plane-name prefix when kentoh_n is set */

extern double crest;      /* wall crest level */
extern double base_lv;    /* wall base level: lowest vertex of all wall parts */
extern int keson;         /* caisson corner-haunch option; 1 without the KESON file */
extern int khn_sw;        /* 1 when a caisson stands on some examination plane */
