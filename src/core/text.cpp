/*
 * Converts file bytes to UTF-8 and works on UTF-8 text character by character. Utf8ZeichenLesen is
 * the decoder used by IstGueltigesUtf8 and Zitat. Utf8Anhaengen is the encoder used by the UTF-16
 * path of TextDekodieren. The counting and splitting helpers look only at continuation bytes and
 * do no validation, and the padding functions build on them. Line handling treats CR LF, a lone CR
 * and a lone LF each as one line end.
 */
#include "core/text.h"

#include <algorithm>

#include "core/cp1252.h"

namespace rw::core {

namespace {

// Continuation bytes have the form 10xxxxxx.
bool IstFolgebyte(unsigned char b) { return (b & 0xC0) == 0x80; }

std::string Utf16ZuUtf8(std::span<const std::uint8_t> b, bool bigEndian) {
  std::string out;
  out.reserve(b.size() / 2);
  const auto einheit = [&](std::size_t i) -> char32_t {
    return bigEndian ? static_cast<char32_t>((b[i] << 8) | b[i + 1]) : static_cast<char32_t>(b[i] | (b[i + 1] << 8));
  };
  // An odd trailing byte never forms a unit and is dropped.
  for (std::size_t i = 0; i + 1 < b.size(); i += 2) {
    char32_t cp = einheit(i);
    if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < b.size()) {
      const char32_t lo = einheit(i + 2);
      if (lo >= 0xDC00 && lo < 0xE000) {
        // A high/low pair combines: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
        i += 2;
      } else {
        // A high surrogate not followed by a low one becomes U+FFFD, and the next unit is decoded
        // on its own in the following round.
        cp = 0xFFFD;
      }
    } else if (cp >= 0xD800 && cp < 0xE000) {
      // A lone low surrogate, or a high surrogate in the last unit, also becomes U+FFFD.
      cp = 0xFFFD;
    }
    Utf8Anhaengen(out, cp);
  }
  return out;
}

}  // namespace

std::size_t Utf8ZeichenLesen(std::string_view s, char32_t& cp) {
  if (s.empty()) return 0;
  const auto b0 = static_cast<unsigned char>(s[0]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  // The lead byte fixes the length and the smallest code point that may use it.
  std::size_t n = 0;
  char32_t kleinster = 0;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2, kleinster = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3, kleinster = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4, kleinster = 0x10000;
  } else {
    return 0;  // a continuation byte, C0/C1 (always overlong) or F5..FF (beyond U+10FFFF)
  }
  // A sequence cut short by the end of the text is not well formed.
  if (s.size() < n) return 0;
  // The lead byte keeps 7 - n payload bits: mask 0x1F for two bytes, 0x0F for three and 0x07 for
  // four. C3 A4 gives (0x03 << 6) | 0x24 = U+00E4.
  char32_t wert = b0 & (0x7F >> n);
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (!IstFolgebyte(b)) return 0;
    wert = (wert << 6) | (b & 0x3F);
  }
  // This rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values above U+10FFFF from
  // F4 lead bytes, and encoded surrogates.
  if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return 0;
  cp = wert;
  return n;
}

bool IstGueltigesUtf8(std::string_view s) {
  char32_t cp = 0;
  // An empty text counts as valid.
  while (!s.empty()) {
    // ASCII runs are the common case of every file this reads.
    if (static_cast<unsigned char>(s[0]) < 0x80) {
      s.remove_prefix(1);
      continue;
    }
    const std::size_t n = Utf8ZeichenLesen(s, cp);
    if (n == 0) return false;
    s.remove_prefix(n);
  }
  return true;
}

void Utf8Anhaengen(std::string& out, char32_t cp) {
  // Invalid values are replaced first, so the branches below only see scalar values; U+00E4
  // becomes C3 A4.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int ZeichenAnzahl(std::string_view utf8) {
  // Stray continuation bytes in malformed text add nothing to the count.
  return static_cast<int>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return !IstFolgebyte(static_cast<unsigned char>(c)); }));
}

