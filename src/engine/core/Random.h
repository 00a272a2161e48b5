#pragma once
// The one generator every random draw goes through, so a seeded run repeats exactly.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : m_gen(seed) {}
    void Seed(std::uint64_t seed) { m_gen.seed(seed); }

    // A fraction in [0, 1).
    float Fraction() { return float(m_gen() >> 40) / float(1u << 24); }
    // A float in [min, max].
    float Range(float min, float max) { return min + (max - min) * Fraction(); }
    // An int in [min, max) (min when the range is empty).
    int RangeInt(int min, int max) {
        if (max <= min) return min;
        return min + int(m_gen() % std::uint64_t(max - min));
    }

  private:
    std::mt19937_64 m_gen;
};

}  // namespace Engine
