#pragma once
// Windows-1252 <-> UTF-8 for the short strings of the binary records.
//
// Every Windows-1252 byte has a UTF-8 form: the five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same number, so a record
// read and written again keeps all its bytes.

#include <string>
#include <string_view>

namespace rw::core {

// UTF-8 text to Windows-1252; a character without a Windows-1252 form, and any byte that is
// not valid UTF-8, becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// Windows-1252 bytes to UTF-8. Never fails.
std::string Cp1252ToUtf8(std::string_view cp1252);

}  // namespace rw::core
