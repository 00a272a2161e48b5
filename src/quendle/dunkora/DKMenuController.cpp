/*
 * Wires up the menu scene and passes each time step on to its parts. Set-up looks up the audio
 * managers and the scene loader first, then prepares the screens, the prompt timer, the music
 * toggle and the tap buttons. A tap ends in ToSelect, ToMiniGame or MoreGames; the first two play
 * a sound and ask the loader for a scene. A missing screen manager, music button or tap button is
 * logged, and set-up goes on with the rest.
 */
#include "quendle/dunkora/DKMenuController.h"

#include <string>

#include "engine/app/Runtime.h"
#include "quendle/common/QDParentalGate.h"
#include "quendle/food/Constants.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YBgmManager.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/tasks/YCoreExt.h"

namespace Quendle::Dunkora {

namespace Constants = Food::Constants;

void DKMenuController::InitSceneController(Yamble::Core::ISceneStarter& sceneStarter) {
    FindSystems(sceneStarter);
    if (Yamble::UI::YScreenManager* manager = screenManager.Get())
        manager->InitScreenManager(sceneStarter);
    else
        Report("no screenManager: the menu shows no screens");
    // Once per visit: the controller and its timer go with the scene.
    _timer.emplace(kPromptDelay);
    _timer->OnDone.Add([this] { PlaySfx(Constants::SfxTapToPlay); });
    InitMusicButton();
    InitButtons();
}

void DKMenuController::UpdateSceneController(float dt) {
    if (Yamble::UI::YScreenManager* manager = screenManager.Get()) manager->UpdateScreenManager(dt);
    if (_timer) _timer->UpdateTimer(dt);
    for (auto& button : _buttons) button->Update(dt);
}

void DKMenuController::ToSelect() {
    // The sound is requested before the scene, so the tap is answered even when LoadScene finds no
    // loader and the menu stays.
    PlaySfx(Constants::SfxTap);
    LoadScene(Constants::SceneSelect);
}

void DKMenuController::ToMiniGame() {
    PlaySfx(Constants::SfxTap);
    LoadScene(Constants::SceneMiniGame);
}

void DKMenuController::MoreGames() {
    QDParentalGate::OpenLink(moreGamesUrl.Get());
}

// Without an engine or audio system the references become null: PlaySfx then does nothing, the
// music toggle leaves the volume alone, and LoadScene logs an error instead of leaving.
void DKMenuController::FindSystems(Yamble::Core::ISceneStarter& sceneStarter) {
    Yamble::Core::NoxEngine* engine = sceneStarter.Engine();
    auto* audio = engine ? engine->GetSystem<Yamble::Audio::YAudioSystem>() : nullptr;
    _sfx.Reset(audio ? audio->GetManager<Yamble::Audio::YSfxManager>() : nullptr);
    _bgm.Reset(audio ? audio->GetManager<Yamble::Audio::YBgmManager>() : nullptr);
    _sceneLoader.Reset(engine ? engine->GetSystem<Yamble::Tasks::YTaskQueue>() : nullptr);
}

// The button shows "on" at every visit, whatever the music's volume: it is not stored, and
// only a tap sets the volume.
void DKMenuController::InitMusicButton() {
    QDBtnToggle* music = btnMusic.Get();
    if (!music) {
        Report("no btnMusic: the music cannot be switched off");
        return;
    }
    music->InitTappable(renderCamera.Get());
    // On maps to volume 1 and off to 0, so the toggle mutes the music rather than stopping it.
    music->IsOn.Subscribe(*this, [this](bool on) {
        if (Yamble::Audio::YBgmManager* bgm = _bgm.Get()) bgm->SetVolume(on ? 1.0f : 0.0f);
    });
}

void DKMenuController::InitButtons() {
    // Clearing first keeps a repeated set-up from leaving two buttons on one object.
    _buttons.clear();
    AddButton(btnPlay, "btnPlay", &DKMenuController::ToSelect);
    AddButton(btnMiniGame, "btnMiniGame", &DKMenuController::ToMiniGame);
    AddButton(btnMoreGames, "btnMoreGames", &DKMenuController::MoreGames);
}

// `field` serves only the error text, such as "no btnPlay to tap"; `onTap` is a member pointer
// that the button's callback calls on this controller.
void DKMenuController::AddButton(const Engine::Ref<Engine::SceneObject>& object, const char* field,
                                 void (DKMenuController::*onTap)()) {
    if (!object) {
        Report(std::string("no ") + field + " to tap");
        return;
    }
    // The callback captures the raw `this`; the controller owns the buttons, so they go when it
    // does.
    _buttons.push_back(
        std::make_unique<Yamble::UI::CommonButton>(*object, [this, onTap] { (this->*onTap)(); }));
}

void DKMenuController::PlaySfx(std::string_view id) {
    if (Yamble::Audio::YSfxManager* sfx = _sfx.Get()) sfx->PlaySound(id);
}

void DKMenuController::LoadScene(std::string_view name) {
    Yamble::Tasks::YTaskQueue* loader = _sceneLoader.Get();
    if (!loader) {
        Report("no scene loader: cannot leave for " + std::string(name));
        return;
    }
    Yamble::Core::YCoreExt::LoadScene(*loader, std::string(name));
}

void DKMenuController::Report(const std::string& problem) const {
    Engine::CurrentRun().log.Error(DebugName() + ": " + problem);
}

}  // namespace Quendle::Dunkora
