#pragma once
// The scene's particle effects: clones of designer-set templates made up front, handed out
// by id at a world position and taken back once they have finished.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "yamble/core/ISceneController.h"
#include "yamble/generics/YObjectPool.h"
#include "yamble/twodee/TemplateConfig.h"
#include "yamble/twodee/YParticleObject.h"

namespace Yamble::TwoDee {

class YParticlePool : public Engine::Component, public Core::ISceneController {
  public:
    std::vector<TemplateConfig> templates;

    void InitSceneController(Core::ISceneStarter& starter) override;
    void UpdateSceneController(float dt) override;

    // The next idle effect of `id`, playing at (x, y) of worldPos; the effect's own z stays.
    // Null when no template has the id, or all its effects are busy and it may not grow.
    YParticleObject* Activate(const std::string& id, Engine::Vec3 worldPos);
    // Makes config.initCount new idle effects of config.id under this object, short of the
    // limit of effects of one id.
    void Clone(const TemplateConfig& config);

    template <class F>
    static void Describe(F& f) {
        f.Field("templates", &YParticlePool::templates);
    }

  private:
    bool Grow(const std::string& id);
    int EffectsOf(const std::string& id) const;
    void Report(const TemplateConfig& config, const std::string& problem) const;

    Generic::YObjectPool<YParticleObject> _pool;
    std::vector<std::unique_ptr<YParticleObject>> _objects;  // every effect ever created
    std::unordered_map<std::string, bool> _fullLogged;       // ids that hit the limit
};

}  // namespace Yamble::TwoDee
