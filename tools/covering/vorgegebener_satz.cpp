#include "vorgegebener_satz.h"

#include <cmath>

#include "vorgegebene_schwaeche.h"

namespace rw::covering {

namespace {

// The miss rate in percent and the worst hit count of a "keinen Gewinnrang" sentence.
std::optional<std::pair<double, int>> Schwaeche(const std::string& satz) {
  const auto in = satz.find("In "), prozent = satz.find(" %"), nur = satz.find("nur ");
  if (satz.find("keinen Gewinnrang") == std::string::npos || in == std::string::npos ||
      prozent == std::string::npos || nur == std::string::npos)
    return std::nullopt;
  std::string zahl = satz.substr(in + 3, prozent - in - 3);
  for (char& c : zahl)
    if (c == ',') c = '.';
  return std::make_pair(std::stod(zahl), std::stoi(satz.substr(nur + 4)));
}

}  // namespace

std::optional<Bau> SatzTreffen(const Auftrag& a, const std::string& satz, const std::function<bool(const Code&)>& passt,
                               int versuche) {
  if (const auto s = Schwaeche(satz)) {
    // Outcomes below 10 hits lie at distance >= 4; the worst at 13 - h.
    const Raum raum(a.zw, a.dw);
    const auto fern = std::llround(s->first / 100.0 * raum.N);
    for (int v = 0; v < versuche; ++v)
      if (auto c = VorgegebeneSchwaeche(a.zw, a.dw, a.tr, 4, fern, 13 - s->second, 20000, a.saat + static_cast<std::uint64_t>(v));
          c && passt(*c))
        return Bau{*c, 3, 0, "Schwaeche"};
    return std::nullopt;
  }
  for (int v = 0; v < versuche; ++v) {
    Auftrag b = a;
    b.saat = a.saat + 7919u * static_cast<std::uint64_t>(v);
    for (Bau& k : EintragBauen(b))
      if (passt(k.code)) return std::move(k);
  }
  return std::nullopt;
}

}  // namespace rw::covering
