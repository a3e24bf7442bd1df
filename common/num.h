/* num.h: numbers of the input files, read with a check that they are numbers */
#pragma once

/* Up to n comma-separated values at s into out, each read as sscanf's "%d",
   "%f" or "%lf" reads it (blanks before a value skipped, none before a comma);
   a field that does not parse ends the line and leaves its field and the later
   ones as they were.  Returns the number of values read; end, when given, gets
   the place after the last one.  A field that reads as a value its field cannot
   hold (nan, inf, 1e999, an integer beyond 32 bits) is fatal, naming file fn
   and line ln. */
int num_scan(const char *s, int *out, int n, const char *fn, int ln, const char **end = nullptr);
int num_scan(const char *s, float *out, int n, const char *fn, int ln, const char **end = nullptr);
int num_scan(const char *s, double *out, int n, const char *fn, int ln, const char **end = nullptr);

/* one field of a CSV line as atof reads it (0.0 when no number starts it), finite */
double num_atof(const char *f, const char *fn, int ln);

/* a line that holds one whole integer and nothing but blanks around it */
int num_int(const char *s, const char *fn, int ln);
