/* sheet.h: driver of caisdim and the dimension sheet of each caisson and cellular block */
#pragma once

int kzm_drv();
/* one sheet per caisson or cellular block; -1 when the wall has none (nothing written) */
int kzm_sheet();
