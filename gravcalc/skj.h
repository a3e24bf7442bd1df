/* skj.h: the input-conditions chapter, written once before the case loop */
#pragma once

/* QV000SKJ.PDT and its generated table QTV_SKJ.PFM */
int skj_pdt();
