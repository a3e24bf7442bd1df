/* num.h: numbers of the input files, read with a check that they are numbers */
#pragma once

/* n comma-separated fields at s into out, each read as sscanf's "%d", "%f" or
   "%lf" reads it; blanks may stand around a value.  A field that is not wholly
   a number of its kind is fatal, naming file fn, line ln and the field: empty
   or missing (the line has fewer fields), text, a number followed by other
   text ("1.2x"), a real in an integer field ("2.9", "1e5"), or a value its
   field cannot hold (nan, inf, 1e999, an integer beyond 32 bits).  Without
   end the n fields are the whole line: blanks, or one empty field after a
   trailing comma, may follow; a further field is fatal.  With end, the line
   is read on by the caller, and end gets the place of the next field (after
   its comma). */
void num_scan(const char *s, int *out, int n, const char *fn, int ln, const char **end = nullptr);
void num_scan(const char *s, float *out, int n, const char *fn, int ln, const char **end = nullptr);
void num_scan(const char *s, double *out, int n, const char *fn, int ln, const char **end = nullptr);

/* one field of a CSV line, as atof reads it: 0.0 when empty (blanks only),
   else wholly a finite number or fatal as above */
double num_atof(const char *f, const char *fn, int ln);

/* a line that holds one whole integer and nothing but blanks around it */
int num_int(const char *s, const char *fn, int ln);

/* the switch of a one-number file (KESON, ZUMEN.DAT, KENTOH): the first four
   bytes of the line (three when a double-byte character would be cut), wholly a
   whole number with blanks or a CR around it, or fatal as num_int; an empty line
   is 0 */
int num_one(const char *s, const char *fn, int ln);

/* a whole number of condition file fn, line ln, outside lo..hi: fatal, naming
   the file, the line, what it is and the range */
void num_rng(const char *fn, int ln, const char *what, int v, int lo, int hi);
