/*
 * Forwards start, stop, fast-forward and updates to the tweens of one group that are still alive.
 * The callback is made from UpdateChunk alone and is kept afterwards, so the owner has to drop the
 * chunk once UpdateChunk returns false; another update would call back again.
 */
#include "yamble/tween/chainer/TweenChunk.h"

#include <algorithm>

#include "yamble/extensions/StringExt.h"

namespace Yamble::Tween {

TweenChunk::TweenChunk(const std::vector<ITween*>& tweens, OnCompleteCallback callback)
    : m_callback(std::move(callback)) {
    m_tweens.reserve(tweens.size());
    for (ITween* tween : tweens) {
        const bool known = std::any_of(m_tweens.begin(), m_tweens.end(),
                                       [&](const TweenRef& r) { return r.Refers(tween); });
        if (tween && !known) m_tweens.emplace_back(tween);
    }
}

void TweenChunk::Start() {
    for (const TweenRef& ref : m_tweens)
        if (ITween* tween = ref.Get()) tween->Play();
}

void TweenChunk::FastForward() {
    for (const TweenRef& ref : m_tweens)
        if (ITween* tween = ref.Get()) tween->FastForward();
}

void TweenChunk::Stop() {
    for (const TweenRef& ref : m_tweens)
        if (ITween* tween = ref.Get()) tween->Stop();
}

void TweenChunk::Stop(std::string_view tweenId) {
    std::erase_if(m_tweens, [&](const TweenRef& ref) {
        ITween* tween = ref.Get();
        // A dead tween stays in the list, since its id can no longer be read; updates skip it.
        if (!tween || !Core::StringExt::IsEqual(tween->TweenId(), tweenId)) return false;
        tween->Stop();
        return true;
    });
}

bool TweenChunk::UpdateChunk(float dt) {
    bool running = false;
    // By index: a tween's own completion callback may take tweens out of this chunk.
    for (std::size_t i = 0; i < m_tweens.size(); ++i)
        if (ITween* tween = m_tweens[i].Get()) running |= tween->UpdateTween(dt);
    // An empty chunk gets here too: once Stop has taken out the last tween by id, the next update
    // calls back.
    if (!running && m_callback) m_callback();
    return running;
}

}  // namespace Yamble::Tween
