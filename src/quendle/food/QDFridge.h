#pragma once
// The fridge of the chilling page: the tray with the dough fades in and rises into place,
// the door closes with a pulse, and its clock spins. Driven by the page; one tray or door
// animation runs at a time, so closing the door stops the tray where it is.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "quendle/food/QDClock.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/audio/SoundId.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle::Food {

class QDFridge : public Engine::Component {
  public:
    Engine::Ref<Engine::Image> imgDoorOpen;
    Engine::Ref<Engine::Image> imgDoorClose;
    Engine::Ref<Engine::CanvasGroup> cgTray;  // invisible until the tray comes in
    Engine::Ref<Engine::Image> imgTrayItem;
    Engine::Ref<QDClock> clock;
    std::string sfxCloseDoorId;

    // A tray item that is none keeps the designer's picture.
    void InitFridge(Yamble::Core::ISceneStarter& starter, Engine::SpritePtr trayItem);
    void UpdateFridge(float dt);
    void AnimateTray(bool autoCloseDoor, std::function<void()> onDone);
    void CloseDoor(std::function<void()> onDone);
    void AnimateClock(std::function<void()> onDone);
    void Pulse(std::function<void()> onDone);

    template <class F>
    static void Describe(F& f) {
        f.Field("imgDoorOpen", &QDFridge::imgDoorOpen);
        f.Field("imgDoorClose", &QDFridge::imgDoorClose);
        f.Field("cgTray", &QDFridge::cgTray);
        f.Field("imgTrayItem", &QDFridge::imgTrayItem);
        f.Field("clock", &QDFridge::clock);
        f.Field("sfxCloseDoorId", &QDFridge::sfxCloseDoorId, Yamble::Audio::SoundId);
    }

  private:
    void TrayStep(Engine::Vec2 start, float t);
    void DoorStep(float t);

    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twLerp;
    Yamble::Tween::COneShot<Yamble::Anim::PulseSequence> _twPulse;
    Engine::RectTransform* _rt = nullptr;  // the own rect, pulsed
    Engine::Vec2 _initTrayPos;
};

}  // namespace Quendle::Food
