#pragma once
// The flavouring bowl of the mixing page, for flavours that have one: waits off to the left,
// slides in when every ingredient is in, and once released (anywhere) flies over the mixing
// bowl, tips its flavouring in and leaves. Flavours without a flavouring sprite have no such
// step: the bowl stays inactive.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/audio/SoundId.h"
#include "yamble/food/YFGameDraggableItem.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle::Food {

class QDIngredFlavor : public Yamble::Food::YFGameDraggableItem {
  public:
    Engine::Event<> OnDone;  // poured, and the bowl has left

    Engine::Ref<Engine::Image> imgBowl;          // tilted while pouring
    Engine::Ref<Engine::Image> imgFlavor;        // the flavouring in the bowl
    Engine::Ref<Engine::Image> imgFlavorTarget;  // the flavouring in the mixing bowl
    Engine::Ref<Engine::Image> imgPour;          // the stream
    std::string resourceFolder;
    float pourRotation = 30;  // degrees at full pour
    std::string sfxPourId;

    // Whether the chosen flavour has a flavouring step.
    bool IsActive() const { return _isActive; }

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    void Show();
    void Pour();

    template <class F>
    static void Describe(F& f) {
        YFGameDraggableItem::Describe(f);
        f.Field("imgBowl", &QDIngredFlavor::imgBowl);
        f.Field("imgFlavor", &QDIngredFlavor::imgFlavor);
        f.Field("imgFlavorTarget", &QDIngredFlavor::imgFlavorTarget);
        f.Field("imgPour", &QDIngredFlavor::imgPour);
        f.Field("resourceFolder", &QDIngredFlavor::resourceFolder);
        f.Field("pourRotation", &QDIngredFlavor::pourRotation);
        f.Field("sfxPourId", &QDIngredFlavor::sfxPourId, Yamble::Audio::SoundId);
    }

  private:
    void LoadSprites(const std::string& foodId);
    void StartPour();
    void SetPour(float t);
    void Leave();
    // A designer offset in reference units, as a world offset at this piece's scale.
    Engine::Vec2 WorldOffset(Engine::Vec2 offset) const;

    bool _isActive = false;
    Engine::Vec2 _initPos;
    Engine::Vec2 _hidePos;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twFloat;  // slide or pour
};

}  // namespace Quendle::Food
