#pragma once
// The catalogue file "SysAkte.rwk" and what goes into it: reading and writing its records, the
// names of row files, descriptions and new entries. The catalogue itself is systems::Katalog.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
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
};

// The catalogue from the bytes of a catalogue file. A file whose first 297 records are this
// program's built-in systems is taken as it is. Any other file (from a program with another set
// of built-in systems) gives the 297 built-in entries followed by the file's user records
// (intern = 0) in file order, and umschreiben.
KatalogInhalt SysAkteAuswerten(std::span<const std::uint8_t> bytes);

// The catalogue as the program loads it from a working folder (see SysAkteLaden), without
// writing anything. Throws core::DateiFehler when the file exists but cannot be read.
KatalogInhalt SysAkteLesen(const std::string& anwPfad);

// Writes all entries to the catalogue file, replacing it atomically.
void SysAkteSchreiben(const std::string& pfad, const std::vector<TSysAkte>& akte);

// A fresh name for a row file: six different lowercase letters drawn at random (the shuffle
// aZufMix over "a".."z"), again until no file of that name is in sysPfad.
std::string fnBilden(const std::string& sysPfad);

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
