#pragma once
// Small helpers for rwk's output.

#include <string>
#include <string_view>

namespace rwk {

// A JSON string literal.
std::string JsonText(std::string_view s);
// The program's messages use "\r" for line breaks; a terminal wants "\n".
std::string Zeilenumbrueche(std::string_view s);
// Reads a whole file, or standard input for "" or "-". Throws std::runtime_error.
std::string EingabeLesen(const std::string& datei);
// Pads a text on the left to a width in characters (UTF-8 aware).
std::string Rechts(std::string_view s, int breite);

}  // namespace rwk
