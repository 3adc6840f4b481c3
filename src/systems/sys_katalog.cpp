#include "systems/sys_katalog.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "core/binary_io.h"
#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/lookup_tables.h"
#include "core/routines.h"
#include "core/text.h"
#include "core/zufall.h"
#include "systems/roh_eingabe.h"
#include "systems/sys_intern.h"

namespace rw::systems {

namespace {

constexpr const char* kAbbruchText = "\r\rIch breche erst einmal ab.";

// The character at byte i of a UTF-8 text, whole.
std::string ZeichenAn(const std::string& s, std::size_t i) { return std::string(core::ZeichenAb(s, i)); }

// The built-in records, made once: every catalogue file is compared against them.
const std::vector<TSysAkte>& EingebauteAkte() {
  static const std::vector<TSysAkte> akte = [] {
    std::vector<TSysAkte> a;
    for (int i = 1; i <= kSysInternAnz; ++i) a.push_back(SysInternAkte(i));
    return a;
  }();
  return akte;
}

bool Existiert(const std::string& pfad) {
  std::error_code e;
  return std::filesystem::exists(pfad, e);
}

}  // namespace

KatalogInhalt SysAkteAuswerten(std::span<const std::uint8_t> bytes) {
  KatalogInhalt k;
  const std::size_t n = bytes.size() / TSysAkte::kSize;
  k.restBytes = bytes.size() % TSysAkte::kSize;
  std::vector<TSysAkte> datei;
  datei.reserve(n);
  int intern = 0;
  for (std::size_t i = 0; i < n; ++i) {
    try {
      datei.push_back(TSysAkte::Lesen(bytes.subspan(i * TSysAkte::kSize, TSysAkte::kSize)));
    } catch (const core::RecordFehler& e) {
      throw core::RecordFehler("Eintrag " + std::to_string(i + 1) + ": " + e.what());
    }
    intern += datei.back().intern;
  }
  bool unsere = intern == kSysInternAnz && n >= static_cast<std::size_t>(kSysInternAnz);
  const std::vector<TSysAkte>& eingebaut = EingebauteAkte();
  for (int i = 0; unsere && i < kSysInternAnz; ++i)
    unsere = datei[static_cast<std::size_t>(i)] == eingebaut[static_cast<std::size_t>(i)];
  if (unsere) {
    k.akte = std::move(datei);
    return k;
  }
  k.umschreiben = true;
  k.akte = eingebaut;
  k.akte.reserve(eingebaut.size() + datei.size());
  for (std::size_t i = 0; i < datei.size(); ++i) {
    if (!datei[i].intern)
      k.akte.push_back(std::move(datei[i]));
    else
      k.verworfen.emplace_back(static_cast<int>(i) + 1, std::move(datei[i]));
  }
  return k;
}

KatalogInhalt SysAkteLesen(const std::string& anwPfad) {
  const std::string pfad = anwPfad + kSysAkteName;
  if (!Existiert(pfad)) {
    KatalogInhalt k;
    for (int i = 1; i <= kSysInternAnz; ++i) k.akte.push_back(SysInternAkte(i));
    return k;
  }
  const std::vector<std::uint8_t> bytes = core::DateiLesen(pfad);
  try {
    return SysAkteAuswerten(bytes);
  } catch (const core::RecordFehler& e) {
    throw core::DateiFehler("Die Systemakte \"" + pfad + "\" ist beschädigt und wird nicht gelesen. " + e.what());
  }
}

std::string KatalogHinweis(const KatalogInhalt& k, const std::string& pfad, const std::string& sicherung) {
  std::string h;
  if (k.restBytes > 0)
    h = "Die Systemakte \"" + pfad + "\" endet mit einem unvollständigen Eintrag (" + std::to_string(k.restBytes) +
        " Bytes). Er wird nicht gelesen.";
  if (!k.umschreiben) return h;
  // Entries with a row file are the user's systems: each is named, so nothing goes unnoticed.
  std::string eigene;
  int fremde = 0;
  for (const auto& [nr, a] : k.verworfen) {
    if (a.fn.empty()) {
      ++fremde;
      continue;
    }
    eigene += "\r  Eintrag " + std::to_string(nr) + ": " + SysBeschreibung(a, -1) + ", Reihendatei \"" + a.fn + "\"";
  }
  if (!h.empty()) h += "\r\r";
  h += "Die eingebauten Systeme der Systemakte \"" + pfad + "\" sind nicht die dieses Programms; ";
  h += sicherung.empty() ? "beim nächsten Programmstart wird sie neu geschrieben."
                         : "sie wurde neu geschrieben, die alte Datei ist als \"" + sicherung + "\" gesichert.";
  if (fremde > 0) h += "\r" + std::to_string(fremde) + " fremde eingebaute Einträge entfallen.";
  if (!eigene.empty())
    h += "\rAls eingebaut markiert und darum nicht übernommen sind diese Einträge mit eigener Reihendatei:" + eigene;
  return h;
}

std::string SysAkteSichern(const std::string& pfad, std::span<const std::uint8_t> bytes) {
  std::string name = pfad + ".bak";
  for (int i = 2; Existiert(name); ++i) name = pfad + ".bak" + std::to_string(i);
  core::DateiAtomarSchreiben(name, bytes);
  return name;
}

void SysAkteSchreiben(const std::string& pfad, const std::vector<TSysAkte>& akte) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(akte.size() * TSysAkte::kSize);
  for (const TSysAkte& a : akte) {
    const std::vector<std::uint8_t> b = a.Schreiben();
    bytes.insert(bytes.end(), b.begin(), b.end());
  }
  core::DateiAtomarSchreiben(pfad, bytes);
}

