/* cs_fit.h: the members of a caisson or cellular block against its body */
#pragma once

/* part b, a caisson or cellular block with 1 to 8 cells of some width each way
   (blk_cells), can be built as given: a length L above 0; no member size below 0; a caisson's slab thinner than its height H, a
   cellular block's H above 0; side walls, partitions and cells that make up the
   width B and the length L within 5 mm; fill layers no deeper than the cells
   (H - t, or H) within 5 mm; two vertical (and a caisson's two horizontal) haunches
   no wider than any cell, and a horizontal footing's haunch no wider than the
   footing, within 0.5 mm; an outline (its outer points) as high as H and as wide as
   B with Bf for each side the footing shape puts a footing on, the origin (x0, y0)
   at its leftmost x and its lowest level, and a footing tf thick at its outer edge
   where the outline draws that tip as one vertical edge up from the base, or no
   thicker where the tip's top corner is cut off (a chamfer or a step: the outline
   rises inward from its top before the footing's top, level to the haunch of a
   horizontal footing, sloping to the body of a trapezoidal one), within 5 mm.
   Fatal otherwise, naming the lines of QTVBLK.CAL */
void cs_fit(int b);

/* cs_fit on every caisson and cellular block in the wall, in print order */
void cs_used();
