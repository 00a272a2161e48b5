#pragma once
// What every designer-placed tween names: its id, and the object it drives when that is not
// the component's own.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Yamble::Tween {

struct TweenCommonData {
    std::string m_id;
    Engine::Ref<Engine::SceneObject> m_otherTarget;  // none: the component's own object

    Engine::SceneObject& GetTweenObject(Engine::SceneObject& own) const {
        Engine::SceneObject* other = m_otherTarget.Get();
        return other ? *other : own;
    }

    template <class F>
    static void Describe(F& f) {
        f.Field("m_id", &TweenCommonData::m_id);
        f.Field("m_otherTarget", &TweenCommonData::m_otherTarget);
    }
};

}  // namespace Yamble::Tween
