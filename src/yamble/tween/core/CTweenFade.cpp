/*
 * Fades alpha through a list of steps, optionally snapping the object to the opposite end first.
 * The constructors reduce to the last one, which stores the settings; Play then applies the flip,
 * reads the start alpha and starts the underlying tween.
 */
#include "yamble/tween/core/CTweenFade.h"

#include "yamble/tween/core/StepBuilder.h"

namespace Yamble::Tween {

CTweenFade::CTweenFade(Engine::SceneObject& object, float alpha, float duration, TargetType type,
                       bool flipOnStart)
    : CTweenFade(object.name, type, object,
                 MakeSteps<FadeData>({FadeData(alpha, duration, Easing::Linear, 0)}), LoopData(),
                 flipOnStart) {}

// Passes no flip, so the fade starts from whatever alpha the object has when played.
CTweenFade::CTweenFade(Engine::SceneObject& object, float alpha, float duration, float delay,
                       Easing ease, TargetType type)
    : CTweenFade(type, object, FadeData(alpha, duration, ease, delay)) {}

CTweenFade::CTweenFade(TargetType type, Engine::SceneObject& object, FadeData data)
    : CTweenFade(type, object, MakeSteps<FadeData>({std::move(data)}), false) {}

CTweenFade::CTweenFade(std::string id, TargetType type, Engine::SceneObject& object,
                       StepArray<FadeData> data, bool flipOnStart)
    : CTweenFade(std::move(id), type, object, std::move(data), LoopData(), flipOnStart) {}

CTweenFade::CTweenFade(TargetType type, Engine::SceneObject& object, StepArray<FadeData> data,
                       bool flipOnStart)
    : CTweenFade(object.name, type, object, std::move(data), flipOnStart) {}

CTweenFade::CTweenFade(std::string id, TargetType type, Engine::SceneObject& object,
                       StepArray<FadeData> data, LoopData loop, bool flipOnStart)
    : CTweenBase(std::move(id), type, object, loop),
      m_data(std::move(data)),
      m_shouldFlipOnStart(flipOnStart) {}

// Only the settings change: a pass in progress was given its own steps and loop by Play and
// carries on with them.
void CTweenFade::Init(StepArray<FadeData> data, LoopData loop, bool flipOnStart) {
    m_data = std::move(data);
    m_loop = loop;
    m_shouldFlipOnStart = flipOnStart;
}

void CTweenFade::Play() {
    const std::vector<FadeData>& data = Steps::Of(m_data);
    // The last step decides the flip, and an empty list has no last step to look at.
    if (m_shouldFlipOnStart && !data.empty()) {
        // Anything below full opacity counts as fading out: a last alpha of 1 starts from 0, but
        // 0.5 starts from 1 and fades down to 0.5.
        const float flipped = data.back().m_alpha >= 1 ? 0.0f : 1.0f;
        m_tween.SetValues(std::array{flipped});
    }
    // Read after the flip, because this value becomes the start of the first step.
    auto steps = Steps::Build(Steps::Head<1>(m_tween.Values()), data,
                              [](const FadeData& d) { return std::array{d.m_alpha}; });
    m_tween.Play(std::move(steps), m_loop);
}

}  // namespace Yamble::Tween
