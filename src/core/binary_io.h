#pragma once
// Field-by-field access to the fixed binary records of the program's files.
//
// All numbers are little-endian, booleans one byte (0/1), floats IEEE 754 double. Texts are
// short strings of a fixed capacity: a length byte, the Windows-1252 characters, then zero
// bytes up to the capacity. In memory texts are UTF-8.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rw::core {

// A record that cannot be read; the text is the German message for the user.
class RecordFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The message of a record holding a value it cannot hold: "Der Datensatz ist beschädigt: …".
RecordFehler Beschaedigt(const std::string& was);

// Refuses a buffer shorter than one record. `was` names the record with its article, as in
// "eine Systemakte": "Die Datei ist zu kurz für eine Systemakte (180 Bytes erwartet, 57 gefunden)."
void LaengePruefen(std::span<const std::uint8_t> bytes, std::size_t kSize, std::string_view was);

class ByteWriter {
 public:
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void I8(std::int8_t v) { U8(static_cast<std::uint8_t>(v)); }
  void Bool(bool v) { U8(v ? 1 : 0); }
  void I16(std::int16_t v);
  void I32(std::int32_t v);
  void U32(std::uint32_t v);
  void F64(double v);
  void Padding(std::size_t n) { bytes_.insert(bytes_.end(), n, 0); }
  void Roh(std::span<const std::uint8_t> raw) { bytes_.insert(bytes_.end(), raw.begin(), raw.end()); }
  // Short string of the given capacity (capacity + 1 bytes); a longer text is cut.
  void ShortString(std::string_view utf8, std::size_t capacity);

  std::size_t Position() const { return bytes_.size(); }
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::vector<std::uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

// Reads in order from a buffer; reading past its end throws RecordFehler.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  // The reader only views the bytes; a temporary buffer would be gone before the first read.
  explicit ByteReader(std::vector<std::uint8_t>&&) = delete;

  std::uint8_t U8();
  std::int8_t I8() { return static_cast<std::int8_t>(U8()); }
  // A flag is 0 or 1; any other byte makes the record damaged (RecordFehler).
  bool Bool();
  std::int16_t I16();
  std::int32_t I32();
  std::uint32_t U32();
  double F64();
  void Skip(std::size_t n) { Nehmen(n); }
  std::span<const std::uint8_t> Roh(std::size_t n) { return Nehmen(n); }
  // Short string of the given capacity; the bytes after the length are ignored. A length byte
  // beyond the capacity makes the record damaged (RecordFehler).
  std::string ShortString(std::size_t capacity);

  std::size_t Position() const { return pos_; }

 private:
  std::span<const std::uint8_t> Nehmen(std::size_t n);

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace rw::core
