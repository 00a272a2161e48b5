/*
 * Connects float arrays to live properties of scene objects: GetTargetData loads a property into
 * TargetData and SetTargetData writes it back. Image, text and sprite renderer targets look up a
 * component when built and report a missing one, the canvas group target adds what it lacks, and
 * the rect and transform targets work on the object itself. Apart from the number read, which does
 * nothing, each access asks its handle again; if that gives null, a read leaves the array as it
 * was and a write is skipped.
 */
#include "yamble/tween/core/TweenTargets.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "yamble/extensions/ColorExt.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/extensions/TextExt.h"
#include "yamble/extensions/UIRectExt.h"
#include "yamble/tween/core/TweenErrors.h"

namespace Yamble::Tween {

namespace {

using Core::UIRectExt;
using Engine::RectTransform;
using Floats = std::vector<float>;

template <class C>
C* Find(Engine::SceneObject& object, const char* component) {
    C* found = object.GetComponent<C>();
    // Only reports: the constructor carries on with null, and the finished target then skips its
    // reads and writes.
    if (!found) ReportTweenError(object.Path() + ": tween target: the object has no " + component);
    return found;
}

// assign with an initializer list keeps the capacity: reads allocate nothing once warm.
void ReadPos(const RectTransform& rt, Floats& out) {
    const Engine::Vec2 p = UIRectExt::Pos(rt);
    out.assign({p.x, p.y});
}
void ReadRotation(const RectTransform& rt, Floats& out) {
    out.assign({UIRectExt::Rotation(rt)});
}
void ReadScale(const RectTransform& rt, Floats& out) {
    const Engine::Vec2 s = UIRectExt::Scale(rt);
    out.assign({s.x, s.y});
}
// Alpha comes along as the fourth value, so the steps of a colour tween carry alpha too, not just
// those of a fade.
void ReadColor(const Engine::Color& c, Floats& out) {
    out.assign({c.r, c.g, c.b, c.a});
}

void WriteRotation(RectTransform& rt, const Floats& v) {
    // An empty array has no angle to write; the rotation then stays as it is instead of being set
    // to 0.
    if (!v.empty()) UIRectExt::SetRotation(rt, v[0]);
}

// The numeric pattern "0": a whole number, halves away from zero, never "-0".
void WriteWholeNumber(std::string& out, float value) {
    // Infinity and NaN have no digits to show, so the text keeps its former content.
    if (!std::isfinite(value)) return;
    // Fixed notation writes out every digit: the largest float has 39, plus a sign, so 64 is
    // enough.
    char buf[64];
    // round turns -0.4 into -0, and adding 0.0 makes that a plain 0. 2.5 becomes 3 and -2.5
    // becomes -3.
    const double rounded = std::round(double(value)) + 0.0;
    const auto end = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::fixed, 0);
    // to_chars writes no terminating zero; end.ptr marks where the digits stop.
    out.assign(buf, end.ptr);
}

}  // namespace

// Image ----------------------------------------------------------------------------------

TargetImage::TargetImage(Engine::SceneObject& object)
    : m_image(Find<Engine::Image>(object, "Image")) {}

TweenMoveData& TargetImage::GetTargetData(TweenMoveData& data) {
    // When the read is skipped, an array that was empty stays empty; Steps::Head turns such
    // missing values into zeros.
    if (Engine::Image* image = m_image.Get()) ReadPos(image->Rect(), data.TargetData);
    return data;
}
void TargetImage::SetTargetData(const TweenMoveData& data) {
    if (Engine::Image* image = m_image.Get()) UIRectExt::SetPos(image->Rect(), data.TargetData);
}

TweenRotationData& TargetImage::GetTargetData(TweenRotationData& data) {
    if (Engine::Image* image = m_image.Get()) ReadRotation(image->Rect(), data.TargetData);
    return data;
}
void TargetImage::SetTargetData(const TweenRotationData& data) {
    if (Engine::Image* image = m_image.Get()) WriteRotation(image->Rect(), data.TargetData);
}

