/* case.h: the case loop over the enabled cases, shared by the ordinary run and the limit-state passes */
#pragma once

/* runs the enabled cases of tide slot t (none when tide_use says so),
   setting the case indices and chapter counters before each call of run */
void case_tide(int t, void (*run)());

/* the name a message gives slot t of the case running (nullptr: its tide name) */
void case_slot_nm(const char *(*nm)(int t));

/* runs every enabled case in order (tide, load case, pattern), setting the case
   indices and chapter counters before each call of run */
void case_each(void (*run)());
