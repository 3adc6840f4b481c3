#include "systems/roh_eingabe.h"

#include <algorithm>
#include <cstddef>

#include "core/encodings.h"
#include "core/lookup_tables.h"
#include "core/routines.h"
#include "core/text.h"

namespace rw::systems {

namespace {

// Spaces and control characters at both ends removed.
std::string_view TrimSteuer(std::string_view s) {
  const auto leer = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
  while (!s.empty() && leer(s.front())) s.remove_prefix(1);
  while (!s.empty() && leer(s.back())) s.remove_suffix(1);
  return s;
}

bool Enthaelt(const std::vector<std::string>& memo, char c) {
  return std::any_of(memo.begin(), memo.end(), [c](const std::string& z) { return z.find(c) != std::string::npos; });
}

void ErsetzeAlle(std::string& s, std::string_view was, std::string_view durch) {
  if (was.empty()) return;
  std::size_t at = 0;
  while ((at = s.find(was, at)) != std::string::npos) {
    s.replace(at, was.size(), durch);
    at += durch.size();
  }
}

void ErsetzeAlle(std::vector<std::string>& memo, std::string_view was, std::string_view durch) {
  for (std::string& z : memo) ErsetzeAlle(z, was, durch);
}

bool IstTippzeichen(std::string_view zeichen) {
  return zeichen.size() == 1 && core::TZm.contains(static_cast<unsigned char>(zeichen[0]));
}

// The cells of a cleaned row (a comma at the end leaves an empty last cell).
std::vector<std::string> Zellen(const std::string& zeile) {
  std::vector<std::string> zellen = core::Explode(",", zeile);
  if (!zeile.empty() && zeile.back() == ',') zellen.emplace_back();
  return zellen;
}

// Index of the first cell that is not exactly "0", "1" or "2"; -1 when there is none.
int ErsteFalscheZelle(const std::string& zeile) {
  const std::vector<std::string> zellen = Zellen(zeile);
  for (std::size_t i = 0; i < zellen.size(); ++i)
    if (zellen[i] != "0" && zellen[i] != "1" && zellen[i] != "2") return static_cast<int>(i);
  return -1;
}

}  // namespace

void TrennerRein(std::vector<std::string>& memo) {
  for (std::string& zeile : memo) {
    std::string neu;
    neu.reserve(zeile.size() * 2);
    for (std::string_view z : core::ZeichenAufteilen(zeile)) {
      if (!neu.empty()) neu += ',';
      neu += z;
    }
    zeile = std::move(neu);
  }
}

int ProofMemo(std::vector<std::string>& memo, int& zeile) {
  zeile = 0;

  // 1. Nothing typed.
  if (MemoText(memo).empty()) return kMemoLeer;

  // 2. Four different placeholders cannot be mapped onto the three signs.
  const bool hat0 = Enthaelt(memo, '0'), hat1 = Enthaelt(memo, '1'), hat2 = Enthaelt(memo, '2'),
             hat3 = Enthaelt(memo, '3');
  if (hat3 && hat2 && hat1 && hat0) return kMemoPlatzhalter1023;
  if (hat3 && hat2 && hat1 && Enthaelt(memo, 'X')) return kMemoPlatzhalter1X23;

  // 3. Blank rows go, the others are trimmed. Blank lines only count as an empty memo.
  std::erase_if(memo, [](const std::string& z) { return TrimSteuer(z).empty(); });
  for (std::string& z : memo) z = std::string(TrimSteuer(z));
  if (memo.empty()) return kMemoLeer;

  // 4. One separator at the end of a row is ignored.
  for (std::string& z : memo)
    if (!z.empty() && core::TrM.contains(static_cast<unsigned char>(z.back()))) z.pop_back();

  // 5. Every row as long as the first.
  const int laenge = core::ZeichenAnzahl(memo[0]);
  for (std::size_t i = 1; i < memo.size(); ++i) {
    if (core::ZeichenAnzahl(memo[i]) != laenge) {
      zeile = static_cast<int>(i) + 1;
      return kMemoLaengeAbweichend;
    }
  }

  // 6. The first row must start with a tip sign.
  const std::vector<std::string_view> erste = core::ZeichenAufteilen(memo[0]);
  if (erste.empty() || !IstTippzeichen(erste[0])) return kMemoKeinTippzeichen;

  // 7. Separators: none at all, or whatever stands second in the first row becomes ",".
  if (erste.size() >= 2) {
    if (IstTippzeichen(erste[1])) {
      TrennerRein(memo);
    } else if (erste[1] != ",") {
      const std::string trenner(erste[1]);  // erste points into memo[0], which is changed now
      ErsetzeAlle(memo, trenner, ",");
    }
  }

  // 8. No spaces.
  ErsetzeAlle(memo, " ", "");

  // 9. Placeholders: 1/3 stand for 1/2, and 1/2/3 for 1/0/2.
  if (Enthaelt(memo, '3') && !Enthaelt(memo, '2')) ErsetzeAlle(memo, "3", "2");
  if (Enthaelt(memo, '3') && Enthaelt(memo, '2') && !Enthaelt(memo, '0')) {
    ErsetzeAlle(memo, "2", "0");
    ErsetzeAlle(memo, "3", "2");
  }

  // 10. The draw is "0".
  ErsetzeAlle(memo, "X", "0");
  ErsetzeAlle(memo, "x", "0");

  // The pattern has room for 13 positions.
  if (core::Explode(",", memo[0]).size() > static_cast<std::size_t>(core::kSpiele)) return kMemoZuVielePositionen;

  // 11. Every cell is one sign; anything else would be taken for a sign of its own.
  for (std::size_t i = 0; i < memo.size(); ++i) {
    if (ErsteFalscheZelle(memo[i]) >= 0) {
      zeile = static_cast<int>(i) + 1;
      return kMemoKeinZeichen;
    }
  }

  return kMemoOk;
}

std::string ProofMemoMeldung(int code, const std::vector<std::string>& memo, int zeile) {
  switch (code) {
    case kMemoLaengeAbweichend: {
      const auto laenge = [&](int nr) {
        return nr >= 1 && nr <= static_cast<int>(memo.size())
                   ? core::ZeichenAnzahl(memo[static_cast<std::size_t>(nr - 1)])
                   : 0;
      };
      return "Bitte korrigieren: Die erste Reihe ist " + std::to_string(laenge(1)) + " Zeichen lang, Reihe " +
             std::to_string(zeile) + " hingegen " + std::to_string(laenge(zeile)) + " Zeichen." + "\r\r" +
             "Ich breche erst einmal ab.";
    }
    case kMemoKeinTippzeichen:
      return "Ich kann in der ersten Reihe kein Tippzeichen (1 0/X 2) ausmachen.\r\rIch breche erst einmal ab.";
    case kMemoLeer:
      return "Das Textfeld ist leer, es gibt nichts zu verarbeiten.";
    case kMemoPlatzhalter1023:
      return "Es werden vier Platzhalter (1 0 2 3) verwendet, so dass keine eindeutige Zuordnung auf die "
             "Tippzeichen 1 0 2 möglich ist.\r\rIch breche erst einmal ab.";
    case kMemoPlatzhalter1X23:
      return "Es werden vier Platzhalter (1 X 2 3) verwendet, so dass keine eindeutige Zuordnung auf die "
             "Tippzeichen 1 0 2 möglich ist.\r\rIch breche erst einmal ab.";
    case kMemoKeinZeichen: {
      if (zeile < 1 || zeile > static_cast<int>(memo.size())) return {};
      const std::string& z = memo[static_cast<std::size_t>(zeile - 1)];
      const int stelle = ErsteFalscheZelle(z);
      if (stelle < 0) return {};
      const std::string zelle = Zellen(z)[static_cast<std::size_t>(stelle)];
      return "Bitte korrigieren: In Reihe " + std::to_string(zeile) + " steht an Position " +
             std::to_string(stelle + 1) + (zelle.empty() ? std::string(" nichts") : " \"" + core::Zitat(zelle) + "\"") +
             "; erlaubt ist dort genau ein Tippzeichen 1, 0 (X) oder 2.\r\rIch breche erst einmal ab.";
    }
    case kMemoZuVielePositionen:
      return "Die Reihen haben mehr als 13 Positionen. Es können höchstens 13 Spiele erfasst werden.\r\rIch "
             "breche erst einmal ab.";
    default:
      return {};
  }
}

}  // namespace rw::systems
