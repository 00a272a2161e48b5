/*
 * Switches the icon group at each scene change; a change that carries no scene hides it, like a
 * scene with another name.
 */
#include "quendle/promo/QDLocalCrossPromo.h"

#include "engine/scene/Scene.h"
#include "yamble/core/NoxEngine.h"

namespace Quendle::Promo {

void QDLocalCrossPromo::StartSystem(Yamble::Core::NoxEngine& engine) {
    engine.OnChangeScene.Add(*this, [this](const Yamble::Core::NoxEngine::ChangeSceneEv& ev) {
        if (Engine::SceneObject* group = iconGroup.Get())
            group->SetActive(ev.Scene && ev.Scene->Name() == kSceneName);
    });
}

}  // namespace Quendle::Promo
