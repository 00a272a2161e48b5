#pragma once
// Tweens started together, with one callback once all of them have finished.
#include <string_view>
#include <vector>

#include "yamble/tween/chainer/TweenRef.h"
#include "yamble/tween/core/TweenTypes.h"

namespace Yamble::Tween {

class TweenChunk {
  public:
    // Duplicates and null entries are dropped.
    TweenChunk(const std::vector<ITween*>& tweens, OnCompleteCallback callback);

    void Start();
    void FastForward();
    void Stop();
    // Stops the tweens with that id and takes them out of the chunk.
    void Stop(std::string_view tweenId);
    // Updates every tween, finished ones too; calls back when none is running. True while
    // any is running.
    bool UpdateChunk(float dt);

  private:
    std::vector<TweenRef> m_tweens;
    OnCompleteCallback m_callback;
};

}  // namespace Yamble::Tween
