/*
 * Draws every random number from one function-local Mersenne Twister. Its fixed default seed makes
 * runs repeat the same sequence until InitState reseeds it.
 */
#include "Engine/Core/Random.hpp"

#include <random>

namespace Engine {
namespace {
std::mt19937& Generator() {
  static std::mt19937 generator(12345u);
  return generator;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

float Random::Value() {
  const auto raw = Generator()();
  return static_cast<float>(static_cast<double>(raw) / static_cast<double>(std::mt19937::max()));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  // An empty range returns without drawing, so the sequence does not advance.
  if (max <= min) return min;
  // The distribution includes both ends, hence max - 1.
  std::uniform_int_distribution<int> distribution(min, max - 1);
  return distribution(Generator());
}

}  // namespace Engine
