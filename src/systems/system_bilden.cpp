#include "systems/system_bilden.h"

namespace rw::systems {

namespace {
char ErstesZeichen(const std::vector<std::string>& zeile, int p) {
  const auto i = static_cast<std::size_t>(p - 1);
  return i < zeile.size() && !zeile[i].empty() ? zeile[i][0] : '\0';
}
}  // namespace

std::vector<SystemReihe> SystemBilden(const Rohsystem& st) {
  std::vector<SystemReihe> SlSys(st.SlMimik.size());
  for (int j = 1; j <= core::kSpiele; ++j) {
    const core::TMimik& m = st.mimik[static_cast<std::size_t>(j)];
    if (!m.zw) continue;
    const char erstes = !m.m.contains('0') ? '1' : !m.m.contains('1') ? '0' : '1';
    for (std::size_t r = 0; r < st.SlMimik.size(); ++r)
      SlSys[r].push_back(ErstesZeichen(st.SlMimik[r], j) == erstes ? 4 : 5);
  }
  for (int j = 1; j <= core::kSpiele; ++j) {
    if (!st.mimik[static_cast<std::size_t>(j)].dw) continue;
    for (std::size_t r = 0; r < st.SlMimik.size(); ++r) {
      const char c = ErstesZeichen(st.SlMimik[r], j);
      SlSys[r].push_back(c == '0' ? 2 : c == '2' ? 3 : 1);
    }
  }
  return SlSys;
}

std::string SystemZeile(const SystemReihe& reihe) {
  std::string s;
  for (std::size_t i = 0; i < reihe.size(); ++i) {
    if (i > 0) s += ',';
    s += static_cast<char>('0' + reihe[i]);
  }
  return s;
}

}  // namespace rw::systems
