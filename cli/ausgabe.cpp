#include "ausgabe.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "core/cp1252.h"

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

std::string Zeilenumbrueche(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') {
      out += '\n';
      if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

namespace {
bool IstUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const int folge = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (folge < 0 || i + static_cast<std::size_t>(folge) >= s.size() + (folge == 0 ? 1 : 0)) return false;
    for (int k = 1; k <= folge; ++k)
      if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) >> 6) != 2) return false;
    i += static_cast<std::size_t>(folge) + 1;
  }
  return true;
}
}  // namespace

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
  // Texts saved by Windows programs come in Windows-1252.
  return IstUtf8(text) ? text : rw::core::Cp1252ToUtf8(text);
}

std::string Rechts(std::string_view s, int breite) {
  int zeichen = 0;
  for (const char c : s) zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return std::string(static_cast<std::size_t>(std::max(0, breite - zeichen)), ' ') + std::string(s);
}

}  // namespace rwk
