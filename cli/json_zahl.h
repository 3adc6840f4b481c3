#pragma once
// Numbers in rwk's JSON output.

#include <charconv>
#include <cmath>
#include <string>

namespace rwk {

// The shortest text that reads back as the same double; null for NaN and infinities, which
// JSON cannot hold.
inline std::string JsonZahl(double x) {
  if (!std::isfinite(x)) return "null";
  char puffer[32];
  const auto [ende, ec] = std::to_chars(puffer, puffer + sizeof puffer, x);
  return ec == std::errc{} ? std::string(puffer, ende) : std::string("null");
}

}  // namespace rwk