std::string_view ZeichenAb(std::string_view utf8, std::size_t i) {
  if (i >= utf8.size()) return {};
  std::size_t n = 1;
  while (i + n < utf8.size() && IstFolgebyte(static_cast<unsigned char>(utf8[i + n]))) ++n;
  return utf8.substr(i, n);
}

std::vector<std::string_view> ZeichenAufteilen(std::string_view utf8) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < utf8.size();) {
    out.push_back(ZeichenAb(utf8, i));
    i += out.back().size();
  }
  return out;
}

std::string TextDekodieren(std::span<const std::uint8_t> b) {
  // The byte-order marks are tested before the UTF-8 check, so a marked file is never read another
  // way. An empty input is valid UTF-8 and gives an empty text.
  if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
    return std::string(reinterpret_cast<const char*>(b.data()) + 3, b.size() - 3);
  if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return Utf16ZuUtf8(b.subspan(2), false);
  if (b.size() >= 2 && b[0] == 0xFE && b[1] == 0xFF) return Utf16ZuUtf8(b.subspan(2), true);
  const std::string_view roh(reinterpret_cast<const char*>(b.data()), b.size());
  if (IstGueltigesUtf8(roh)) return std::string(roh);
  return Cp1252ToUtf8(roh);
}

std::string TextDekodieren(std::string_view bytes) {
  return TextDekodieren(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::string> ZeilenTrennen(std::string_view text) {
  std::vector<std::string> zeilen;
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '\r' || text[i] == '\n') {
      zeilen.emplace_back(text.substr(start, i - start));
      // CR LF counts as one line end. "a\r\nb" gives "a", "b"; "a\n\nb" gives "a", "", "b"; and
      // "\n" gives one empty line.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  if (start < text.size()) zeilen.emplace_back(text.substr(start));
  return zeilen;
}

std::string ZeilenVerbinden(const std::vector<std::string>& zeilen, std::string_view trenner) {
  std::string text;
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    if (i > 0) text += trenner;
    text += zeilen[i];
  }
  return text;
}

std::string ZeilenendenErsetzen(std::string_view text, std::string_view zeilenende) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += zeilenende;
      // Unlike ZeilenTrennen, a final line end is kept: "a\r\nb\n" with "\n" gives "a\nb\n".
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Zitat(std::string_view text, int hoechstens) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const auto roh = [&](std::string& out, unsigned char b) {
    out += "\\x";
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  };
  std::string out;
  int zeichen = 0;
  while (!text.empty()) {
    // The cut only happens while text remains, so a text of exactly hoechstens characters gets no
    // ellipsis. A negative limit is never reached and never cuts.
    if (zeichen == hoechstens) return out + "…";
    char32_t cp = 0;
    std::size_t n = Utf8ZeichenLesen(text, cp);
    // Each byte that starts no well-formed sequence is written as \xNN and counts as one
    // character.
    if (n == 0) {
      roh(out, static_cast<unsigned char>(text[0]));
      n = 1;
    } else if (cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) {
      if (cp < 0x80)
        roh(out, static_cast<unsigned char>(cp));
      else
        out += "\\u00", out += kHex[cp >> 4], out += kHex[cp & 0xF];
    } else {
      out.append(text.substr(0, n));
    }
    text.remove_prefix(n);
    ++zeichen;
  }
  return out;
}

// A text longer than the width gives Eingerueckt an n of zero or less, so the text is returned
// whole.
std::string RechtsBuendig(std::string_view text, int breite) { return Eingerueckt(text, breite - ZeichenAnzahl(text)); }

std::string LinksBuendig(std::string_view text, int breite) {
  std::string out(text);
  const int fehlt = breite - ZeichenAnzahl(text);
  if (fehlt > 0) out.append(static_cast<std::size_t>(fehlt), ' ');
  return out;
}

std::string Eingerueckt(std::string_view text, long long n) {
  std::string out;
  if (n > 0) {
    out.reserve(static_cast<std::size_t>(n) + text.size());
    out.assign(static_cast<std::size_t>(n), ' ');
  }
  out += text;
  return out;
}

}  // namespace rw::core
