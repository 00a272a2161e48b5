#pragma once
// Shows and hides objects as the animations of its controller start.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "yamble/anim/IAnimatable.h"

namespace Yamble::Anim {

class YAnimatorActivator : public Engine::Component, public IAnimComponent {
  public:
    class Model {
      public:
        std::vector<std::string> animIds;
        std::vector<Engine::Ref<Engine::SceneObject>> showObjects;
        std::vector<Engine::Ref<Engine::SceneObject>> hideObjects;
        bool toggleIfOtherwise = false;  // for other ids, hide the shown and show the hidden

        template <class F>
        static void Describe(F& f) {
            f.Field("animIds", &Model::animIds);
            f.Field("showObjects", &Model::showObjects);
            f.Field("hideObjects", &Model::hideObjects);
            f.Field("toggleIfOtherwise", &Model::toggleIfOtherwise);
        }
    };

    std::vector<Model> models;

    void InitAnimator(YAnimController& controller) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("models", &YAnimatorActivator::models);
    }

  private:
    void OnAnimStart(const std::string& animId);
};

}  // namespace Yamble::Anim
