#pragma once
// Base of every page of a food game: hidden until shown, faded in and out through the
// canvas group of its object. Derived pages extend the virtual operations and call the base.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "yamble/food/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Yamble::Audio {
class YSfxManager;
}

namespace Yamble::Food {

class YFGameController;

class YFGamePageBase : public Engine::Component, public IGameElement {
  public:
    Engine::Ref<YFGameController> GameController;
    Engine::Ref<Audio::YSfxManager> Sfx;

    std::string id;
    float showDuration = 0.8f;
    bool isIgnored = false;

    virtual void OnShow();
    virtual void OnHide();
    // The page this one may jump to instead of the next (a skip control), or -1: what that
    // page shows first is decoded ahead as the next page's is.
    virtual int JumpTarget() const { return -1; }
    void InitGameElement(YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    // Fades the page in (0 to 1) or out (1 to 0) over showDuration; a new call replaces a
    // running fade without calling its onDone.
    void Show(bool show, std::function<void()> onDone);
    bool IsFading() const { return _show.IsRunning(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &YFGamePageBase::id);
        f.Field("showDuration", &YFGamePageBase::showDuration);
        f.Field("isIgnored", &YFGamePageBase::isIgnored);
    }

  private:
    void SetAlpha(float alpha);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Tween::COneShot<Tween::InterpolationFloat> _show;
};

}  // namespace Yamble::Food
