#pragma once
// Small helpers for rwk's output.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/string_grid.h"
#include "core/text.h"

namespace rwk {

// A JSON string literal.
std::string JsonText(std::string_view s);
// The program's messages use "\r" for line breaks; a terminal wants "\n".
std::string Zeilenumbrueche(std::string_view s);
// Reads a whole file, or standard input for "" or "-". Throws std::runtime_error.
std::string EingabeLesen(const std::string& datei);

// A grid as text, one line per row: every cell without the blanks that centre it in the
// window, right-aligned in its column; a column is as wide as given, wider for a longer cell.
std::string GridText(const rw::core::StringGrid& grid, std::initializer_list<int> breiten);

// Table columns are padded as everywhere else in the program.
using rw::core::LinksBuendig;
using rw::core::RechtsBuendig;

}  // namespace rwk
