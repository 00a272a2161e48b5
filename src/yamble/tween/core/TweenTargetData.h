#pragma once
// A tweened property as a float array, plus the step being played. The empty subclasses name
// the property kind, so a target offers one read/write pair per kind it supports.
#include <cstdint>
#include <vector>

namespace Yamble::Tween {

class ITweenTargetData {
  public:
    std::vector<float> TargetData;
    std::int32_t CurIdx = 0;  // kept here so that a target can see which step is playing
};

class TweenMoveData : public ITweenTargetData {};      // [x, y]
class TweenRotationData : public ITweenTargetData {};  // [degrees]
class TweenScaleData : public ITweenTargetData {};     // [x, y]
class TweenFadeData : public ITweenTargetData {};      // [alpha]
class TweenColorData : public ITweenTargetData {};     // [r, g, b, a]
class TweenNumberData : public ITweenTargetData {};    // [value]
class TweenAnimData : public ITweenTargetData {};      // the frame is CurIdx

// Reads and writes one property of a scene object. Both run on the data in place: a write
// happens every frame, so nothing is copied.
template <class T>
class ITweenTarget {
  public:
    virtual ~ITweenTarget() = default;
    // Stores the property's current value in data.TargetData and returns data.
    virtual T& GetTargetData(T& data) = 0;
    virtual void SetTargetData(const T& data) = 0;
};

}  // namespace Yamble::Tween
