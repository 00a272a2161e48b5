#pragma once
// The donut cutter on the rolled dough. A press shows a spinning marker on the next spot; the
// release sends the cutter there (wherever it was let go), it spins, the cut shape shows on
// the dough and a copy of it jumps to its place on the tray while the cutter flies home.
// Once the last copy has landed the cutter is done and stays still.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/audio/SoundId.h"
#include "yamble/core/YObservable.h"
#include "yamble/food/YFGameDraggableItem.h"
#include "yamble/generics/CapacityData.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"
#include "yamble/tween/interpolation/YBezierCurve.h"

namespace Engine {
class SceneCheck;
}

namespace Quendle::Food {

class QDDonutCutter : public Yamble::Food::YFGameDraggableItem {
  public:
    Yamble::Core::YObservable<bool> IsDone{false};     // every shape is cut
    Yamble::Core::YObservable<bool> IsCutting{false};  // from the press until it is home

    std::string resourceFolder;
    Engine::Ref<Engine::Image> imgCutter;
    Engine::Ref<Engine::Image> imgCircleMark;
    std::vector<Engine::Ref<Engine::Image>> imgCuts;     // the spots on the dough, in order
    std::vector<Engine::Ref<Engine::Image>> imgResults;  // their places on the tray
    std::string sfxCutStartId;
    std::string sfxCutDoneId;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    void AnimateCut();
    void ShowCircleMark(bool flag);
    void MoveResult(Engine::Vec2 from);

    // None past the end of its list.
    Engine::Image* CurCutImg() const { return At(imgCuts, _curCut.Cur); }
    Engine::Image* CurResultImg() const { return At(imgResults, _curCut.Cur); }

    template <class F>
    static void Describe(F& f) {
        Yamble::Food::YFGameDraggableItem::Describe(f);
        f.Field("resourceFolder", &QDDonutCutter::resourceFolder);
        f.Field("imgCutter", &QDDonutCutter::imgCutter);
        f.Field("imgCircleMark", &QDDonutCutter::imgCircleMark);
        f.Field("imgCuts", &QDDonutCutter::imgCuts);
        f.Field("imgResults", &QDDonutCutter::imgResults);
        f.Field("sfxCutStartId", &QDDonutCutter::sfxCutStartId, Yamble::Audio::SoundId);
        f.Field("sfxCutDoneId", &QDDonutCutter::sfxCutDoneId, Yamble::Audio::SoundId);
    }
    // Every spot needs its place on the tray, and there must be a spot to cut.
    static void CheckScene(const QDDonutCutter& cutter, Engine::SceneCheck& check);

  private:
    static Engine::Image* At(const std::vector<Engine::Ref<Engine::Image>>& list, int idx) {
        return idx >= 0 && std::size_t(idx) < list.size() ? list[std::size_t(idx)].Get() : nullptr;
    }
    void LoadShapes(const std::string& foodId);
    void Press();
    void Release();
    void Spin();
    void FinishCut();
    void Landed();
    void Home();

    bool _isFocused = false;  // a press that cuts on release
    Yamble::Generic::CapacityData _curCut;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twRotation;
    Engine::Vec2 _initPos;
    Yamble::Tween::COneShot<Yamble::Tween::YBezierCurve> _twResult;
};

}  // namespace Quendle::Food