TweenScaleData& TargetImage::GetTargetData(TweenScaleData& data) {
    if (Engine::Image* image = m_image.Get()) ReadScale(image->Rect(), data.TargetData);
    return data;
}
void TargetImage::SetTargetData(const TweenScaleData& data) {
    if (Engine::Image* image = m_image.Get()) UIRectExt::SetScale(image->Rect(), data.TargetData);
}

TweenFadeData& TargetImage::GetTargetData(TweenFadeData& data) {
    if (Engine::Image* image = m_image.Get()) data.TargetData.assign({image->color.a});
    return data;
}
void TargetImage::SetTargetData(const TweenFadeData& data) {
    Engine::Image* image = m_image.Get();
    if (image && !data.TargetData.empty())
        Core::ImageExtensions::SetAlpha(*image, data.TargetData[0]);
}

TweenColorData& TargetImage::GetTargetData(TweenColorData& data) {
    if (Engine::Image* image = m_image.Get()) ReadColor(image->color, data.TargetData);
    return data;
}
void TargetImage::SetTargetData(const TweenColorData& data) {
    if (Engine::Image* image = m_image.Get())
        Core::ImageExtensions::SetColor(*image, data.TargetData);
}

// UI rect --------------------------------------------------------------------------------

TargetUIRect::TargetUIRect(Engine::SceneObject& object) : m_object(&object) {}

TweenMoveData& TargetUIRect::GetTargetData(TweenMoveData& data) {
    if (Engine::SceneObject* o = m_object.Get()) ReadPos(o->rect, data.TargetData);
    return data;
}
void TargetUIRect::SetTargetData(const TweenMoveData& data) {
    if (Engine::SceneObject* o = m_object.Get()) UIRectExt::SetPos(o->rect, data.TargetData);
}

TweenRotationData& TargetUIRect::GetTargetData(TweenRotationData& data) {
    if (Engine::SceneObject* o = m_object.Get()) ReadRotation(o->rect, data.TargetData);
    return data;
}
void TargetUIRect::SetTargetData(const TweenRotationData& data) {
    if (Engine::SceneObject* o = m_object.Get()) WriteRotation(o->rect, data.TargetData);
}

TweenScaleData& TargetUIRect::GetTargetData(TweenScaleData& data) {
    if (Engine::SceneObject* o = m_object.Get()) ReadScale(o->rect, data.TargetData);
    return data;
}
void TargetUIRect::SetTargetData(const TweenScaleData& data) {
    if (Engine::SceneObject* o = m_object.Get()) UIRectExt::SetScale(o->rect, data.TargetData);
}

// Canvas group ---------------------------------------------------------------------------

namespace {

// Building the target can change the object: without a group, one is added here, so no error is
// reported and the fade has something to write to.
Engine::CanvasGroup* FindOrAddGroup(Engine::SceneObject& object) {
    if (auto* group = object.GetComponent<Engine::CanvasGroup>()) return group;
    return &object.AddComponent<Engine::CanvasGroup>();
}

}  // namespace

TargetCanvasGroup::TargetCanvasGroup(Engine::SceneObject& object)
    : m_group(FindOrAddGroup(object)) {}

TweenFadeData& TargetCanvasGroup::GetTargetData(TweenFadeData& data) {
    if (Engine::CanvasGroup* group = m_group.Get()) data.TargetData.assign({group->alpha});
    return data;
}
void TargetCanvasGroup::SetTargetData(const TweenFadeData& data) {
    Engine::CanvasGroup* group = m_group.Get();
    if (!group || data.TargetData.empty()) return;
    group->alpha = data.TargetData[0];
    // Both flags follow alpha on every write: 1 or more turns them on, 0.99 turns them off. During
    // a fade-in they stay off until alpha reaches 1, and values set elsewhere are overwritten.
    group->interactable = group->blocksRaycasts = group->alpha >= 1;
}

// Text -----------------------------------------------------------------------------------

TargetText::TargetText(Engine::SceneObject& object) : m_text(Find<Engine::Text>(object, "Text")) {}

