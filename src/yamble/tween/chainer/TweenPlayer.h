#pragma once
// Plays chunks of tweens either all at once or one after the other.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "yamble/tween/chainer/TweenChunk.h"

namespace Yamble::Tween {

enum class TweenerType : std::int32_t {
    Simultaneous = 0,
    StepByStep = 1,
};

class TweenPlayer {
  public:
    explicit TweenPlayer(TweenerType type) : m_type(type) {}

    int Count() const { return int(m_chunks.size()); }
    // Starts the chunk's tweens now, even when it queues behind others: they read their
    // start values at this moment.
    void Add(TweenChunk chunk);
    // Neither FastForward nor Stop calls the chunks back.
    void FastForward();
    void Stop();
    void Remove(std::string_view tweenId);
    // Drops the chunks; their tweens are left as they are.
    void Clear();
    // Step by step, a chunk that finishes hands the same update on to the next one. True
    // while chunks remain.
    bool UpdateContainer(float dt);

  private:
    // Shared so that a chunk whose callback clears the list lives until its update returns.
    std::vector<std::shared_ptr<TweenChunk>> m_chunks;
    TweenerType m_type;
};

}  // namespace Yamble::Tween
