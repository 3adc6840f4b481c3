/*
 * Manages the system catalogue: built-in entries come first, followed by entries read from the
 * system file. Loading resets to the built-ins, reads and possibly rewrites the file, and records
 * its name in SysAkteFN_. An empty SysAkteFN_ then blocks saving and deleting. Saving writes a row
 * file before the catalogue, and deleting updates the catalogue before removing the file. Either
 * way, a failed catalogue write leaves the list as it was. Helpers build the choice lists whose
 * indices Filtern reads.
 */
#include "systems/katalog.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/binary_io.h"
#include "core/file_io.h"
#include "core/lookup_tables.h"
#include "core/routines.h"
#include "core/text.h"
#include "systems/roh_eingabe.h"
#include "systems/sys_intern.h"
#include "systems/sys_katalog.h"
#include "systems/system_bilden.h"

namespace rw::systems {

namespace {

// This text is appended to file error messages.
constexpr const char* kAbbruch = "\r\rIch breche erst einmal ab.";

// No system has more rows than the full system of 13 three-ways.
constexpr int kHoechstReihen = 1594323;

// The error_code overload makes a failed check read as false instead of throwing.
bool Existiert(const std::string& pfad) {
  std::error_code e;
  return std::filesystem::exists(pfad, e);
}

// Built-in number n sits at position n - 1, which is why Reihen and pufSys pass position + 1.
std::vector<TSysAkte> NurEingebaute() {
  std::vector<TSysAkte> akte;
  akte.reserve(kSysInternAnz);
  for (int n = 1; n <= kSysInternAnz; ++n) akte.push_back(SysInternAkte(n));
  return akte;
}

}  // namespace

// Gives one item per Rstaff range, in the form "von - bis". The item index is the reihenWahl that
// Filtern uses.
std::vector<std::string> ReihenItems() {
  std::vector<std::string> items;
  for (const auto& [von, bis] : core::Rstaff) items.push_back(std::to_string(von) + " - " + std::to_string(bis));
  return items;
}

// Gives bis + 1 items, "0" to bis. A negative bis gives an empty list.
std::vector<std::string> ZahlItems(int bis) {
  std::vector<std::string> items;
  for (int i = 0; i <= bis; ++i) items.push_back(std::to_string(i));
  return items;
}

// The item index is garantieWahl. Filtern demands nRang >= 12 - index, so "2. Rang" needs 12 hits.
std::vector<std::string> GarantieItems() { return {"2. Rang", "3. Rang", "4. Rang"}; }

Katalog::Katalog() : sysAkte_(NurEingebaute()), sysInternAnz_(kSysInternAnz) {}

// The clamp keeps the built-in count within the list size.
Katalog::Katalog(std::vector<TSysAkte> akte, int sysInternAnz)
    : sysAkte_(std::move(akte)), sysInternAnz_(std::clamp(sysInternAnz, 0, static_cast<int>(sysAkte_.size()))) {}

int Katalog::SysAkteLaden(const core::Arbeitsordner& ordner, std::string* hinweis) {
  if (hinweis) hinweis->clear();
  *this = Katalog();
  sysPfad_ = ordner.SysPfad;
  const std::string pfad = ordner.AnwPfad + kSysAkteName;
  // With no file, the name is still set, so the first save creates the file.
  if (!Existiert(pfad)) {
    SysAkteFN_ = pfad;
    return sysAkteAnz();
  }
  const std::vector<std::uint8_t> bytes = core::DateiLesen(pfad);
  KatalogInhalt k;
  try {
    k = SysAkteAuswerten(bytes);
  } catch (const core::RecordFehler& e) {
    throw core::DateiFehler("Die Systemakte \"" + pfad + "\" ist beschädigt und wird nicht gelesen. " + e.what());
  }
  // The old file is kept before anything of it is left out; without the copy no rewrite.
  const std::string sicherung = k.umschreiben ? SysAkteSichern(pfad, bytes) : std::string();
  sysAkte_ = std::move(k.akte);
  SysAkteFN_ = pfad;
  if (hinweis) *hinweis = KatalogHinweis(k, pfad, sicherung);
  if (k.umschreiben) SysAkteSchreiben(pfad, sysAkte_);
  return sysAkteAnz();
}

// No file name is set here, so a catalogue from Lesen refuses SystemSpeichern and SystemLoeschen.
Katalog Katalog::Lesen(const core::Arbeitsordner& ordner, std::string* hinweis) {
  Katalog k;
  k.sysPfad_ = ordner.SysPfad;
  KatalogInhalt inhalt = SysAkteLesen(ordner.AnwPfad);
  if (hinweis) *hinweis = KatalogHinweis(inhalt, ordner.AnwPfad + kSysAkteName, "");
  k.sysAkte_ = std::move(inhalt.akte);
  return k;
}

// Positions are 0-based, while the message shows the 1-based number.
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
  // A damaged entry's counts may be anything: they are not added before they are known small.
  const bool form = a.zw >= 0 && a.zw <= 13 && a.dw >= 0 && a.dw <= 13;
  // An invalid form passes -1 columns, which ReihendateiLesen rejects.
  return ReihendateiLesen(position, a.tr, form ? a.zw + a.dw : -1);
}

