#pragma once
// The inject stage of the jelly page: the donut's holes wait empty, the injector flies in to
// its parking place, and each release of the injector fills the next hole in list order and
// flies it back. Once the last hole is filled and the injector has parked, the game moves on.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "quendle/food/Models.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Engine {
class SceneCheck;
}

namespace Quendle::Food {

class QDJellyInjector;
class QDPageFillJelly;

class QDSubPageInjectJelly : public Engine::Component {
  public:
    Engine::Ref<QDJellyInjector> injector;
    Engine::Ref<Engine::SceneObject> injectorArea;  // the injector's parking place
    std::vector<JellyModel> drops;                  // a filled hole per jelly kind
    std::vector<Engine::Ref<Engine::Image>> holes;  // in filling order
    float showDuration = 1;

    void InitSubPage(QDPageFillJelly& page);
    void UpdateSubPage(float dt);
    void Show(std::function<void()> onDone);

    bool IsInjectDone() const { return _curFilledHole >= int(holes.size()); }
    int CurFilledHole() const { return _curFilledHole; }
    // None past the end of the list.
    Engine::Image* Hole(int idx) const {
        return idx >= 0 && std::size_t(idx) < holes.size() ? holes[std::size_t(idx)].Get()
                                                           : nullptr;
    }

    template <class F>
    static void Describe(F& f) {
        f.Field("injector", &QDSubPageInjectJelly::injector);
        f.Field("injectorArea", &QDSubPageInjectJelly::injectorArea);
        f.Field("drops", &QDSubPageInjectJelly::drops);
        f.Field("holes", &QDSubPageInjectJelly::holes);
        f.Field("showDuration", &QDSubPageInjectJelly::showDuration);
    }
    // Without holes the page has nothing to wait for.
    static void CheckScene(const QDSubPageInjectJelly& sub, Engine::SceneCheck& check);

  private:
    void PlaceInjector(float t);
    void Shown(const std::function<void()>& onDone);
    void Release();
    void Filled(int idx);
    void Parked();
    void ToNextPage();
    Engine::Vec2 ParkPosition() const;

    Engine::Ref<QDPageFillJelly> _page;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twTransition;
    int _curFilledHole = 0;
};

}  // namespace Quendle::Food
