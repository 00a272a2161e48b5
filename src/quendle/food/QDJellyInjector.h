#pragma once
// The jelly injector. A tap on its plunger draws the chosen jelly up once: the plunger rises,
// the jelly fills the barrel and the injector throbs. Once the inject stage lets it be
// dragged, each release flies its needle tip onto a target and back to the finger's control.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "quendle/food/Models.h"
#include "quendle/food/QDBtnBase.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/audio/SoundId.h"
#include "yamble/food/YFGameDraggableItem.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Engine {
class SceneCheck;
}

namespace Quendle::Food {

class QDJellyInjector : public Yamble::Food::YFGameDraggableItem {
  public:
    Engine::Event<> OnSuckStart;
    Engine::Event<> OnSuckDone;

    std::vector<JellyModel> jellies;  // the jelly inside the barrel per jelly kind
    Engine::Ref<Engine::Image> imgFill;
    Engine::Ref<Engine::Image> imgPuller;  // the plunger; the hint hand points at it
    float suckHeight = 60;
    float suckDuration = 1;
    std::string sfxSuckId;
    Engine::Ref<Engine::SceneObject> injectArea;  // the needle tip
    std::string sfxInjectId;
    std::string particleInjectId;
    // The plunger's control: a tap that ends inside it draws the jelly up.
    Engine::Ref<QDBtnBase> btnSuck;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    // A kind without a model keeps the present picture.
    void SetJelly(const std::string& id);
    // Draws the jelly up; only the first call counts.
    void Suck();
    bool HasSucked() const { return _hasSucked; }
    void Pulse();
    // Flies the needle tip onto targetPos (a world position), not draggable on the way.
    void Inject(Engine::Vec2 targetPos, std::function<void()> onDone);
    // The needle tip's world position, or the injector's own without a tip.
    Engine::Vec2 TipPosition() const;

    template <class F>
    static void Describe(F& f) {
        YFGameDraggableItem::Describe(f);
        f.Field("jellies", &QDJellyInjector::jellies);
        f.Field("imgFill", &QDJellyInjector::imgFill);
        f.Field("imgPuller", &QDJellyInjector::imgPuller);
        f.Field("suckHeight", &QDJellyInjector::suckHeight);
        f.Field("suckDuration", &QDJellyInjector::suckDuration);
        f.Field("sfxSuckId", &QDJellyInjector::sfxSuckId, Yamble::Audio::SoundId);
        f.Field("injectArea", &QDJellyInjector::injectArea);
        f.Field("sfxInjectId", &QDJellyInjector::sfxInjectId, Yamble::Audio::SoundId);
        f.Field("particleInjectId", &QDJellyInjector::particleInjectId);
        f.Field("btnSuck", &QDJellyInjector::btnSuck);
    }
    // Without its control the jelly could never be drawn up.
    static void CheckScene(const QDJellyInjector& injector, Engine::SceneCheck& check);

  private:
    void SuckStep(float t);
    void Injected();

    Engine::Vec2 _initFillPos;  // the plunger's place before drawing up
    bool _hasSucked = false;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twFloat;
    Yamble::Tween::COneShot<Yamble::Anim::PulseSequence> _twPulse;
};

}  // namespace Quendle::Food
