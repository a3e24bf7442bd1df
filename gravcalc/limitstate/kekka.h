/* kekka.h: the result list of every tide slot */
#pragma once

/* QTVTTKEK.PDT and one B_KEKKA%d.PZK per computed slot; returns 0 */
int kekka_lst();
