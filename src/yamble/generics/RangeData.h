#pragma once
// A designer-set range of seconds (or any small positive amount) to draw from.
namespace Engine {
class Random;
}

namespace Yamble::Generic {

class RangeData {
  public:
    RangeData() = default;
    explicit RangeData(float def) : min(def), max(def) {}
    RangeData(float min, float max) : min(min), max(max) {}

    float min = 0;
    float max = 0;

    // Puts min in [0, 1000] and max in [min, 1000]; only the first call changes anything, so
    // a value edited after its first use keeps that edit.
    void Clamp();
    // A draw in [min, max) from the run's generator; max itself when the range is empty.
    float GetRand();
    float GetRand(Engine::Random& random);

    template <class F>
    static void Describe(F& f) {
        f.Field("min", &RangeData::min);
        f.Field("max", &RangeData::max);
    }

  private:
    bool _hasClamped = false;
};

}  // namespace Yamble::Generic
