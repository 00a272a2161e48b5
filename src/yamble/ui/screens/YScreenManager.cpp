/*
 * Finds the screens and screen objects below the manager and moves screens in and out of view.
 * InitScreenManager has to run first, as it builds the tween chainer and fills the lists.
 * SwitchView then goes through TryShow to ShowView, which plays the screen's matching tweens or,
 * if it has none, switches at once, and reports each phase by screen id. _showings records shown
 * screens, latest last, so that TryShow knows which one to hide when screens do not stack.
 */
#include "yamble/ui/screens/YScreenManager.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/ui/screens/YScreen.h"

namespace Yamble::UI {

using Core::StringExt;

void YScreenManager::InitScreenManager(Core::ISceneStarter& sceneStarter) {
    // Built before any screen is shown, because ShowView uses the chainer without a null check
    // when a default screen has show tweens.
    _tweener = std::make_unique<Tween::CTweenChainer>(transitionType);
    AddScreens(sceneStarter);
    AddScreenObjects();
    for (const auto& [screenId, ref] : _screens) {
        YScreen* screen = ref.Get();
        if (!screen) continue;
        // Default screens go straight to ShowView, so one that is already active still gets its
        // tweens, its reports and its place in _showings. The others are switched off without any
        // report.
        if (screen->isDefault)
            ShowView(*screen, true);
        else
            screen->SetVisible(false);
    }
}

// A second screen with a taken id would answer the first one's reports too, so it is left
// out entirely.
void YScreenManager::AddScreens(Core::ISceneStarter& sceneStarter) {
    for (YScreen* screen : Object().GetComponentsInChildren<YScreen>(true)) {
        if (GetScreen(screen->id)) {
            Engine::CurrentRun().log.Error(DebugName() + ": two screens have the id \"" +
                                           screen->id + "\"; " + screen->DebugName() +
                                           " is left out");
            continue;
        }
        screen->InitScreen(sceneStarter, *this);
        _screens.emplace_back(screen->id, screen);
    }
}

void YScreenManager::AddScreenObjects() {
    for (IScreenObject* o : Object().GetComponentsInChildren<IScreenObject>(true)) {
        // An object already listed is not initialised again, so a repeated call takes in only new
        // ones.
        const bool known =
            std::any_of(_screenObjects.begin(), _screenObjects.end(),
                        [&](const Engine::InterfaceRef<IScreenObject>& r) { return r.Refers(o); });
        if (known) continue;
        o->InitScreenObject(*this);
        _screenObjects.emplace_back(o);
    }
}

void YScreenManager::UpdateScreenManager(float dt) {
    if (_tweener) _tweener->Update(dt);
    for (const auto& ref : _screenObjects)
        if (IScreenObject* o = ref.Get()) o->UpdateScreenObject(dt);
    for (const auto& entry : _screens)
        if (YScreen* screen = entry.second.Get()) screen->UpdateScreen(dt);
}

YScreen* YScreenManager::GetScreen(std::string_view screenId) const {
    for (const auto& [id, ref] : _screens)
        if (StringExt::CompareStandard(id, screenId)) return ref.Get();
    return nullptr;
}

std::vector<YScreen*> YScreenManager::Showings() const {
    std::vector<YScreen*> out;
    for (const auto& ref : _showings)
        if (YScreen* s = ref.Get()) out.push_back(s);
    return out;
}

// A request made during a transition is dropped, not queued. False also stands for an unknown id
// or a screen already in the wanted state.
bool YScreenManager::SwitchView(std::string_view viewId, bool flag) {
    if (IsTransitioning()) return false;
    YScreen* screen = GetScreen(viewId);
    if (!screen) return false;
    return TryShow(*screen, flag);
}

bool YScreenManager::TryShow(YScreen& screen, bool flag) {
    if (screen.Visible() == flag) return false;
    // The old top has to be hidden before the new screen is shown, since hiding pops the last
    // entry. With A on top, showing B takes _showings from [A] to [] to [B]; the other way round,
    // B's own entry would be popped.
    if (flag && !isStackable && !_showings.empty())
        if (YScreen* top = _showings.back().Get()) ShowView(*top, false);
    ShowView(screen, flag);
    return true;
}

// _showings changes before this call returns, even if the tweens still have time to run.
void YScreenManager::ShowView(YScreen& screen, bool flag) {
    const std::string& tweenId = flag ? onShowTweenId : onHideTweenId;
    std::vector<Tween::ITween*> picked;
    for (const Tween::TweenRef& ref : screen.Tweens)
        if (Tween::ITween* t = ref.Get(); t && StringExt::CompareStandard(t->TweenId(), tweenId))
            picked.push_back(t);

    // Copied so that the closing report can still name the screen if it dies during its tweens;
    // the callback holds the screen through a Ref for the same reason.
    const std::string id = screen.id;
    if (picked.empty()) {
        // Without tweens both phases are reported within this call, and the active state has
        // already changed when the first report goes out.
        screen.SetVisible(flag);
        if (flag) {
            RaiseShow(id, ShowState::WillShow);
            RaiseShow(id, ShowState::DidShow);
        } else {
            RaiseHide(id, HideState::WillHide);
            RaiseHide(id, HideState::DidHide);
        }
    } else {
        // A screen is made active before its show tweens start, but stays active through its hide
        // tweens and goes inactive only in the callback, just before DidHide.
        if (flag) {
            screen.SetVisible(true);
            RaiseShow(id, ShowState::WillShow);
        } else {
            RaiseHide(id, HideState::WillHide);
        }
        // The chainer belongs to this manager, so its callbacks never outlive it.
        _tweener->PlayOnly(picked, [this, target = Engine::Ref<YScreen>(&screen), id, flag] {
            if (flag) {
                RaiseShow(id, ShowState::DidShow);
                return;
            }
            if (YScreen* s = target.Get()) s->SetVisible(false);
            RaiseHide(id, HideState::DidHide);
        });
    }

    // Hiding pops whatever is on top, not necessarily this screen.
    if (flag)
        _showings.emplace_back(&screen);
    else if (!_showings.empty())
        _showings.pop_back();
}

void YScreenManager::RaiseShow(const std::string& id, ShowState state) {
    OnShow(ShowEv{id, state});
}

void YScreenManager::RaiseHide(const std::string& id, HideState state) {
    OnHide(HideEv{id, state});
}

}  // namespace Yamble::UI
