#include "eintrag_bauen.h"

#include <vector>

#include "algebraisch.h"
#include "auffuellen.h"
#include "tabusuche.h"

namespace rw::covering {

Bau EintragBauen(const Auftrag& a) {
  const Raum raum(a.zw, a.dw);
  const std::vector<int> radien = a.rang > 0 ? std::vector<int>{a.rang - 1} : std::vector<int>{1, 2, 3};
  Bau bau;
  for (int r : radien) {
    // An eig table takes the smallest radius its rows can reach; below the sphere-covering
    // bound no search can.
    if (a.rang == 0 && a.tr < raum.KugelSchranke(r)) continue;
    bau.radius = r;
    if (auto summe = KleinsteSumme(a.zw, a.dw, r); summe && static_cast<int>(summe->worte.size()) <= a.tr) {
      const bool voll = static_cast<int>(summe->worte.size()) == a.tr;
      bau.code = *summe;
      Auffuellen(bau.code, a.tr, r);
      bau.unbedeckt = 0;
      bau.weg = voll ? "Summe" : "Summe+Auffuellen";
      return bau;
    }
    const Suchergebnis s = Tabusuche(Code{a.zw, a.dw, {}}, a.tr, r, a.zuege, a.saat + static_cast<std::uint64_t>(r));
    bau.code = s.code;
    bau.unbedeckt = s.unbedeckt;
    bau.weg = "Tabu";
    if (s.unbedeckt == 0) return bau;
  }
  if (bau.radius < 0) {  // not even radius 3 fits: any distinct rows, the proof says what they give
    bau.code = Code{a.zw, a.dw, {}};
    Auffuellen(bau.code, a.tr, 3);
    bau.weg = "Auffuellen";
  }
  return bau;
}

}  // namespace rw::covering
