/* csv.h: the block-division figure of a sheet and its division-point file */
#pragma once
#include <cstdio>
#include <vector>

/* division figure of sheet (k, a) into the open drawing, and QTV_DV%1d%1d.CSV */
int bdv_csv(FILE *fp, int k, int a);

/* one world segment as a line of the given type, weight 1 */
void bdv_line(FILE *fp, double x1, double y1, double x2, double y2, int type);
/* the number n at a world point, text size bdv_t2 */
void bdv_text(FILE *fp, double x, double y, int n);
/* the sloped water line of tide k: from the wave-pressure height to the tide */
int bdv_wline(double *x1, double *y1, double *x2, double *y2, int k);

/* the last clipped piece of a buoyancy-part sheet */
struct bdv_poly_t {
  std::vector<double> x, y;
};
extern bdv_poly_t bdv_poly;

/* division points of part r from its n division lines: the polygon's own
   vertices, then the new line ends, then (a = 1) the new points of bdv_poly */
int bdv_pts(int r, int n, const double *x1, const double *y1, const double *x2, const double *y2,
            std::vector<double> &px, std::vector<double> &py, int *np, int a);
