#pragma once
// The system catalogue: the 297 built-in systems, then the user's own systems, kept in the file
// "SysAkte.rwk" in the working folder; each user system's rows live in a small text file in
// "SysPool". Loading, saving, deleting, the duplicate check, file names and descriptions.
//
// Every change rewrites the whole catalogue file by replacing it atomically; a failed write
// leaves the file and the catalogue in memory as they were.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "systems/garantie.h"
#include "systems/sys_akte.h"

namespace rw::systems {

// The catalogue file's name in the working folder.
inline constexpr const char* kSysAkteName = "SysAkte.rwk";

// Fills st.sysAkte with the 297 built-in entries, sets st.sysInternAnz to 297, returns 297.
int SysInternLaden(AppState& st);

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

// Loads the catalogue at start-up: st.SysAkteFN := AnwPfad + "SysAkte.rwk". Without such a
// file the built-in systems alone (the file is written when the user saves a system). With
// one, the catalogue of SysAkteAuswerten; a file that must be rewritten is replaced.
// Returns the number of entries (the caller stores it in st.sysAkteAnz).
//
// `hinweis`, if given, receives a message for the user about a damaged file ("" if none).
// A file that cannot be read throws core::DateiFehler; the catalogue is then the built-in
// systems, and st.SysAkteFN stays empty so that the unread file is never overwritten. A failed
// rewrite throws core::DateiFehler after the catalogue has been loaded.
int SysAkteLaden(AppState& st, std::string* hinweis = nullptr);

// Writes all entries to the catalogue file, replacing it atomically.
void SysAkteSchreiben(const std::string& pfad, const std::vector<TSysAkte>& akte);

// A fresh name for a row file: six different lowercase letters drawn at random (the shuffle
// aZufMix over "a".."z"), again until no file of that name is in sysPfad.
std::string fnBilden(const std::string& sysPfad);

// "8 Bänke, 5 ZW, 0 DW in 8 Reihen", with " *" for catalogue positions 0 to 15 and "1 Bank, "
// for one banker.
std::string SysBeschreibung(const TSysAkte& a, int position);
std::string SysBeschreibung(const AppState& st, int position);

// The catalogue entry of a system just proved: counts from strukturAnz (bankers, two-ways,
// three-ways, rows), guaranteed hits and flag from the proof, the sentence cut after 150
// characters, intern 0 and no file name yet.
TSysAkte NeueAkte(const std::array<std::int32_t, 4>& strukturAnz, std::int32_t nRang, bool gar,
                  const std::string& satz);

// The guarantee sentence as a record keeps it: cut after 150 characters.
std::string NotizKuerzen(const std::string& satz);

// Duplicate check: the first entry with the same bk, zw, dw, tr, nRang and gar as `neu`.
// Its intern flag, or nullopt when there is none.
std::optional<bool> sysVorhanden(const AppState& st, const TSysAkte& neu);

// Saves a proved system: draws a file name, writes the rows (codes joined by ",", CR LF line
// ends) to SysPfad + fn, appends the entry and rewrites the catalogue file. If any write fails
// nothing is left behind and the catalogue is unchanged (core::DateiFehler). Returns the new
// entry's catalogue position.
int SystemSpeichern(AppState& st, TSysAkte neu, const std::vector<SystemReihe>& reihen);

// Deletes user system `position`: rewrites the catalogue without it, then deletes its row file
// if it exists (a missing one is no error). Built-in systems are never deleted
// (std::invalid_argument). A failed rewrite changes nothing (core::DateiFehler).
void SystemLoeschen(AppState& st, int position);

// Loads user system `position`'s rows into st.pufSys, sized rows x cols: line r of its row file
// with the "," removed gives the codes of row r. A file that is missing, has fewer lines than
// rows, a line shorter than cols, or a character that is no code of its position ("4"/"5" at a
// two-way position, "1"/"2"/"3" at a three-way position) is refused with a German message
// (core::DateiFehler) and st.pufSys is left as it was.
void FillPufSys(AppState& st, int position, int rows, int cols);

// The rows of a user system's row file as FillPufSys reads them (same checks).
std::vector<SystemReihe> SystemdateiLesen(const AppState& st, int position);

}  // namespace rw::systems
