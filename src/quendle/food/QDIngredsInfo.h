#pragma once
// The chosen flavour's recipe card on the mixing page: its ingredients in order. Shown from
// the start when the flavour has a card; its close control fades it away.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "quendle/food/QDBtnBase.h"
#include "yamble/food/IGameElement.h"
#include "yamble/food/YFGameController.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle::Food {

class QDIngredsInfo : public Engine::Component, public Yamble::Food::IGameElement {
  public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Image> img;
    std::string resourceFolder;
    // The close control: a tap that ends inside it hides the card.
    Engine::Ref<QDBtnBase> btnHide;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    // Fades out and deactivates; ignored while a fade runs.
    void Hide();
    bool IsTransitioning() const { return _twShow.IsRunning(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("canvasGroup", &QDIngredsInfo::canvasGroup);
        f.Field("img", &QDIngredsInfo::img);
        f.Field("resourceFolder", &QDIngredsInfo::resourceFolder);
        f.Field("btnHide", &QDIngredsInfo::btnHide);
    }

  private:
    void SetAlpha(float alpha);

    Engine::Ref<Yamble::Food::YFGameController> _gc;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twShow;
};

}  // namespace Quendle::Food
