/*
 * Holds the open slips in a vector in tab order. Each slip is tagged with a number from a running
 * counter and carries its rows and their tip profile. The evaluation takes all slips' rows through
 * Reihen, and G1Zellstil colours a slip's grid cells from a LiveStand.
 */
#include "matchday/spielscheine.h"

#include <algorithm>

#include "core/routines.h"

namespace rw::matchday {

Spielschein& Spielscheine::Hinzufuegen(std::string datei, int zeilen, std::vector<core::Reihe> reihen) {
  Spielschein s;
  s.nummer = ++scheinAnz_;
  s.datei = std::move(datei);
  s.zeilen = zeilen;
  // The profile is built before `reihen` is moved into the slip; in the other order it would read
  // a moved-from vector.
  s.profil = MakeTippProfil(reihen);
  s.reihen = std::move(reihen);
  scheine_.push_back(std::move(s));
  // The returned reference may be invalidated by any later add or close, because both change the
  // vector.
  return scheine_.back();
}

void Spielscheine::Schliessen(int nummer) {
  std::erase_if(scheine_, [nummer](const Spielschein& s) { return s.nummer == nummer; });
  // An unknown number erases nothing; the counter resets only when the list ends up empty.
  if (scheine_.empty()) scheinAnz_ = 0;
}

void Spielscheine::AlleSchliessen() {
  scheine_.clear();
  scheinAnz_ = 0;
}

const Spielschein* Spielscheine::Finden(int nummer) const {
  const auto it =
      std::find_if(scheine_.begin(), scheine_.end(), [nummer](const Spielschein& s) { return s.nummer == nummer; });
  return it == scheine_.end() ? nullptr : &*it;
}

std::vector<std::vector<core::Reihe>> Spielscheine::Reihen() const {
  std::vector<std::vector<core::Reihe>> r;
  r.reserve(scheine_.size());
  for (const Spielschein& s : scheine_) r.push_back(s.reihen);
  return r;
}

Zellstil G1Zellstil(int spalte, const std::string& text, const LiveStand& st) {
  Zellstil z;
  const std::string_view t = core::Trim(text);
  if (spalte >= 1 && spalte <= core::kSpiele) {
    const SpielStand& s = st.spiel[static_cast<std::size_t>(spalte)];
    // Gleich holds when the trimmed text is one sign equal to the match's current sign. Anything
    // else, including empty text, is drawn as a miss.
    const bool gleich = t.size() == 1 && core::SignIndexOfChar(t[0]) == core::SignIndexOfDigit(s.zeichen);
    if (s.ende) {
      z.hintergrund = gleich ? core::RGB(0x00, 0x80, 0x00) : core::RGB(0xFF, 0x33, 0x00);
      z.schrift = core::RGB(0xFF, 0xFF, 0xFF);
      z.eigeneSchrift = true;
      z.fett = true;
    } else {
      z.hintergrund = gleich ? core::RGB(0xCE, 0xFF, 0xCE) : core::RGB(0xFF, 0xBF, 0xBF);
    }
  } else if (spalte == 14 || spalte == 15) {
    // Empty, "---" and "-" count as 0.
    const int wert = t == "10" ? 10 : t == "11" ? 11 : t == "12" ? 12 : t == "13" ? 13 : 0;
    switch (wert) {
      case 10:
        z.hintergrund = core::RGB(0xFE, 0xF5, 0xD3);
        break;
      case 11:
        z.hintergrund = core::RGB(0xFC, 0xE9, 0x9E);
        break;
      case 12:
        z.hintergrund = core::RGB(0xFA, 0xDC, 0x67);
        break;
      case 13:
        z.hintergrund = core::RGB(0xF9, 0xCA, 0x0D);
        z.fett = true;
        break;
      default:
        z.hintergrund = core::RGB(0xFF, 0xFE, 0xF9);
    }
  } else if (spalte == 16 && !t.empty()) {
    const int k = QFS(std::string(t));
    if (k >= 1 && k <= 7) {
      z.hintergrund = core::QFarben[static_cast<std::size_t>(k)];
      // A text that is not a number gives class 0 and keeps the default style.
      z.schrift = (k >= 3 && k <= 5) ? core::RGB(0, 0, 0) : core::RGB(0xFF, 0xFF, 0xFF);
      z.eigeneSchrift = true;
    }
  }
  return z;
}

}  // namespace rw::matchday
