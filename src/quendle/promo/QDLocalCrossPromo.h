#pragma once
// The built-in cross-promotion: a fixed group of icons of the maker's apps, shown in the scene
// named exactly "Menu" and hidden in every other. Needs no download, so it shows even when the
// promotion server cannot be reached.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/core/ISystem.h"

namespace Quendle::Promo {

class QDLocalCrossPromo : public Engine::Component, public Yamble::Core::ISystem {
  public:
    static constexpr const char* kSceneName = "Menu";

    Engine::Ref<Engine::SceneObject> iconGroup;

    void InitSystem() override {}
    void StartSystem(Yamble::Core::NoxEngine& engine) override;
    void UpdateSystem(float) override {}

    template <class F>
    static void Describe(F& f) {
        f.Field("iconGroup", &QDLocalCrossPromo::iconGroup);
    }
};

}  // namespace Quendle::Promo
