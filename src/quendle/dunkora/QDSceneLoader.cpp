#include "quendle/dunkora/QDSceneLoader.h"

#include <utility>

#include "engine/scene/SceneObject.h"

namespace Quendle::Dunkora {

using Yamble::Tween::Easing;
using Yamble::Tween::Timing;

void QDSceneLoader::InitSystem() {
    YTaskQueue::InitSystem();
    Object().SetActive(false);
    Progress.Subscribe(*this, [this](const auto& progress) {
        if (progress && progress->IsFull()) Hide();
    });
}

void QDSceneLoader::UpdateSystem(float dt) {
    YTaskQueue::UpdateSystem(dt);
    _lerp.Update(dt);
}

void QDSceneLoader::Load(std::vector<Task> tasks) {
    if (tasks.empty()) return;  // nothing would ever fade the overlay out again
    Object().SetActive(true);
    _debts = std::move(tasks);
    // A queue still running its batch refuses these; its end fades the overlay out.
    InitLerp(0, 1, [this] { AddTasks(std::exchange(_debts, {})); });
}

void QDSceneLoader::InitLerp(float from, float to, std::function<void()> callback) {
    const Easing easing = to > 0 ? Easing::OutExpo : Easing::InExpo;
    SetAlpha(from);
    _lerp.Start(std::move(callback), Timing(kFadeDuration, easing), from, to, true)
        .OnLerp.Add([this](float cur) { SetAlpha(cur); });
}

void QDSceneLoader::Hide() {
    InitLerp(1, 0, [this] { Object().SetActive(false); });
}

// Fully opaque for most of the way in and out, so the switch itself is never seen.
void QDSceneLoader::SetAlpha(float cur) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = cur > 0.9f ? 1.0f : cur;
}

}  // namespace Quendle::Dunkora
