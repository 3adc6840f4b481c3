#include "core/zufall.h"

#include <atomic>
#include <chrono>
#include <utility>

namespace rw::core {

Zufallsgenerator Zufallsgenerator::AusUhr() {
  // Two calls within one tick of the clock still get different seeds.
  static std::atomic<std::uint32_t> zaehler{0};
  const auto t = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  const std::uint32_t saat = static_cast<std::uint32_t>(t ^ (t >> 32)) ^ (zaehler++ * 0x9E3779B9u);
  return Zufallsgenerator(saat);
}

int Zufallsgenerator::Random(int n) {
  if (n <= 0) return 0;
  saat_ = saat_ * 134775813u + 1u;
  return static_cast<int>((static_cast<std::uint64_t>(saat_) * static_cast<std::uint64_t>(n)) >> 32);
}

void aZufMix(std::span<std::int32_t> values, int high) {
  Zufallsgenerator z = Zufallsgenerator::AusUhr();
  aZufMix(values, high, z);
}

void aZufMix(std::span<std::int32_t> values, int high, Zufallsgenerator& zufall) {
  if (values.empty() || high < 0) return;
  if (static_cast<std::size_t>(high) >= values.size()) high = static_cast<int>(values.size()) - 1;
  for (int i = 0; i <= high; ++i) {
    const int j = i + zufall.Random(high + 1 - i);
    std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
  }
}

}  // namespace rw::core
