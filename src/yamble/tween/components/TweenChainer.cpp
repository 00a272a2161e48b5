#include "yamble/tween/components/TweenChainer.h"

#include "engine/scene/SceneObject.h"

namespace Yamble::Tween {

void TweenChainer::Play(const std::string& tweenId) {
    if (m_tweener) m_tweener->PlayExistingTween({tweenId}, nullptr);
}

void TweenChainer::Stop() {
    if (m_tweener) m_tweener->Stop();
}

void TweenChainer::FastForward() {
    if (m_tweener) m_tweener->FastForward();
}

void TweenChainer::Replay() {
    if (!m_tweener) return;
    m_tweener->FastForward();
    m_tweener->PlayExistingTween(m_playAtStart, nullptr);
}

// The first frame sets up and plays, and that frame already advances the start tweens.
void TweenChainer::Update(float dt) {
    if (!m_tweener) SetupChainer();
    m_tweener->Update(dt);
}

void TweenChainer::SetupChainer() {
    m_tweener = std::make_unique<CTweenChainer>(m_tweenerType);
    m_tweener->Add(Object(), true);
    Replay();
}

}  // namespace Yamble::Tween
