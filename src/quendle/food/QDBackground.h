#pragma once
// The page background: each shown page's id names its picture, which rises from half to full
// opacity; SetNext cycles numbered pictures "_1" .. "_<bgCount - 1>". Each page change also
// announces the next page's picture, and that of the page a skip jumps to: a background is
// large, and decoded on the frame loop at the change it would hold that frame up.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/food/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle::Food {

class QDBackground : public Engine::Component, public Yamble::Food::IGameElement {
  public:
    Engine::Ref<Engine::Image> imgBg;
    std::string resourceBgFolder;
    std::int32_t bgCount = 0;
    float transitionDuration = 0.3f;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    void SetById(const std::string& id);
    void SetNext();
    // Starts decoding the picture of `id` on the decoder's workers, for a SetById to come.
    void Announce(const std::string& id);

    template <class F>
    static void Describe(F& f) {
        f.Field("imgBg", &QDBackground::imgBg);
        f.Field("resourceBgFolder", &QDBackground::resourceBgFolder);
        f.Field("bgCount", &QDBackground::bgCount);
        f.Field("transitionDuration", &QDBackground::transitionDuration);
    }

  private:
    int _curBgIdx = 1;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twTransition;
};

}  // namespace Quendle::Food
