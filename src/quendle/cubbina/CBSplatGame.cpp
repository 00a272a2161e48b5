/*
 * Runs the splat scene on top of the arcade controller. Setup collects the sound, particle and
 * loading systems and hooks the end, pause and button events; each frame is then passed on to the
 * base, the screens and the buttons. The end event shows the end screen and saves, while both
 * buttons leave through LoadScene. A system that was not found leaves its ref empty, so each use
 * tests the ref first.
 */
#include "quendle/cubbina/CBSplatGame.h"

#include "engine/app/Runtime.h"
#include "engine/core/Random.h"
#include "quendle/food/Constants.h"
#include "quendle/food/SfxOf.h"
#include "yamble/arcade/Settings.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/extensions/MathExtensions.h"
#include "yamble/tasks/YCoreExt.h"
#include "yamble/twodee/YParticlePool.h"

namespace Quendle::Cubbina {

using Yamble::Core::MathExtensions;

void CBSplatGame::InitSceneController(Yamble::Core::ISceneStarter& sceneStarter) {
    YArcShootGameController::InitSceneController(sceneStarter);
    _sfx.Reset(Food::SfxOf(sceneStarter));
    _particlePool.Reset(sceneStarter.GetController<Yamble::TwoDee::YParticlePool>());
    if (Yamble::Core::NoxEngine* engine = sceneStarter.Engine())
        _sceneLoader.Reset(engine->GetSystem<Yamble::Tasks::YTaskQueue>());
    if (Yamble::UI::YScreenManager* screens = screenManager.Get())
        screens->InitScreenManager(sceneStarter);
    OnEndGame.Add(*this, [this] { EndGame(); });
    // The handler ignores the value, so pausing and resuming sound the same.
    IsPaused.Subscribe(*this, [this](bool) { PlayTapSfx(); });
    BindButton(_back, btnBack, &CBSplatGame::Back);
    BindButton(_restart, btnRestart, &CBSplatGame::Restart);
}

// A missing object leaves the optional empty, which is why UpdateSceneController tests each button
// before updating it.
void CBSplatGame::BindButton(std::optional<Yamble::UI::CommonButton>& button,
                             const Engine::Ref<Engine::SceneObject>& object,
                             void (CBSplatGame::*onTap)()) {
    if (Engine::SceneObject* o = object.Get())
        button.emplace(*o, [this, onTap] { (this->*onTap)(); });
}

void CBSplatGame::UpdateSceneController(float dt) {
    YArcShootGameController::UpdateSceneController(dt);
    if (Yamble::UI::YScreenManager* screens = screenManager.Get()) screens->UpdateScreenManager(dt);
    if (_back) _back->Update(dt);
    if (_restart) _restart->Update(dt);
}

// The best score is saved at the end of play too: a child may close the app on the end
// screen rather than press a button.
void CBSplatGame::EndGame() {
    Engine::Random& random = MathExtensions::GetRandom();
    // The upper bound is exclusive: three sprites give an index of 0, 1 or 2. An empty list is
    // skipped because it has no index to draw, and the logo then keeps its sprite.
    if (Engine::Image* logo = imgEndLogo.Get(); logo && !endLogoSprites.empty())
        logo->sprite = endLogoSprites[std::size_t(random.RangeInt(0, int(endLogoSprites.size())))];
    if (Yamble::UI::YScreenManager* screens = screenManager.Get()) screens->ShowScreen(ScreenEnd);
    const auto& endings = Food::Constants::SfxEndings;
    if (Yamble::Audio::YSfxManager* sfx = _sfx.Get())
        sfx->PlaySound(endings[std::size_t(random.RangeInt(0, int(endings.size())))]);
    if (Yamble::TwoDee::YParticlePool* pool = _particlePool.Get()) {
        // The confetti bursts at this component's own position, not at the logo's.
        const Engine::Vec2 at = Rect().Position();
        pool->Activate(std::string(ParticleEnd), {at.x, at.y, 0});
    }
    SaveProgress();
}

void CBSplatGame::Back() {
    LoadScene(std::string(Yamble::ArcadeShooting::Settings::SceneMenu));
}

// A new game is the same scene loaded again: a fresh countdown, the best score kept.
void CBSplatGame::Restart() {
    LoadScene(Engine::CurrentRun().scenes.Active().Name());
}

void CBSplatGame::LoadScene(const std::string& sceneName) {
    // Saving comes before the load request, so the score is stored while this scene still exists,
    // and also when there is no loader and the scene stays.
    SaveProgress();
    PlayTapSfx();
    if (Yamble::Tasks::YTaskQueue* loader = _sceneLoader.Get())
        Yamble::Core::YCoreExt::LoadScene(*loader, sceneName);
}

void CBSplatGame::PlayTapSfx() {
    if (Yamble::Audio::YSfxManager* sfx = _sfx.Get()) sfx->PlaySound(Food::Constants::SfxTap);
}

// The scene goes when the app closes, so this is the save of a game left by quitting.
void CBSplatGame::OnDestroy() {
    SaveProgress();
}

// Called from the end of play, LoadScene and OnDestroy, so one game can save several times;
// repeated calls must stay harmless.
void CBSplatGame::SaveProgress() {
    if (Yamble::ArcadeShooting::YArcShootSystem* system = System()) system->SaveProgress();
}

}  // namespace Quendle::Cubbina
