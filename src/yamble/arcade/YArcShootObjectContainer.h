#pragma once
// A lane: a fixed pool of objects cloned from one template, sent one after another from the
// start edge to the end edge, each once the newest one is farther than distanceAppearance
// from the start. The end edge is the start edge mirrored about x = 0 of the lane's parent,
// so lanes are laid out centred horizontally on their parent. An object tapped or gone past
// the end goes back to the pool; a lane emptied by a tap sends a new one at once. The clones
// are named after the template with a number from 1, so each can be told apart.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/arcade/IGameElement.h"
#include "yamble/arcade/YArcShootObject.h"
#include "yamble/generics/RingQueue.h"

namespace Yamble::Core {
class ISceneStarter;
}

namespace Yamble::ArcadeShooting {

enum class StartAppearance : std::int32_t { Left = -1, Right = 1 };

class YArcShootObjectContainer : public Engine::Component, public IGameElement {
  public:
    // Every object is a whole cloned subtree: a lane never holds more than this many.
    static constexpr int kMaxObjects = 64;

    YArcShootGameController* GameController = nullptr;  // set up by it, in its scene

    Engine::Ref<Engine::SceneObject> templateParent;
    Engine::Ref<YArcShootObject> templateObject;
    int maxObject = 5;
    float distanceAppearance = 50;
    StartAppearance startAppearance = StartAppearance::Left;

    void InitGameElement(YArcShootGameController& controller) override;
    void UpdateGameElement(float dt) override;

    // A tap on one of the lane's objects: scored by the controller, then back to the pool.
    void OnTappedObject(YArcShootObject& obj);
    void DeactivateObject(YArcShootObject& obj);
    // Sends the next idle object, if there is one.
    void ActivateMovingObj();

    float Width() const { return Rect().Size().x; }
    float Height() const { return Rect().Size().y; }
    Engine::Vec2 Pos() const { return Rect().anchoredPosition; }
    Core::ISceneStarter* SceneStarter() const;
    // The objects in flight, oldest first.
    const std::vector<Engine::Ref<YArcShootObject>>& ActiveObjects() const {
        return _activeObjects;
    }
    std::size_t IdleCount() const { return _poolObjects.Count(); }

    template <class F>
    static void Describe(F& f) {
        f.Field("templateParent", &YArcShootObjectContainer::templateParent);
        f.Field("templateObject", &YArcShootObjectContainer::templateObject);
        f.Field("maxObject", &YArcShootObjectContainer::maxObject, Engine::AtMost{kMaxObjects});
        f.Field("distanceAppearance", &YArcShootObjectContainer::distanceAppearance);
        f.Field("startAppearance", &YArcShootObjectContainer::startAppearance);
    }

  private:
    void CloneObjects();
    bool PastEndEdge(const YArcShootObject& obj) const;

    Engine::RectTransform* _laneRect = nullptr;
    Generic::RingQueue<Engine::Ref<YArcShootObject>> _poolObjects;
    std::vector<Engine::Ref<YArcShootObject>> _activeObjects;
    int _direction = 1;
    Engine::Vec2 _startEdgePos;
    Engine::Vec2 _endEdgePos;
};

}  // namespace Yamble::ArcadeShooting
