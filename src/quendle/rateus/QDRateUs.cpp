/*
 * Counts scene changes and puts up the rating prompt when enough have passed, then turns the
 * player's answer into hiding, ending or following the link. InitSystem hides the prompt, and
 * StartSystem wires the taps and begins counting. Both the counter and Show check their own
 * conditions, so scene changes and direct calls meet different guards.
 */
#include "quendle/rateus/QDRateUs.h"

#include "engine/app/Runtime.h"
#include "quendle/common/QDParentalGate.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"

namespace Quendle {

bool QDRateUs::OnAndroid() {
    return Engine::CurrentRun().settings.platform == Engine::DevicePlatform::Android;
}

void QDRateUs::InitSystem() {
    if (Engine::Canvas* canvas = rootCanvas.Get()) {
        canvas->enabled = false;
        canvas->Object().SetActive(false);
    }
}

void QDRateUs::StartSystem(Yamble::Core::NoxEngine& engine) {
    if (auto* audio = engine.GetSystem<Yamble::Audio::YAudioSystem>(false))
        _sfx.Reset(audio->GetManager<Yamble::Audio::YSfxManager>());
    CreateTriggers(loveTriggers, [this] { Love(); });
    CreateTriggers(hateTriggers, [this] { StopShowing(); });
    CreateTriggers(closeTriggers, [this] { Show(false); });
    // A prompt whose "love" could open nothing is not shown; the missing page is reported.
    _hasPage = !OnAndroid() && !urls.Get().empty();
    engine.OnChangeScene.Add(*this, [this](const auto&) { IncrementCounter(); });
}

void QDRateUs::CreateTriggers(const std::vector<Engine::Ref<Engine::SceneObject>>& sceneObjects,
                              std::function<void()> handler) {
    for (const auto& trigger : sceneObjects)
        if (Engine::SceneObject* object = trigger.Get())
            _triggers.push_back(std::make_unique<Yamble::UI::CTapHandler>(
                *object, [handler](Engine::Vec2) { handler(); }));
}

void QDRateUs::IncrementCounter() {
    // Scene changes met while the prompt is ended or has no page are not counted at all.
    if (StopRateUs.Value || !_hasPage) return;
    // With showCounter 7, changes one to six leave the count at 1 to 6 and return; the seventh
    // makes 7, resets to 0 and shows.
    if (++_showCounter < showCounter) return;
    _showCounter = 0;
    Show(true);
}

void QDRateUs::Show(bool flag) {
    if (OnAndroid()) return;
    if (Engine::Canvas* canvas = rootCanvas.Get()) {
        canvas->enabled = flag;
        canvas->Object().SetActive(flag);
    }
    // Hiding through Show makes the tap sound; InitSystem bypasses Show, so startup is silent.
    if (!flag)
        if (auto* sfx = _sfx.Get()) sfx->PlaySound(sfxTap);
}

bool QDRateUs::IsShowing() const {
    const Engine::Canvas* canvas = rootCanvas.Get();
    return canvas && canvas->enabled && canvas->Object().ActiveInHierarchy();
}

void QDRateUs::StopShowing() {
    StopRateUs.Next(true);
    Show(false);
}

void QDRateUs::Love() {
    // Ended before the gate is asked, so the prompt stays away for the run however the gate is
    // answered.
    StopShowing();
    QDParentalGate::OpenLink(urls.Get());
}

}  // namespace Quendle