std::string fnBilden(const std::string& sysPfad) {
  std::array<std::int32_t, 26> litInt{};
  for (int i = 0; i < 26; ++i) litInt[static_cast<std::size_t>(i)] = i + 1;
  for (;;) {
    core::aZufMix(litInt, 25);
    std::string name;
    for (int i = 0; i < 6; ++i) name += core::lit[static_cast<std::size_t>(litInt[static_cast<std::size_t>(i)])];
    if (!Existiert(sysPfad + name)) return name;
  }
}

std::vector<SystemReihe> ReihendateiAuswerten(std::span<const std::uint8_t> bytes, const TSysAkte& a,
                                              const std::string& pfad) {
  if (a.zw < 0 || a.dw < 0 || a.zw > 13 || a.dw > 13 || a.zw + a.dw > 13 || a.tr < 0)
    throw core::DateiFehler("Die Reihendatei \"" + pfad + "\" gehört zu einem System ohne gültige Form." +
                            kAbbruchText);
  const int spalten = a.zw + a.dw;
  std::vector<std::string> zeilen = MemoZeilen(core::TextDekodieren(bytes));
  // Empty lines at the end are no rows; anything else beyond the system's rows is.
  while (!zeilen.empty() && core::Trim(zeilen.back()).empty()) zeilen.pop_back();
  if (zeilen.size() < static_cast<std::size_t>(a.tr))
    throw core::DateiFehler("Die Reihendatei \"" + pfad + "\" enthält nur " + std::to_string(zeilen.size()) +
                            " Reihen, das System hat aber " + std::to_string(a.tr) + "." + kAbbruchText);
  if (zeilen.size() > static_cast<std::size_t>(a.tr))
    throw core::DateiFehler("Die Reihendatei \"" + pfad + "\" enthält nach den " + std::to_string(a.tr) +
                            " Reihen des Systems noch mehr, in Zeile " + std::to_string(a.tr + 1) + ": \"" +
                            core::Zitat(zeilen[static_cast<std::size_t>(a.tr)]) + "\"." + kAbbruchText);
  std::vector<SystemReihe> datei(static_cast<std::size_t>(a.tr), SystemReihe(static_cast<std::size_t>(spalten), 0));
  for (int r = 0; r < a.tr; ++r) {
    std::string z;
    for (char c : zeilen[static_cast<std::size_t>(r)])
      if (c != ',') z += c;
    const int laenge = ZeichenLaenge(z);
    if (laenge != spalten)
      throw core::DateiFehler("In der Reihendatei \"" + pfad + "\" ist Reihe " + std::to_string(r + 1) + " zu " +
                              (laenge < spalten ? "kurz" : "lang") + ": " + std::to_string(laenge) + " statt " +
                              std::to_string(spalten) + " Zeichen." + kAbbruchText);
    for (int c = 0; c < spalten; ++c) {
      const char ch = z[static_cast<std::size_t>(c)];
      const bool zweiweg = c < a.zw;
      const bool gut = zweiweg ? (ch == '4' || ch == '5') : (ch >= '1' && ch <= '3');
      if (!gut)
        throw core::DateiFehler("In der Reihendatei \"" + pfad + "\" steht in Reihe " + std::to_string(r + 1) +
                                " an Stelle " + std::to_string(c + 1) + " das Zeichen \"" +
                                core::Zitat(ZeichenAn(z, static_cast<std::size_t>(c))) + "\"; erlaubt " +
                                (zweiweg ? "sind dort nur 4 und 5." : "sind dort nur 1, 2 und 3.") + kAbbruchText);
      datei[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(ch - '0');
    }
  }
  return datei;
}

bool IstReihendateiName(std::string_view fn) {
  if (fn.empty() || fn == "." || fn == "..") return false;
  for (const char c : fn)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

std::string SysBeschreibung(const TSysAkte& a, int position) {
  std::string s = a.bk == 1 ? "1 Bank, " : std::to_string(a.bk) + " Bänke, ";
  s += std::to_string(a.zw) + " ZW, " + std::to_string(a.dw) + " DW in " + std::to_string(a.tr) + " Reihen";
  if (position >= 0 && position < 16) s += " *";
  return s;
}

std::string NotizKuerzen(const std::string& satz) {
  const std::string cp = core::Utf8ToCp1252(satz);
  if (cp.size() <= TSysAkte::kNotizKapazitaet) return satz;
  return core::Cp1252ToUtf8(std::string_view(cp).substr(0, TSysAkte::kNotizKapazitaet));
}

TSysAkte NeueAkte(const std::array<std::int32_t, 4>& strukturAnz, std::int32_t nRang, bool gar,
                  const std::string& satz) {
  TSysAkte a;
  a.bk = strukturAnz[0];
  a.zw = strukturAnz[1];
  a.dw = strukturAnz[2];
  a.tr = strukturAnz[3];
  a.nRang = nRang;
  a.gar = gar;
  a.intern = false;
  a.notiz = NotizKuerzen(satz);
  return a;
}

}  // namespace rw::systems