TweenFadeData& TargetText::GetTargetData(TweenFadeData& data) {
    if (Engine::Text* text = m_text.Get()) data.TargetData.assign({Core::TextExt::Alpha(*text)});
    return data;
}
void TargetText::SetTargetData(const TweenFadeData& data) {
    Engine::Text* text = m_text.Get();
    if (text && !data.TargetData.empty()) Core::TextExt::SetAlpha(*text, data.TargetData[0]);
}

TweenColorData& TargetText::GetTargetData(TweenColorData& data) {
    if (Engine::Text* text = m_text.Get()) ReadColor(text->color, data.TargetData);
    return data;
}
void TargetText::SetTargetData(const TweenColorData& data) {
    if (Engine::Text* text = m_text.Get()) Core::TextExt::SetColor(*text, data.TargetData);
}

// The text is not parsed back into a number; data is returned untouched. The start has to come
// from the tween's own description, such as m_from in NumberData.
TweenNumberData& TargetText::GetTargetData(TweenNumberData& data) {
    return data;
}
void TargetText::SetTargetData(const TweenNumberData& data) {
    Engine::Text* text = m_text.Get();
    // Blended values are rounded for display only: at 12.4 the text shows 12, while TargetData
    // keeps the fraction.
    if (text && !data.TargetData.empty()) WriteWholeNumber(text->text, data.TargetData[0]);
}

// Transform ------------------------------------------------------------------------------

TargetTransform::TargetTransform(Engine::SceneObject& object) : m_object(&object) {}

TweenMoveData& TargetTransform::GetTargetData(TweenMoveData& data) {
    if (Engine::SceneObject* o = m_object.Get()) {
        // Uses Position here and SetPosition below, where TargetUIRect goes through UIRectExt.
        // Reading and writing have to stay a matching pair, since a By step adds to the start
        // value and the sum is written back.
        const Engine::Vec2 p = o->rect.Position();
        data.TargetData.assign({p.x, p.y});
    }
    return data;
}
void TargetTransform::SetTargetData(const TweenMoveData& data) {
    if (Engine::SceneObject* o = m_object.Get()) {
        const std::size_t n = data.TargetData.size();
        // A missing coordinate counts as 0: [7] writes (7, 0) and an empty array writes (0, 0),
        // unlike the fade and rotation setters, which skip an empty array.
        o->rect.SetPosition({n > 0 ? data.TargetData[0] : 0, n > 1 ? data.TargetData[1] : 0});
    }
}

TweenScaleData& TargetTransform::GetTargetData(TweenScaleData& data) {
    if (Engine::SceneObject* o = m_object.Get()) ReadScale(o->rect, data.TargetData);
    return data;
}
void TargetTransform::SetTargetData(const TweenScaleData& data) {
    if (Engine::SceneObject* o = m_object.Get()) UIRectExt::SetScale(o->rect, data.TargetData);
}

// Sprite renderer ------------------------------------------------------------------------

TargetSpriteRenderer::TargetSpriteRenderer(Engine::SceneObject& object)
    : m_graphic(Find<Engine::Graphic>(object, "graphic")) {}

TweenFadeData& TargetSpriteRenderer::GetTargetData(TweenFadeData& data) {
    if (Engine::Graphic* g = m_graphic.Get()) data.TargetData.assign({g->color.a});
    return data;
}
void TargetSpriteRenderer::SetTargetData(const TweenFadeData& data) {
    Engine::Graphic* g = m_graphic.Get();
    // Sets alpha alone, so red, green and blue keep whatever they were last given.
    if (g && !data.TargetData.empty()) g->color.a = data.TargetData[0];
}

TweenColorData& TargetSpriteRenderer::GetTargetData(TweenColorData& data) {
    if (Engine::Graphic* g = m_graphic.Get()) ReadColor(g->color, data.TargetData);
    return data;
}
void TargetSpriteRenderer::SetTargetData(const TweenColorData& data) {
    // SetFloats gets the current colour along with the array, and its result replaces the
    // graphic's colour as a whole.
    if (Engine::Graphic* g = m_graphic.Get())
        g->color = Core::ColorExt::SetFloats(g->color, data.TargetData);
}

}  // namespace Yamble::Tween
