#include "tipp_eingabe.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "core/arbeitsordner.h"
#include "core/file_io.h"
#include "core/routines.h"
#include "core/text.h"
#include "tipping/struktur_getippt.h"

namespace rwk {

rw::core::Arbeitsordner Ordner() {
  std::string daten;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x != nullptr && *x == '/')
    daten = x;
  else if (const char* h = std::getenv("HOME"); h != nullptr && *h != '\0')
    daten = std::string(h) + "/.local/share";
  return rw::core::ArbeitsordnerBilden(daten, std::getenv("REIHENWERK_HOME"), "/tmp");
}

rw::systems::Katalog KatalogLesen(bool hinweisZeigen) {
  std::string hinweis;
  rw::systems::Katalog k = rw::systems::Katalog::Lesen(Ordner(), &hinweis);
  // What the program would tell at start-up, above all the entries a rewrite would lose.
  if (hinweisZeigen && !hinweis.empty())
    std::cerr << "Hinweis: " << rw::core::ZeilenendenErsetzen(hinweis, "\n") << '\n';
  return k;
}

rw::tipping::Tippstruktur StrukturLesen(const std::string& angabe) {
  rw::tipping::Tippstruktur s;
  std::error_code ec;
  if (std::filesystem::exists(angabe, ec)) {  // a folder or device is refused by the reader
    s.Laden(rw::tipping::StrukturDateiLesen(angabe));
    return s;
  }

  const std::vector<std::string> gruppen = rw::core::Explode(",", angabe);
  // A comma at the very end stands for an empty 13th group.
  const std::size_t anzahl = gruppen.size() + (!angabe.empty() && angabe.back() == ',' ? 1 : 0);
  if (anzahl != 13)
    throw std::runtime_error("Die Tippstruktur \"" + rw::core::Zitat(angabe) +
                             "\" ist weder eine Datei noch 13 durch Kommas getrennte Gruppen angekreuzter "
                             "Zeichen (zum Beispiel 1,10,102,2,0,12,1,1,102,0,2,1,10).");
  rw::tipping::TStrukturGetippt rec;
  for (std::size_t i = 0; i < gruppen.size(); ++i) {
    for (char c : rw::core::Trim(gruppen[i])) {
      const auto zeichen = rw::core::SignIndexOfChar(c);
      if (!zeichen)
        throw std::runtime_error("In der Gruppe " + std::to_string(i + 1) + " der Tippstruktur steht \"" +
                                 rw::core::Zitat(std::string(1, c)) +
                                 "\"; erlaubt sind die Zeichen 1, 0 (oder X) und 2.");
      rec.x[i + 1][static_cast<std::size_t>(*zeichen)] = true;
    }
  }
  s.Laden(rec);
  return s;
}

void AlleSpieleGekreuzt(const rw::tipping::Tippstruktur& s) {
  if (const int spiel = s.ErstesLeeresSpiel(); spiel > 0)
    throw std::runtime_error("In der Tippstruktur hat Spiel " + std::to_string(spiel) +
                             " kein Kreuz; jedes der 13 Spiele braucht mindestens eines der Zeichen 1, 0, 2.");
}

std::string ReihenText(const std::vector<rw::core::Reihe>& reihen, bool csv, std::string_view zeilenende) {
  std::string text;
  text.reserve(reihen.size() * 27);
  for (rw::core::Reihe r : reihen) {
    text += rw::core::TextAusReihe(r, csv ? ';' : ',');
    text += zeilenende;
  }
  return text;
}

void ReihenAusgeben(const std::vector<rw::core::Reihe>& reihen, bool csv, const std::string& datei) {
  if (datei.empty()) {
    std::cout << ReihenText(reihen, csv, "\n");
    return;
  }
  const std::string text = ReihenText(reihen, csv, rw::core::kZeilenende);
  rw::core::DateiAtomarSchreiben(datei, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace rwk
