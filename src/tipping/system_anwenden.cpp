/*
 * Checks whether a reduced system may be applied to the tip structure and then applies it.
 * AnwendenPruefen yields the refusal text. StrkMimikBilden turns the tick marks into a per-match
 * pattern, and SystemReihenAnwenden lays each system row onto that pattern as a tip row.
 * ReihenInsGrid then writes those rows over the grid. The system's zw and dw must equal the
 * pattern's counts of two-way and three-way matches.
 */
#include "tipping/system_anwenden.h"

#include "core/lookup_tables.h"
#include "core/routines.h"
#include "tipping/grid_routinen.h"

namespace rw::tipping {

std::string AnwendenPruefen(bool listeLeer, const systems::TSysAkte* system, bool allesGekr, int strukturZw,
                            int strukturDw) {
  if (listeLeer) return "Bitte überprüfen Sie Ihre System-Filter.\r\rIch breche erst einmal ab.";
  // passt needs a chosen system, so a null system never counts as fitting.
  const bool passt = system && system->zw == strukturZw && system->dw == strukturDw;
  if (allesGekr && system && !passt)
    return "Bitte kreuzen Sie eine zum gewählten System passende Tippstruktur an oder wählen Sie ein zur "
           "Tippstruktur passendes System.\r\rIch breche erst einmal ab.";
  if (!allesGekr && system && !passt)
    return "Bitte kreuzen Sie eine zum gewählten System passende Tippstruktur an.\r\rIch breche erst einmal ab.";
  // This is reached when the structure is incomplete and either no system is chosen or the chosen
  // one fits.
  if (!allesGekr)
    return "Bitte kreuzen Sie eine Tippstruktur mit maximal 10 Banken an und wählen Sie dann ein passendes System "
           "aus.\r\rIch breche erst einmal ab.";
  // A complete structure without a chosen system gets the last refusal, which has no closing
  // "abort" sentence.
  if (!system) return "Bitte wählen Sie ein zur Tippstruktur passendes System.";
  return {};
}

core::StrkMimik StrkMimikBilden(const Tippstruktur& s) {
  core::StrkMimik strk{};
  for (int i = 1; i <= core::kSpiele; ++i) {
    core::TStrkMimik& m = strk[static_cast<std::size_t>(i)];
    // The two-way marker is tested first, so a match is a two-way, a three-way or otherwise a
    // banker.
    m.anz = s.Kreuz(i, kZwKasten) ? 2 : s.Kreuz(i, kDwKasten) ? 3 : 1;
    if (m.anz == 1) {
      for (int f = 1; f <= 3; ++f)
        if (s.Kreuz(i, f)) m.arr[1] = static_cast<std::uint8_t>(f);
    } else if (m.anz == 2) {
      // Slots 4 and 5 take the ticked signs in ascending box order. System code 4 thus picks the
      // lower sign and code 5 the higher, and n <= 5 stops after two.
      std::size_t n = 4;
      for (int f = 1; f <= 3; ++f)
        if (s.Kreuz(i, f) && n <= 5) m.arr[n++] = static_cast<std::uint8_t>(f);
    } else {
      // The identity 1, 2, 3 for a three-way match. The rows below use the system code v directly
      // as the sign.
      for (std::size_t j = 1; j <= 3; ++j) m.arr[j] = static_cast<std::uint8_t>(j);
    }
  }
  return strk;
}

std::vector<core::Reihe> SystemReihenAnwenden(const core::StrkMimik& strk,
                                              const std::vector<std::vector<std::uint8_t>>& pufSys, int zw, int dw,
                                              int tr) {
  const auto fehler = [](const std::string& t) {
    throw core::KonvertierungsFehler(t + "\r\rIch breche erst einmal ab.");
  };

  // The matches that take the system's positions: two-ways first, then three-ways, each in match order.
  std::vector<int> zwSpiele, dwSpiele;
  // Banker bits are gathered once and are the start of every row.
  core::Reihe baenke = 0;
  for (int i = 1; i <= core::kSpiele; ++i) {
    const core::TStrkMimik& m = strk[static_cast<std::size_t>(i)];
    if (m.anz == 2)
      zwSpiele.push_back(i);
    else if (m.anz == 3)
      dwSpiele.push_back(i);
    else if (m.arr[1] >= 1 && m.arr[1] <= 3)
      baenke |= core::CodeBit(core::Code(i, m.arr[1]));
    else
      fehler("Spiel " + std::to_string(i) + " der Tippstruktur ist nicht angekreuzt.");
  }
  // The counts are checked before any system row is read, so a mismatch never produces partial
  // rows.
  if (static_cast<int>(zwSpiele.size()) != zw || static_cast<int>(dwSpiele.size()) != dw)
    fehler("Die Tippstruktur passt nicht zum gewählten System.");
  // Rows of pufSys beyond tr are ignored. Fewer than tr rows throw.
  if (tr < 0 || static_cast<int>(pufSys.size()) < tr)
    fehler("Das System enthält weniger Reihen, als sein Eintrag angibt.");

  std::vector<core::Reihe> reihen;
  reihen.reserve(static_cast<std::size_t>(tr));
  for (int r = 0; r < tr; ++r) {
    const std::vector<std::uint8_t>& zeile = pufSys[static_cast<std::size_t>(r)];
    if (static_cast<int>(zeile.size()) < zw + dw)
      fehler("Die Reihe " + std::to_string(r + 1) + " des Systems ist zu kurz.");
    core::Reihe reihe = baenke;
    // m runs across all codes of a row, two-way positions first. With zw 2 and dw 1, positions 0
    // and 1 are two-way codes and position 2 is a three-way code.
    int m = 0;
    for (int i : zwSpiele) {
      const int v = zeile[static_cast<std::size_t>(m++)];
      if (v != 4 && v != 5)
        fehler("Die Reihe " + std::to_string(r + 1) + " des Systems hat an Position " + std::to_string(m) +
               " keinen Zweiweg-Code (4 oder 5).");
      // v is 4 or 5 and indexes arr[4] or arr[5] of that match, giving its lower or higher ticked
      // sign.
      reihe |= core::CodeBit(core::Code(i, strk[static_cast<std::size_t>(i)].arr[static_cast<std::size_t>(v)]));
    }
    for (int i : dwSpiele) {
      const int v = zeile[static_cast<std::size_t>(m++)];
      if (v < 1 || v > 3)
        fehler("Die Reihe " + std::to_string(r + 1) + " des Systems hat an Position " + std::to_string(m) +
               " keinen Dreiweg-Code (1, 2 oder 3).");
      reihe |= core::CodeBit(core::Code(i, v));
    }
    reihen.push_back(reihe);
  }
  return reihen;
}

void ReihenInsGrid(core::StringGrid& grid, const std::vector<core::Reihe>& reihen) {
  const int n = static_cast<int>(reihen.size());
  // This ensures columns 0..13 exist, for the row number and the 13 signs.
  if (grid.ColCount() <= core::kSpiele) grid.SetColCount(core::kSpiele + 1);
  grid.SetRowCount(n + 1);
  for (int r = 1; r <= n; ++r) TippreiheSchreiben(grid, r, reihen[static_cast<std::size_t>(r - 1)]);
  // Row numbers use the fixed width 40 instead of column 0's width.
  ZeilennummernSchreiben(grid, 1, n, 40);
}

}  // namespace rw::tipping
