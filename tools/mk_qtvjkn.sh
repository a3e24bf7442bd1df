#!/usr/bin/env bash
# Writes examples/caisson-breakwater/QTVJKN.CAL, the basic conditions of the example
# caisson breakwater, from the readable list of lines below: 764 lines, CP932, CR LF.
# Lines not listed are written empty. Run from anywhere: bash tools/mk_qtvjkn.sh
set -euo pipefail
cd "$(dirname "$0")/.."
out=examples/caisson-breakwater/QTVJKN.CAL

declare -A ln
L() { ln[$1]=$2; }
zeros() { local n=$1 s=0.00; for ((k = 1; k < n; ++k)); do s+=,0.00; done; echo "$s"; }
twos() { local n=$1 s=2; for ((k = 1; k < n; ++k)); do s+=,2; done; echo "$s"; }
ints0() { local n=$1 s=0; for ((k = 1; k < n; ++k)); do s+=,0; done; echo "$s"; }

# --- job, standard, tides and cases -------------------------------------------
L 1 "1"
L 2 "CB-N01"
L 3 "26,12,16"                       # date of the conditions (replaced by the run date)
L 4 "10,30,0"
L 5 "北防波堤（ケーソン式混成堤）設計計算"
L 6 "1"                              # harbour standard
L 7 "1,1,2,2,2,2,2,2"                # H.W.L. and L.W.L. examined
L 8 "1,1,1,1,1,1,1,1"                # not affected by wave breaking: Hmax = 1.8 H1/3
L 9 "2"                              # no wave-dissipating works
L 10 "2"                             # waves not along the wall
L 11 "2"                             # not founded on rock
L 12 "1,1,1,1"                       # H.W.L.: crest, trough, seaward and landward earthquake
L 13 "1,1,1,1"                       # L.W.L.: the same
for t in 14 15 16 17 18 19; do L $t "2,2,2,2"; done

# --- waves and levels ----------------------------------------------------------
L 20 "5.00,5.00,0.00,0.00,0.00,0.00,0.00,0.00"       # H1/3
L 21 "1.80,0.00,0.00,0.00,0.00,0.00,0.00,0.00"       # H.W.L. +1.80, L.W.L. +0.00
L 22 "0.00"
L 23 "10.00,10.00,0.00,0.00,0.00,0.00,0.00,0.00"     # T
L 24 "-15.00"                                         # sea bed in front of the wall
# sea bed 5 H1/3 = 25 m seaward of the wall on the 1/50 slope: 0.50 m deeper
L 25 "-15.50,-15.50,0.00,0.00,0.00,0.00,0.00,0.00"
L 26 "-10.00"                                         # h': caisson base = mound top
L 27 "-8.50"                                          # d: armour top
L 28 "1.00,1.00,1.00"                                 # lambda 1, 2, 3
L 29 "$(zeros 8)"                                     # fishing-port alpha 1: not used
L 30 "0.10,0.10,0.10,0.10,0.10,0.10,0.10,0.10"       # kh
L 31 "10.10"                                          # sea water
L 32 "0,0,0,0,0,0,0,0"                                # wave length computed
L 33 "$(zeros 8)"
L 34 "1,0,0,0,0,0,0,0"                                # impulsive pressure at H.W.L.
L 35 "10.00"                                          # berm width BM
L 36 "1"                                              # one ground section
L 37 "0"
L 38 "2"                                              # planes a (+2.00) and b (-10.00)
L 39 "1,1"
# required safety factors: wave case, seismic case
L 40 "1.20,1.00"                                      # sliding
L 41 "1.20,1.10"                                      # overturning
L 42 "2.50,1.50"                                      # bearing, sand
L 43 "2.50,1.50"                                      # bearing, clay
L 44 "2.50,1.50"                                      # bearing, SCP
L 45 "500.00,500.00"                                  # allowable toe pressure on the mound
L 46 "1.20,1.00"                                      # eccentric inclined load

# --- ground section A: rubble mound 5.0 m on sand (N = 20) -------------------------
b=47
L $((b + 0)) "1"                    # sand
L $((b + 1)) "18.00,10.00"          # mound in air, submerged
L $((b + 2)) "18.00,10.00"          # sand below the mound
L $((b + 3)) "5.00,0.00"            # DS1 mound thickness, DS2
L $((b + 4)) "0.00,0.00"
L $((b + 5)) "0.50"                 # shape factor of a strip
L $((b + 6)) "20.00"                # N gamma
L $((b + 7)) "23.00"                # Nq
L $((b + 8)) "32.00"                # phi as given (sqrt(15N)+15 = 32.3)
L $((b + 9)) "20.00"                # mean N
L $((b + 10)) "5"                   # phi = sqrt(15N) + 15
for k in 11 12 13 14 15 16 17 18 19; do L $((b + k)) "0.00"; done
# sections B to E: none
for i in 1 2 3 4; do
  b=$((47 + 20 * i))
  L $b "0"
  for k in 1 2 3 4; do L $((b + k)) "0.00,0.00"; done
  for k in 5 6 7 8 9; do L $((b + k)) "0.00"; done
  L $((b + 10)) "0"
  for k in 11 12 13 14 15 16 17 18 19; do L $((b + k)) "0.00"; done
done

# --- older force block (superseded by the lines from 364 on): the same attachment load
for s in 0 1; do
  for i in 0 1 2; do
    b=$((147 + 5 * (3 * s + i)))
    if [ $i = 0 ]; then L $b "付属物荷重"; L $((b + 1)) "5.00"; L $((b + 2)) "0.00"; L $((b + 3)) "8.00"; L $((b + 4)) "3.50"
    else L $((b + 1)) "0.00"; L $((b + 2)) "0.00"; L $((b + 3)) "0.00"; L $((b + 4)) "0.00"; fi
  done
