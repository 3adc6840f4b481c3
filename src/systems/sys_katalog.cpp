#include "systems/sys_katalog.h"

#include <array>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/lookup_tables.h"
#include "core/text.h"
#include "core/zufall.h"
#include "systems/roh_eingabe.h"
#include "systems/sys_intern.h"
#include "systems/system_bilden.h"

namespace rw::systems {

namespace {

constexpr const char* kAbbruch = "\r\rIch breche erst einmal ab.";

bool Existiert(const std::string& pfad) {
  std::error_code e;
  return std::filesystem::exists(pfad, e);
}

const TSysAkte& Eintrag(const AppState& st, int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= st.sysAkte.size())
    throw std::out_of_range("Ein System Nr. " + std::to_string(position + 1) + " gibt es im Katalog nicht.");
  return st.sysAkte[static_cast<std::size_t>(position)];
}

std::vector<SystemReihe> ReihenLesen(const AppState& st, int position, int rows, int cols) {
  const TSysAkte& a = Eintrag(st, position);
  if (a.fn.empty()) throw core::DateiFehler("Das System \"" + SysBeschreibung(a, position) + "\" hat keine Reihendatei.");
  if (rows < 0 || cols < 0 || cols > 13)
    throw core::DateiFehler("Das System \"" + SysBeschreibung(a, position) + "\" hat keine gültige Form." + kAbbruch);
  const std::string pfad = st.ordner.SysPfad + a.fn;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = core::DateiLesen(pfad);
  } catch (const core::DateiFehler& e) {
    if (!Existiert(pfad))
      throw core::DateiFehler("Die Reihendatei \"" + pfad + "\" des Systems \"" + SysBeschreibung(a, position) +
                              "\" gibt es nicht." + kAbbruch);
    throw core::DateiFehler(std::string(e.what()) + kAbbruch);
  }
  const std::vector<std::string> zeilen =
      MemoZeilen(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (zeilen.size() < static_cast<std::size_t>(rows))
    throw core::DateiFehler("Die Reihendatei \"" + pfad + "\" enthält nur " + std::to_string(zeilen.size()) +
                            " Reihen, das System hat aber " + std::to_string(rows) + "." + kAbbruch);
  std::vector<SystemReihe> reihen(static_cast<std::size_t>(rows), SystemReihe(static_cast<std::size_t>(cols), 0));
  for (int r = 0; r < rows; ++r) {
    std::string z;
    for (char c : zeilen[static_cast<std::size_t>(r)])
      if (c != ',') z += c;
    if (z.size() < static_cast<std::size_t>(cols))
      throw core::DateiFehler("In der Reihendatei \"" + pfad + "\" ist Reihe " + std::to_string(r + 1) + " zu kurz: " +
                              std::to_string(ZeichenLaenge(z)) + " statt " + std::to_string(cols) + " Zeichen." +
                              kAbbruch);
    for (int c = 0; c < cols; ++c) {
      const char ch = z[static_cast<std::size_t>(c)];
      const bool zweiweg = c < a.zw;
      const bool gut = zweiweg ? (ch == '4' || ch == '5') : (ch >= '1' && ch <= '3');
      if (!gut)
        throw core::DateiFehler("In der Reihendatei \"" + pfad + "\" steht in Reihe " + std::to_string(r + 1) +
                                " an Stelle " + std::to_string(c + 1) + " das Zeichen \"" +
                                std::string(core::ZeichenAb(z, static_cast<std::size_t>(c))) + "\"; erlaubt " +
                                (zweiweg ? "sind dort nur 4 und 5." : "sind dort nur 1, 2 und 3.") + kAbbruch);
      reihen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(ch - '0');
    }
  }
  return reihen;
}

}  // namespace

int SysInternLaden(AppState& st) {
  st.sysAkte.clear();
  st.sysAkte.reserve(kSysInternAnz);
  for (int n = 1; n <= kSysInternAnz; ++n) st.sysAkte.push_back(SysInternAkte(n));
  st.sysInternAnz = kSysInternAnz;
  return kSysInternAnz;
}

KatalogInhalt SysAkteAuswerten(std::span<const std::uint8_t> bytes) {
  KatalogInhalt k;
  const std::size_t n = bytes.size() / TSysAkte::kSize;
  k.restBytes = bytes.size() % TSysAkte::kSize;
  std::vector<TSysAkte> datei;
  datei.reserve(n);
  int intern = 0;
  for (std::size_t i = 0; i < n; ++i) {
    datei.push_back(TSysAkte::Lesen(bytes.subspan(i * TSysAkte::kSize, TSysAkte::kSize)));
    intern += datei.back().intern;
  }
  bool unsere = intern == kSysInternAnz && n >= static_cast<std::size_t>(kSysInternAnz);
  for (int i = 0; unsere && i < kSysInternAnz; ++i)
    unsere = datei[static_cast<std::size_t>(i)] == SysInternAkte(i + 1);
  if (unsere) {
    k.akte = std::move(datei);
    return k;
  }
  k.umschreiben = true;
  k.akte.reserve(kSysInternAnz + datei.size());
  for (int i = 1; i <= kSysInternAnz; ++i) k.akte.push_back(SysInternAkte(i));
  for (TSysAkte& a : datei)
    if (!a.intern) k.akte.push_back(std::move(a));
  return k;
}

