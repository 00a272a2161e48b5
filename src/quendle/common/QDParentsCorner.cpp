/*
 * Wires the opener and the close triggers to tap handlers, builds the tabs and routes opening
 * through the parental gate. Setup hides the panel, and Open shows it again only from the callback
 * handed to the gate. The frame update drives the tabs and does nothing before setup has made
 * them.
 */
#include "quendle/common/QDParentsCorner.h"

#include "engine/app/Runtime.h"
#include "quendle/common/QDAudioToggle.h"
#include "quendle/common/QDParentalGate.h"
#include "quendle/food/SfxOf.h"

namespace Quendle {

void QDParentsCorner::InitSceneController(Yamble::Core::ISceneStarter& sceneStarter) {
    _sfx.Reset(Food::SfxOf(sceneStarter));
    if (panel) panel->SetActive(false);
    _tabs = std::make_unique<Yamble::UI::TabController<QDCornerTab>>(sceneStarter, tabConfig,
                                                                     int(tabs.size()));
    _tabs->Activate(tabs);
    Tap(openButton.Get(), &QDParentsCorner::Open);
    for (const auto& trigger : closeTriggers) Tap(trigger.Get(), &QDParentsCorner::Close);
}

void QDParentsCorner::UpdateSceneController(float dt) {
    if (_tabs) _tabs->Update(dt);
}

// A null object is skipped, so an unset button or trigger is harmless. The handlers stay in _taps
// because they capture this component and must not outlive it.
void QDParentsCorner::Tap(Engine::SceneObject* object, void (QDParentsCorner::*action)()) {
    if (!object) return;
    _taps.push_back(
        std::make_unique<Yamble::UI::CTapHandler>(*object, [this, action](Engine::Vec2) {
            PlayTap();
            (this->*action)();
        }));
}

void QDParentsCorner::Open() {
    QDParentalGate* gate = QDParentalGate::Find();
    if (!gate) {
        Engine::CurrentRun().log.Error(
            "no parental gate on the engine: the parents' corner stays closed");
        return;
    }
    gate->Ask(*this, [this] {
        // Tested here rather than before asking, so the check holds at the moment the gate calls
        // back.
        if (!panel) return;
        panel->SetActive(true);
        // The menu's own music button may have switched the music meanwhile.
        for (auto* toggle : panel->GetComponentsInChildren<QDAudioToggle>(true)) toggle->Refresh();
    });
}

void QDParentsCorner::Close() {
    if (panel) panel->SetActive(false);
}

void QDParentsCorner::PlayTap() {
    if (auto* sfx = _sfx.Get()) sfx->PlaySound(sfxTap);
}

}  // namespace Quendle
