/* blk.h: wall parts of QTVBLK.CAL, their volume tables, the vertex accessors and the print order */
#pragma once

/* One wall part. The head is common; the body fields in use depend on the
   kind (polygon/rectangle, caisson/cellular block, given weight, volume
   table). The bodies are kept side by side rather than overlaid, so a field
   of another kind always reads zero instead of another body's bytes. */
struct blk_rec {
  short kind;   /* -1 unused, 0 polygon, 1 rectangle, 2 caisson, 3 cellular block,
                   4 rectangle of given weight, 8 object with a volume table */
  short sub;    /* footing shape of caissons and cellular blocks */
  short aux_no;
  char name[26];
  double x0, y0;      /* origin / reference corner */
  double vol;         /* kind 4: volume for the submerged weight */
  double gam[3];      /* γ in air, γ' submerged, γsat saturated */
  double gam_aux[3];
  double lbl_pos[2];  /* where the section outline writes the part letter */
  double cg[2];       /* kinds 4, 8: given centre of gravity */

  /* kinds -1, 0, 1 (vertex count) and 2, 3 (cell counts) */
  short n[2];

  /* kinds -1, 0, 1 */
  double px[118], py[118]; /* kind 0: relative to (x0, y0); kind 1: B, H in [0], corners in [10..13] */
  short tail3[3];          /* kind 8 too */

  /* kinds 2, 3 */
  double cs_dim[4][4];
  double cs_w[2][8];  /* cell widths in the two plan directions */
  short nfill;
  char fill_nm[8][24];
  double fill[4][8];  /* per layer: thickness, γ below tide, γ above tide, γ' */
  int nout;           /* outline vertices */
  float ox[148], oy[148];
  int npts;           /* all points of ox/oy: outline, cell lines, line pairs */

  /* kinds 4, 8 */
  double w_in[4];     /* W, b, h, L */
  double cx[4], cy[4];
  double aux_f;
  double tab4[220], end4[3];
  short end4s[5];
  short vt_idx[2];    /* kind 8: table index in blk_tbl, mirror flag */
  double tab8[220], end8[3];
};

/* a volume-by-level table of a kind-8 part */
struct tbl_rec {
  char name[2][64];
  double geo[6];      /* width, H, L, V, centroid x offset, centroid y offset */
  int nlv;
  double lv[3][50];   /* [column][row]: water depth, second value, submerged volume */
  int npt;
  double pt[2][100];  /* x, y of points 1..npt (0 unused) */
  int nsg;
  int sg[2][100];     /* start, end point of segments 1..nsg (0 unused) */
};

extern blk_rec blk[20];
extern int blk_hdr[2];
extern int blk_ord[20];   /* print letter 'A' + value and output order */
extern int blk_oln;       /* line of the print orders in QTVBLK.CAL */
extern int blk_ln[20];    /* line of each part's kind in QTVBLK.CAL, its first line */
extern int ntbl;
extern int blk_tln[20];   /* line of each volume table's first name in QTVBLK.CAL */
extern tbl_rec blk_tbl[20];

int blk_rd();
int blk_vrng(int b, int *first, int *end);   /* half-open vertex range */
int blk_vtx(int b, int v, double *x, double *y);
int blk_base();                              /* base_lv := lowest vertex */
double blk_low(bool wall = false);           /* the lowest vertex of all parts, or of those on a plane
                                                in use (wall); 999.999 when none */
/* the width of plane i at the level z: the leftmost and rightmost vertex at z
   (within 0.0001) of the parts standing on it; false when none is there */
bool blk_wd(int i, double z, double *lo, double *hi);
/* a part in the wall: kind not negative, standing on some plane */
bool blk_used(int b);
/* the wall the planes examine: every plane in use has a part on it (knt_chk), every
   point within reach of the outline searches (blk_lim), a letter of its own to every
   part in the wall (blk_uniq), and every part in the wall a
   shape to weigh: a polygon at least three vertices, an area and an outline that does
   not cross itself (blk_cross), a caisson or cellular block 1 to 8 cells each way
   and a width of every cell it counts; fatal otherwise */
void blk_chk();
/* two parts in the wall with one print order: both would print as one letter,
   their tables and drawings telling them apart by nothing; fatal naming the line
   of the print orders and both parts */
void blk_uniq();
/* a point of a part, or of a plane in use, beyond +-9999 m: the outline searches
   would read it as no outline; fatal naming the part's lines or the plane's line */
void blk_lim();
/* a polygon part whose outline crosses itself (two edges not neighbours cross):
   it would weigh its loops against each other; fatal naming its vertex lines */
void blk_cross(int b);
/* a rectangle part weighed by its width and height and drawn by its corners: both
   above 0, and the corners those of its origin, width and height (1 mm), clockwise;
   fatal otherwise */
void blk_rect(int b);
/* after blk_chk: the rectangles in the wall (blk_rect), and every plane in use
   stands on its parts: each marked part rises more than 1 mm above it, some marked
   part reaches its level in each pattern (on the last plane, the wall base, a vertex
   at it: its base width), its front toe is not right of its rear toe, the last
   plane lies at the wall base (1 mm), no marked part reaches more than 1 mm below
   its level in either pattern (it stands at their foot), and its toes (unless they
   coincide) stand at the two ends of its parts' section at its level (the first
   pattern's) and at that level (1 mm); fatal naming the plane's lines */
void blk_fit();
/* the kind of a caisson (2) or cellular block (3) as the messages name it */
const char *blk_knm(int b);
/* a caisson or cellular block counts 1 to 8 cells across and along; fatal otherwise */
void blk_ncell(int b);
/* blk_ncell, then a width above 0 for every cell counted (the weight and the
   dimension drawing take n[d] widths); fatal otherwise */
void blk_cells(int b);
/* a polygon part in the wall runs clockwise, as the division takes it; fatal
   otherwise, naming its vertex lines */
void blk_cw();
/* the parts in print order (k = 0..19, then b = 0..19 with blk_ord[b] == k);
   returns their number */
int blk_seq(int seq[20]);
