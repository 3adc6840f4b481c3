#include "tipping/grid_routinen.h"

#include <algorithm>
#include <bit>
#include <numeric>
#include <vector>

#include "core/lookup_tables.h"
#include "core/number_text.h"
#include "core/routines.h"
#include "core/text.h"

namespace rw::tipping {

void TippreiheSchreiben(core::StringGrid& grid, int r, core::Reihe reihe) {
  grid.ZeileLeeren(r);
  for (int k = 1; k <= core::kSpiele; ++k) {
    const core::Reihe spiel = reihe & core::trspiel[static_cast<std::size_t>(k)];
    const int code = spiel ? std::countr_zero(spiel) : 0;
    grid.SetCell(k, r, std::string(core::Tr39s[static_cast<std::size_t>(code)]));
  }
}

void ZeilennummernSchreiben(core::StringGrid& grid, int von, int bis, int breite) {
  // ZelleposInt for every row, with the blank measured once: a full system writes 99 999 of them.
  const core::TextMeasure& mass = grid.Measure();
  const long long nutzbar = core::RundeHalbGerade(breite * 0.7);
  const int leer = core::TextLaenge(mass, " ");
  for (int r = std::max(von, 1); r <= bis && r < grid.RowCount(); ++r) {
    const std::string zahl = std::to_string(r);
    long long n = 0;
    if (leer > 0) n = core::RundeHalbGerade(static_cast<double>(nutzbar - core::TextLaenge(mass, zahl)) / (2.0 * leer));
    grid.SetCell(0, r, core::Eingerueckt(zahl, n));
  }
}

std::optional<core::Reihe> ReiheAusGrid(const core::StringGrid& grid, int r) {
  core::Reihe reihe = 0;
  for (int k = 1; k <= core::kSpiele; ++k) {
    const std::string_view text = core::Trim(grid.Cells(k, r));
    const auto s = text.size() == 1 ? core::SignIndexOfChar(text[0]) : std::nullopt;
    if (!s) return std::nullopt;
    reihe |= core::CodeBit(core::Code(k, *s));
  }
  return reihe;
}

std::int64_t MehrwegZahlen::Vollsystemreihen() const {
  std::int64_t n = 1;
  for (int i = 0; i < dw; ++i) n *= 3;
  for (int i = 0; i < zw; ++i) n *= 2;
  return n;
}

std::optional<MehrwegZahlen> Mehrwege(const core::StringGrid& grid) {
  if (grid.IstLeer()) return std::nullopt;
  const int zeilen = grid.RowCount() - 1;
  std::array<bool, core::kSpiele + 1> bank{};
  std::array<bool, core::kSpiele + 1> zwei{};
  for (int i = 1; i <= core::kSpiele; ++i) {
    // The distinct values of the column: 0, 1, 2 as bits, anything else in a short list.
    unsigned bits = 0;
    std::vector<int> andere;
    for (int r = 1; r <= zeilen; ++r) {
      const int v = core::StrToInt(grid.Cells(i, r));
      if (v >= 0 && v <= 2)
        bits |= 1u << v;
      else if (std::find(andere.begin(), andere.end(), v) == andere.end())
        andere.push_back(v);
      if (bits == 7u && andere.empty()) break;
    }
    const int anzahl = std::popcount(bits) + static_cast<int>(andere.size());
    if (bits == 7u && andere.empty()) continue;
    bank[static_cast<std::size_t>(i)] = anzahl == 1;
    zwei[static_cast<std::size_t>(i)] = anzahl == 2;
  }

  MehrwegZahlen z;
  for (int i = 1; i <= core::kSpiele; ++i) {
    if (bank[static_cast<std::size_t>(i)])
      ++z.baenke;
    else if (zwei[static_cast<std::size_t>(i)])
      ++z.zw;
  }
  bank[0] = zwei[0] = false;
  z.Baenke = bank;
  z.ZWe = zwei;
  z.dw = core::kSpiele - z.baenke - z.zw;
  return z;
}

namespace {

// New order of the data rows for sorting keys: stable by key, ascending or descending.
template <typename T>
std::vector<int> Reihenfolge(const std::vector<T>& werte, bool absteigend) {
  std::vector<int> folge(werte.size());
  std::iota(folge.begin(), folge.end(), 1);
  if (absteigend)
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
      return werte[static_cast<std::size_t>(a - 1)] > werte[static_cast<std::size_t>(b - 1)];
    });
  else
    std::stable_sort(folge.begin(), folge.end(), [&](int a, int b) {
      return werte[static_cast<std::size_t>(a - 1)] < werte[static_cast<std::size_t>(b - 1)];
    });
  return folge;
}

}  // namespace

void GridSortierung(core::StringGrid& grid, int column, bool absteigend) {
  const int n = grid.RowCount() - 1;
  if (n < 1 || core::Trim(grid.Cells(column, 1)) == "---") return;
  std::vector<int> werte(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) werte[static_cast<std::size_t>(r - 1)] = core::StrToInt(grid.Cells(column, r));
  grid.ZeilenUmordnen(Reihenfolge(werte, absteigend));
}

void GridSortierungDezi(core::StringGrid& grid, int column, bool absteigend) {
  const int n = grid.RowCount() - 1;
  if (n < 1) return;
  const std::string_view erste = core::Trim(grid.Cells(column, 1));
  if (erste.empty() || erste == "---") return;
  std::vector<double> werte(static_cast<std::size_t>(n));
  for (int r = 1; r <= n; ++r) {
    const std::string& text = grid.Cells(column, r);
    const auto v = core::ParseNumber(text);
    if (!v)
      throw core::KonvertierungsFehler("'" + text + "' in Zeile " + std::to_string(r) +
                                       " ist kein gültiger Gleitkommawert.");
    werte[static_cast<std::size_t>(r - 1)] = *v;
  }
  // Equal values: reverse order when ascending, their order when descending. Ascending is thus
  // the descending order read backwards.
  std::vector<int> folge = Reihenfolge(werte, true);
  if (!absteigend) std::reverse(folge.begin(), folge.end());
  grid.ZeilenUmordnen(folge);
}

}  // namespace rw::tipping
