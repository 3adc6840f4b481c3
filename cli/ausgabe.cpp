/*
 * Helpers shared by rwk's commands for input and output. They quote text as JSON strings and turn
 * the program's line breaks into terminal ones. They read a whole input from a file or from
 * standard input and parse bounded decimal options. They refuse an output that is the same file as
 * an input, and they lay out a StringGrid as right-aligned text columns. The functions keep no
 * shared state. AufrufFehler always throws, and NummerAngabe relies on that, so NummerAngabe never
 * returns after bad input.
 */
#include "ausgabe.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/file_io.h"
#include "core/routines.h"
#include "core/text.h"

namespace rwk {

std::string JsonText(std::string_view s) {
  std::string out = "\"";
  for (const char ch : s) {
    // Read as unsigned so that bytes above 0x7F are not negative; otherwise they would satisfy c <
    // 0x20 and be escaped one byte at a time.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

std::string Zeilenumbrueche(std::string_view s) { return rw::core::ZeilenendenErsetzen(s, "\n"); }

std::string EingabeLesen(const std::string& datei) {
  std::string text;
  if (datei.empty() || datei == "-") {
    char puffer[65536];
    // The read that reaches end of input fails, but gcount still holds the partial chunk, so that
    // tail is appended too. The loop stops only when a read yields nothing.
    while (std::cin.read(puffer, sizeof puffer) || std::cin.gcount() > 0) {
      text.append(puffer, static_cast<std::size_t>(std::cin.gcount()));
      // The limit is checked after each chunk, so at most one chunk past the limit is read before
      // the error.
      if (text.size() > rw::core::kTextHoechstens)
        throw std::runtime_error("Die Standardeingabe ist zu groß: Mehr als " +
                                 std::to_string(rw::core::kTextHoechstens) +
                                 " Bytes kann sie nicht sinnvoll enthalten.");
    }
  } else {
    const std::vector<std::uint8_t> bytes = rw::core::DateiLesen(datei);
    text.assign(bytes.begin(), bytes.end());
  }
  // Texts saved by Windows programs come in Windows-1252 or UTF-16.
  return rw::core::TextDekodieren(text);
}

void AufrufFehler(const std::string& meldung) {
  std::cerr << meldung << "\nAufruf und Angaben: rwk --help\n";
  // The message is already on standard error. The exception only carries the exit status back
  // through CLI11.
  throw CLI::RuntimeError(kFalscherAufruf);
}

int NummerAngabe(const std::string& text, const std::string& name, int von, int bis) {
  const bool ziffern =
      !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!ziffern)
    AufrufFehler(name + " verlangt eine Nummer aus Ziffern 0 bis 9, nicht \"" + rw::core::Zitat(text) + "\".");
  // The digits are already known to be 0-9. The loop stops once n passes bis, so even a
  // twenty-digit text cannot overflow the long long. For example, "010" with bis 5 gives 0, 1,
  // then 10 > 5, so it breaks and is rejected below.
  long long n = 0;
  for (char c : text) {
    n = n * 10 + (c - '0');
    if (n > bis) break;
  }
  if (n < von || n > bis)
    AufrufFehler(name + " verlangt eine Nummer von " + std::to_string(von) + " bis " + std::to_string(bis) +
                 ", nicht " + rw::core::Zitat(text) + ".");
  return static_cast<int>(n);
}

void NichtDieEingabe(const std::string& ausgabe, const std::string& eingabe, const std::string& name) {
  std::error_code e;
  // An empty name on either side skips the check. Any error from equivalent, such as a path that
  // cannot be examined, also returns without throwing, and so do two different files.
  if (ausgabe.empty() || eingabe.empty() || !std::filesystem::equivalent(ausgabe, eingabe, e) || e) return;
  throw std::runtime_error("Die Ausgabe \"" + ausgabe + "\" ist zugleich die Eingabe " + name +
                           "; sie wird nicht überschrieben. Bitte einen anderen Dateinamen angeben.");
}

std::string GridText(const rw::core::StringGrid& grid, std::initializer_list<int> breiten) {
  // The given widths cover the first columns. Columns beyond them start at 0, and widths beyond
  // ColCount are cut off by resize. Each column then grows to its longest trimmed cell plus one
  // blank. For example, a given width of 8 and a 9-character cell give 10.
  std::vector<int> breite(breiten);
  breite.resize(static_cast<std::size_t>(grid.ColCount()), 0);
  for (int c = 0; c < grid.ColCount(); ++c)
    for (int r = 0; r < grid.RowCount(); ++r)
      breite[static_cast<std::size_t>(c)] =
          std::max(breite[static_cast<std::size_t>(c)], rw::core::ZeichenAnzahl(rw::core::Trim(grid.Cells(c, r))) + 1);
  std::string text;
  for (int r = 0; r < grid.RowCount(); ++r) {
    std::string zeile;
    for (int c = 0; c < grid.ColCount(); ++c)
      zeile += rw::core::RechtsBuendig(rw::core::Trim(grid.Cells(c, r)), breite[static_cast<std::size_t>(c)]);
    // Empty cells at the end of a line leave no trailing blanks.
    text.append(zeile, 0, zeile.find_last_not_of(' ') + 1);
    text += '\n';
  }
  return text;
}

}  // namespace rwk
