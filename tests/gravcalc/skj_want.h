/* skj_want.h: the input-conditions table expected for the example breakwater */
#pragma once
#include <string>

inline std::string sp(int n) { return std::string(n, ' '); }

/* crest +5.00, base -10.00, H.W.L. +1.80 and L.W.L. 0.00, kh 0.10, the safety
   factors of the example and a sand section (with scp, also a sand-over-SCP
   section); ends after the bearing rows */
inline std::string skj_cb_table(bool scp = false)
{
  std::string want = "qtv_skj.pfm\n60\n\n\n1.設計条件\n\n\n 1-1.形状寸法\n\n";
  want += "   壁体天端高" + sp(47) + "  5.000 m\n\n";
  want += "   壁体底面高" + sp(47) + "-10.000 m\n\n\n";
  want += " 1-2.潮　位\n";
  want += "\n   H.W.L.    " + sp(47) + "  1.800 m\n";
  want += "\n   L.W.L.    " + sp(47) + "  0.000 m\n";
  want += "\n\n";
  want += "\n 1-3.震　度" + sp(51) + "0.100\n";
  want += "\n\n 1-4.安全率\n";
  want += sp(47) + "波圧時        地震時\n";
  want += "   滑    動" + sp(37) + "1.200         1.000\n\n";
  want += "   転    倒" + sp(37) + "1.200         1.100\n\n";
  want += "   支 持 力(砂質土地盤)" + sp(25) + "2.500         1.500\n\n";
  if (scp)
    want += "   支 持 力(ＳＣＰ地盤)" + sp(25) + "2.500         1.500\n\n";
  return want;
}
