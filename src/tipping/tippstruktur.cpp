/*
 * Holds the 13 × 5 tick marks of the tip structure. Boxes 1..3 are the user's signs, and the
 * two-way and three-way markers are derived from how many of them are ticked. The counts zw_ and
 * dw_ are re-derived by Bewerten after every marker update, while allesGekr_ is set by the callers
 * that change or load marks. Free functions format the full-system size and button captions and
 * map a click on the on-screen slip to a box.
 */
#include "tipping/tippstruktur.h"

#include "core/lookup_tables.h"
#include "core/number_text.h"

namespace rw::tipping {

void Tippstruktur::MarkerSetzen(int spiel) {
  auto& k = x_[spiel];
  // Two ticked signs set the two-way marker and three set the three-way marker. One or none sets
  // neither, which Baenke() counts as a banker.
  const int n = k[1] + k[2] + k[3];
  k[kZwKasten] = n == 2;
  k[kDwKasten] = n == 3;
}

void Tippstruktur::Bewerten() {
  zw_ = 0;
  dw_ = 0;
  for (int i = 1; i <= 13; ++i) {
    // Each bool marker adds 0 or 1.
    zw_ += x_[i][kZwKasten];
    dw_ += x_[i][kDwKasten];
  }
}

bool Tippstruktur::Vollstaendig() const {
  for (int i = 1; i <= 13; ++i)
    if (!(x_[i][1] || x_[i][2] || x_[i][3])) return false;
  return true;
}

int Tippstruktur::ErstesLeeresSpiel() const {
  for (int i = 1; i <= 13; ++i)
    if (!(x_[i][1] || x_[i][2] || x_[i][3])) return i;
  return 0;
}

void Tippstruktur::KreuzVerwerten(int spiel, int kasten, bool toggle) {
  if (toggle) {
    // An out-of-range toggle returns early, so the counts and allesGekr_ are left unchanged.
    if (spiel < 1 || spiel > 13 || kasten < 1 || kasten > 5) return;
    x_[spiel][kasten] = !x_[spiel][kasten];
    MarkerSetzen(spiel);
  } else {
    for (int i = 1; i <= 13; ++i) MarkerSetzen(i);
  }
  Bewerten();
  // The re-evaluation branch leaves allesGekr_ alone. AlleSetzen and Laden set it themselves.
  if (toggle) allesGekr_ = Vollstaendig();
}

void Tippstruktur::AlleSetzen(bool eins, bool null, bool zwei) {
  for (int i = 1; i <= 13; ++i) {
    x_[i][1] = eins;
    x_[i][2] = null;
    x_[i][3] = zwei;
  }
  KreuzVerwerten(0, 0, false);
  // This is set to true unconditionally, even when all three arguments are false and no match has
  // a sign.
  allesGekr_ = true;
}

void Tippstruktur::Loeschen() {
  // Markers are cleared too, but zw_ and dw_ are not reset here.
  x_ = {};
  allesGekr_ = false;
}

void Tippstruktur::Laden(const TStrukturGetippt& rec) {
  Loeschen();
  for (int i = 1; i <= 13; ++i)
    for (int j = 1; j <= 3; ++j) x_[i][j] = rec.x[i][j];
  KreuzVerwerten(0, 0, false);
  allesGekr_ = Vollstaendig();
}

void Tippstruktur::Speichern(TStrukturGetippt& rec) const {
  for (int i = 1; i <= 13; ++i)
    for (int j = 1; j <= 3; ++j) rec.x[i][j] = x_[i][j];
}

// For example, dw 2 and zw 3 give 3 · 3 · 2 · 2 · 2 = 72 rows. With neither, the result is 1.
std::int64_t Tippstruktur::Vollsystemreihen() const {
  std::int64_t n = 1;
  for (int i = 0; i < dw_; ++i) n *= 3;
  for (int i = 0; i < zw_; ++i) n *= 2;
  return n;
}

std::string VollsystemText(std::int64_t reihen) { return core::FormatFixed(static_cast<double>(reihen), 0); }

std::string VollButtonText(const std::string& anzahl) { return anzahl + " Tippreihen als Voll-System generieren"; }

std::string VollButtonLeer() { return VollButtonText("x"); }

ScheinKlickZiel ScheinKlick(int x, int y) {
  ScheinKlickZiel ziel;
  if (x < 96) {
    for (int j = 1; j <= 3; ++j) {
      // A box accepts clicks from 1 pixel left of its x to 16 pixels right of it, and from its top
      // y to 16 pixels below.
      if (x < core::kaestenX[static_cast<std::size_t>(j)] - 1 || x > core::kaestenX[static_cast<std::size_t>(j)] + 16)
        continue;
      for (int i = 1; i <= 13; ++i) {
        const int oben = core::kaesteny[static_cast<std::size_t>(i)];
        if (y >= oben && y <= oben + 16) {
          ziel = {ScheinKlickZiel::Art::Kreuz, i, j};
          break;
        }
      }
    }
  } else if (x > 108) {
    ziel.art = ScheinKlickZiel::Art::Hinweis;
  }
  return ziel;
}

}  // namespace rw::tipping
