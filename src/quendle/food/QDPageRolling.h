#pragma once
// The rolling page: the player rolls the dough with the pin; once it is rolled and let go the
// pin leaves while the cutter and the tray come in, and the page ends when every shape is cut.
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/food/YFGamePageBase.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle::Food {

class QDDough;
class QDRollingPin;
class QDDonutCutter;
class QDFingerTutor;
class QDInstructions;

class QDPageRolling : public Yamble::Food::YFGamePageBase {
  public:
    Engine::Ref<QDDough> dough;
    Engine::Ref<QDRollingPin> roller;
    Engine::Ref<QDDonutCutter> cutter;
    Engine::Ref<Engine::SceneObject> tray;      // receives the cut shapes
    Engine::Ref<Engine::SceneObject> rectShow;  // out of sight: cutter and tray enter from here
    Engine::Ref<Engine::SceneObject> rectHide;  // where the pin leaves to
    float moveDuration = 1;
    Engine::Ref<QDFingerTutor> fingerTutor;
    Engine::Ref<QDInstructions> instructions;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;
    void OnShow() override;
    // Once every piece is set up: cutter and tray wait out of sight.
    void Init();

    template <class F>
    static void Describe(F& f) {
        Yamble::Food::YFGamePageBase::Describe(f);
        f.Field("dough", &QDPageRolling::dough);
        f.Field("roller", &QDPageRolling::roller);
        f.Field("cutter", &QDPageRolling::cutter);
        f.Field("tray", &QDPageRolling::tray);
        f.Field("rectShow", &QDPageRolling::rectShow);
        f.Field("rectHide", &QDPageRolling::rectHide);
        f.Field("moveDuration", &QDPageRolling::moveDuration);
        f.Field("fingerTutor", &QDPageRolling::fingerTutor);
        f.Field("instructions", &QDPageRolling::instructions);
    }

  private:
    void OnDoughDone();
    void Exchange(float t);
    void HintCut();

    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twMove;
    Engine::Vec2 _cutterInitPos;
    Engine::Vec2 _trayInitPos;
};

}  // namespace Quendle::Food