KatalogInhalt SysAkteLesen(const std::string& anwPfad) {
  const std::string pfad = anwPfad + kSysAkteName;
  if (!Existiert(pfad)) {
    KatalogInhalt k;
    for (int i = 1; i <= kSysInternAnz; ++i) k.akte.push_back(SysInternAkte(i));
    return k;
  }
  return SysAkteAuswerten(core::DateiLesen(pfad));
}

int SysAkteLaden(AppState& st, std::string* hinweis) {
  if (hinweis) hinweis->clear();
  st.SysAkteFN.clear();
  st.sysAkteAnz = SysInternLaden(st);
  const std::string pfad = st.ordner.AnwPfad + kSysAkteName;
  if (!Existiert(pfad)) {
    st.SysAkteFN = pfad;
    return st.sysAkteAnz;
  }
  KatalogInhalt k = SysAkteAuswerten(core::DateiLesen(pfad));
  st.sysAkte = std::move(k.akte);
  st.sysInternAnz = kSysInternAnz;
  st.sysAkteAnz = static_cast<std::int32_t>(st.sysAkte.size());
  st.SysAkteFN = pfad;
  if (hinweis && k.restBytes > 0)
    *hinweis = "Die Systemakte \"" + pfad + "\" endet mit einem unvollständigen Eintrag (" +
               std::to_string(k.restBytes) + " Bytes). Er wird nicht gelesen.";
  if (k.umschreiben) SysAkteSchreiben(pfad, st.sysAkte);
  return st.sysAkteAnz;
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

std::string SysBeschreibung(const TSysAkte& a, int position) {
  std::string s = a.bk == 1 ? "1 Bank, " : std::to_string(a.bk) + " Bänke, ";
  s += std::to_string(a.zw) + " ZW, " + std::to_string(a.dw) + " DW in " + std::to_string(a.tr) + " Reihen";
  if (position >= 0 && position < 16) s += " *";
  return s;
}

std::string SysBeschreibung(const AppState& st, int position) { return SysBeschreibung(Eintrag(st, position), position); }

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

std::optional<bool> sysVorhanden(const AppState& st, const TSysAkte& neu) {
  for (const TSysAkte& a : st.sysAkte)
    if (a.bk == neu.bk && a.zw == neu.zw && a.dw == neu.dw && a.tr == neu.tr && a.nRang == neu.nRang &&
        a.gar == neu.gar)
      return a.intern;
  return std::nullopt;
}

int SystemSpeichern(AppState& st, TSysAkte neu, const std::vector<SystemReihe>& reihen) {
  if (st.SysAkteFN.empty())
    throw core::DateiFehler(
        "Die Systemakte konnte beim Programmstart nicht gelesen werden. Damit die darin gespeicherten Systeme nicht "
        "verloren gehen, wird sie nicht überschrieben, und es kann kein System gespeichert werden." +
        std::string(kAbbruch));
  neu.intern = false;
  neu.notiz = NotizKuerzen(neu.notiz);
  neu.fn = fnBilden(st.ordner.SysPfad);
  std::string text;
  for (const SystemReihe& r : reihen) text += SystemZeile(r) + "\r\n";
  const std::string reihenDatei = st.ordner.SysPfad + neu.fn;
  core::DateiAtomarSchreiben(reihenDatei,
                             std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  std::vector<TSysAkte> akte = st.sysAkte;
  akte.push_back(std::move(neu));
  try {
    SysAkteSchreiben(st.SysAkteFN, akte);
  } catch (...) {
    std::error_code e;
    std::filesystem::remove(reihenDatei, e);
    throw;
  }
  st.sysAkte = std::move(akte);
  st.sysAkteAnz = static_cast<std::int32_t>(st.sysAkte.size());
  return st.sysAkteAnz - 1;
}

void SystemLoeschen(AppState& st, int position) {
  const TSysAkte& a = Eintrag(st, position);
  if (a.intern) throw std::invalid_argument("Eingebaute Systeme können nicht gelöscht werden.");
  if (st.SysAkteFN.empty())
    throw core::DateiFehler(
        "Die Systemakte konnte beim Programmstart nicht gelesen werden und wird deshalb nicht überschrieben." +
        std::string(kAbbruch));
  const std::string fn = a.fn;
  std::vector<TSysAkte> akte = st.sysAkte;
  akte.erase(akte.begin() + position);
  SysAkteSchreiben(st.SysAkteFN, akte);
  st.sysAkte = std::move(akte);
  st.sysAkteAnz = static_cast<std::int32_t>(st.sysAkte.size());
  if (!fn.empty()) {
    std::error_code e;
    std::filesystem::remove(st.ordner.SysPfad + fn, e);
  }
}

std::vector<SystemReihe> SystemdateiLesen(const AppState& st, int position) {
  const TSysAkte& a = Eintrag(st, position);
  return ReihenLesen(st, position, a.tr, a.zw + a.dw);
}

void FillPufSys(AppState& st, int position, int rows, int cols) {
  std::vector<SystemReihe> reihen = ReihenLesen(st, position, rows, cols);
  st.pufSys = std::move(reihen);
}

}  // namespace rw::systems
