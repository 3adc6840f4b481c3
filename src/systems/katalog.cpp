#include "systems/katalog.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/file_io.h"
#include "core/lookup_tables.h"
#include "systems/roh_eingabe.h"
#include "systems/sys_intern.h"
#include "systems/sys_katalog.h"
#include "systems/system_bilden.h"

namespace rw::systems {

namespace {

constexpr const char* kAbbruch = "\r\rIch breche erst einmal ab.";

bool Existiert(const std::string& pfad) {
  std::error_code e;
  return std::filesystem::exists(pfad, e);
}

// The character at byte i of a UTF-8 text, whole.
std::string ZeichenAn(const std::string& s, std::size_t i) {
  std::size_t n = 1;
  while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
  return s.substr(i, n);
}

std::vector<TSysAkte> NurEingebaute() {
  std::vector<TSysAkte> akte;
  akte.reserve(kSysInternAnz);
  for (int n = 1; n <= kSysInternAnz; ++n) akte.push_back(SysInternAkte(n));
  return akte;
}

}  // namespace

std::vector<std::string> ReihenItems() {
  std::vector<std::string> items;
  for (const auto& [von, bis] : core::Rstaff) items.push_back(std::to_string(von) + " - " + std::to_string(bis));
  return items;
}

std::vector<std::string> ZahlItems(int bis) {
  std::vector<std::string> items;
  for (int i = 0; i <= bis; ++i) items.push_back(std::to_string(i));
  return items;
}

std::vector<std::string> GarantieItems() { return {"2. Rang", "3. Rang", "4. Rang"}; }

Katalog::Katalog() : sysAkte_(NurEingebaute()), sysInternAnz_(kSysInternAnz) {}

Katalog::Katalog(std::vector<TSysAkte> akte, int sysInternAnz)
    : sysAkte_(std::move(akte)), sysInternAnz_(std::clamp(sysInternAnz, 0, static_cast<int>(sysAkte_.size()))) {}

int Katalog::SysAkteLaden(const core::Arbeitsordner& ordner, std::string* hinweis) {
  if (hinweis) hinweis->clear();
  *this = Katalog();
  sysPfad_ = ordner.SysPfad;
  const std::string pfad = ordner.AnwPfad + kSysAkteName;
  if (!Existiert(pfad)) {
    SysAkteFN_ = pfad;
    return sysAkteAnz();
  }
  KatalogInhalt k = SysAkteAuswerten(core::DateiLesen(pfad));
  sysAkte_ = std::move(k.akte);
  SysAkteFN_ = pfad;
  if (hinweis && k.restBytes > 0)
    *hinweis = "Die Systemakte \"" + pfad + "\" endet mit einem unvollständigen Eintrag (" +
               std::to_string(k.restBytes) + " Bytes). Er wird nicht gelesen.";
  if (k.umschreiben) SysAkteSchreiben(pfad, sysAkte_);
  return sysAkteAnz();
}

Katalog Katalog::Lesen(const core::Arbeitsordner& ordner) {
  Katalog k;
  k.sysPfad_ = ordner.SysPfad;
  k.sysAkte_ = SysAkteLesen(ordner.AnwPfad).akte;
  return k;
}

const TSysAkte& Katalog::Eintrag(int position) const {
  if (position < 0 || position >= sysAkteAnz())
    throw std::out_of_range("Ein System Nr. " + std::to_string(position + 1) + " gibt es im Katalog nicht.");
  return sysAkte_[static_cast<std::size_t>(position)];
}

std::string Katalog::SysBeschreibung(int position) const {
  return systems::SysBeschreibung(Eintrag(position), position);
}

std::vector<SystemReihe> Katalog::Reihen(int position) const {
  const TSysAkte& a = Eintrag(position);
  if (Eingebaut(position)) return SysInternReihen(position + 1);
  return ReihendateiLesen(position, a.tr, a.zw + a.dw);
}

PufSys Katalog::pufSys(int position, int rows, int cols) const {
  Eintrag(position);
  if (Eingebaut(position)) return SystemZuweisen(position + 1, rows, cols);
  return ReihendateiLesen(position, rows, cols);
}

std::vector<int> Katalog::Filtern(const SystemFilter& f, bool nurEigene) const {
  const int g = f.garantieWahl >= 0 ? f.garantieWahl : 2;
  const bool reihenAn = f.reihen && f.reihenWahl >= 0 && f.reihenWahl < static_cast<int>(core::Rstaff.size());
  std::vector<int> behalten;
  for (int i = nurEigene ? sysInternAnz_ : 0; i < sysAkteAnz(); ++i) {
    const TSysAkte& a = sysAkte_[static_cast<std::size_t>(i)];
    if (nurEigene && a.intern) continue;
    if (f.bank && f.bankWahl != a.bk) continue;
    if (f.zw && f.zwWahl != a.zw) continue;
    if (f.dw && f.dwWahl != a.dw) continue;
    if (reihenAn) {
      const auto& [von, bis] = core::Rstaff[static_cast<std::size_t>(f.reihenWahl)];
      if (a.tr < von || a.tr > bis) continue;
    }
    if (f.garantie && a.nRang < 12 - g) continue;
    behalten.push_back(i);
  }
  return behalten;
}

std::vector<int> Katalog::Eigene() const {
  std::vector<int> eigene;
  for (int i = 0; i < sysAkteAnz(); ++i)
    if (!sysAkte_[static_cast<std::size_t>(i)].intern) eigene.push_back(i);
  return eigene;
}

std::optional<bool> Katalog::sysVorhanden(const TSysAkte& neu) const {
  for (const TSysAkte& a : sysAkte_)
    if (a.bk == neu.bk && a.zw == neu.zw && a.dw == neu.dw && a.tr == neu.tr && a.nRang == neu.nRang &&
        a.gar == neu.gar)
      return a.intern;
  return std::nullopt;
}

int Katalog::SystemSpeichern(TSysAkte neu, const std::vector<SystemReihe>& reihen) {
  if (SysAkteFN_.empty())
    throw core::DateiFehler(
        "Die Systemakte konnte beim Programmstart nicht gelesen werden. Damit die darin gespeicherten Systeme nicht "
        "verloren gehen, wird sie nicht überschrieben, und es kann kein System gespeichert werden." +
        std::string(kAbbruch));
  neu.intern = false;
  neu.notiz = NotizKuerzen(neu.notiz);
  neu.fn = fnBilden(sysPfad_);
  std::string text;
  for (const SystemReihe& r : reihen) text += SystemZeile(r) + "\r\n";
  const std::string reihenDatei = sysPfad_ + neu.fn;
  core::DateiAtomarSchreiben(reihenDatei,
                             std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  std::vector<TSysAkte> akte = sysAkte_;
  akte.push_back(std::move(neu));
  try {
    SysAkteSchreiben(SysAkteFN_, akte);
  } catch (...) {
    std::error_code e;
    std::filesystem::remove(reihenDatei, e);
    throw;
  }
  sysAkte_ = std::move(akte);
  return sysAkteAnz() - 1;
}

void Katalog::SystemLoeschen(int position) {
  const TSysAkte& a = Eintrag(position);
  if (a.intern) throw std::invalid_argument("Eingebaute Systeme können nicht gelöscht werden.");
  if (SysAkteFN_.empty())
    throw core::DateiFehler(
        "Die Systemakte konnte beim Programmstart nicht gelesen werden und wird deshalb nicht überschrieben." +
        std::string(kAbbruch));
  const std::string fn = a.fn;
  std::vector<TSysAkte> akte = sysAkte_;
  akte.erase(akte.begin() + position);
  SysAkteSchreiben(SysAkteFN_, akte);
  sysAkte_ = std::move(akte);
  if (!fn.empty()) {
    std::error_code e;
    std::filesystem::remove(sysPfad_ + fn, e);
  }
}

std::vector<SystemReihe> Katalog::ReihendateiLesen(int position, int rows, int cols) const {
  const TSysAkte& a = Eintrag(position);
  if (a.fn.empty()) throw core::DateiFehler("Das System \"" + SysBeschreibung(position) + "\" hat keine Reihendatei.");
  if (rows < 0 || cols < 0 || cols > 13)
    throw core::DateiFehler("Das System \"" + SysBeschreibung(position) + "\" hat keine gültige Form." + kAbbruch);
  const std::string pfad = sysPfad_ + a.fn;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = core::DateiLesen(pfad);
  } catch (const core::DateiFehler& e) {
    if (!Existiert(pfad))
      throw core::DateiFehler("Die Reihendatei \"" + pfad + "\" des Systems \"" + SysBeschreibung(position) +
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
                                ZeichenAn(z, static_cast<std::size_t>(c)) + "\"; erlaubt " +
                                (zweiweg ? "sind dort nur 4 und 5." : "sind dort nur 1, 2 und 3.") + kAbbruch);
      reihen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(ch - '0');
    }
  }
  return reihen;
}

}  // namespace rw::systems
