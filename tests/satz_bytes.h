#pragma once
// Records laid out byte by byte, as a test writes a file at its stated offsets: little-endian
// numbers and length-prefixed Windows-1252 texts.

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace satz_bytes {

using Bytes = std::vector<std::uint8_t>;

inline void Put32(Bytes& b, std::size_t off, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b[off + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}
inline void PutF64(Bytes& b, std::size_t off, double v) {
  const auto u = std::bit_cast<std::uint64_t>(v);
  for (int i = 0; i < 8; ++i) b[off + i] = static_cast<std::uint8_t>(u >> (8 * i));
}
// A short string: its length in the first byte, the characters behind it.
inline void PutText(Bytes& b, std::size_t off, const char* cp1252) {
  b[off] = static_cast<std::uint8_t>(std::strlen(cp1252));
  std::memcpy(&b[off + 1], cp1252, std::strlen(cp1252));
}

}  // namespace satz_bytes
