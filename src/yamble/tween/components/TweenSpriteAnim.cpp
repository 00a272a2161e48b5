#include "yamble/tween/components/TweenSpriteAnim.h"

#include <algorithm>

#include "yamble/tween/core/Shared.h"
#include "yamble/tween/core/TweenErrors.h"

namespace Yamble::Tween {

void TweenSpriteAnim::Setup() {
    Engine::SceneObject& target = m_tweenData.GetTweenObject(Object());
    m_image.Reset(target.GetComponent<Engine::Image>());
    if (!m_image)
        ReportTweenError("sprite animation \"" + m_tweenData.m_id + "\": " + target.Path() +
                         " has no image");
    // The component is its own target and owns the tween, so it lends itself.
    m_tween = std::make_unique<CTween<TweenAnimData>>(Unowned<ITweenTarget<TweenAnimData>>(*this),
                                                      m_tweenData.m_id);
}

void TweenSpriteAnim::Play() {
    if (!m_tween) return;
    std::vector<TweenLerpData> steps;
    steps.reserve(m_clips.size());
    for (const SpriteAnimData& clip : m_clips) steps.emplace_back(0.f, 1.f, clip.m_duration, 0.f);
    m_tween->Play(std::move(steps), m_loopData);
}

void TweenSpriteAnim::Stop() {
    if (m_tween) m_tween->Stop();
}

void TweenSpriteAnim::FastForward() {
    if (m_tween) m_tween->FastForward();
}

bool TweenSpriteAnim::UpdateTween(float dt) {
    return m_tween && m_tween->UpdateTween(dt);
}

void TweenSpriteAnim::Replay() {
    Stop();
    Play();
}

// The value is never used: the frame is the step index.
TweenAnimData& TweenSpriteAnim::GetTargetData(TweenAnimData& data) {
    data.TargetData.assign(1, 0.f);
    return data;
}

void TweenSpriteAnim::SetTargetData(const TweenAnimData& data) {
    Engine::Image* image = m_image.Get();
    // The clip list may have been edited since Play; a frame that is gone shows nothing new.
    if (!image || data.CurIdx < 0 || std::size_t(data.CurIdx) >= m_clips.size()) return;
    ShowFrame(*image, data.CurIdx);
}

void TweenSpriteAnim::ShowFrame(Engine::Image& image, int index) const {
    const SpriteAnimData& clip = m_clips[std::size_t(index)];
    image.sprite = clip.m_sprite;
    if (clip.m_maxSize > 0 && clip.m_sprite) {
        // The sprite's own size, shrunk (never grown) so that its larger side fits.
        const Engine::Vec2 native = clip.m_sprite->NativeSize();
        const float larger = std::max(native.x, native.y);
        const float k = larger > clip.m_maxSize ? clip.m_maxSize / larger : 1.f;
        image.Rect().SetSizeWithCurrentAnchors(0, native.x * k);
        image.Rect().SetSizeWithCurrentAnchors(1, native.y * k);
    }
    if (std::size_t(index) < m_clipPositions.size())
        image.Rect().anchoredPosition = m_clipPositions[std::size_t(index)];
}

}  // namespace Yamble::Tween
