#pragma once
// Common tweens built in code (a pulse, fades, slides), and a wrapper that plays one tween
// with a completion callback. The owner advances it with Update every frame.
#include <memory>

#include "engine/core/Math.h"
#include "yamble/tween/core/ITween.h"
#include "yamble/tween/core/TweenTypes.h"

namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Yamble::Tween {

class Tweener {
  public:
    // Each builder returns a tween that is not yet playing, named after its object.

    // Scales the object's rect up to (targetScale, targetScale) and back, loop times.
    static std::unique_ptr<ITween> Pulse(Engine::SceneObject& object, float targetScale,
                                         float duration, int loop);
    // Flips the alpha first: a fade towards opaque starts transparent, and the other way round.
    static std::unique_ptr<ITween> Fade(Engine::SceneObject& object, float alpha, TargetType type,
                                        float duration);
    static std::unique_ptr<ITween> FadeIn(Engine::SceneObject& object, TargetType type,
                                          float duration);
    static std::unique_ptr<ITween> FadeOut(Engine::SceneObject& object, TargetType type,
                                           float duration);
    // Transparent, fades in, and fades out again.
    static std::unique_ptr<ITween> FadeInOut(Engine::SceneObject& object, float duration,
                                             TargetType type);
    // Moves the rect back by `from` at once; the tween slides it to where it was.
    static std::unique_ptr<ITween> Slide(Engine::RectTransform& rect, Engine::Vec2 from,
                                         float duration);
    static std::unique_ptr<ITween> SlideFromBottom(Engine::RectTransform& rect, float duration);
    static std::unique_ptr<ITween> SlideFromRight(Engine::RectTransform& rect, float duration);

    // Without a tween, a play finishes (and calls back) on the next update.
    explicit Tweener(std::shared_ptr<ITween> tween) : _tween(std::move(tween)) {}

    // Finishes a pass in progress at its end, then plays from there.
    void Play(OnCompleteCallback callback);
    // True while playing, and once more on the update that finishes (after the callback).
    bool Update(float dt);
    bool IsPlaying() const { return _tween && _tween->IsPlaying(); }

  private:
    std::shared_ptr<ITween> _tween;
    OnCompleteCallback _callback;
    bool _playing = false;
};

}  // namespace Yamble::Tween
