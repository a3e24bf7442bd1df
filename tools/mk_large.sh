#!/usr/bin/env bash
# Writes a large but valid design into the folder given (created when missing): the
# caisson breakwater example with all four tides and every case on, five ground
# sections, fifteen examination planes and sixteen fatigue cases, with the front end's
# QTVXYZ.DAT and QTVKKK.DAT for it, so that all five programs run on it. gravcalc
# writes about two thousand files on it. Usage: bash tools/mk_large.sh FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
src="$(cd "$(dirname "$0")/.." && pwd)/examples/caisson-breakwater"
mkdir -p "$1"
cp "$src"/* "$1"/
rm -f "$1/README.md"
cd "$1"

# QTVJKN.CAL: lines replaced by number; sections, forces and planes copied from the example's own
awk '
  function x8(v) { return v "," v "," v "," v "," v "," v "," v "," v }
  BEGIN {
    L[7] = "1,1,1,1,2,2,2,2"                                 # all four tides examined
    for (t = 12; t <= 15; t++) L[t] = "1,1,1,1"             # crest, trough, both earthquakes
    L[20] = "5.00,5.00,5.00,5.00,0.00,0.00,0.00,0.00"
    L[21] = "1.80,0.00,2.50,0.90,0.00,0.00,0.00,0.00"       # H.W.L., L.W.L., H.H.W.L., arbitrary
    L[23] = "10.00,10.00,10.00,10.00,0.00,0.00,0.00,0.00"
    L[25] = "-15.50,-15.50,-15.50,-15.50,0.00,0.00,0.00,0.00"
    L[34] = "1,0,1,0,0,0,0,0"
    L[36] = "5"                                             # five ground sections
    L[38] = "15"                                            # fifteen planes
    for (s = 198; s <= 202; s++) L[s] = "18.00,10.00"
    L[287] = "0.00,-18.00,0.00,-18.00,0.00"
    L[288] = L[287]
    L[349] = "M.S.L."
    L[352] = "9.00,9.00,9.00,9.00,0.00,0.00,0.00,0.00"
    L[363] = x8(1)                                          # the attachment load in every set
    L[233] = "16"                                           # sixteen fatigue cases
    L[234] = L[235] = x8(1)
    for (t = 236; t <= 251; t++) L[t] = "1,1,2,2"
    L[252] = L[253] = x8("0.90")
    L[254] = L[255] = x8(1)
    L[256] = "1.00,1.25,1.50,1.75,2.00,2.25,2.50,2.75"
    L[257] = "3.00,1.10,1.35,1.60,1.85,2.10,2.35,2.60"
    L[258] = "1.80,2.25,2.70,3.15,3.60,4.05,4.50,4.95"
    L[259] = "5.40,1.98,2.43,2.88,3.33,3.78,4.23,4.68"
    L[260] = "6.00,6.50,7.00,7.50,8.00,8.50,9.00,9.50"
    L[261] = "10.00,6.20,6.70,7.20,7.70,8.20,8.70,9.20"
    L[268] = L[269] = x8("-15.50")
  }
  { sub(/\r$/, ""); f[NR] = $0 }
  END {
    for (i = 2; i < 5; i++)                                 # sections 2..4 repeat sections 0 and 1
      for (k = 0; k < 20; k++) L[47 + 20 * i + k] = f[47 + 20 * (i % 2) + k]
    for (s = 1; s < 8; s++)                                 # item 0 of set 0 into every set
      for (k = 0; k < 5; k++) L[364 + 50 * s + k] = f[364 + k]
    for (n = 1; n <= NR; n++) printf "%s\r\n", (n in L) ? L[n] : f[n]
  }' "$src/QTVJKN.CAL" >QTVJKN.CAL

# QTVKNT.CAL: points 2..14 repeat the example's b (-10.00) and a (+2.00) in turn, the last a b
awk '
  { sub(/\r$/, ""); f[NR] = $0 }
  END {
    for (i = 2; i < 15; i++) {
      for (k = 1; k <= 18; k++) f[18 * i + k] = f[18 * (1 - i % 2) + k]
      f[271 + i] = f[272 - i % 2]
    }
    n = split(f[286], rb, ",")
    for (i = 2; i < 15; i++) rb[i + 1] = rb[2 - i % 2]
    f[286] = rb[1]
    for (i = 2; i <= n; i++) f[286] = f[286] "," rb[i]
    for (n = 1; n <= NR; n++) printf "%s\r\n", f[n]
  }' "$src/QTVKNT.CAL" >QTVKNT.CAL

# QTVXYZ.DAT and QTVKKK.DAT, as the front end writes them for this design: its planes,
# ground sections and computed cases, the cases of a tide paired in turn as ressum pairs
# them. Decimals, name, date and time are the example's; the slip factors and labels of
# a section are those of the example's section of the same ground (the sections repeat
# its A and B in turn, as above), from its L.W.L. pairs for L.W.L. and from its H.W.L.
# pairs for the other tides
u8() { iconv -f CP932 -t UTF-8 "$1" | tr -d '\r'; }
u8 QTVJKN.CAL >jkn.u8
u8 "$src/QTVXYZ.DAT" >xyz.u8
u8 "$src/QTVKKK.DAT" >kkk.u8
awk -v FS=, '
  FILENAME == "jkn.u8" && FNR == 7 { for (t = 0; t < 4; t++) use[t] = $(t + 1) }
  FILENAME == "jkn.u8" && FNR >= 12 && FNR <= 15 { for (k = 0; k < 4; k++) on[FNR - 12, k] = $(k + 1) }
  FILENAME == "jkn.u8" && FNR == 36 { nsec = $1 + 0 }
  FILENAME == "jkn.u8" && FNR == 38 { npl = $1 + 0 }
  FILENAME == "jkn.u8" && FNR == 349 { tnm = $0 }
  FILENAME == "xyz.u8" { xyz[FNR] = $0 }
  FILENAME == "kkk.u8" { kkk[FNR] = $0 }
  END {
    split("Ｈ.Ｗ.Ｌ Ｌ.Ｗ.Ｌ Ｈ.Ｈ.Ｗ.Ｌ", tide, " ")
    tide[4] = tnm == "" ? kkk[1] : tnm
    split("波の山 波の谷 港外側 港内側", cnm, " ")
    split("Ａ Ｂ Ｃ Ｄ Ｅ", sl, " ")
    n = 0                                                   # the computed cases, in order
    for (t = 0; t < 4; t++)
      for (k = 0; k < 4; k++)
        if (use[t] == 1 && on[t, k] == 1) { ct[n] = t; ck[n] = k; n++ }
    xyz[2] = nsec; xyz[3] = npl; xyz[4] = nsec; xyz[13] = n # one QTVHSK.DAT line a case
    for (i = 1; i <= 13; i++) print xyz[i] >"QTVXYZ.DAT.u8"
    print tide[4] >"QTVKKK.DAT.u8"
    for (i = 0; i < n; i = j) {                             # a pair: two cases of one tide
      j = i + 1 + (i + 1 < n && ct[i + 1] == ct[i])
      t = ct[i]
      hd = tide[t + 1] " " (ck[i] >= 2 ? "地震時 " : "") cnm[ck[i] + 1]
      if (j > i + 1) hd = hd "・" cnm[ck[i + 1] + 1]
      ex = 4 * (t == 1) + 2 * (ck[i] >= 2)                  # the example block of that tide and kind
      for (s = 0; s < nsec; s++) {
        print hd " " sl[s + 1] "断面" >"QTVKKK.DAT.u8"
        b = 2 + 13 * (ex + s % 2)
        for (l = 1; l < 13; l++) print kkk[b + l] >"QTVKKK.DAT.u8"
      }
    }
  }' jkn.u8 xyz.u8 kkk.u8
for f in QTVXYZ.DAT QTVKKK.DAT; do
  sed 's/$/\r/' "$f.u8" | iconv -f UTF-8 -t CP932 >"$f"
done
rm -f jkn.u8 xyz.u8 kkk.u8 QTVXYZ.DAT.u8 QTVKKK.DAT.u8
