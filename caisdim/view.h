/* view.h: titles and dimension chains of the three views of a dimension sheet */
#pragma once
#include <cstdio>
#include <vector>

int kzm_view(int b, FILE *fp);

/* the chains of a part, in drawing order (exposed for the tests) */
enum { KC_SEC_A, KC_SEC_B, KC_SEC_C, KC_SEC_D, KC_SIDE_A, KC_SIDE_B, KC_SIDE_C, KC_SIDE_D,
       KC_SIDE_E, KC_PLAN_A, KC_PLAN_B, KC_PLAN_C };
/* intervals of chain c of part b; false when the part has no such chain */
bool kzm_chain(int b, int c, std::vector<double> &len);
