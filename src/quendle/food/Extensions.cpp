/*
 * Looks up sprites by folder and id, and ties a pulse tween to a rect's scale.
 */
#include "quendle/food/Extensions.h"

#include "engine/app/Runtime.h"
#include "yamble/utils/Assert.h"

namespace Quendle::Food::Extensions {

Engine::SpritePtr GetSpriteFromFolder(const std::string& folder, const std::string& id,
                                      bool assertIfNull) {
    // Folder "a" and id "b" give "a/b"; an empty folder gives just "b", with no leading slash.
    const std::string path = folder.empty() ? id : folder + "/" + id;
    Engine::SpritePtr sprite = Engine::CurrentRun().resources.TryLoadSprite(path);
    if (assertIfNull) Yamble::Core::Assert::Null(sprite, "cannot find sprite with name = " + path);
    return sprite;
}

void StartPulse(Yamble::Tween::COneShot<Yamble::Anim::PulseSequence>& pulse,
                Engine::RectTransform& rect) {
    // The listener keeps a reference to `rect`, so the rect must outlive the pulse. This only
    // starts it; the caller has to keep updating `pulse`.
    pulse
        .Start(nullptr, Yamble::Anim::YAnimFactory::PulseSteps(1, 1, Yamble::Tween::Easing::Linear),
               true)
        .OnLerp.Add([&rect](Engine::Vec2 s) {
            rect.localScale.x = s.x;
            rect.localScale.y = s.y;
        });
}

}  // namespace Quendle::Food::Extensions
