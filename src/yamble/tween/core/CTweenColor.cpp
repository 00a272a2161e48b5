/*
 * Turns colour steps into four-channel lerp steps and hands them to the underlying tween. The
 * constructors all end in the one that takes an id, steps and loop, and they touch nothing on
 * screen.
 */
#include "yamble/tween/core/CTweenColor.h"

#include "yamble/tween/core/StepBuilder.h"

namespace Yamble::Tween {

// Wraps one colour in a one-step array; duration and delay travel together in a shared TimeData.
CTweenColor::CTweenColor(Engine::SceneObject& object, Engine::Color color, float duration,
                         float delay, Easing ease, TargetType type)
    : CTweenColor(
          object.name, type, object,
          MakeSteps<ColorData>({ColorData(
              color, TweenData(ease, std::make_shared<Generic::TimeData>(duration, delay)))})) {}

CTweenColor::CTweenColor(std::string id, TargetType type, Engine::SceneObject& object,
                         StepArray<ColorData> data)
    : CTweenColor(std::move(id), type, object, std::move(data), LoopData()) {}

CTweenColor::CTweenColor(std::string id, TargetType type, Engine::SceneObject& object,
                         StepArray<ColorData> data, LoopData loop)
    : CTweenBase(std::move(id), type, object, loop), m_data(std::move(data)) {}

// The object's colour is read on each Play, so a replay after a stop halfway starts from the
// blended colour.
void CTweenColor::Play() {
    auto steps =
        Steps::Build(Steps::Head<4>(m_tween.Values()), Steps::Of(m_data), [](const ColorData& d) {
            const Engine::Color& c = d.m_color;
            return std::array{c.r, c.g, c.b, c.a};
        });
    m_tween.Play(std::move(steps), m_loop);
}

}  // namespace Yamble::Tween
