/* wt_res.h: the per-part weight results the weight calculators fill and the weight stage tabulates */
#pragma once

/* Per-part weight results, indexed like blk (b = 0..19).  The per-kind
   calculators fill them: the weight set in mode 0, the below-tide set in
   mode 1.  Each calculator clears the set it fills before summing; a part
   that carries no buoyancy gets only fw := 0.
   Units: kN/m for kinds 0, 1, 4 and 8; kN per part for kinds 2 (caisson)
   and 3 (cellular block), which the per-plane tables divide by the part
   length L (cs_dim[2][0]).  In the below-tide set only kind 3 is per part:
   kind 2 stores its buoyancy per metre. */
struct wt_rec {
  /* weight set */
  double w;     /* weight W */
  double xg;    /* centre of gravity x */
  double yg;    /* centre of gravity y */
  double swx;   /* sum W*x */
  double swy;   /* sum W*y */
  double sv;    /* volume sum V (kinds 2 and 3 only) */
  /* below-tide set: weight below the water line with the buoyancy unit weight */
  double fw;    /* buoyancy F */
  double xf;    /* its centre x */
  double yf;    /* its centre y */
  double sf[2]; /* sum F*x, sum F*y */
  double fv;    /* volume (kind 3 only) */
};
extern wt_rec wt_res[20];
