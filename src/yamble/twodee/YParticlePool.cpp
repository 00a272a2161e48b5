/*
 * Keeps a stock of cloned particle effects for each template id. Start-up clones every template
 * and installs Grow as the pool's answer to an id with no idle effect; Activate then takes an
 * effect from the pool and moves it into place. The frame update lets each effect notice that it
 * has run out and hand itself back. _objects owns the effects, while _pool works with references
 * to the same ones.
 */
#include "yamble/twodee/YParticlePool.h"

#include <algorithm>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "yamble/extensions/SceneObjectExt.h"

namespace Yamble::TwoDee {

void YParticlePool::InitSceneController(Core::ISceneStarter&) {
    for (const TemplateConfig& entry : templates) {
        if (entry.cloneWhenEmpty && entry.initCount < 1)
            Report(entry, "may grow but has an initCount below 1, so it never does");
        Clone(entry);
    }
    _pool.OnPoolEmpty = [this](const std::string& id) { return Grow(id); };
}

void YParticlePool::UpdateSceneController(float dt) {
    for (auto& effect : _objects) effect->UpdateObject(dt);
}

bool YParticlePool::Grow(const std::string& id) {
    // The first entry with the id decides: if it may not grow, a later entry with the same id is
    // not tried.
    for (const TemplateConfig& entry : templates) {
        if (entry.id != id) continue;
        if (!entry.cloneWhenEmpty) return false;
        // The exchange returns the old flag, false for an id not seen before, so the limit is
        // logged once per id and not at each failed request.
        if (EffectsOf(id) >= TemplateConfig::kMaxEffects) {
            // Looping effects that nobody releases would make it grow for ever.
            if (!std::exchange(_fullLogged[id], true))
                Report(entry, "is at its limit of " + std::to_string(TemplateConfig::kMaxEffects) +
                                  " effects");
            return false;
        }
        Clone(entry);
        return true;
    }
    return false;
}

int YParticlePool::EffectsOf(const std::string& id) const {
    // Counts busy and idle effects alike, from all templates that share the id.
    return int(std::count_if(_objects.begin(), _objects.end(),
                             [&](const auto& effect) { return effect->ObjId() == id; }));
}

YParticleObject* YParticlePool::Activate(const std::string& id, Engine::Vec3 worldPos) {
    YParticleObject* effect = _pool.Get(id);
    if (!effect) return nullptr;
    effect->SetPosition({worldPos.x, worldPos.y, effect->Position().z});
    return effect;
}

void YParticlePool::Clone(const TemplateConfig& config) {
    const Engine::ParticleSystem* tmpl = config.template_.Get();
    if (!tmpl) {
        if (config.initCount > 0) Report(config, "has no particle system to clone");
        return;
    }
    // With initCount 100 and 200 effects already there, 256 - 200 leaves room for 56. A zero or
    // negative count makes none.
    const int count =
        std::min(config.initCount, TemplateConfig::kMaxEffects - EffectsOf(config.id));
    for (int i = 0; i < count; ++i) {
        Engine::SceneObject& copy = Core::SceneObjectExt::Clone(tmpl->Object(), &Object());
        auto* particle = copy.GetComponent<Engine::ParticleSystem>();
        if (!particle) {  // the clone already logged why its type could not be copied
            copy.Destroy();
            Report(config, "could not be cloned");
            return;
        }
        // Held by unique_ptr so that an effect keeps its address when the vector grows; pointers
        // handed out by Activate depend on that.
        _objects.push_back(std::make_unique<YParticleObject>(*particle, config.id));
        _pool.Add(*_objects.back());
    }
}

void YParticlePool::Report(const TemplateConfig& config, const std::string& problem) const {
    Engine::CurrentRun().log.Error("particle pool " + Object().Path() + ": template '" + config.id +
                                   "' " + problem);
}

}  // namespace Yamble::TwoDee
