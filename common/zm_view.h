/* zm_view.h: the view of the turned calculation drawings and the helpers they share */
#pragma once
#include <cstdio>

/* Sheet x runs along world elevations, sheet y along world horizontal
   positions: X(y) = xr - trunc((y - ymin) s), Y(x) = yr - trunc((x - xmin) s). */
struct zm_view_t {
  int t;                        /* text size */
  double xmin, xmax, ymin, ymax; /* figure box, m */
  double s;                     /* sheet units per metre */
  double ps;                    /* sheet units per kN/m2 */
  double pmax;                  /* largest pressure drawn */
  double pumax;                 /* largest uplift of all planes */
  int xr;                       /* sheet x of ymin */
  int yr;                       /* sheet y of xmin */
  int y0;                       /* pressure base line */
  int ya;                       /* where the level lines start */
  int w, h;                     /* room along sheet y and sheet x */
};
extern zm_view_t zm_view;

int zm_X(double y); /* sheet x of an elevation */
int zm_Y(double x); /* sheet y of a horizontal position */

/* drawing commands; angles 0, 90, 180 are written "%4d" after a blank */
void zm_line(FILE *fp, int x1, int y1, int x2, int y2, int style, int weight);
void zm_text(FILE *fp, int x, int y, int size, int ang, const char *txt);


/* box of the figure: the parts and tides, then the other forces of every set */
int zm_bbox(int unused);
void zm_bbox_sec(); /* parts and tides only, from a fresh box */
void zm_bbox_ext(); /* widens by the points of application of the other forces */
/* widens ymin/ymax by the elevation points, so their level lines stay on the figure */
void zm_lvbox();

/* section outline and part letters */
int zm_sect(FILE *fp);

/* Level list: at most 57 entries (four tides, plane, crown, base, 50 points).
   flg 0 the plane (blockdiv: the wave-pressure height), 1 a tide, 2 another level. */
enum { ZM_NLV = 57 };
struct zm_lv_t {
  double lv;
  int flg;
  char lb[64];
};
extern zm_lv_t zm_lvl[ZM_NLV];
extern int zm_nlv;
void zm_lv_clr();
bool zm_lv_near(double lv); /* some entry within 0.0001 */
void zm_lv_add(double lv, int flg, const char *lb);
/* highest first: a pair is exchanged when level a < level b, and also when
   equal if on_eq (equal levels then change places each time they meet) */
void zm_lv_sort(bool on_eq);
/* sheet x of a label: at least trunc(1.6t) beyond the one before (prev) */
int zm_leg(int X, int *prev, int t);
/* a level line from Y1 to Y4: straight at X, or over to X' between Y2 and Y3 */
void zm_lead(FILE *fp, int X, int Xp, int Y1, int Y2, int Y3, int Y4);
/* the label and level of an entry, "%s%+8.3f" at angle 90 */
void zm_lvtxt(FILE *fp, int x, int y, int t, const zm_lv_t &e);

/* the level list of gzm_tide (near_side) or zm_tide, sorted; returns the label width */
int zm_lvls(int i, bool near_side);

/* level lines on the near side (cases 0-2) and the far side; zm_tide takes
   i < 0 for a drawing without a plane */
int gzm_tide(int i, FILE *fp);
int zm_tide(int i, FILE *fp);

/* tide mark at sheet point (X, Y) turned by th radians */
int zm_wlmk(FILE *fp, int X, int Y, double th);
