#pragma once
// The adapters between tweens and scene objects. Each finds its component when it is built;
// when the object has none, the error is logged and the target neither reads nor writes.
#include "engine/scene/Ref.h"
#include "yamble/tween/core/TweenTargetData.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class Image;
class SceneObject;
class Text;
}  // namespace Engine

namespace Yamble::Tween {

// The image's own rect for position, rotation and scale; its colour, with alpha clamped.
class TargetImage : public ITweenTarget<TweenMoveData>,
                    public ITweenTarget<TweenRotationData>,
                    public ITweenTarget<TweenScaleData>,
                    public ITweenTarget<TweenFadeData>,
                    public ITweenTarget<TweenColorData> {
  public:
    explicit TargetImage(Engine::SceneObject& object);

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(const TweenMoveData& data) override;
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(const TweenRotationData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(const TweenScaleData& data) override;
    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;

  private:
    Engine::Ref<Engine::Image> m_image;
};

// Anchored position, z rotation and local scale of the object's rect.
class TargetUIRect : public ITweenTarget<TweenMoveData>,
                     public ITweenTarget<TweenRotationData>,
                     public ITweenTarget<TweenScaleData> {
  public:
    explicit TargetUIRect(Engine::SceneObject& object);

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(const TweenMoveData& data) override;
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(const TweenRotationData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(const TweenScaleData& data) override;

  private:
    Engine::Ref<Engine::SceneObject> m_object;
};

// The group's alpha; the group takes pointer input only while fully opaque. A group is added
// to the object when it has none.
class TargetCanvasGroup : public ITweenTarget<TweenFadeData> {
  public:
    explicit TargetCanvasGroup(Engine::SceneObject& object);

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;

  private:
    Engine::Ref<Engine::CanvasGroup> m_group;
};

// Text colour (alpha not clamped), and a number shown as a whole number.
class TargetText : public ITweenTarget<TweenFadeData>,
                   public ITweenTarget<TweenColorData>,
                   public ITweenTarget<TweenNumberData> {
  public:
    explicit TargetText(Engine::SceneObject& object);

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;
    // A number tween never reads the text: the data comes back unchanged.
    TweenNumberData& GetTargetData(TweenNumberData& data) override;
    void SetTargetData(const TweenNumberData& data) override;

  private:
    Engine::Ref<Engine::Text> m_text;
};

// World position and local scale of the object; the z scale is written as 0.
class TargetTransform : public ITweenTarget<TweenMoveData>, public ITweenTarget<TweenScaleData> {
  public:
    explicit TargetTransform(Engine::SceneObject& object);

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(const TweenMoveData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(const TweenScaleData& data) override;

  private:
    Engine::Ref<Engine::SceneObject> m_object;
};

// The engine draws sprites through its graphics, so a sprite renderer is the object's
// graphic: its colour, with alpha not clamped.
class TargetSpriteRenderer : public ITweenTarget<TweenFadeData>,
                             public ITweenTarget<TweenColorData> {
  public:
    explicit TargetSpriteRenderer(Engine::SceneObject& object);

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;

  private:
    Engine::Ref<Engine::Graphic> m_graphic;
};

}  // namespace Yamble::Tween
