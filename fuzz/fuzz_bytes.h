#pragma once
// What every fuzz target shares: the input as the bytes a reader takes, and the one outcome a
// reader may have besides success, a refusal with its German message.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

namespace rw::fuzz {

inline std::span<const std::uint8_t> Bytes(const std::uint8_t* data, std::size_t size) { return {data, size}; }

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A refusal must say why; an empty message would leave the user with nothing.
inline void MeldungPruefen(const char* meldung) {
  if (meldung == nullptr || *meldung == '\0') std::abort();
}

}  // namespace rw::fuzz
