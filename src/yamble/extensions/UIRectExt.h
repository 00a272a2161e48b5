#pragma once
// Reading and setting a UI rect's anchored position, size, scale and rotation the way game
// code thinks of them. Scale writes set z to 0; rotation writes clear x and y; rotation
// reads come back in (-180, 180]. Setters return the rect so calls chain.
#include <span>

#include "engine/core/Math.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Yamble::Core {

struct UIRectExt {
    using Rt = Engine::RectTransform;

    // Anchored position.
    static Engine::Vec2 Pos(const Rt& rt);
    static Rt& SetPos(Rt& rt, float x, float y);
    static Rt& SetPos(Rt& rt, Engine::Vec2 pos);
    // Elements 0 and 1; a missing element reads as 0.
    static Rt& SetPos(Rt& rt, std::span<const float> pos);
    static float X(const Rt& rt);
    static Rt& SetX(Rt& rt, float x);
    static float Y(const Rt& rt);
    static Rt& SetY(Rt& rt, float y);
    static Rt& AddPos(Rt& rt, Engine::Vec2 offset);
    static Rt& AddPosX(Rt& rt, float x);
    static Rt& AddPosY(Rt& rt, float y);

    // Local scale x and y.
    static Engine::Vec2 Scale(const Rt& rt);
    static Rt& SetScale(Rt& rt, float x, float y);
    static Rt& SetScale(Rt& rt, Engine::Vec2 scale);
    static Rt& SetScale(Rt& rt, float s);
    static Rt& SetScale(Rt& rt, std::span<const float> scale);
    static Rt& SetScaleX(Rt& rt, float x);
    static Rt& SetScaleY(Rt& rt, float y);
    static Rt& SetDefaultScale(Rt& rt);

    // The rect's width and height (not its size delta), each rounded to 2 decimals when
    // asked.
    static Engine::Vec2 Size(const Rt& rt, bool shouldRound = false);
    static float Width(const Rt& rt);
    static float Height(const Rt& rt);
    // Resizes keeping the pivot point where it is; stretched rects work too.
    static Rt& SetSize(Rt& rt, float w, float h);
    static Rt& SetSize(Rt& rt, Engine::Vec2 size);
    static Rt& SetSize(Rt& rt, const Rt& other);
    // Takes the rect's size, and first its (x, y) as anchored position unless ignorePos.
    static Rt& SetSize(Rt& rt, const Engine::Rect& rect, bool ignorePos = false);
    static Rt& SetWidth(Rt& rt, float w);
    static Rt& SetHeight(Rt& rt, float h);
    static Rt& AddWidth(Rt& rt, float delta);
    static Rt& MultiplySize(Rt& rt, float m);
    static Rt& DivideSize(Rt& rt, float d);
    // Shrinks both sides by one factor until the larger equals maxSize; never enlarges.
    static Rt& SetMaxSize(Rt& rt, float maxSize);
    static Rt& SetPivot(Rt& rt, Engine::Vec2 pivot);

    // The local z angle in (-180, 180].
    static float Rotation(const Rt& rt);
    static Rt& SetRotation(Rt& rt, float angle);
    static Rt& AddRotation(Rt& rt, float delta);
    // Element 0.
    static Rt& SetRotation(Rt& rt, std::span<const float> angle);
    static Rt& RandomizeRotation(Rt& rt, float min, float max);
    // The world rotation from three angles.
    static Rt& SetRotation(Rt& rt, float x, float y, float z);

    // Offsets of a stretched rect from its anchors: left and bottom set the lower-left
    // offset, right and top the upper-right one, measured inwards.
    static Rt& SetLeft(Rt& rt, float l);
    static Rt& SetBottom(Rt& rt, float b);
    static Rt& SetRight(Rt& rt, float r);
    static Rt& SetTop(Rt& rt, float t);

    // Anchored position 0, scale 1, rotation 0.
    static Rt& Normalize(Rt& rt);
    // Fills the parent: anchors 0 to 1, centred pivot, no offsets.
    static Rt& Stretch(Rt& rt);
    // Takes the other rect's size, scale and anchored position.
    static Rt& Copy(Rt& rt, const Rt& other);

    // The world rectangle: lower-left world corner, size times the lossy scale.
    static Engine::Rect RectWorldPos(const Rt& rt);
    // Strict overlap of the two world rectangles.
    static bool Intersects(const Rt& rt, const Rt& other);
    // Null cameras map screen to world one to one.
    static bool IsPointInRect(const Rt& rt, Engine::Vec2 screenPos, const Engine::Camera* camera);
    static Engine::Vec2 ScreenToWorldPos(const Rt& rt, Engine::Vec2 screenPos,
                                         const Engine::Camera* camera);
    // Distance between the two world positions.
    static float Distance(const Rt& rt, const Rt& other);
    // World corners whose screen point lies on the screen.
    static int CountCornersVisibleFrom(const Rt& rt, const Engine::Camera* camera);
    static bool IsFullyVisibleFrom(const Rt& rt, const Engine::Camera* camera);
    static bool IsVisibleFrom(const Rt& rt, const Engine::Camera* camera);
};

}  // namespace Yamble::Core
