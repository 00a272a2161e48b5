/*
 * Cycles a lane's clones between a queue of idle objects and the list of those in flight.
 * InitGameElement works out the edges, fills the queue and sends the first object. Each
 * UpdateGameElement moves the objects in flight, retires those past the end and sends another once
 * the newest is far enough along. ActivateMovingObj and DeactivateObject are the only ways from
 * one collection to the other, which keeps a clone from being in both.
 */
#include "yamble/arcade/YArcShootObjectContainer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/Clone.h"
#include "yamble/arcade/YArcShootGameController.h"
#include "yamble/arcade/YArcShootObject.h"

namespace Yamble::ArcadeShooting {

Core::ISceneStarter* YArcShootObjectContainer::SceneStarter() const {
    return GameController ? GameController->SceneStarter : nullptr;
}

void YArcShootObjectContainer::InitGameElement(YArcShootGameController& controller) {
    _laneRect = &Rect();
    GameController = &controller;
    // A value from the file other than the two sides counts by its sign.
    const int side = int(startAppearance) < 0 ? -1 : 1;
    _direction = -side;
    const Engine::Vec2 lane = _laneRect->anchoredPosition;
    // A lane at x = 0, 600 wide and starting on the left, has side -1: start edge -300, end edge
    // 300, direction 1.
    _startEdgePos = {lane.x + Width() / 2 * float(side), lane.y};
    _endEdgePos = {-_startEdgePos.x, lane.y};
    // The edges and direction must be set by now, as each clone derives its waiting place from
    // them.
    CloneObjects();
    ActivateMovingObj();
}

void YArcShootObjectContainer::CloneObjects() {
    const YArcShootObject* original = templateObject.Get();
    Engine::SceneObject* parent = templateParent.Get();
    if (!original || !parent) return;
    // A negative maxObject counts as 0 here; cast directly to size_t it would ask for an enormous
    // reserve.
    _activeObjects.reserve(std::size_t(std::max(maxObject, 0)));
    for (int i = 0; i < maxObject; ++i) {
        Engine::SceneObject& clone = Engine::Instantiate(original->Object(), parent);
        clone.name = original->Object().name + std::to_string(i + 1);  // Sweet1, Sweet2, ...
        auto* obj = clone.GetComponent<YArcShootObject>();
        if (!obj) continue;
        obj->InitObject(*this, _startEdgePos, _direction);
        _poolObjects.Push(Engine::Ref<YArcShootObject>(obj));
    }
}

void YArcShootObjectContainer::UpdateGameElement(float dt) {
    for (std::size_t i = 0; i < _activeObjects.size();) {
        YArcShootObject* obj = _activeObjects[i].Get();
        if (!obj) {  // destroyed under the lane: it is gone for good
            _activeObjects.erase(_activeObjects.begin() + std::ptrdiff_t(i));
            continue;
        }
        obj->MoveObject(dt, _direction);
        if (PastEndEdge(*obj))
            DeactivateObject(*obj);  // the next one now sits at i
        else
            ++i;
    }
    if (_activeObjects.empty()) return;
    const YArcShootObject* newest = _activeObjects.back().Get();
    if (newest && std::abs(newest->Pos().x - _startEdgePos.x) > distanceAppearance)
        ActivateMovingObj();
}

bool YArcShootObjectContainer::PastEndEdge(const YArcShootObject& obj) const {
    // Tests the rear side, so the whole object has to be past the edge: moving right with a width
    // of 80 and an end edge at 300, it leaves once its x exceeds 340.
    const float trailing = obj.Pos().x - obj.Width() / 2 * float(_direction);
    return _direction > 0 ? trailing > _endEdgePos.x : trailing < _endEdgePos.x;
}

void YArcShootObjectContainer::OnTappedObject(YArcShootObject& obj) {
    // A second finger on an object already taken finds it gone.
    if (!obj.IsActive() || !GameController || !GameController->OnTappedObject(obj)) return;
    // Raised before the object is retired, while it is still active and where it was tapped.
    obj.OnHit();
    DeactivateObject(obj);
    if (_activeObjects.empty()) ActivateMovingObj();
}

void YArcShootObjectContainer::DeactivateObject(YArcShootObject& obj) {
    const auto it = std::find(_activeObjects.begin(), _activeObjects.end(), &obj);
    if (it == _activeObjects.end()) return;  // not in flight: it is in the pool already
    obj.SetIsActive(false);
    // Erasing in place keeps the list oldest first, which UpdateGameElement relies on when it
    // takes the back as the newest.
    _activeObjects.erase(it);
    _poolObjects.Push(Engine::Ref<YArcShootObject>(&obj));
}

void YArcShootObjectContainer::ActivateMovingObj() {
    while (!_poolObjects.Empty()) {
        Engine::Ref<YArcShootObject> next = _poolObjects.Pop();
        YArcShootObject* obj = next.Get();
        if (!obj) continue;  // destroyed while idle
        obj->SetIsActive(true);
        _activeObjects.push_back(std::move(next));
        return;
    }
}

}  // namespace Yamble::ArcadeShooting
