#pragma once
// A component that plays keyframe animations (data assets) on a target object: every step
// of every animation runs side by side, writing its property through the writer the concrete
// animator registered for that property type.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/anim/AnimStepController.h"
#include "yamble/anim/IAnimatable.h"
#include "yamble/anim/YAnimation.h"
#include "yamble/utils/Assert.h"

namespace Yamble::Anim {

class YAnimatorBase : public Engine::Component, public IAnimatable, public IAnimComponent {
  public:
    using SetLerp = std::function<void(Engine::Vec2)>;
    using GetCur = std::function<Engine::Vec2()>;

    std::string id;
    Engine::Ref<Engine::SceneObject> otherTarget;  // animated instead of this object when set
    std::vector<Engine::AssetPtr<YAnimation>> animations;

    const std::string& Id() const override { return id; }
    void Play() override;
    bool Animate(float dt) override;
    // The reader's result; (0, 0) for a type without one.
    virtual Engine::Vec2 GetCurrentValue(FrameType type) const;
    // The writer; nothing for a type without one.
    virtual void OnLerp(FrameType type, Engine::Vec2 value);
    // Registers the readers and writers and captures the values Stop restores.
    void InitAnimator(YAnimController& controller) override = 0;
    virtual void SetInitialValue() = 0;
    // Drops the running steps and restores the captured values.
    void Stop();

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &YAnimatorBase::id);
        f.Field("otherTarget", &YAnimatorBase::otherTarget);
        f.Field("animations", &YAnimatorBase::animations);
    }

  protected:
    Engine::SceneObject& TargetObject() const {
        Engine::SceneObject* other = otherTarget.Get();
        return other ? *other : Object();
    }
    template <class T>
    T* GetTarget() const {
        T* target = TargetObject().template GetComponent<T>();
        Core::Assert::Null(target, &Object(), "animator '" + id + "' finds no target to animate");
        return target;
    }

    // Indexed by FrameType; types from data outside the enum have neither.
    std::array<SetLerp, kFrameTypeCount> _setters;
    std::array<GetCur, kFrameTypeCount> _getters;
    std::vector<std::unique_ptr<AnimStepController>> _controllers;  // one per playing step
};

}  // namespace Yamble::Anim
