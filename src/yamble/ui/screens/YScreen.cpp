/*
 * Connects one screen to its manager. InitScreen subscribes to the manager's reports and gathers
 * the components and transition tweens below the screen's object; UpdateScreen then drives those
 * components. The manager's reports reach all its screens alike, so the two handlers first drop
 * those meant for another id.
 */
#include "yamble/ui/screens/YScreen.h"

#include "engine/scene/SceneObject.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/tween/core/ITween.h"

namespace Yamble::UI {

using Core::StringExt;

void YScreen::InitScreen(Core::ISceneStarter& sceneStarter, YScreenManager& controller) {
    _sceneStarter = Engine::InterfaceRef<Core::ISceneStarter>(&sceneStarter);
    _screenManager.Reset(&controller);
    controller.OnShow.Add(*this, [this](const YScreenManager::ShowEv& ev) { HandleShow(ev); });
    controller.OnHide.Add(*this, [this](const YScreenManager::HideEv& ev) { HandleHide(ev); });

    _components.clear();
    for (IScreenComponent* c : Object().GetComponentsInChildren<IScreenComponent>(true)) {
        c->InitScreenComponent(*this);
        _components.emplace_back(c);
    }

    Tweens.clear();
    for (Tween::ITween* t : Object().GetComponentsInChildren<Tween::ITween>(true)) {
        // Tweens with other ids are neither set up nor listed here, so the manager never picks
        // them for a transition.
        if (!StringExt::CompareStandard(t->TweenId(), controller.onShowTweenId) &&
            !StringExt::CompareStandard(t->TweenId(), controller.onHideTweenId))
            continue;
        t->Setup();
        Tweens.emplace_back(t);
    }
}

void YScreen::UpdateScreen(float dt) {
    for (const auto& ref : _components)
        if (IScreenComponent* c = ref.Get()) c->UpdateScreenComponent(dt);
}

bool YScreen::Visible() const {
    return Object().ActiveSelf();
}

void YScreen::SetVisible(bool visible) {
    Object().SetActive(visible);
}

bool YScreen::IsMe(const std::string& screenId) const {
    return StringExt::CompareStandard(screenId, id);
}

void YScreen::HandleShow(const YScreenManager::ShowEv& ev) {
    if (!IsMe(ev.ScreenId)) return;
    // The general event comes before the specific one in both phases: a full show raises
    // OnShow(WillShow), OnWillShow, OnShow(DidShow), OnDidShow. HandleHide keeps the same order.
    OnShow(ev.State);
    if (ev.IsDidShow())
        OnDidShow();
    else
        OnWillShow();
}

void YScreen::HandleHide(const YScreenManager::HideEv& ev) {
    if (!IsMe(ev.ScreenId)) return;
    OnHide(ev.State);
    if (ev.IsDidHide())
        OnDidHide();
    else
        OnWillHide();
}

}  // namespace Yamble::UI
