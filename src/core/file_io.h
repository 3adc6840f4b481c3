#pragma once
// Whole-file reads and atomic replacement of files that hold user data.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace rw::core {

// A file operation failed; the text is the German message naming the file.
class DateiFehler : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Replaces the file with the given bytes: writes a temporary file in the same folder, syncs
// it and renames it over the target, so a crash or a full disk never leaves a truncated file.
// On failure the temporary is removed, the target is untouched and DateiFehler is thrown.
void DateiAtomarSchreiben(const std::string& path, std::span<const std::uint8_t> bytes);

// The whole content of a file; DateiFehler when it is missing or cannot be read.
std::vector<std::uint8_t> DateiLesen(const std::string& path);

}  // namespace rw::core
