#pragma once
// A tween the chainer refers to but does not own. Tweens that are scene components are
// watched through their lifetime, so one destroyed with its object is skipped, never
// followed; other tweens belong to code that keeps them alive while it plays them.
#include <memory>

#include "engine/core/Lifetime.h"
#include "yamble/tween/core/ITween.h"

namespace Yamble::Tween {

class TweenRef {
  public:
    explicit TweenRef(ITween* tween) : m_tween(tween) {
        if (const auto* life = dynamic_cast<const Engine::Lifetime*>(tween)) {
            m_life = life->Token();
            m_watched = true;
        }
    }

    // None once a watched tween has died.
    ITween* Get() const { return m_watched && m_life.expired() ? nullptr : m_tween; }
    bool Refers(const ITween* tween) const { return m_tween == tween; }

  private:
    ITween* m_tween;
    std::weak_ptr<const void> m_life;
    bool m_watched = false;
};

}  // namespace Yamble::Tween
