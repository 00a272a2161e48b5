#pragma once
// Plays a sequence of sprites on a UI image through the tween engine: one step per frame,
// and the step being played is the frame shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/tween/components/TweenCommonData.h"
#include "yamble/tween/core/CTween.h"
#include "yamble/tween/core/ITween.h"

namespace Yamble::Tween {

struct SpriteAnimData {
    Engine::SpritePtr m_sprite;
    float m_duration = 0;  // seconds
    float m_maxSize = 0;   // 0 or less keeps the image's size

    template <class F>
    static void Describe(F& f) {
        f.Field("m_sprite", &SpriteAnimData::m_sprite);
        f.Field("m_duration", &SpriteAnimData::m_duration);
        f.Field("m_maxSize", &SpriteAnimData::m_maxSize);
    }
};

class TweenSpriteAnim : public Engine::Component,
                        public ITween,
                        public ITweenTarget<TweenAnimData> {
  public:
    TweenCommonData m_tweenData;
    std::vector<SpriteAnimData> m_clips;
    std::vector<Engine::Vec2> m_clipPositions;  // per frame; frames beyond it keep their place
    LoopData m_loopData;
    std::unique_ptr<CTween<TweenAnimData>> m_tween;  // none until Setup
    Engine::Ref<Engine::Image> m_image;

    const std::string& TweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween && m_tween->IsPlaying(); }
    void Setup() override;
    void Play() override;
    void Stop() override;
    void FastForward() override;
    bool UpdateTween(float dt) override;
    void Replay();

    TweenAnimData& GetTargetData(TweenAnimData& data) override;
    void SetTargetData(const TweenAnimData& data) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("m_tweenData", &TweenSpriteAnim::m_tweenData);
        f.Field("m_clips", &TweenSpriteAnim::m_clips);
        f.Field("m_clipPositions", &TweenSpriteAnim::m_clipPositions);
        f.Field("m_loopData", &TweenSpriteAnim::m_loopData);
    }

  private:
    void ShowFrame(Engine::Image& image, int index) const;
};

}  // namespace Yamble::Tween