done

# --- dimension-line points --------------------------------------------------------
# group 0 upper: parapet and crown; group 1 lower: toes and footings
L 177 "3,4"
L 178 "1.00,3.00,15.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"
for l in 179 180 181 182; do L $l "$(zeros 10)"; done
L 183 "0.00,1.00,15.00,16.00,0.00,0.00,0.00,0.00,0.00,0.00"
for l in 184 185 186 187; do L $l "$(zeros 10)"; done
L 188 "5.00,5.00,3.50,0.00,0.00,0.00,0.00,0.00,0.00,0.00"
for l in 189 190 191 192; do L $l "$(zeros 10)"; done
L 193 "-10.00,-10.00,-10.00,-10.00,0.00,0.00,0.00,0.00,0.00,0.00"
for l in 194 195 196 197; do L $l "$(zeros 10)"; done
L 198 "18.00,10.00"                    # overburden of section A (none above the sand: DS2 = 0)
for l in 199 200 201 202; do L $l "0.00,0.00"; done

# --- limit-state sets: not used (gen_sw 0), nothing examined -----------------------
L 203 "0"
L 204 "$(twos 8)"
for l in $(seq 205 212); do L $l "2,2,2,2"; done
for l in 213 215 216 217 218 221 222; do L $l "$(zeros 8)"; done
L 214 "$(ints0 8)"; L 219 "$(ints0 8)"; L 220 "$(ints0 8)"
for l in 223 224 225 226 227; do L $l "0.00"; done
L 228 "1.00,1.00,1.00"
for l in 229 230 231; do L $l "2"; done
L 232 "0"
L 233 "0"                              # no fatigue case
L 234 "$(twos 8)"; L 235 "$(twos 8)"
for l in $(seq 236 251); do L $l "2,2,2,2"; done
for l in 252 253 256 257 258 259 260 261 262 263 268 269 270 271; do L $l "$(zeros 8)"; done
for l in 254 255 264 265 266 267; do L $l "$(ints0 8)"; done
for l in 272 273 274 275 276; do L $l "0.00"; done
L 277 "1.00,1.00,1.00"
for l in 278 279 280; do L $l "2"; done
L 281 "$(zeros 8)"; L 282 "$(zeros 8)"; L 283 "$(zeros 8)"; L 284 "$(zeros 8)"

# --- later additions -------------------------------------------------------------------
L 285 "0.00"
L 286 "5.00"                            # crest of the parapet
L 287 "$(zeros 5)"; L 288 "$(zeros 5)"
# group 2 right side inner: base, caisson top, crown top; group 3 outer: base, crest;
# group 4 elevation marks: caisson top, armour top, sea bed
L 289 "3,2,3"
L 290 "15.00,15.00,15.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"
for l in 291 292 293 294; do L $l "$(zeros 10)"; done
L 295 "16.00,16.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"
for l in 296 297 298 299; do L $l "$(zeros 10)"; done
L 300 "1.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"
for l in 301 302 303 304; do L $l "$(zeros 10)"; done
L 305 "-10.00,2.00,3.50,0.00,0.00,0.00,0.00,0.00,0.00,0.00"
for l in 306 307 308 309; do L $l "$(zeros 10)"; done
L 310 "-10.00,5.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"
for l in 311 312 313 314; do L $l "$(zeros 10)"; done
L 315 "2.00,-8.50,-15.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"
for l in 316 317 318 319; do L $l "$(zeros 10)"; done
L 320 "0,0,0,0"          # pu at the base, intensity elsewhere; p1 proportion; no backfill
L 321 "0,0,0,0"          # 30+theta / 30-theta spread, uniform reaction for e < 0
L 322 "0,0,0,0.00"
L 323 "0"                # dynamic water pressure to the sea bed in front (depth h)
L 324 "0"                # computed wave pressure
for l in $(seq 325 348); do L $l "1.00,1.00,1.00"; done
L 349 ""                 # no arbitrary tide
L 350 "0"                # no sloping top
L 351 "0.00,0.00,0.00,0.00"
L 352 "9.00,9.00,0.00,0.00,0.00,0.00,0.00,0.00"        # Hmax = 1.8 H1/3
L 353 "0.00"
L 354 "$(zeros 8)"; L 355 "$(zeros 8)"; L 356 "$(zeros 8)"
L 357 "0"                # crest level set automatically
L 358 "0,0.00"           # pressure down to the wall base
L 359 "0,0.00"           # reaction over the wall base width
L 360 "0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"       # normal incidence
L 361 "0"                # planes named by letters
L 362 "0"
L 363 "1,1,1,1,0,0,0,0"  # the attachment load in every examined case

# --- other external forces: sets s = 2 tide + case, ten items each --------------------
for s in 0 1 2 3 4 5 6 7; do
  for i in 0 1 2 3 4 5 6 7 8 9; do
    b=$((364 + 5 * (10 * s + i)))
    if [ $s -le 3 ] && [ $i = 0 ]; then
      L $b "付属物荷重"; L $((b + 1)) "5.00"; L $((b + 2)) "0.00"; L $((b + 3)) "8.00"; L $((b + 4)) "3.50"
    else
      L $b ""; L $((b + 1)) "0.00"; L $((b + 2)) "0.00"; L $((b + 3)) "0.00"; L $((b + 4)) "0.00"
    fi
  done
done
L 764 "0"

for ((n = 1; n <= 764; ++n)); do printf '%s\r\n' "${ln[$n]-}"; done | iconv -f UTF-8 -t CP932 > "$out"
echo "$out: $(wc -l < "$out") lines"
