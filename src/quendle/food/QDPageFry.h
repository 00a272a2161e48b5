#pragma once
// The frying page: the player switches the fryer on; once the oil is hot each raw donut let
// go slides into its place in the oil and fries, and the bar grows by one share per donut.
// When the last share has filled, the donuts are lifted onto the tray one by one, and the
// game moves on once every donut is there.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDFryDonut.h"
#include "quendle/food/QDFryingPan.h"
#include "quendle/food/QDInstructions.h"
#include "yamble/food/YFGamePageBase.h"
#include "yamble/food/YFGameProgressBar.h"

namespace Engine {
class SceneCheck;
}

namespace Quendle::Food {

class QDPageFry : public Yamble::Food::YFGamePageBase {
  public:
    std::vector<Engine::Ref<QDFryDonut>> donuts;
    std::vector<Engine::Ref<Engine::SceneObject>> frySlots;   // in the oil, by donut index
    std::vector<Engine::Ref<Engine::SceneObject>> traySlots;  // on the tray, by donut index
    Engine::Ref<QDFryingPan> fryPan;
    Engine::Ref<QDFingerTutor> fingerTutor;
    Engine::Ref<QDInstructions> instructions;
    Engine::Ref<Yamble::Food::YFGameProgressBar> progressBar;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;
    void OnShow() override;
    // A donut has reached the tray.
    void OnFried(QDFryDonut& d);

    // Every donut is on the tray.
    bool IsDone() const { return int(_friedDonuts.size()) == DonutCount(); }
    // The bar's share per donut.
    float FryProgress() const;
    int FriedCounter() const { return _friedCounter; }

    template <class F>
    static void Describe(F& f) {
        YFGamePageBase::Describe(f);
        f.Field("donuts", &QDPageFry::donuts);
        f.Field("frySlots", &QDPageFry::frySlots);
        f.Field("traySlots", &QDPageFry::traySlots);
        f.Field("fryPan", &QDPageFry::fryPan);
        f.Field("fingerTutor", &QDPageFry::fingerTutor);
        f.Field("instructions", &QDPageFry::instructions);
        f.Field("progressBar", &QDPageFry::progressBar);
    }
    // The three lists go together by index; without donuts or fryer the page could not end.
    static void CheckScene(const QDPageFry& page, Engine::SceneCheck& check);

  private:
    // The donuts that exist; a missing one is left out.
    int DonutCount() const;
    void ReportGaps() const;
    void Released(std::size_t i);
    void Heated();
    void DonutFried();
    void ShareFilled();
    // The slot's world position; without a slot the donut stays where it is.
    static Engine::Vec2 SlotPos(const std::vector<Engine::Ref<Engine::SceneObject>>& slots,
                                std::size_t i, const QDFryDonut& d);

    int _friedCounter = 0;                              // donuts that have finished frying
    std::vector<Engine::Ref<QDFryDonut>> _friedDonuts;  // donuts on the tray
};

}  // namespace Quendle::Food
