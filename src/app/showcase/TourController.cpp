/*
 * Wires a scene together once at set-up and then runs on events. Set-up finds the sound manager,
 * starts the screens, and hooks up the button and the draggable pieces; the per-frame update only
 * drives the screen manager and the button. A tap asks the manager for the next screen, and the
 * manager's show event, not the tap, moves the current index and the page label. A missing manager
 * or button is logged and the rest of the set-up goes on.
 */
#include "app/showcase/TourController.h"

#include "engine/app/Runtime.h"
#include "engine/scene/RectTransform.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/extensions/StringExt.h"

namespace App::Showcase {

using Yamble::Core::StringExt;
using Yamble::UI::YScreenManager;

void TourController::InitSceneController(Yamble::Core::ISceneStarter& sceneStarter) {
    FindSfx(sceneStarter);
    InitScreens(sceneStarter);
    InitButton();
    InitDraggables();
}

void TourController::UpdateSceneController(float dt) {
    if (YScreenManager* manager = screenManager.Get()) manager->UpdateScreenManager(dt);
    // Stays null when no switch button was set, since InitButton returns before creating it.
    if (_button) _button->Update(dt);
}

// Without an engine or an audio system the tour still runs, silently.
void TourController::FindSfx(Yamble::Core::ISceneStarter& sceneStarter) {
    Yamble::Core::NoxEngine* engine = sceneStarter.Engine();
    auto* audio = engine ? engine->GetSystem<Yamble::Audio::YAudioSystem>() : nullptr;
    // Clears the reference when either the engine or its audio system is missing, so PlaySound has
    // just one thing to test.
    _sfx.Reset(audio ? audio->GetManager<Yamble::Audio::YSfxManager>() : nullptr);
    if (!_sfx) Report("no sound-effect manager in the engine's audio system; the tour is silent");
}

// Subscribed before set-up, so the default screen's show is heard too.
void TourController::InitScreens(Yamble::Core::ISceneStarter& sceneStarter) {
    YScreenManager* manager = screenManager.Get();
    if (!manager) {
        Report("no screenManager to drive");
        return;
    }
    manager->OnShow.Add(*this, [this](const YScreenManager::ShowEv& ev) { OnScreenShow(ev); });
    manager->InitScreenManager(sceneStarter);
}

void TourController::InitButton() {
    Engine::SceneObject* object = switchButton.Get();
    if (!object) {
        Report("no switchButton to tap");
        return;
    }
    _button = std::make_unique<Yamble::UI::CommonButton>(*object, [this] {
        // The tap sound plays whether or not the manager then accepts the screen change.
        PlaySound(tapSound);
        ShowNextScreen();
    });
}

void TourController::InitDraggables() {
    for (const auto& ref : draggables) {
        Yamble::UI::YDraggable* piece = ref.Get();
        if (!piece) continue;
        piece->InitDraggable();
        Engine::RectTransform& rect = piece->Rect();
        // The handler keeps a reference to the piece's rect, so the rect must live as long as the
        // piece can raise this event.
        piece->OnFocusDrag.Add(*this, [this, &rect](const auto&) {
            rect.localScale = {heldScale, heldScale, 1};
            PlaySound(pickupSound);
        });
        piece->OnDragEnd.Add(*this, [this, &rect](const auto&) {
            // Letting go sets the scale to one, not to whatever it was before the pick-up.
            rect.localScale = {1, 1, 1};
            PlaySound(dropSound);
        });
    }
}

bool TourController::ShowNextScreen() {
    YScreenManager* manager = screenManager.Get();
    if (!manager || screenIds.empty()) return false;
    // Wraps at the end of the list: with three ids, index 2 gives 3 % 3 = 0. Before the first
    // show, -1 also gives 0. _current is left alone here, so a refused request does not skip a
    // screen.
    const std::size_t next = std::size_t(_current + 1) % screenIds.size();
    return manager->ShowScreen(screenIds[next]);
}

void TourController::OnScreenShow(const YScreenManager::ShowEv& ev) {
    // Other phases of a show are ignored, so the label changes as the screen comes in.
    if (!ev.IsWillShow()) return;
    for (std::size_t i = 0; i < screenIds.size(); ++i) {
        if (!StringExt::CompareStandard(screenIds[i], ev.ScreenId)) continue;
        // The first matching id wins. A screen that is not in the list leaves the index and the
        // label as they were, so the walk resumes from the last listed screen.
        _current = int(i);
        if (Engine::Text* label = pageLabel.Get())
            label->text = std::to_string(i + 1) + " / " + std::to_string(screenIds.size());
        return;
    }
}

void TourController::PlaySound(const std::string& id) {
    if (Yamble::Audio::YSfxManager* sfx = _sfx.Get()) sfx->PlaySound(id);
}

void TourController::Report(const std::string& problem) const {
    Engine::CurrentRun().log.Error(DebugName() + ": " + problem);
}

}  // namespace App::Showcase
