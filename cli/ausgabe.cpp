#include "ausgabe.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "core/routines.h"
#include "core/text.h"

namespace rwk {

std::string JsonText(std::string_view s) {
  std::string out = "\"";
  for (const char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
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
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::ifstream f(datei, std::ios::binary);
    if (!f) throw std::runtime_error("Die Datei \"" + datei + "\" kann nicht gelesen werden.");
    std::ostringstream s;
    s << f.rdbuf();
    text = s.str();
  }
  // Texts saved by Windows programs come in Windows-1252 or UTF-16.
  return rw::core::TextDekodieren(text);
}

std::string GridText(const rw::core::StringGrid& grid, std::initializer_list<int> breiten) {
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
