#pragma once
// The six property tweens as scene components. Each shares its step list with the engine
// tween it builds, so a designer edit made before Play is what plays.
#include <vector>

#include "yamble/tween/components/TweenComponent.h"
#include "yamble/tween/core/CTweenColor.h"
#include "yamble/tween/core/CTweenFade.h"
#include "yamble/tween/core/CTweenMove.h"
#include "yamble/tween/core/CTweenNumber.h"
#include "yamble/tween/core/CTweenRotation.h"
#include "yamble/tween/core/CTweenScale.h"

namespace Yamble::Tween {

class TweenMove : public TweenComponent<CTweenMove> {
  public:
    std::vector<MoveData> m_moveData;

    void Setup() override;

    template <class F>
    static void Describe(F& f) {
        DescribeCommon(f);
        f.Field("m_moveData", &TweenMove::m_moveData);
    }
};

class TweenRotation : public TweenComponent<CTweenRotation> {
  public:
    std::vector<RotationData> m_rotationData;

    void Setup() override;

    template <class F>
    static void Describe(F& f) {
        DescribeCommon(f);
        f.Field("m_rotationData", &TweenRotation::m_rotationData);
    }
};

class TweenScale : public TweenComponent<CTweenScale> {
  public:
    std::vector<ScaleData> m_scaleData;

    void Setup() override;

    template <class F>
    static void Describe(F& f) {
        DescribeCommon(f);
        f.Field("m_scaleData", &TweenScale::m_scaleData);
    }
};

class TweenFade : public TweenComponent<CTweenFade> {
  public:
    std::vector<FadeData> m_fadeData;
    bool m_shouldFlipOnStart = false;

    void Setup() override;

    template <class F>
    static void Describe(F& f) {
        DescribeCommon(f);
        f.Field("m_fadeData", &TweenFade::m_fadeData);
        f.Field("m_shouldFlipOnStart", &TweenFade::m_shouldFlipOnStart);
    }
};

class TweenColor : public TweenComponent<CTweenColor> {
  public:
    std::vector<ColorData> m_colorData;

    void Setup() override;

    template <class F>
    static void Describe(F& f) {
        DescribeCommon(f);
        f.Field("m_colorData", &TweenColor::m_colorData);
    }
};

// The number record is copied into the tween: later edits wait for the next Setup.
class TweenNumber : public TweenComponent<CTweenNumber> {
  public:
    NumberData m_numData;

    void Setup() override;

    template <class F>
    static void Describe(F& f) {
        DescribeCommon(f);
        f.Field("m_numData", &TweenNumber::m_numData);
    }
};

}  // namespace Yamble::Tween
