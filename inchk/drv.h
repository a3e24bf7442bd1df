/* drv.h: driver of the check list, its scratch file and its page files */
#pragma once

int chk_drv();
/* every text page of the list into CHKLIST.TMP */
int chk_list();
/* the line count of every page of CHKLIST.TMP into CHKCNT.TMP */
int chk_count();
/* one generated table per page, then QTVZINDT.PDT naming them in order */
int chk_split();
