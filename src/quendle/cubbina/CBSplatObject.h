#pragma once
// A sweet that swims across a lane, bobbing up and down: each trip it takes a random kind of
// its list (picture, score, speed, bobbing, tag, hit sound), and it faces the way it swims.
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneCheck.h"
#include "engine/ui/Image.h"
#include "yamble/arcade/YArcShootObject.h"
#include "yamble/arcade/YArcShootObjectModel.h"
#include "yamble/audio/SoundId.h"

namespace Yamble::Audio {
class YSfxManager;
}

namespace Quendle::Cubbina {

class CBSplatObject : public Yamble::ArcadeShooting::YArcShootObject {
  public:
    // The largest side of a kind's picture, in UI units.
    static constexpr float kMaxSize = 188;
    // The bobbing step is a step per frame at this rate, scaled by the frame's delta.
    static constexpr float kBobFrameRate = 60;

    struct ObjectModel {
        Engine::SpritePtr sprite;
        Engine::AssetPtr<Yamble::ArcadeShooting::YArcShootObjectModel> model;
        std::string hitSfx;

        template <class F>
        static void Describe(F& f) {
            f.Field("sprite", &ObjectModel::sprite);
            f.Field("model", &ObjectModel::model);
            f.Field("hitSfx", &ObjectModel::hitSfx, Yamble::Audio::SoundId);
        }
    };

    std::vector<ObjectModel> models;

    // Activation picks the kind of the trip at random and shows it.
    void SetIsActive(bool isActive) override;
    const Yamble::ArcadeShooting::YArcShootObjectModel* Model() const override;
    void InitObject(Yamble::ArcadeShooting::YArcShootObjectContainer& container,
                    Engine::Vec2 initPos, int direction) override;
    void MoveObject(float dt, int direction) override;

    // The current kind; none without kinds.
    const ObjectModel* CurObject() const;
    void Render();

    template <class F>
    static void Describe(F& f) {
        f.Field("models", &CBSplatObject::models);
    }
    static void CheckScene(const CBSplatObject& object, Engine::SceneCheck& check);

  private:
    Engine::Ref<Engine::Image> _img;
    int _curModelIdx = -1;
    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
};

}  // namespace Quendle::Cubbina
