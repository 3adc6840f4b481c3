#include "tipping/tippverwaltung.h"

#include <algorithm>
#include <unordered_set>

#include "core/file_io.h"
#include "core/routines.h"
#include "core/text.h"

namespace rw::tipping {

namespace {

void AlleErsetzen(std::string& s, std::string_view alt, std::string_view neu) {
  if (alt.empty() || alt == neu) return;
  std::string aus;
  std::size_t pos = 0;
  std::size_t fund = s.find(alt);
  if (fund == std::string::npos) return;
  aus.reserve(s.size());
  for (; fund != std::string::npos; fund = s.find(alt, pos)) {
    aus.append(s, pos, fund - pos);
    aus.append(neu);
    pos = fund + alt.size();
  }
  aus.append(s, pos, std::string::npos);
  s = std::move(aus);
}

bool Enthaelt(const std::vector<std::string>& zeilen, std::string_view teil) {
  return std::any_of(zeilen.begin(), zeilen.end(),
                     [teil](const std::string& z) { return z.find(teil) != std::string::npos; });
}

void InAllenErsetzen(std::vector<std::string>& zeilen, std::string_view alt, std::string_view neu) {
  for (std::string& z : zeilen) AlleErsetzen(z, alt, neu);
}

// The characters of a line joined by a separator.
std::string Getrennt(std::string_view zeile, std::string_view trenner) {
  std::string aus;
  for (std::string_view zeichen : core::ZeichenAufteilen(zeile)) {
    if (!aus.empty()) aus.append(trenner);
    aus.append(zeichen);
  }
  return aus;
}

using Zeilenmenge = std::unordered_set<std::string_view>;

Zeilenmenge Menge(const std::vector<std::string>& zeilen) {
  Zeilenmenge m;
  m.reserve(zeilen.size());
  for (const std::string& z : zeilen) m.insert(z);
  return m;
}

}  // namespace

int TrennerIndex(const std::vector<std::string>& zeilen) {
  if (zeilen.empty()) return 0;
  const std::string_view erste = core::Trim(zeilen.front());
  for (int i = 1; i < static_cast<int>(kTrenner.size()); ++i)
    if (erste.find(kTrenner[static_cast<std::size_t>(i)]) != std::string_view::npos) return i;
  return 0;
}

bool IstLeerzeile(std::string_view zeile) { return core::Trim(zeile).empty(); }

void LeerzeilenLoeschen(std::vector<std::string>& zeilen) { std::erase_if(zeilen, IstLeerzeile); }

bool OhneReihen(const std::vector<std::string>& zeilen) {
  return std::all_of(zeilen.begin(), zeilen.end(), IstLeerzeile);
}

std::string TabsErsetzen(std::string text) {
  std::replace(text.begin(), text.end(), '\t', ',');
  return text;
}

std::string EingelesenerText(std::string text) {
  for (char& c : text)
    if (c == ';' || c == '\t' || c == ',') c = ' ';
  return text;
}

std::vector<std::string> TippreihenDateiLesen(const std::string& datei) {
  return core::ZeilenTrennen(EingelesenerText(core::TextDekodieren(core::DateiLesen(datei))));
}

std::string DateiText(const std::vector<std::string>& zeilen) {
  std::string t;
  for (const std::string& z : zeilen) t.append(z).append(core::kZeilenende);
  return t;
}

int DoppelteLoeschen(std::vector<std::string>& zeilen) {
  LeerzeilenLoeschen(zeilen);
  // A line goes when its trimmed text equals any earlier line as written, also one that goes
  // itself: the earlier lines are all still there when a later one is compared.
  Zeilenmenge frueher;
  frueher.reserve(zeilen.size());
  std::vector<bool> raus(zeilen.size(), false);
  for (std::size_t b = 0; b < zeilen.size(); ++b) {
    if (b > 0 && frueher.contains(core::Trim(zeilen[b]))) raus[b] = true;
    frueher.insert(zeilen[b]);
  }
  std::vector<std::string> bleiben;
  bleiben.reserve(zeilen.size());
  for (std::size_t b = 0; b < zeilen.size(); ++b)
    if (!raus[b]) bleiben.push_back(std::move(zeilen[b]));
  const int geloescht = static_cast<int>(zeilen.size() - bleiben.size());
  zeilen = std::move(bleiben);
  return geloescht;
}

std::string DoppelteMeldung(int geloescht) {
  if (geloescht == 0) return "Es gibt keine doppelten Tippreihen.";
  if (geloescht == 1) return "Eine doppelte Tippreihe wurde gelöscht.";
  return std::to_string(geloescht) + " doppelte Tippreihen wurden gelöscht.";
}

std::optional<std::string> FehlendeReihenMeldung(const std::vector<std::string>& links,
                                                 const std::vector<std::string>& rechts) {
  const bool l = OhneReihen(links);
  const bool r = OhneReihen(rechts);
  if (l && r) return "Im linken und im rechten Textfeld fehlen Tippreihen.\r\rIch breche erst einmal ab.";
  if (l) return "Im linken Textfeld fehlen Tippreihen.\r\rIch breche erst einmal ab.";
  if (r) return "Im rechten Textfeld fehlen Tippreihen.\r\rIch breche erst einmal ab.";
  return std::nullopt;
}

std::vector<std::string> TrennerAngleichen(std::vector<std::string> rechts, int links, int rechtsIndex) {
  if (links == rechtsIndex) return rechts;
  const std::string_view neu = kTrenner[static_cast<std::size_t>(links)];
  if (rechtsIndex == 0) {
    // Rows typed without separators would never match separated ones: separate them.
    for (std::string& z : rechts) z = Getrennt(core::Trim(z), neu);
    return rechts;
  }
  InAllenErsetzen(rechts, kTrenner[static_cast<std::size_t>(rechtsIndex)], neu);
  return rechts;
}

Zusammenfuehrung Zusammenfuehren(std::vector<std::string> links, std::vector<std::string> rechts) {
  LeerzeilenLoeschen(links);
  LeerzeilenLoeschen(rechts);
  const int i = TrennerIndex(links);
  const int j = TrennerIndex(rechts);
  std::vector<std::string> puf2 = TrennerAngleichen(std::move(rechts), i, j);

  // The draw written "X" or "x" on one side only becomes "0" on that side.
  for (std::string_view x : {std::string_view("X"), std::string_view("x")}) {
    const bool linksX = Enthaelt(links, x);
    const bool rechtsX = Enthaelt(puf2, x);
    if (linksX && !rechtsX) InAllenErsetzen(links, x, "0");
    if (!linksX && rechtsX) InAllenErsetzen(puf2, x, "0");
  }

  Zusammenfuehrung e;
  e.zeilen = std::move(links);
  // Room for every line first: the set views the left lines, which must not move afterwards.
  e.zeilen.reserve(e.zeilen.size() + puf2.size());
  const Zeilenmenge linke = Menge(e.zeilen);
  for (std::string& z : puf2) {
    if (linke.contains(z))
      ++e.doppelt;
    else
      e.zeilen.push_back(std::move(z));
  }
  return e;
}

Zusammenfuehrung GemeinsameAuflisten(const std::vector<std::string>& links, const std::vector<std::string>& rechts) {
  const std::vector<std::string> puf2 = TrennerAngleichen(rechts, TrennerIndex(links), TrennerIndex(rechts));
  const Zeilenmenge linke = Menge(links);
  Zusammenfuehrung e;
  for (std::size_t k = 0; k < puf2.size(); ++k)
    if (linke.contains(puf2[k])) e.zeilen.push_back(rechts[k]);
  e.doppelt = static_cast<int>(e.zeilen.size());
  return e;
}

std::string DreizehnZeichenMeldung(int zeile) {
  return "Ich kann in Zeile " + std::to_string(zeile) +
         " keine 13 Tippzeichen ausmachen.\r\rIch breche erst einmal ab.";
}

Signzeilen ReihenAusFeld(const std::vector<std::string>& feld) {
  Signzeilen e;
  int nr = 0;
  for (const std::string& roh : feld) {
    const std::string_view z = core::Trim(roh);
    if (z.empty()) continue;
    ++nr;
    const bool getrennt = z.find_first_of(" ,;\t") != std::string_view::npos;
    std::string reihe;
    bool gut = true;
    std::size_t i = 0;
    while (gut && i < z.size()) {
      if (getrennt && (z[i] == ' ' || z[i] == ',' || z[i] == ';' || z[i] == '\t')) {
        ++i;
        continue;
      }
      // One sign, then a separator or the end.
      const char c = z[i++];
      gut = (c == '1' || c == '0' || c == '2' || c == 'X' || c == 'x') &&
            (!getrennt || i == z.size() || std::string_view(" ,;\t").find(z[i]) != std::string_view::npos);
      reihe.push_back(c == 'X' || c == 'x' ? '0' : c);
    }
    if (!gut || reihe.size() != 13) {
      e.reihen.clear();
      e.fehlerZeile = nr;
      return e;
    }
    e.reihen.push_back(std::move(reihe));
  }
  return e;
}

Speicherung SpeicherZeilen(const std::vector<std::string>& feld, bool csv) {
  Speicherung s;
  for (const std::string& z : feld) {
    const std::string_view t = core::Trim(z);
    if (!t.empty()) s.feld.emplace_back(t);
  }
  if (s.feld.empty()) {
    s.meldung = kNichtsZuSpeichern;
    return s;
  }
  const std::string_view aus = csv ? ";" : ",";
  for (std::size_t i = 1; i < kTrenner.size(); ++i) {
    if (Enthaelt(s.feld, kTrenner[i])) {
      s.datei = s.feld;
      InAllenErsetzen(s.datei, kTrenner[i], aus);
      return s;
    }
  }
  for (std::size_t z = 0; z < s.feld.size(); ++z)
    if (core::ZeichenAnzahl(s.feld[z]) != 13) {
      s.meldung = DreizehnZeichenMeldung(static_cast<int>(z) + 1);
      s.datei.clear();
      return s;
    }
  s.datei.reserve(s.feld.size());
  for (const std::string& z : s.feld) s.datei.push_back(Getrennt(z, aus));
  return s;
}

}  // namespace rw::tipping
