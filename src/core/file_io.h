#pragma once
// Whole-file reads and atomic replacement of files that hold user data.

#include <cstddef>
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

// The most a text file the program reads may hold: far more than the largest tip-row file
// (a full system of 1 594 323 rows is 43 MB), far less than what would exhaust memory.
inline constexpr std::size_t kTextHoechstens = std::size_t{256} << 20;

// Replaces the file with the given bytes: writes a temporary file in the same folder, syncs
// it and renames it over the target, so a crash or a full disk never leaves a truncated file.
// A symbolic link is written through to the file it points to. A folder, a special file
// (FIFO, device, socket) or a read-only file is refused. On failure the temporary is removed,
// the target is untouched and DateiFehler is thrown.
void DateiAtomarSchreiben(const std::string& path, std::span<const std::uint8_t> bytes);

// The whole content of a regular file; DateiFehler when it is missing, a folder or a special
// file, cannot be read, or holds more than `hoechstens` bytes.
std::vector<std::uint8_t> DateiLesen(const std::string& path, std::size_t hoechstens = kTextHoechstens);

// At most the first n bytes of a regular file (the one record a record file is read for);
// DateiFehler as DateiLesen.
std::vector<std::uint8_t> DateiAnfangLesen(const std::string& path, std::size_t n);

// The German reason for a system error number, as in "… kann nicht gelesen werden: <reason>."
std::string SystemGrund(int err);

}  // namespace rw::core
