/* outl.h: views of a dimension sheet: outline points, extents, layout and outline lines */
#pragma once
#include <cstdio>
#include <vector>

/* one view: extents in metres and its origin, the lower left corner, in sheet units */
struct kzm_vw {
  double xmn, xmx, ymn, ymx;
  double w, h;
  int x0, y0;
};

extern int kzm_t;      /* text unit */
extern double kzm_s;   /* common scale, sheet units per metre */
extern kzm_vw kv_sec, kv_side, kv_plan;
extern std::vector<double> s_x, s_y, h_x, h_y; /* side-view and plan outlines */
extern int kzm_ns, kzm_nh;                     /* their point counts */

/* footing points of the plan by footing code */
int kzm_nfoot(int ft);
/* a work array of n values; a failed allocation ends the run naming the array */
void kzm_alloc(std::vector<double> &v, size_t n, const char *nm);

int kzm_outl(int b);
int kzm_ext(int b);
int kzm_lay();
int kzm_draw(int b, FILE *fp);

/* sheet coordinates of a point of a view */
int kzm_X(const kzm_vw &v, double x);
int kzm_Y(const kzm_vw &v, double y);
/* "L" line of the views: plain, weight 2 */
void kzm_ln(FILE *fp, int x1, int y1, int x2, int y2);
