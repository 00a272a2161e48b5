#pragma once
// The choice panel of the jelly page: one button per jelly kind, each naming its kind when a
// tap ends inside it. The panel fades out once a kind is chosen; taps during the fade-out
// choose nothing more.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "quendle/food/QDBtnBase.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Engine {
class SceneCheck;
}

namespace Quendle::Food {

struct JellyButton {
    std::string id;  // the jelly kind the button chooses
    Engine::Ref<QDBtnBase> btn;

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &JellyButton::id);
        f.Field("btn", &JellyButton::btn);
    }
};

class QDSelectJelly : public Engine::Component {
  public:
    Engine::Event<const std::string&> OnSelectJelly;
    std::vector<JellyButton> jellyButtons;

    void InitSelectJelly();
    void UpdateSelectJelly(float dt);
    // Fades the panel in (activating it first) or out (deactivating it at the end).
    void Show(bool flag);
    // For the panel's buttons.
    void SelectJelly(const std::string& id);

    template <class F>
    static void Describe(F& f) {
        f.Field("jellyButtons", &QDSelectJelly::jellyButtons);
    }
    // Without a button no jelly can be chosen.
    static void CheckScene(const QDSelectJelly& panel, Engine::SceneCheck& check);

  private:
    Engine::Ref<Engine::CanvasGroup> _cg;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twFloat;
    bool _isHiding = false;
};

}  // namespace Quendle::Food
