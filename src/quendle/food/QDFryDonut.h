#pragma once
// A donut of the frying page. Raw and still until the oil is hot; let go, it slides into
// its place in the oil and turns golden (the fried picture fades in over the raw one); once
// every donut has fried it can be lifted onto the tray.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "yamble/audio/SoundId.h"
#include "yamble/core/YObservable.h"
#include "yamble/food/YFGameDraggableItem.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Quendle::Food {

class QDFryDonut : public Yamble::Food::YFGameDraggableItem {
  public:
    Yamble::Core::YObservable<bool> IsFried{false};

    std::string resourceFolderRaw;        // one raw picture per flavour
    std::string resourceFolderFinal;      // one fried picture per flavour
    Engine::Ref<Engine::Image> imgFinal;  // the fried picture, over the raw one
    float maxSize = 150;                  // largest side of both pictures
    std::string particleReadyId;
    std::string particleFryId;
    std::string particleDoneId;
    float fryDuration = 2;  // seconds
    std::string sfxFryId;
    std::string sfxDoneId;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    // The oil is hot: the donut may be dragged.
    void ReadyToFry();
    // Slides to `pos` (world) and fries there; onDone runs when it is golden, just before
    // IsFried turns true.
    void MoveToFry(Engine::Vec2 pos, std::function<void()> onDone);
    // Slides to `pos` (world); onDone runs on arrival.
    void MoveToTray(Engine::Vec2 pos, std::function<void()> onDone);
    // The flavour's picture from `folder`, fitted within maxSize; none leaves it blank.
    void InitSprite(Engine::Image& img, const std::string& folder);

    template <class F>
    static void Describe(F& f) {
        YFGameDraggableItem::Describe(f);
        f.Field("resourceFolderRaw", &QDFryDonut::resourceFolderRaw);
        f.Field("resourceFolderFinal", &QDFryDonut::resourceFolderFinal);
        f.Field("imgFinal", &QDFryDonut::imgFinal);
        f.Field("maxSize", &QDFryDonut::maxSize);
        f.Field("particleReadyId", &QDFryDonut::particleReadyId);
        f.Field("particleFryId", &QDFryDonut::particleFryId);
        f.Field("particleDoneId", &QDFryDonut::particleDoneId);
        f.Field("fryDuration", &QDFryDonut::fryDuration);
        f.Field("sfxFryId", &QDFryDonut::sfxFryId, Yamble::Audio::SoundId);
        f.Field("sfxDoneId", &QDFryDonut::sfxDoneId, Yamble::Audio::SoundId);
    }

  private:
    void Fry(std::function<void()> onDone);
    void Blend(float t);
    void PlayParticleHere(const std::string& id);

    Engine::Ref<Engine::Image> _img;  // the raw picture, the donut's own image
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twFry;
};

}  // namespace Quendle::Food
