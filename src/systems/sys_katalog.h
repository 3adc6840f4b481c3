#pragma once
// The catalogue file "SysAkte.rwk" and what goes into it: reading and writing its records, the
// names of row files, descriptions and new entries. The catalogue itself is systems::Katalog.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "systems/garantie.h"
#include "systems/sys_akte.h"

namespace rw::systems {

// The catalogue file's name in the working folder.
inline constexpr const char* kSysAkteName = "SysAkte.rwk";

// A catalogue file's content as the program takes it.
struct KatalogInhalt {
  std::vector<TSysAkte> akte;
  // The file must be written again: its built-in part is not this program's 297 systems.
  bool umschreiben = false;
  // Bytes after the last complete record (a damaged file); they are not read.
  std::size_t restBytes = 0;
  // Records of the file that the rewrite leaves out (built-in flag set, not this program's
  // built-in part), with their 1-based place in the file.
  std::vector<std::pair<int, TSysAkte>> verworfen;
};

// The catalogue from the bytes of a catalogue file; RecordFehler naming the entry when a
// record holds what it cannot (a length byte beyond its field, a flag other than 0/1). A file whose first 297 records
// are this program's built-in systems is taken as it is. Any other file (from a program with another set of built-in
// systems) gives the 297 built-in entries followed by the file's user records (intern = 0) in file order, and
// umschreiben.
KatalogInhalt SysAkteAuswerten(std::span<const std::uint8_t> bytes);

// The catalogue as the program loads it from a working folder (see SysAkteLaden), without
// writing anything. Throws core::DateiFehler when the file exists but cannot be read.
KatalogInhalt SysAkteLesen(const std::string& anwPfad);

// What loading the catalogue has to tell: an incomplete last record, and for a file that is
// rewritten every entry it loses and where the old file was kept (`sicherung`, empty when the
// rewrite is still to come, as for tools that only read). "" when there is nothing to tell.
std::string KatalogHinweis(const KatalogInhalt& k, const std::string& pfad, const std::string& sicherung);

// Keeps a copy of the catalogue file before it is rewritten: "SysAkte.rwk.bak", or with a
// number when that exists already. Returns the copy's name (core::DateiFehler on failure).
std::string SysAkteSichern(const std::string& pfad, std::span<const std::uint8_t> bytes);

// Writes all entries to the catalogue file, replacing it atomically.
void SysAkteSchreiben(const std::string& pfad, const std::vector<TSysAkte>& akte);

// A fresh name for a row file: six different lowercase letters drawn at random (the shuffle
// aZufMix over "a".."z"), again until no file of that name is in sysPfad.
std::string fnBilden(const std::string& sysPfad);

// The rows of a user system's row file (its bytes; `pfad` names it in messages), checked
// against the entry, whose counts must already be valid: exactly tr rows (empty lines at the end
// aside), each of zw two-way codes 4/5 then dw three-way codes 1/2/3, commas between them
// allowed. core::DateiFehler naming the line for anything else.
std::vector<SystemReihe> ReihendateiAuswerten(std::span<const std::uint8_t> bytes, const TSysAkte& a,
                                              const std::string& pfad);

// A row file's name as an entry may give it: a plain name inside SysPool, no folder, no path.
bool IstReihendateiName(std::string_view fn);

// "8 Bänke, 5 ZW, 0 DW in 8 Reihen", with " *" for catalogue positions 0 to 15 and "1 Bank, "
// for one banker.
std::string SysBeschreibung(const TSysAkte& a, int position);

// The catalogue entry of a system just proved: counts from strukturAnz (bankers, two-ways,
// three-ways, rows), guaranteed hits and flag from the proof, the sentence cut after 150
// characters, intern 0 and no file name yet.
TSysAkte NeueAkte(const std::array<std::int32_t, 4>& strukturAnz, std::int32_t nRang, bool gar,
                  const std::string& satz);

// The guarantee sentence as a record keeps it: cut after 150 characters.
std::string NotizKuerzen(const std::string& satz);

}  // namespace rw::systems
