/*
 * Encodes and decodes little-endian fields byte by byte with shifts, so the result does not depend
 * on the host's byte order. ByteWriter appends to its own vector; ByteReader views a span and
 * advances a position. Each read passes through Nehmen, which checks the remaining length before
 * moving on. Short strings are converted to and from Windows-1252 on the way.
 */
#include "core/binary_io.h"

#include <algorithm>
#include <bit>

#include "core/cp1252.h"

namespace rw::core {
namespace {

// Instantiated only with unsigned types; the signed writers and readers cast around these
// templates.
template <typename T>
void Schreibe(std::vector<std::uint8_t>& out, T v) {
  // Byte i holds bits 8i..8i+7: the 16-bit value 0x1234 becomes the bytes 34 12.
  for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

template <typename T>
T Lies(std::span<const std::uint8_t> b) {
  T v = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(b[i]) << (8 * i);
  return v;
}

}  // namespace

void LaengePruefen(std::span<const std::uint8_t> bytes, std::size_t kSize, std::string_view was) {
  if (bytes.size() >= kSize) return;
  throw RecordFehler("Die Datei ist zu kurz für " + std::string(was) + " (" + std::to_string(kSize) +
                     " Bytes erwartet, " + std::to_string(bytes.size()) + " gefunden).");
}

RecordFehler Beschaedigt(const std::string& was) { return RecordFehler("Der Datensatz ist beschädigt: " + was); }

void ByteWriter::I16(std::int16_t v) { Schreibe(bytes_, static_cast<std::uint16_t>(v)); }
void ByteWriter::I32(std::int32_t v) { Schreibe(bytes_, static_cast<std::uint32_t>(v)); }
void ByteWriter::U32(std::uint32_t v) { Schreibe(bytes_, v); }
void ByteWriter::F64(double v) { Schreibe(bytes_, std::bit_cast<std::uint64_t>(v)); }

void ByteWriter::ShortString(std::string_view utf8, std::size_t capacity) {
  std::string text = Utf8ToCp1252(utf8);
  // The single length byte limits the field to 255 characters, counted in Windows-1252 bytes after
  // conversion; the padding keeps the field at capacity + 1 bytes.
  const std::size_t n = std::min({text.size(), capacity, std::size_t{255}});
  U8(static_cast<std::uint8_t>(n));
  bytes_.insert(bytes_.end(), text.begin(), text.begin() + n);
  Padding(capacity - n);
}

std::span<const std::uint8_t> ByteReader::Nehmen(std::size_t n) {
  // Written as a subtraction so that a huge n cannot overflow pos_ + n; pos_ never exceeds the
  // size.
  if (n > bytes_.size() - pos_)
    throw RecordFehler("Der Datensatz ist unvollständig: an Position " + std::to_string(pos_) + " fehlen " +
                       std::to_string(n - (bytes_.size() - pos_)) + " Bytes.");
  auto s = bytes_.subspan(pos_, n);
  pos_ += n;
  return s;
}

std::uint8_t ByteReader::U8() { return Nehmen(1)[0]; }

bool ByteReader::Bool() {
  const std::uint8_t b = U8();
  if (b > 1)
    throw Beschaedigt("an Position " + std::to_string(pos_ - 1) + " steht " + std::to_string(b) +
                      ", erlaubt sind nur 0 und 1.");
  return b != 0;
}
std::int16_t ByteReader::I16() { return static_cast<std::int16_t>(Lies<std::uint16_t>(Nehmen(2))); }
std::int32_t ByteReader::I32() { return static_cast<std::int32_t>(Lies<std::uint32_t>(Nehmen(4))); }
std::uint32_t ByteReader::U32() { return Lies<std::uint32_t>(Nehmen(4)); }
double ByteReader::F64() { return std::bit_cast<double>(Lies<std::uint64_t>(Nehmen(8))); }

std::string ByteReader::ShortString(std::size_t capacity) {
  const std::size_t start = pos_;
  // The whole field is taken before the length is checked, so a damaged length still leaves the
  // position behind the field.
  auto feld = Nehmen(capacity + 1);
  const std::size_t n = feld[0];
  if (n > capacity)
    throw Beschaedigt("an Position " + std::to_string(start) + " steht die Textlänge " + std::to_string(n) +
                      ", Platz ist für höchstens " + std::to_string(capacity) + " Zeichen.");
  return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(feld.data()) + 1, n));
}

}  // namespace rw::core
