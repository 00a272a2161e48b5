/*
 * Gives a swimming target a random kind for each trip and moves it across the lane. Activation
 * draws an index into models, and the picture, the motion and the hit sound follow from that index
 * through CurObject. InitObject has to find the image before an activation can show a picture.
 */
#include "quendle/cubbina/CBSplatObject.h"

#include <cmath>

#include "engine/app/Runtime.h"
#include "engine/core/Random.h"
#include "quendle/food/SfxOf.h"
#include "yamble/arcade/YArcShootObjectContainer.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/extensions/MathExtensions.h"

namespace Quendle::Cubbina {

using Yamble::ArcadeShooting::YArcShootObject;
using Yamble::ArcadeShooting::YArcShootObjectModel;

void CBSplatObject::InitObject(Yamble::ArcadeShooting::YArcShootObjectContainer& container,
                               Engine::Vec2 initPos, int direction) {
    YArcShootObject::InitObject(container, initPos, direction);
    _img.Reset(GetComponent<Engine::Image>());
    if (const Yamble::Core::ISceneStarter* starter = container.SceneStarter())
        _sfx.Reset(Food::SfxOf(*starter));
    OnHit.Add(*this, [this] {
        // The kind is looked up at the time of the hit because it changes from trip to trip. An
        // empty hitSfx means a silent hit.
        const ObjectModel* cur = CurObject();
        Yamble::Audio::YSfxManager* sfx = _sfx.Get();
        if (cur && sfx && !cur->hitSfx.empty()) sfx->PlaySound(cur->hitSfx);
    });
}

void CBSplatObject::SetIsActive(bool isActive) {
    YArcShootObject::SetIsActive(isActive);
    // Deactivation keeps the last index, so Model still answers for the finished trip until the
    // next activation.
    if (!isActive) return;
    const int count = int(models.size());
    // Three kinds give 0, 1 or 2; an empty list gives -1, which CurObject turns into null.
    _curModelIdx = count > 0 ? Yamble::Core::MathExtensions::GetRandom().RangeInt(0, count) : -1;
    Render();
}

const CBSplatObject::ObjectModel* CBSplatObject::CurObject() const {
    if (_curModelIdx < 0 || _curModelIdx >= int(models.size())) return nullptr;
    return &models[std::size_t(_curModelIdx)];
}

const YArcShootObjectModel* CBSplatObject::Model() const {
    const ObjectModel* cur = CurObject();
    return cur ? cur->model.get() : nullptr;
}

void CBSplatObject::Render() {
    const ObjectModel* cur = CurObject();
    Engine::Image* img = _img.Get();
    if (!cur || !img) return;
    img->sprite = cur->sprite;
    Yamble::Core::ImageExtensions::SetMaxSize(*img, kMaxSize);
}

// Bobbing follows the game clock; its step is scaled by the delta so that its height is the
// same at any frame rate. Facing the way it swims mirrors it when it moves left.
void CBSplatObject::MoveObject(float dt, int direction) {
    // Without a model there is no speed or bobbing to apply, so the object stays where it is.
    const YArcShootObjectModel* model = Model();
    if (!model) return;
    const double time = Engine::CurrentRun().time.time;
    Engine::Vec2 pos = Pos();
    pos.x += float(direction) * dt * model->moveSpeed;
    // At 60 frames a second dt * kBobFrameRate is 1; at 30 it is 2, so half as many steps are each
    // twice as large.
    pos.y +=
        float(std::sin(time * double(model->frequency))) * model->magnitude * dt * kBobFrameRate;
    SetPos(pos);
    // The direction doubles as the horizontal scale, so it has to be 1 or -1 for the picture to
    // keep its width.
    ObjectRect().localScale = {float(direction), 1, 1};
}

void CBSplatObject::CheckScene(const CBSplatObject& object, Engine::SceneCheck& check) {
    if (object.models.empty()) check.Problem("no kind in models: it could never swim");
    for (std::size_t i = 0; i < object.models.size(); ++i)
        if (!object.models[i].model)
            check.Within(".models[" + std::to_string(i) + "].model", [&] {
                check.Problem("none: a trip of this kind would neither move nor score");
            });
}

}  // namespace Quendle::Cubbina
