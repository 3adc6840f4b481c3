#include "systems/sys_intern.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace rw::systems {

namespace {

// The tables as the generator writes them. Plain pointers keep the initializer a constant that
// no compiler has to evaluate character by character (535 kB of string_view lengths exceed
// clang's constant-evaluation limit); the lengths are taken once, at first use.
struct RohEintrag {
  const char* name;
  std::int32_t bk, zw, dw, tr, nRang;
  bool gar;
  const char* notiz;
  const char* reihen;
};

constexpr RohEintrag kRoh[] = {
#include "sys_intern.inc"
};
static_assert(std::size(kRoh) == kSysInternAnz, "data/sys_intern.inc must hold 297 systems");

const std::array<SysInternEintrag, kSysInternAnz>& Tabelle() {
  static const std::array<SysInternEintrag, kSysInternAnz> t = [] {
    std::array<SysInternEintrag, kSysInternAnz> a{};
    for (std::size_t i = 0; i < a.size(); ++i) {
      const RohEintrag& r = kRoh[i];
      a[i] = SysInternEintrag{r.name, r.bk, r.zw, r.dw, r.tr, r.nRang, r.gar, r.notiz, r.reihen};
    }
    return a;
  }();
  return t;
}

// Value of one character of the row encoding ("A-Za-z0-9+/").
constexpr int Zeichenwert(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  return c == '+' ? 62 : 63;
}

// Row r of an entry: its number in mixed radix, read back into codes, last position fastest.
SystemReihe Reihe(const SysInternEintrag& e, std::size_t r) {
  const std::string_view z = e.reihen.substr(4 * r, 4);
  int x = 0;
  for (char c : z) x = x * 64 + Zeichenwert(c);
  const int n = e.zw + e.dw;
  SystemReihe reihe(static_cast<std::size_t>(n));
  for (int p = n - 1; p >= 0; --p) {
    const bool zweiweg = p < e.zw;
    const int radix = zweiweg ? 2 : 3;
    const int d = x % radix;
    x /= radix;
    reihe[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(zweiweg ? 4 + d : 1 + d);
  }
  return reihe;
}

}  // namespace

const SysInternEintrag& SysIntern(int nummer) {
  if (nummer < 1 || nummer > kSysInternAnz)
    throw std::out_of_range("Ein eingebautes System " + std::to_string(nummer) + " gibt es nicht (1 bis 297).");
  return Tabelle()[static_cast<std::size_t>(nummer - 1)];
}

TSysAkte SysInternAkte(int nummer) {
  const SysInternEintrag& e = SysIntern(nummer);
  TSysAkte a;
  a.bk = e.bk;
  a.zw = e.zw;
  a.dw = e.dw;
  a.tr = e.tr;
  a.nRang = e.nRang;
  a.gar = e.gar;
  a.intern = true;
  a.notiz = std::string(e.notiz);
  return a;
}

std::vector<SystemReihe> SysInternReihen(int nummer) {
  const SysInternEintrag& e = SysIntern(nummer);
  std::vector<SystemReihe> reihen;
  reihen.reserve(static_cast<std::size_t>(e.tr));
  for (std::size_t r = 0; r < e.reihen.size() / 4; ++r) reihen.push_back(Reihe(e, r));
  return reihen;
}

PufSys SystemZuweisen(int nummer, int rows, int cols) {
  rows = std::max(rows, 0);
  cols = std::max(cols, 0);
  PufSys pufSys;
  pufSys.assign(static_cast<std::size_t>(rows), std::vector<std::uint8_t>(static_cast<std::size_t>(cols), 0));
  if (nummer < 1 || nummer > kSysInternAnz) return pufSys;
  const SysInternEintrag& e = Tabelle()[static_cast<std::size_t>(nummer - 1)];
  const std::size_t zeilen = std::min<std::size_t>(static_cast<std::size_t>(rows), e.reihen.size() / 4);
  for (std::size_t r = 0; r < zeilen; ++r) {
    const SystemReihe reihe = Reihe(e, r);
    const std::size_t spalten = std::min(static_cast<std::size_t>(cols), reihe.size());
    for (std::size_t c = 0; c < spalten; ++c) pufSys[r][c] = reihe[c];
  }
  return pufSys;
}

}  // namespace rw::systems
