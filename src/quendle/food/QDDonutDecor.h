#pragma once
// The decorations on the final donut: free ones (any number, dragged anywhere on the donut)
// and unique ones (one fixed slot per id, the face's eyes and mouth). Both can be dragged
// while they are active; one let go outside the donut's area glides back to its nearest
// point, so no piece is ever lost off the screen.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"
#include "yamble/ui/touch/YDraggable.h"

namespace Quendle::Food {

class QDDonutDecorBase : public Yamble::UI::YDraggable {
  public:
    // Catches pointer events and follows the finger exactly when `flag`.
    void Activate(bool flag);
    // The area (a UI rect) a released piece must lie in: the circle of half its width
    // around its centre. None: anywhere.
    void SetArea(Engine::SceneObject* area) { _area.Reset(area); }
    // The owner advances the glide back.
    void UpdateDecor(float dt) { _twBack.Update(dt); }
    // Stops a glide too.
    void Hide();

    Engine::Image* Img() const { return _img.Get(); }

  protected:
    // Takes the image and sets up the draggable.
    void InitPiece();
    void StopComingBack() { _twBack.Stop(); }

  private:
    void ComeBack();

    Engine::Ref<Engine::Image> _img;
    Engine::Ref<Engine::SceneObject> _area;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationVec2> _twBack;
};

class QDDonutDecor : public QDDonutDecorBase {
  public:
    QDDonutDecor& InitDecor();
    // The picture at half its native size, at `pos` (anchored) in the decoration area.
    void SetImage(const Engine::SpritePtr& sprite, Engine::Vec2 pos);

    template <class F>
    static void Describe(F& f) {
        YDraggable::Describe(f);
    }
};

class QDDonutDecorUnique : public QDDonutDecorBase {
  public:
    std::string id;  // the slot's key, and the resource folder of its pictures

    // Also hides the slot until it is shown.
    void InitDecor();
    // The picture id/spriteId at half its native size; activates the slot.
    void Show(const std::string& spriteId);

    template <class F>
    static void Describe(F& f) {
        YDraggable::Describe(f);
        f.Field("id", &QDDonutDecorUnique::id);
    }
};

}  // namespace Quendle::Food
