#pragma once
// Frame-by-frame sprite animation of a UI image, driven by designer-set AnimData and the
// owner's frame delta. One animation plays at a time; its last frame stays on the image.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/anim/AnimData.h"
#include "yamble/chrono/ObservableTimer.h"
#include "yamble/chrono/Timer.h"

namespace Yamble::Anim {

class CAnimations {
  public:
    CAnimations(Engine::Image* image, const std::vector<AnimData>& anims);
    // The current animation points into the owned table: a copy would point into the
    // original's.
    CAnimations(const CAnimations&) = delete;
    CAnimations& operator=(const CAnimations&) = delete;

    // Starts the animation with this id from its first frame; an unknown id is reported to
    // the error log and changes nothing.
    void Play(std::string_view id, std::function<void()> onDone = {});
    void Update(float dt);

  private:
    void StartDelay();
    // Steps the frame index, turning or wrapping at the ends when the animation loops.
    void StepFrame();
    void ShowFrame();
    void Finish();

    std::map<std::string, AnimData, std::less<>> _anims;
    Engine::Ref<Engine::Image> _image;
    AnimData* _curAnim = nullptr;
    int _curIdx = 0;
    int _counter = 0;  // cycles completed
    std::optional<Chrono::ObservableTimer> _timerDelay;
    Chrono::Timer _timer{0};  // one frame's length
    bool _isBackwards = false;
    std::function<void()> _onDone;
};

}  // namespace Yamble::Anim
