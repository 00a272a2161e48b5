#pragma once
// The dough of the panning page: once let go, wherever that is, it can no longer be dragged
// and glides to its place on the pan, then reports that it is done.
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "yamble/food/YFGameDraggableItem.h"

namespace Quendle::Food {

class QDDoughPan : public Yamble::Food::YFGameDraggableItem {
  public:
    Engine::Event<> OnDone;
    Engine::Ref<Engine::SceneObject> rectTarget;  // the dough's place on the pan
    std::string resourceFolder;                   // one picture per flavour

    void InitGameElement(Yamble::Food::YFGameController& gc) override;

    // Where the dough glides to: the target's world position, or its own without a target.
    Engine::Vec2 TargetPosition() const;

    template <class F>
    static void Describe(F& f) {
        YFGameDraggableItem::Describe(f);
        f.Field("rectTarget", &QDDoughPan::rectTarget);
        f.Field("resourceFolder", &QDDoughPan::resourceFolder);
    }

  private:
    void Release();

    Engine::Ref<Engine::Image> _img;
};

}  // namespace Quendle::Food
