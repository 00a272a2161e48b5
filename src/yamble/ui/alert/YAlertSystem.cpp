#include "yamble/ui/alert/YAlertSystem.h"

#include "yamble/core/NoxEngine.h"

namespace Yamble::UI {

// The listeners get the caller's copy: one of them may show or close again meanwhile.
void YAlertSystem::Show(ShowOptions options) {
    curShowOptions = options;
    OnShow.Invoke(options);
}

void YAlertSystem::Hide() {
    OnHide.Invoke();
}

// The first report is the scene the engine was made in: its views stay. Later, the views and
// the button callbacks of a dialog still up belong to a scene that is gone; the dialog keeps
// its words, and its buttons only close it.
void YAlertSystem::StartSystem(Core::NoxEngine& gameEngine) {
    gameEngine.OnChangeScene.Add(*this, [this](const Core::NoxEngine::ChangeSceneEv& ev) {
        if (ev.IsInitial) return;
        OnShow.Clear();
        OnHide.Clear();
        if (!curShowOptions) return;
        for (auto* option : {&curShowOptions->YesOption, &curShowOptions->NoOption})
            if (*option) (*option)->OnTap = nullptr;
    });
}

}  // namespace Yamble::UI
