/*
 * Parks a pooled object behind its lane's start edge and passes taps on it to the lane.
 */
#include "yamble/arcade/YArcShootObject.h"

#include "engine/scene/SceneObject.h"
#include "yamble/arcade/YArcShootObjectContainer.h"

namespace Yamble::ArcadeShooting {

void YArcShootObject::SetIsActive(bool isActive) {
    _isActive = isActive;
    SetPos(_initPos);
    Object().SetActive(isActive);
}

void YArcShootObject::InitObject(YArcShootObjectContainer& container, Engine::Vec2 initPos,
                                 int direction) {
    _container.Reset(&container);
    // With the start edge at x = -300, a width of 80 and direction 1, the object waits at -380;
    // the y of initPos is not used.
    _initPos = {initPos.x - Width() * float(direction), 0};
    _tapHandler.emplace(
        Object(),
        [this](Engine::Vec2) {
            if (YArcShootObjectContainer* lane = _container.Get()) lane->OnTappedObject(*this);
        },
        UI::TapRule::Release);
    SetIsActive(false);
}

}  // namespace Yamble::ArcadeShooting
