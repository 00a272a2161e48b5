#pragma once
// The last page of the donut game. The plate with the finished donut slides in; the category
// buttons open the chooser, and each picked item lands on the donut: a glaze, sprinkles,
// free decorations or a face. The controls undo the last addition, change the background,
// switch to bite mode (the eat and back controls trade places and the decorating controls
// slide away) and back, and leave the game to make another donut.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "quendle/food/Models.h"
#include "quendle/food/QDBackground.h"
#include "quendle/food/QDBtnBase.h"
#include "quendle/food/QDFinalDonut.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDInstructions.h"
#include "quendle/food/QDScrollSelectContainer.h"
#include "yamble/food/YFGamePageBase.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"
#include "yamble/tween/interpolation/YBezierCurve.h"

namespace Engine {
class SceneCheck;
}

namespace Quendle::Food {

class QDPageDecor : public Yamble::Food::YFGamePageBase {
  public:
    Engine::Ref<Engine::SceneObject> donutPlate;
    Engine::Ref<QDFinalDonut> donut;
    Engine::Ref<Engine::SceneObject> donutArea;  // where the plate comes to rest
    float donutMoveDuration = 1;
    std::string donutParticleId;                     // on landing
    Engine::Ref<Engine::SceneObject> btnDecorGroup;  // holds the category buttons
    Engine::Ref<QDScrollSelectContainer> selectionContainer;
    // The eat and back-to-decorating controls; a QDBtnBase on each calls TapToEat and
    // BackToDecor. The back control waits out of sight where bite mode sends the eat one.
    Engine::Ref<Engine::SceneObject> btnTapToEat;
    Engine::Ref<Engine::SceneObject> btnBack;
    Engine::Ref<Engine::SceneObject> decorGroup;  // slid away in bite mode
    Engine::Ref<QDBackground> bgHandler;
    Engine::Ref<QDInstructions> instructions;
    // Points at the glaze button once the plate is in, until a category is opened or the
    // donut is bitten. None: no hint.
    Engine::Ref<QDFingerTutor> fingerTutor;
    // The other controls: undo (the donut's HideLastDecor), the next background (ChangeBg)
    // and "make more" (the game controller's ToPrevScene, once).
    Engine::Ref<QDBtnBase> btnUndo;
    Engine::Ref<QDBtnBase> btnChangeBg;
    Engine::Ref<QDBtnBase> btnMakeMore;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;
    void OnShow() override;

    void OnClickBtnDecor(const std::string& id);
    void SwapBtnEat(bool shouldEat);
    bool IsEatBtnTransitioning() const { return _twBtnEat.IsRunning(); }
    // For the page's controls. The eat and back ones do nothing while the two trade places.
    void ChangeBg();
    void TapToEat();
    void BackToDecor();

    template <class F>
    static void Describe(F& f) {
        YFGamePageBase::Describe(f);
        f.Field("donutPlate", &QDPageDecor::donutPlate);
        f.Field("donut", &QDPageDecor::donut);
        f.Field("donutArea", &QDPageDecor::donutArea);
        f.Field("donutMoveDuration", &QDPageDecor::donutMoveDuration);
        f.Field("donutParticleId", &QDPageDecor::donutParticleId);
        f.Field("btnDecorGroup", &QDPageDecor::btnDecorGroup);
        f.Field("selectionContainer", &QDPageDecor::selectionContainer);
        f.Field("btnTapToEat", &QDPageDecor::btnTapToEat);
        f.Field("btnBack", &QDPageDecor::btnBack);
        f.Field("decorGroup", &QDPageDecor::decorGroup);
        f.Field("bgHandler", &QDPageDecor::bgHandler);
        f.Field("instructions", &QDPageDecor::instructions);
        f.Field("fingerTutor", &QDPageDecor::fingerTutor);
        f.Field("btnUndo", &QDPageDecor::btnUndo);
        f.Field("btnChangeBg", &QDPageDecor::btnChangeBg);
        f.Field("btnMakeMore", &QDPageDecor::btnMakeMore);
    }
    // What the scene shows of the categories: a button whose chooser would be empty, a face
    // category without its slot on the donut.
    static void CheckScene(const QDPageDecor& page, Engine::SceneCheck& check);

  private:
    static void CheckButtons(const Engine::SceneObject& group,
                             const QDScrollSelectContainer& chooser, Engine::SceneCheck& check);
    static void CheckFaceSlots(const QDScrollSelectContainer& chooser, const QDFinalDonut& d,
                               Engine::SceneCheck& check);
    void WireControls();
    void SelectItem(const DecorItemModel& model);
    void ApplyItem(const std::string& category, const DecorItemModel& model);
    void PlaceControls(bool shouldEat, float t);
    void LeaveGame();
    void PlateLanded();
    void PointAtGlaze();
    void EndHint();

    Yamble::Tween::COneShot<Yamble::Tween::YBezierCurve> _twMoveDonut;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twBtnEat;
    Engine::Vec2 _initBtnEatPos;
    Engine::Vec2 _initBtnBackPos;
    Engine::Vec2 _initDecorGroupPos;
    std::map<std::string, std::function<void(const DecorItemModel&)>, std::less<>> _decorHandlers;
    bool _hasDecorOnce = false;
    bool _hintDone = false;
    bool _hasLeft = false;  // "make more" was tapped
    Engine::SubscriptionId _onSelectItem = 0;
};

}  // namespace Quendle::Food
