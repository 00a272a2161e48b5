#pragma once
// Clips, steps and animations made in code, as the asset files would give them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "yamble/anim/YAnimation.h"
#include "yamble/anim/YAnimatorRT.h"

namespace AnimBuild {

using namespace Yamble::Anim;

inline AnimFrame Frame(std::vector<float> to, float duration, float delay = 0) {
    AnimFrame f;
    f.to = std::move(to);
    f.duration = duration;
    f.delay = delay;
    return f;
}

inline Engine::AssetPtr<YAnimClip> Clip(FrameType type, std::vector<AnimFrame> frames) {
    auto clip = std::make_shared<YAnimClip>();
    clip->type = type;
    clip->frames = std::move(frames);
    return clip;
}

inline AnimStep Step(Engine::AssetPtr<YAnimClip> clip) {
    AnimStep step;
    step.clip = std::move(clip);
    return step;
}

inline Engine::AssetPtr<YAnimation> Animation(std::vector<AnimStep> steps) {
    auto animation = std::make_shared<YAnimation>();
    animation->clips = std::move(steps);
    return animation;
}

// A rect animator that also keeps every value written to it.
class RecordingAnimator : public YAnimatorRT {
  public:
    struct Write {
        FrameType type;
        Engine::Vec2 value;
    };
    std::vector<Write> writes;

    void OnLerp(FrameType type, Engine::Vec2 value) override {
        writes.push_back({type, value});
        YAnimatorRT::OnLerp(type, value);
    }
};

}  // namespace AnimBuild
