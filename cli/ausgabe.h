#pragma once
// Small helpers for rwk's output.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/string_grid.h"
#include "core/text.h"

namespace rwk {

// A JSON string literal.
std::string JsonText(std::string_view s);
// The program's messages use "\r" for line breaks; a terminal wants "\n".
std::string Zeilenumbrueche(std::string_view s);
// Reads a whole text file, or standard input for "" or "-", as UTF-8 (core::TextDekodieren).
// Throws with a German message for a missing file, a folder, a device or pipe given as a file
// name, or more than core::kTextHoechstens bytes.
std::string EingabeLesen(const std::string& datei);

// Exit statuses of every command: done, input refused (message on standard error, nothing
// written), wrong call (an unknown option, a number out of range).
inline constexpr int kErfolg = 0;
inline constexpr int kAbgelehnt = 1;
inline constexpr int kFalscherAufruf = 2;

// A wrong call: prints the message and "rwk --help" to standard error and ends the command
// with kFalscherAufruf.
[[noreturn]] void AufrufFehler(const std::string& meldung);

// A number given on the command line: decimal digits only ("010" is ten, "0x10" is no number),
// within from..bis; otherwise AufrufFehler naming the option.
int NummerAngabe(const std::string& text, const std::string& name, int von, int bis);

// Refuses (throws) an output file that is one of the command's inputs, the same file under any
// name: writing it would replace the input.
void NichtDieEingabe(const std::string& ausgabe, const std::string& eingabe, const std::string& name);

// A grid as text, one line per row: every cell without the blanks that centre it in the
// window, right-aligned in its column; a column is as wide as given, wider for a longer cell.
std::string GridText(const rw::core::StringGrid& grid, std::initializer_list<int> breiten);

// Table columns are padded as everywhere else in the program.
using rw::core::LinksBuendig;
using rw::core::RechtsBuendig;

}  // namespace rwk
