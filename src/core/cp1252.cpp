#include "core/cp1252.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "core/text.h"

namespace rw::core {
namespace {

// The bytes glibc's WINDOWS-1252 refuses; they map to U+0081 etc. here.
constexpr bool IstUndefiniert(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

// One conversion descriptor per direction and thread, reset before each use.
class Wandler {
 public:
  Wandler(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("Die Zeichensatz-Umwandlung ist auf diesem System nicht verfügbar.");
  }
  ~Wandler() { iconv_close(cd_); }
  Wandler(const Wandler&) = delete;
  Wandler& operator=(const Wandler&) = delete;

  // Converts as much of in as iconv accepts and appends it to out; returns the number of
  // input bytes consumed (less than in.size() only at a sequence iconv refuses).
  std::size_t Umwandeln(std::string_view in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char buf[256];
    while (srcLeft > 0) {
      char* dst = buf;
      std::size_t dstLeft = sizeof buf;
      std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buf, dst - buf);
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) break;
    }
    return in.size() - srcLeft;
  }

 private:
  iconv_t cd_;
};

}  // namespace

std::string Utf8ToCp1252(std::string_view utf8) {
  thread_local Wandler wandler("WINDOWS-1252", "UTF-8");
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    utf8.remove_prefix(wandler.Umwandeln(utf8, out));
    if (utf8.empty()) break;
    // iconv stopped at a character it cannot write or at broken UTF-8.
    char32_t cp = 0;
    std::size_t n = Utf8ZeichenLesen(utf8, cp);
    if (n == 0) {
      n = 1;
      out += '?';
    } else {
      out += cp < 0x100 && IstUndefiniert(static_cast<unsigned char>(cp)) ? static_cast<char>(cp) : '?';
    }
    utf8.remove_prefix(n);
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252) {
  thread_local Wandler wandler("UTF-8", "WINDOWS-1252");
  std::string out;
  out.reserve(cp1252.size() * 2);
  std::size_t start = 0;
  for (std::size_t i = 0; i <= cp1252.size(); ++i) {
    if (i < cp1252.size() && !IstUndefiniert(static_cast<unsigned char>(cp1252[i]))) continue;
    wandler.Umwandeln(cp1252.substr(start, i - start), out);
    if (i < cp1252.size()) {
      out += '\xC2';  // U+0080..U+00BF: C2 followed by the byte itself
      out += cp1252[i];
    }
    start = i + 1;
  }
  return out;
}

}  // namespace rw::core
