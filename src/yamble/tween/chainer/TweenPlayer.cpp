/*
 * Keeps started chunks in the order they were added and advances them from UpdateContainer,
 * dropping each one that reports nothing running. Simultaneous mode walks the whole list;
 * step-by-step mode ends the walk at the first chunk still running.
 */
#include "yamble/tween/chainer/TweenPlayer.h"

#include <algorithm>

namespace Yamble::Tween {

void TweenPlayer::Add(TweenChunk chunk) {
    auto added = std::make_shared<TweenChunk>(std::move(chunk));
    added->Start();
    m_chunks.push_back(std::move(added));
}

void TweenPlayer::FastForward() {
    // The chunk leaves the list before its tweens are ended. If ending them adds another chunk,
    // this loop ends that one as well.
    while (!m_chunks.empty()) {
        const std::shared_ptr<TweenChunk> first = m_chunks.front();
        m_chunks.erase(m_chunks.begin());
        first->FastForward();
    }
}

void TweenPlayer::Stop() {
    while (!m_chunks.empty()) {
        const std::shared_ptr<TweenChunk> first = m_chunks.front();
        m_chunks.erase(m_chunks.begin());
        first->Stop();
    }
}

void TweenPlayer::Remove(std::string_view tweenId) {
    for (const auto& chunk : m_chunks) chunk->Stop(tweenId);
}

void TweenPlayer::Clear() {
    m_chunks.clear();
}

bool TweenPlayer::UpdateContainer(float dt) {
    std::size_t i = 0;
    while (i < m_chunks.size()) {
        const std::shared_ptr<TweenChunk> chunk = m_chunks[i];
        const bool running = chunk->UpdateChunk(dt);
        // Callbacks run inside the update: they may append chunks (walked later in this
        // update) or empty the list (then the walk ends).
        if (i >= m_chunks.size() || m_chunks[i] != chunk) {
            // The index has to point at the updated chunk again before the erase or step below.
            const auto at = std::find(m_chunks.begin(), m_chunks.end(), chunk);
            if (at == m_chunks.end()) break;
            i = std::size_t(at - m_chunks.begin());
        }
        if (!running) {
            // The index stays, because the erase moves the next chunk into it: when the chunk at 0
            // finishes, the one from 1 is updated next, at 0.
            m_chunks.erase(m_chunks.begin() + std::ptrdiff_t(i));
        } else if (m_type == TweenerType::StepByStep) {
            break;
        } else {
            ++i;
        }
    }
    return !m_chunks.empty();
}

}  // namespace Yamble::Tween
