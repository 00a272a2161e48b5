/*
 * Plays the pouring sequence as a chain of callbacks: fly to the target, tilt, pour, wait for the
 * target's reaction, tilt back, report. Each step starts the next when it ends, and
 * UpdateGameElement keeps the tilt and the liquid animation moving. The piece stays disabled from
 * the drop onwards.
 */
#include "yamble/food/YFGamePourable.h"

#include "engine/scene/SceneObject.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameIngredTargetBase.h"
#include "yamble/twodee/YParticleObject.h"

namespace Yamble::Food {

void YFGamePourable::InitGameElement(YFGameController& gc) {
    YFGameDraggableItem::InitGameElement(gc);
    if (Engine::Image* liquid = imgLiquid.Get(); liquid && !liquidAnim.sprites.empty()) {
        _animLiquid.emplace(liquid, std::vector<Anim::AnimData>{liquidAnim});
        _animLiquid->Play(liquidAnim.id);
    }
}

void YFGamePourable::UpdateGameElement(float dt) {
    YFGameDraggableItem::UpdateGameElement(dt);
    _tilt.Update(dt);
    if (_animLiquid) _animLiquid->Update(dt);
}

Engine::Vec2 YFGamePourable::PourPosition(const YFGameIngredTargetBase& target) const {
    const Engine::SceneObject* parent = Object().Parent();
    // The offset is given in the parent's units and scaled to match the target's position: (10,
    // 20) under a scale of 2 moves the pour point by (20, 40).
    const Engine::Vec2 scale = parent ? parent->rect.LossyScale() : Engine::Vec2{1, 1};
    return target.Rect().Position() + Engine::Vec2{pourOffset.x * scale.x, pourOffset.y * scale.y};
}

void YFGamePourable::OnDragEndColliding(YFGameIngredTargetBase& target) {
    BeginAdd(target);
    Move(PourPosition(target), true, kMoveDuration, [this] {
        Tilt(0, pourRotation, [this] {
            Pour();
            ReactThen([this] {
                Normalize([this] {
                    OnPourDone.Invoke();
                    // Comes last because the ingredient steps answer it by sliding the current
                    // piece out, which must not start before the tool is upright.
                    IsMixDone.Next(true);
                });
            });
        });
    });
}

void YFGamePourable::Pour() {
    OnPourStart.Invoke();
    SetLiquidActive(true);
    PlaySfx(_sfx.Get(), sfxPour);
    if (const Engine::SceneObject* at = rectParticlePour.Get())
        _particleObj = PlayParticle(_particlePool.Get(), particlePour, at->rect.Position());
}

void YFGamePourable::Normalize(std::function<void()> onDone) {
    if (_particleObj) {
        // The pointer is cleared after the release so that the same particle is not released
        // twice. It is null when no particle was played.
        _particleObj->Release();
        _particleObj = nullptr;
    }
    SetLiquidActive(false);
    Tilt(pourRotation, 0, std::move(onDone));
}

void YFGamePourable::Tilt(float from, float to, std::function<void()> onDone) {
    // Sets the starting angle right away instead of waiting for the first update of the tween.
    SetToolRotation(from);
    _tilt.Start(std::move(onDone), Tween::Timing(pourDuration), from, to, true)
        .OnLerp.Add([this](float deg) { SetToolRotation(deg); });
}

void YFGamePourable::SetToolRotation(float degrees) {
    if (Engine::Image* tool = imgTool.Get()) tool->Rect().localEulerAngles.z = degrees;
}

void YFGamePourable::SetLiquidActive(bool active) {
    if (Engine::Image* liquid = imgLiquid.Get()) liquid->Object().SetActive(active);
}

}  // namespace Yamble::Food
