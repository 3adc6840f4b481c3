#pragma once
// Random permutations: the shuffle behind file names, filler rows and the congruence filter.

#include <cstdint>
#include <span>

namespace rw::core {

// The runtime library's 32-bit linear congruential generator: seed := seed * 134775813 + 1;
// Random(n) is the high 32 bits of seed * n, uniform in 0..n-1.
class Zufallsgenerator {
 public:
  explicit Zufallsgenerator(std::uint32_t saat) : saat_(saat) {}
  // Seeded from the high-resolution clock, so that every call starts a new sequence.
  static Zufallsgenerator AusUhr();

  // Uniform in 0..n-1; 0 for n <= 0.
  int Random(int n);

 private:
  std::uint32_t saat_;
};

// Shuffles values[0..high] in place (forward Fisher-Yates: for I = 0..high, J := I +
// Random(high + 1 - I), swap values[I] and values[J]), reseeding the generator from the clock.
// high is clamped to the last index; a negative high shuffles nothing.
void aZufMix(std::span<std::int32_t> values, int high);
// The same with a given generator (tests, reproducible runs).
void aZufMix(std::span<std::int32_t> values, int high, Zufallsgenerator& zufall);

}  // namespace rw::core
