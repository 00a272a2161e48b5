#pragma once
// A registry of tweens gathered from scene objects, played in chunks by id or as given.
// The tweens belong to their objects (or to the code that made them); the chainer only
// refers to them.
#include <string>
#include <string_view>
#include <vector>

#include "yamble/tween/chainer/TweenPlayer.h"

namespace Engine {
class SceneObject;
}

namespace Yamble::Tween {

class CTweenChainer {
  public:
    CTweenChainer() : CTweenChainer(TweenerType::Simultaneous) {}
    explicit CTweenChainer(TweenerType type) : m_tweener(type) {}

    // The tween components on each object itself.
    CTweenChainer& Add(const std::vector<Engine::SceneObject*>& objects);
    // With includeChildren, those of the object and all its descendants, inactive included.
    CTweenChainer& Add(Engine::SceneObject& object, bool includeChildren);
    // Sets the tween up, then registers it (once).
    CTweenChainer& Add(ITween& tween);
    CTweenChainer& Add(const std::vector<ITween*>& tweens);

    // Plays the tweens, registered or not, as one new chunk.
    void PlayOnly(const std::vector<ITween*>& tweens, OnCompleteCallback callback);
    // One chunk of the registered tweens with any of these ids (ignoring case) that are not
    // playing; false, with no chunk and no callback, when there are none.
    bool PlayExistingTween(const std::vector<std::string>& ids, OnCompleteCallback callback);
    // One chunk of every registered tween; a playing one starts over from where it is.
    void PlayExistingAll(OnCompleteCallback callback);

    // True while chunks remain.
    bool Update(float dt) { return m_tweener.UpdateContainer(dt); }
    bool IsPlaying() const { return m_tweener.Count() > 0; }

    void FastForward() { m_tweener.FastForward(); }
    void Stop() { m_tweener.Stop(); }
    void Clear() { m_tweener.Clear(); }
    void StopTween(std::string_view id) { m_tweener.Remove(id); }

    bool IsTweenPlaying(std::string_view id) const;
    bool IsTweensPlaying(const std::vector<std::string>& ids) const;
    ITween* GetExistingTween(std::string_view id) const;
    std::vector<ITween*> GetExistingTweens(std::string_view id) const;

  private:
    void AddComponentsOf(const Engine::SceneObject& object);

    TweenPlayer m_tweener;
    std::vector<TweenRef> m_tweens;  // the registry: no duplicates, only grows
};

}  // namespace Yamble::Tween
