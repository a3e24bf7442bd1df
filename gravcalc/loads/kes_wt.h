/* kes_wt.h: caisson weight table, its member geometry and the cell grouping */
#pragma once
#include <cstdio>
#include <string>
#include <vector>

/* one member of a caisson, x and y relative to the part's origin */
struct kes_mem {
  char name[17]; /* 16 bytes */
  double a, b, c;
  int cnt;
  int dv;        /* 1, 2 or 3 */
  double x, y;
};

/* centres across the cells, relative to the part's origin */
struct kes_avg {
  double xm;     /* mean cell centre */
  double xw;     /* cell centre weighted by the cell widths */
  double xi;     /* weighted by the widths inside the vertical haunches */
  double xp;     /* mean partition centre, 0 with one cell across */
  double pos[8]; /* centre of each cell across */
};

/* a row of a weight table of caissons and cellular blocks */
struct kes_row {
  std::string name; /* at most 16 bytes */
  double a, b, c;
  int cnt;
  int dv;           /* signed: a negative divisor takes the volume away */
  double gam;       /* unit weight */
  double x, y;      /* relative to the origin until kes_val makes them absolute */
  int kind;         /* 0 ordinary, 1 last of a group, 2 subtotal of the group */
  double v, w, wx, wy;
};

/* members of caisson b into mem[11]; returns the member count */
int kes_buz(int b, kes_mem *mem, kes_avg *avg);

/* distinct values of v[0..n-1] in order of first appearance, with their counts;
   exact comparison, and v[0] is always taken (n = 0 gives one group) */
int val_grp(const double *v, int n, std::vector<double> &gv, std::vector<int> &gc, int *ng);

/* every pair of a group of A and a group of B, B outer and A inner */
int grp_prod(const std::vector<double> &va, const std::vector<int> &ca, int na,
             const std::vector<double> &vb, const std::vector<int> &cb, int nb,
             std::vector<double> &pa, std::vector<double> &pb, std::vector<int> &pc, int *np);

/* weight table of caisson b (BKVV_, BKVM_) and its weight set of wt_res */
int kes_wt(int b, FILE *fp);

/* helpers shared with the cellular-block table */
/* cell geometry of part b: pos, xm, xw, xp (xi when inner is set) */
void kes_pos(int b, kes_avg *avg, bool inner);
/* rejects a part whose cell or layer counts the tables cannot hold */
void kes_chk(int b);
/* mean centre of the cells across whose width is w */
double kes_grpx(int b, const kes_avg &avg, double w);
/* s cut to at most 16 bytes, never inside a double-byte character */
std::string kes_nm16(const char *s, size_t max);
/* rounds every row in table order, fills the subtotals and returns the sums
   V, W, W·x, W·y of the ordinary rows in tot */
void kes_val(std::vector<kes_row> &rw, double x0, double y0, double tot[4]);
/* lines after the count line, the same in both tables */
int kes_nln(const std::vector<kes_row> &rw);
/* the footing and its haunch below the tide, by footing shape sub (B body
   width, Bf footing width, hf haunch height, dh its dry part): the count of
   footings, the widths of the haunch's triangle and rectangle and the x of the
   footing, triangle and rectangle rows */
struct kes_wft {
  int cnt;
  double tri, rect;
  double x_ft, x_tri, x_rect;
};
kes_wft kes_wetft(int sub, double B, double Bf, double hf, double dh);
/* index of the last row that is printed (count above zero), -1 for none */
int kes_last(const std::vector<kes_row> &rw);
