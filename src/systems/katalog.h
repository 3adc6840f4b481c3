#pragma once
// The system catalogue as the program holds it: the 297 built-in systems, then the user's own,
// whose entries live in "SysAkte.rwk" and whose rows live in one small file each in "SysPool".
// The one place that knows where an entry's rows come from, how the catalogue is filtered, and
// how it is loaded, saved and changed.
//
// Every change rewrites the whole catalogue file by replacing it atomically; a failed write
// leaves the file and the catalogue in memory as they were.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/arbeitsordner.h"
#include "systems/garantie.h"
#include "systems/sys_akte.h"

namespace rw::systems {

// The five filters of a system selection: a check box each and the chosen item of its list
// (-1 when nothing is chosen). Items: bankers "0".."10", two-ways and three-ways "0".."13" (the
// item index is the count), row ranges the 11 classes of Rstaff, guarantees "2. Rang",
// "3. Rang", "4. Rang".
struct SystemFilter {
  bool reihen = false, dw = false, zw = false, bank = false, garantie = false;
  int reihenWahl = -1, dwWahl = -1, zwWahl = -1, bankWahl = -1, garantieWahl = -1;
};

// The items of the five selection lists.
std::vector<std::string> ReihenItems();       // "0 - 12", "13 - 48", …
std::vector<std::string> ZahlItems(int bis);  // "0" .. bis
std::vector<std::string> GarantieItems();     // "2. Rang", "3. Rang", "4. Rang"

class Katalog {
 public:
  // The built-in systems alone, tied to no file: nothing can be saved.
  Katalog();
  // These entries, the first `sysInternAnz` of them built-in, tied to no file.
  Katalog(std::vector<TSysAkte> akte, int sysInternAnz);

  // Loads the catalogue at start-up from the working folder: without "SysAkte.rwk" the built-in
  // systems alone (the file is written when the user saves a system); with one, the catalogue of
  // SysAkteAuswerten, and a file that must be rewritten is first copied (SysAkteSichern), then
  // replaced. Returns the number of entries. `hinweis`, if given, receives KatalogHinweis: a
  // damaged end, the copy and every entry the rewrite left out ("" if none). A file with a
  // damaged record is not read at all (core::DateiFehler).
  // A file that cannot be read throws core::DateiFehler; the catalogue is then the built-in
  // systems and stays tied to no file, so the unread file is never overwritten. A failed rewrite
  // throws core::DateiFehler after the catalogue has been loaded.
  int SysAkteLaden(const core::Arbeitsordner& ordner, std::string* hinweis = nullptr);
  // The catalogue as SysAkteLaden would load it, without writing anything and tied to no file
  // (for tools that only read). Throws core::DateiFehler when the file exists but cannot be read.
  // `hinweis` receives what loading would tell, the entries a rewrite would leave out included.
  static Katalog Lesen(const core::Arbeitsordner& ordner, std::string* hinweis = nullptr);

  const std::vector<TSysAkte>& sysAkte() const { return sysAkte_; }
  int sysAkteAnz() const { return static_cast<int>(sysAkte_.size()); }
  int sysInternAnz() const { return sysInternAnz_; }
  // The catalogue file; empty when it must not be written (not loaded from a folder, or it
  // could not be read at start-up).
  const std::string& SysAkteFN() const { return SysAkteFN_; }

  // Entry `position` (0-based); std::out_of_range naming the number otherwise.
  const TSysAkte& Eintrag(int position) const;
  // Whether the rows of entry `position` are a built-in table (else a user's row file).
  bool Eingebaut(int position) const { return position >= 0 && position < sysInternAnz_; }
  // "8 Bänke, 5 ZW, 0 DW in 8 Reihen" as the lists show entry `position`.
  std::string SysBeschreibung(int position) const;

  // The rows of entry `position`, as many as the entry states, in system-row codes.
  std::vector<SystemReihe> Reihen(int position) const;
  // The rows of entry `position` sized rows x cols as a system is applied: a built-in table is
  // copied as far as both reach (SystemZuweisen), a user's row file is read with its checks
  // (FillPufSys: core::DateiFehler with a German message for a missing, short or damaged file).
  PufSys pufSys(int position, int rows, int cols) const;

  // Catalogue positions that pass the checked filters, in catalogue order; with nurEigene only
  // the user's systems. A checked count filter with nothing chosen passes no entry; a checked
  // row filter with no range chosen does not filter; a checked guarantee filter with nothing
  // chosen keeps the systems that guarantee rank 4.
  std::vector<int> Filtern(const SystemFilter& f, bool nurEigene = false) const;
  // Positions of the user's systems.
  std::vector<int> Eigene() const;

  // Duplicate check: the first entry with the same bk, zw, dw, tr, nRang and gar as `neu`; its
  // intern flag, or nullopt when there is none.
  std::optional<bool> sysVorhanden(const TSysAkte& neu) const;
  // Saves a proved system: draws a file name, writes the rows (codes joined by ",", CR LF line
  // ends) into the row-file folder, appends the entry and rewrites the catalogue file. If any
  // write fails nothing is left behind and the catalogue is unchanged (core::DateiFehler).
  // Returns the new entry's position.
  int SystemSpeichern(TSysAkte neu, const std::vector<SystemReihe>& reihen);
  // Deletes user system `position`: rewrites the catalogue without it, then deletes its row
  // file if it exists (a missing one is no error). Built-in systems are never deleted
  // (std::invalid_argument). A failed rewrite changes nothing (core::DateiFehler).
  void SystemLoeschen(int position);

 private:
  std::vector<SystemReihe> ReihendateiLesen(int position, int rows, int cols) const;

  std::vector<TSysAkte> sysAkte_;
  int sysInternAnz_ = 0;
  std::string SysAkteFN_;
  std::string sysPfad_;
};

}  // namespace rw::systems