PufSys Katalog::pufSys(int position, int rows, int cols) const {
  // This call is only the range check; it throws std::out_of_range for a bad position.
  Eintrag(position);
  if (Eingebaut(position)) return SystemZuweisen(position + 1, rows, cols);
  return ReihendateiLesen(position, rows, cols);
}

std::vector<int> Katalog::Filtern(const SystemFilter& f, bool nurEigene) const {
  // With no guarantee choice, rank 4 applies, which needs nRang >= 10.
  const int g = f.garantieWahl >= 0 ? f.garantieWahl : 2;
  // A reihenWahl outside Rstaff switches the row filter off instead of failing.
  const bool reihenAn = f.reihen && f.reihenWahl >= 0 && f.reihenWahl < static_cast<int>(core::Rstaff.size());
  std::vector<int> behalten;
  // nurEigene skips the built-in block at the front and also any later entry marked intern.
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
    // For example, g = 1 ("3. Rang") keeps entries with nRang >= 11.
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

// Matches on form, row count and guarantee fields only. It returns whether the match is built-in,
// or nullopt when there is none.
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
  // Each row becomes one text line ending in "\r\n".
  for (const SystemReihe& r : reihen) text += SystemZeile(r) + "\r\n";
  const std::string reihenDatei = sysPfad_ + neu.fn;
  // The row file is written first, and a failed catalogue write removes it again. sysAkte_ changes
  // only after both writes succeed.
  core::DateiAtomarSchreiben(reihenDatei, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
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
  // The new entry is last, and its position is returned.
  return sysAkteAnz() - 1;
}

void Katalog::SystemLoeschen(int position) {
  const TSysAkte& a = Eintrag(position);
  if (a.intern) throw std::invalid_argument("Eingebaute Systeme können nicht gelöscht werden.");
  if (SysAkteFN_.empty())
    throw core::DateiFehler(
        "Die Systemakte konnte beim Programmstart nicht gelesen werden und wird deshalb nicht überschrieben." +
        std::string(kAbbruch));
  // The name is copied because a refers into sysAkte_, which is replaced before the file is
  // removed.
  const std::string fn = a.fn;
  // A bad name is refused before the catalogue changes.
  if (!fn.empty() && !IstReihendateiName(fn))
    throw core::DateiFehler("Das System nennt als Reihendatei \"" + core::Zitat(fn) +
                            "\"; erlaubt ist nur ein einfacher Dateiname im Ordner SysPool. Es wird nicht gelöscht." +
                            std::string(kAbbruch));
  std::vector<TSysAkte> akte = sysAkte_;
  akte.erase(akte.begin() + position);
  // The catalogue is written before the row file is removed. If the write throws, the list and the
  // file stay as they were, and an error while removing the file is ignored.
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
  if (!IstReihendateiName(a.fn))
    throw core::DateiFehler("Das System \"" + SysBeschreibung(position) + "\" nennt als Reihendatei \"" +
                            core::Zitat(a.fn) + "\"; erlaubt ist nur ein einfacher Dateiname im Ordner SysPool." +
                            kAbbruch);
  // Each count is checked on its own before any is added or used as a size.
  const bool formGut =
      a.zw >= 0 && a.zw <= 13 && a.dw >= 0 && a.dw <= 13 && a.zw + a.dw <= 13 && a.tr >= 0 && a.tr <= kHoechstReihen;
  // Every count is checked on its own, so the sums and sizes below cannot overflow.
  if (!formGut || rows < 0 || cols < 0 || cols > 13 || rows > kHoechstReihen)
    throw core::DateiFehler("Das System \"" + SysBeschreibung(position) + "\" hat keine gültige Form." + kAbbruch);
  const int spalten = a.zw + a.dw;
  const std::string pfad = sysPfad_ + a.fn;
  std::vector<std::uint8_t> bytes;
  try {
    bytes = core::DateiLesen(pfad);
  } catch (const core::DateiFehler& e) {
    // A failed read is reported as a missing file when the path does not exist, and as the
    // original error otherwise.
    if (!Existiert(pfad))
      throw core::DateiFehler("Die Reihendatei \"" + pfad + "\" des Systems \"" + SysBeschreibung(position) +
                              "\" gibt es nicht." + kAbbruch);
    throw core::DateiFehler(std::string(e.what()) + kAbbruch);
  }
  const std::vector<SystemReihe> datei = ReihendateiAuswerten(bytes, a, pfad);
  // As a built-in table: copied as far as both reach.
  std::vector<SystemReihe> reihen(static_cast<std::size_t>(rows), SystemReihe(static_cast<std::size_t>(cols), 0));
  for (int r = 0; r < std::min(rows, a.tr); ++r)
    for (int c = 0; c < std::min(cols, spalten); ++c)
      reihen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] =
          datei[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  return reihen;
}

}  // namespace rw::systems
