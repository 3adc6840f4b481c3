#pragma once
// Texts in memory are UTF-8. This is the one place that knows what valid UTF-8 is, how the
// bytes of a user's text file become UTF-8, how lines end and how texts are padded to a width.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rw::core {

// --- UTF-8 -----------------------------------------------------------------------------------

// Length of the well-formed UTF-8 sequence at the start of s, its code point in cp; 0 when s is
// empty or does not start with one. Overlong forms, surrogates (U+D800..U+DFFF) and code
// points above U+10FFFF are not well formed.
std::size_t Utf8ZeichenLesen(std::string_view s, char32_t& cp);

// The whole text is well-formed UTF-8.
bool IstGueltigesUtf8(std::string_view s);

// Appends the UTF-8 form of a code point (U+FFFD for a surrogate or anything above U+10FFFF).
void Utf8Anhaengen(std::string& out, char32_t cp);

// Number of characters: every byte that does not continue a sequence starts one.
int ZeichenAnzahl(std::string_view utf8);

// The character that starts at byte i, with its continuation bytes.
std::string_view ZeichenAb(std::string_view utf8, std::size_t i);

// The characters of a text, each as the bytes that make it up.
std::vector<std::string_view> ZeichenAufteilen(std::string_view utf8);

// --- File bytes ------------------------------------------------------------------------------

// A user's text file as UTF-8: a byte-order mark of UTF-8, UTF-16 LE or UTF-16 BE is honoured
// (and dropped); without one, valid UTF-8 is taken as it is and anything else is read as
// Windows-1252, as saved by older Windows programs.
std::string TextDekodieren(std::span<const std::uint8_t> bytes);
std::string TextDekodieren(std::string_view bytes);

// --- Line ends -------------------------------------------------------------------------------

// The line end of every text file the program writes.
inline constexpr std::string_view kZeilenende = "\r\n";

// The lines of a text, split at CR LF, CR or LF. A line end at the very end gives no empty last
// line; an empty text has no lines.
std::vector<std::string> ZeilenTrennen(std::string_view text);

// The lines joined by the separator, none after the last.
std::string ZeilenVerbinden(const std::vector<std::string>& zeilen, std::string_view trenner);

// Every line end (CR LF, CR or LF) replaced by the given one; the program's messages use "\r"
// for a line break, a terminal or a message box wants "\n".
std::string ZeilenendenErsetzen(std::string_view text, std::string_view zeilenende);

// --- Quoting ---------------------------------------------------------------------------------

// A piece of the user's input as a message quotes it: control characters written as "\x1B",
// bytes that are no UTF-8 as "\xFF", and cut after `hoechstens` characters with "…", so that
// a huge or binary line neither floods a terminal nor drives it.
std::string Zitat(std::string_view text, int hoechstens = 40);

// --- Padding ---------------------------------------------------------------------------------

// Blanks before the text up to a width in characters (right-aligned); a longer text is kept whole.
std::string RechtsBuendig(std::string_view text, int breite);

// Blanks after the text up to a width in characters (left-aligned); a longer text is kept whole.
std::string LinksBuendig(std::string_view text, int breite);

// n blanks, then the text (the text alone when n <= 0).
std::string Eingerueckt(std::string_view text, long long n);

}  // namespace rw::core
