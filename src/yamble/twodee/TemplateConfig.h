#pragma once
#include <string>

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace Yamble::TwoDee {

// One effect kind of a particle pool: what to clone, under which id, how many at a time.
struct TemplateConfig {
    // Every effect is a whole particle system: a kind never holds more than this many.
    static constexpr int kMaxEffects = 256;

    // The designer field is "template"; the word is reserved in C++.
    Engine::Ref<Engine::ParticleSystem> template_;
    std::string id;
    int initCount = 0;            // clones made at start, and again each time the kind grows
    bool cloneWhenEmpty = false;  // may the kind grow when all its clones are busy

    template <class F>
    static void Describe(F& f) {
        f.Field("template", &TemplateConfig::template_);
        f.Field("id", &TemplateConfig::id);
        f.Field("initCount", &TemplateConfig::initCount, Engine::AtMost{kMaxEffects});
        f.Field("cloneWhenEmpty", &TemplateConfig::cloneWhenEmpty);
    }
};

}  // namespace Yamble::TwoDee
