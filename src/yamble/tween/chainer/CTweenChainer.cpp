/*
 * Gathers tweens into a registry and hands selections from it to the player as chunks. Every Add
 * overload ends in the single-tween one, and every play call ends in PlayOnly. Lookups read the
 * registry through TweenRef::Get, so a watched tween that has died is passed over, though its
 * entry stays. A tween has to be added before the id-based calls can find it.
 */
#include "yamble/tween/chainer/CTweenChainer.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "yamble/extensions/StringExt.h"

namespace Yamble::Tween {

namespace {

bool Matches(const ITween& tween, std::string_view id) {
    return Core::StringExt::IsEqual(tween.TweenId(), id);
}

}  // namespace

CTweenChainer& CTweenChainer::Add(const std::vector<Engine::SceneObject*>& objects) {
    for (Engine::SceneObject* object : objects)
        if (object) AddComponentsOf(*object);
    return *this;
}

CTweenChainer& CTweenChainer::Add(Engine::SceneObject& object, bool includeChildren) {
    if (!includeChildren) {
        AddComponentsOf(object);
        return *this;
    }
    object.Walk(true, [this](const Engine::SceneObject& o) {
        AddComponentsOf(o);
        return true;
    });
    return *this;
}

CTweenChainer& CTweenChainer::Add(ITween& tween) {
    // Setup comes before the duplicate check, so adding a known tween again sets it up again. For
    // a component such as TweenMove that replaces its m_tween and drops the state the old one
    // held.
    tween.Setup();
    const bool known = std::any_of(m_tweens.begin(), m_tweens.end(),
                                   [&](const TweenRef& r) { return r.Refers(&tween); });
    if (!known) m_tweens.emplace_back(&tween);
    return *this;
}

CTweenChainer& CTweenChainer::Add(const std::vector<ITween*>& tweens) {
    for (ITween* tween : tweens)
        if (tween) Add(*tween);
    return *this;
}

void CTweenChainer::AddComponentsOf(const Engine::SceneObject& object) {
    // The cast goes sideways, from Engine::Component to ITween, a separate base of the tween
    // components; it gives null for other components, which are skipped. An object with several
    // tweens contributes them all.
    for (const auto& component : object.Components())
        if (auto* tween = dynamic_cast<ITween*>(component.get())) Add(*tween);
}

void CTweenChainer::PlayOnly(const std::vector<ITween*>& tweens, OnCompleteCallback callback) {
    m_tweener.Add(TweenChunk(tweens, std::move(callback)));
}

bool CTweenChainer::PlayExistingTween(const std::vector<std::string>& ids,
                                      OnCompleteCallback callback) {
    if (ids.empty()) return false;
    std::vector<ITween*> found;
    for (const TweenRef& ref : m_tweens) {
        ITween* tween = ref.Get();
        // A playing tween is left out, not restarted. With ids "in" and "out" and "in" already
        // playing, the chunk holds only "out", and the callback waits for "out" alone.
        if (!tween || tween->IsPlaying()) continue;
        if (std::any_of(ids.begin(), ids.end(),
                        [&](const std::string& id) { return Matches(*tween, id); }))
            found.push_back(tween);
    }
    if (found.empty()) return false;
    PlayOnly(found, std::move(callback));
    return true;
}

// Unlike PlayExistingTween, this queues a chunk even when the registry is empty; with nothing to
// run, that chunk calls back on its first update.
void CTweenChainer::PlayExistingAll(OnCompleteCallback callback) {
    std::vector<ITween*> all;
    for (const TweenRef& ref : m_tweens)
        if (ITween* tween = ref.Get()) all.push_back(tween);
    PlayOnly(all, std::move(callback));
}

bool CTweenChainer::IsTweenPlaying(std::string_view id) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const TweenRef& ref) {
        const ITween* tween = ref.Get();
        return tween && Matches(*tween, id) && tween->IsPlaying();
    });
}

bool CTweenChainer::IsTweensPlaying(const std::vector<std::string>& ids) const {
    return std::any_of(ids.begin(), ids.end(),
                       [&](const std::string& id) { return IsTweenPlaying(id); });
}

ITween* CTweenChainer::GetExistingTween(std::string_view id) const {
    // Ids need not be unique: the first match in registration order wins.
    for (const TweenRef& ref : m_tweens)
        if (ITween* tween = ref.Get(); tween && Matches(*tween, id)) return tween;
    return nullptr;
}

std::vector<ITween*> CTweenChainer::GetExistingTweens(std::string_view id) const {
    std::vector<ITween*> found;
    for (const TweenRef& ref : m_tweens)
        if (ITween* tween = ref.Get(); tween && Matches(*tween, id)) found.push_back(tween);
    return found;
}

}  // namespace Yamble::Tween
