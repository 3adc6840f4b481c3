#include "systems/mimik_erfassen.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "core/encodings.h"
#include "core/lookup_tables.h"
#include "core/routines.h"

namespace rw::systems {

namespace {

bool AlleDrei(const core::Zeichenmenge& m) { return m.contains('0') && m.contains('1') && m.contains('2'); }

int Anzahl(const core::Zeichenmenge& m) {
  int n = 0;
  for (std::uint64_t w : m.bits) n += std::popcount(w);
  return n;
}

// Element code of a sign character at match k (tr13_102 of its sign digit); 0 for a character
// that is no sign.
int CodeVonZeichen(int k, unsigned char c) {
  const auto s = core::SignIndexOfChar(static_cast<char>(c));
  if (!s) return 0;
  return core::tr13_102[static_cast<std::size_t>(k)][static_cast<std::size_t>(core::SignDigitOfIndex(*s))];
}

}  // namespace

Rohsystem Mimikerfassen(const std::vector<std::string>& memo) {
  Rohsystem st;
  // 1. The rows as lists of items.
  std::vector<std::vector<std::string>> reihen;
  reihen.reserve(memo.size());
  for (const std::string& zeile : memo) reihen.push_back(core::Explode(",", zeile));
  const int h = static_cast<int>(reihen.size());
  const int k = h > 0 ? std::min(static_cast<int>(reihen[0].size()), core::kSpiele) : 0;

  // 2. Signs seen per position; a column stops as soon as all three signs have shown up.
  core::Mimik erfasst{};
  for (int a = 1; a <= k; ++a) {
    core::TMimik& rec = erfasst[static_cast<std::size_t>(a)];
    for (const auto& reihe : reihen) {
      const std::size_t i = static_cast<std::size_t>(a - 1);
      if (i < reihe.size() && !reihe[i].empty()) rec.m.insert(static_cast<unsigned char>(reihe[i][0]));
      if (AlleDrei(rec.m)) break;
    }
    rec.anz = Anzahl(rec.m);
    core::ArtSetzen(rec);
  }

  // 3. Two-way positions in position order, then three-way positions.
  std::vector<int> folge;
  for (int a = 1; a <= k; ++a)
    if (erfasst[static_cast<std::size_t>(a)].zw) folge.push_back(a);
  const int zw = static_cast<int>(folge.size());
  for (int a = 1; a <= k; ++a)
    if (erfasst[static_cast<std::size_t>(a)].dw) folge.push_back(a);
  const int dw = static_cast<int>(folge.size()) - zw;
  st.strukturAnz = {core::kSpiele - (zw + dw), zw, dw, h};

  // 4. The rows re-ordered the same way.
  st.SlMimik.clear();
  st.SlMimik.reserve(reihen.size());
  for (const auto& reihe : reihen) {
    std::vector<std::string> neu;
    neu.reserve(folge.size());
    for (int a : folge) {
      const std::size_t i = static_cast<std::size_t>(a - 1);
      neu.push_back(i < reihe.size() ? reihe[i] : std::string{});
    }
    st.SlMimik.push_back(std::move(neu));
  }

  // 5. The records re-ordered, then empty records; positions carry their own element codes.
  core::Mimik neu{};
  for (std::size_t p = 0; p < folge.size(); ++p) neu[p + 1] = erfasst[static_cast<std::size_t>(folge[p])];
  for (int p = 1; p <= core::kSpiele; ++p) {
    core::TMimik& rec = neu[static_cast<std::size_t>(p)];
    for (std::size_t s = 1; s <= 3; ++s) rec.arr[s] = core::Tr15[static_cast<std::size_t>(p)][s];
    if (p > static_cast<int>(folge.size())) rec.anz = 1;
  }
  st.mimik = neu;
  return st;
}

void MimikErfassen(const core::StringGrid& grid, core::Mimik& mimik) {
  mimik = core::Mimik{};
  if (grid.IstLeer()) return;
  const int h = grid.RowCount() - 1;

  for (int k = 1; k <= core::kSpiele; ++k) {
    core::TMimik& rec = mimik[static_cast<std::size_t>(k)];
    for (int r = 1; r <= h; ++r) {
      const std::string& zelle = grid.Cells(k, r);
      if (!zelle.empty()) rec.m.insert(static_cast<unsigned char>(zelle[0]));
      if (AlleDrei(rec.m)) break;
    }
    rec.anz = Anzahl(rec.m);
    core::ArtSetzen(rec);

    if (rec.bank) {
      for (int c = 0; c < 256; ++c)
        if (rec.m.contains(static_cast<unsigned char>(c))) rec.arr[1] = static_cast<std::uint8_t>(CodeVonZeichen(k, c));
    } else if (rec.zw) {
      // The two signs in the order "1", "2", "0".
      std::size_t n = 1;
      for (std::size_t i = 1; i <= 3; ++i) {
        const auto c = static_cast<unsigned char>(core::ResultTrans4850[i]);
        if (rec.m.contains(c) && n <= 2) rec.arr[n++] = static_cast<std::uint8_t>(CodeVonZeichen(k, c));
      }
    } else if (rec.dw) {
      for (std::size_t s = 1; s <= 3; ++s)
        rec.arr[s] = static_cast<std::uint8_t>(core::tr39_123[static_cast<std::size_t>(k)][s]);
    }
  }
}

}  // namespace rw::systems
