/*
 * Walks the scene tree and turns it into triangles for a RenderDevice. Render sets the frame's
 * device, time and clip box, then DrawObject goes down from each root, handing the placed rect,
 * world matrix and accumulated alpha to the children. DrawImage and DrawText both fill m_vertices
 * through BuildFan and pass it on with Submit, which sends whatever the last BuildFan left, so the
 * two calls belong together. A text is drawn from a texture kept on the Text object and rendered
 * again only when its key changes. m_device is set only while Render runs.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/app/Runtime.h"
#include "engine/platform/FileText.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/GeometryClip.h"
#include "engine/render/ImageShape.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/FieldCodecs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

Color Multiply(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

// The rect and world matrix of an object inside its parent's, computed top-down in one pass
// rather than walking up the hierarchy per object. Mirrors RectTransform's layout.
void Place(const RectTransform& rt, const Rect& parent, const Affine& parentWorld, Rect& rect,
           Affine& world) {
    // The two anchors span a box inside the parent, and sizeDelta is added to that span. In an 800
    // x 600 parent at the origin, both anchors at 0.5 give lo = hi = (400, 300), so a sizeDelta of
    // 100 x 40 is the whole size.
    const Vec2 lo = parent.Min() + Vec2::Scale(parent.Size(), rt.anchorMin);
    const Vec2 hi = parent.Min() + Vec2::Scale(parent.Size(), rt.anchorMax);
    const Vec2 size = rt.sizeDelta + (hi - lo);
    // The rect is local with the pivot at the origin, so rotation and scale turn about the pivot.
    // A 100 x 40 size with its pivot at 0.5 gives (-50, -20, 100, 40), and children measure their
    // anchors from that corner.
    rect = {-rt.pivot.x * size.x, -rt.pivot.y * size.y, size.x, size.y};
    const Vec2 position = lo + Vec2::Scale(hi - lo, rt.pivot) + rt.anchoredPosition;
    world = parentWorld *
            Affine::TRS(position, rt.localEulerAngles.z, {rt.localScale.x, rt.localScale.y});
}

// Text longer than any screen can show is cut, which bounds the cost of wrapping and
// rasterising it; absurd font and outline sizes are narrowed for the same reason.
constexpr std::size_t kMaxTextBytes = 16384;
constexpr int kMaxFontSize = 1024;
constexpr float kMaxOutlineWidth = 64;
constexpr float kMaxWrapWidth = 65536;  // the device narrows it further to what it can hold

// At most kMaxTextBytes, ending on a character boundary.
std::string_view ShownText(const std::string& text) {
    std::size_t end = std::min(text.size(), kMaxTextBytes);
    // text[end] is the first byte left out. While it is a UTF-8 continuation byte the cut would
    // split a character, so it moves back: a three-byte character starting at byte 16383 is
    // dropped whole and 16383 bytes remain.
    while (end < text.size() && end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string_view(text).substr(0, end);
}

// Comparisons false for NaN: a broken size wraps at line breaks only, a broken outline is none.
int WrapWidth(const Rect& rect) {
    const float width = std::floor(rect.width);
    // Narrowed before the cast, because converting an infinite or huge float to int is undefined.
    // A width below 1 floors to 0, which means no wrapping except at line breaks.
    return width > 0 ? int(std::min(width, kMaxWrapWidth)) : 0;
}

int OutlineWidth(const Text& text) {
    const float w = text.outlineWidth;
    // Rounded to whole pixels: 0.4 becomes no outline and 0.5 becomes 1.
    const int outline = w > 0 ? int(std::lround(std::min(w, kMaxOutlineWidth))) : 0;
    // A fully transparent outline counts as none, which lets DrawText colour the glyphs through
    // the vertices.
    return text.outlineColor.a > 0 ? outline : 0;
}

// The closing bar keeps neighbouring numbers apart, so 1 then 23 differs from 12 then 3. The
// buffer holds the longest 64-bit value, 20 characters with its sign, so the conversion cannot run
// out of room.
void AppendInt(std::string& out, long long v) {
    char buf[24];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, end);
    out += '|';
}

void AppendColor(std::string& out, Color c) {
    for (float ch : {c.r, c.g, c.b}) AppendInt(out, std::lround(ch * 255));
}

// Fields read before a bad one stay written in m, so the caller must drop m on false. A known key
// with a wrong value ends in the same last branch as an unknown key.
bool ReadMaterial(const nlohmann::json& j, Material& m, std::string& problem) {
    if (!j.is_object()) return (problem = "expected an object", false);
    for (const auto& [key, value] : j.items()) {
        if (key == "blend" && value == "additive")
            m.blend = BlendMode::Additive;
        else if (key == "blend" && value == "normal")
            m.blend = BlendMode::Normal;
        else if (key == "tint" && ReadColor(value, m.tint))
            continue;
        else if (key == "shimmer" && ReadFloat(value, m.shimmer))
            continue;
        else if (key == "shimmerSpeed" && ReadFloat(value, m.shimmerSpeed))
            continue;
        else
            return (problem = key + ": unknown field or wrong value", false);
    }
    return true;
}

}  // namespace

// The member set by the owner wins over the current run's. The result is null when neither exists,
// and callers have to check for that.
Resources* Renderer::Fonts() const {
    return resources ? resources : Runtime::Exists() ? &Runtime::Current().resources : nullptr;
}

Log* Renderer::Logger() const {
    return log ? log : Runtime::Exists() ? &Runtime::Current().log : nullptr;
}

void Renderer::LoadMaterials(const std::string& file) {
    auto fail = [&](const std::string& what) {
        if (Log* l = Logger()) l->Error(file + ": " + what);
    };
    const std::optional<std::string> text = ReadWholeFile(file);
    if (!text) return fail("cannot open the materials file");
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // check catches.
    const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("materials") ||
        !j["materials"].is_object())
        return fail("expected a JSON object with a \"materials\" object");
    // Each entry stands alone: a bad one is logged and skipped while the others load. Loading
    // again replaces materials of the same name and keeps the rest.
    for (const auto& [name, value] : j["materials"].items()) {
        Material m;
        m.name = name;
        std::string problem;
        if (ReadMaterial(value, m, problem))
            m_materials[name] = m;
        else
            fail(name + ": " + problem);
    }
}

const Material* Renderer::FindMaterial(const std::string& name) const {
    auto it = m_materials.find(name);
    return it == m_materials.end() ? nullptr : &it->second;
}

void Renderer::Render(RenderDevice& device, const SceneManager& scenes, double time) {
    m_device = &device;
    m_time = time;
    device.BeginFrame(clearColor);
    const Vec2 screen = device.OutputSize();
    const Rect screenRect{0, 0, screen.x, screen.y};
    m_clip = ClipBox(screen);
    ForEachRootInDrawOrder(scenes,
                           [&](SceneObject& root) { DrawObject(root, screenRect, Affine{}, 1); });
    // The device batches triangles, so the last run goes out only here, before the pointer is
    // dropped.
    device.Flush();
    m_device = nullptr;
}

void Renderer::DrawObject(const SceneObject& object, const Rect& parentRect,
                          const Affine& parentWorld, float alpha) {
    if (!object.ActiveSelf()) return;
    // Groups are gathered before anything draws, so their place among the components does not
    // matter. Alphas multiply down the tree: a 0.5 group inside another 0.5 group draws at 0.25.
    for (const auto& c : object.Components())
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled)
            alpha *= group->alpha;
    // Leaves out the children as well, since their alpha starts from this one.
    if (alpha <= 0) return;

    Rect rect;
    Affine world;
    Place(object.rect, parentRect, parentWorld, rect, world);
    for (const auto& c : object.Components()) {
        if (!c->enabled) continue;
        if (const auto* image = dynamic_cast<const Image*>(c.get()))
            DrawImage(*image, rect, world, alpha);
        else if (const auto* text = dynamic_cast<const Text*>(c.get()))
            DrawText(*text, rect, world, alpha);
        else if (const auto* custom = dynamic_cast<const CustomDrawable*>(c.get()))
            custom->Draw(*m_device, alpha);
    }
    // Children come after the object's own components and so draw over them.
    for (const auto& child : object.Children()) DrawObject(*child, rect, world, alpha);
}

void Renderer::DrawImage(const Image& image, Rect rect, const Affine& world, float alpha) {
    const Material* material = image.material.empty() ? nullptr : FindMaterial(image.material);
    Color color = material ? Multiply(image.color, material->tint) : image.color;
    color.a *= alpha;
    if (color.a <= 0) return;
    rect = ImageDrawRect(image, rect);
    Vec2 points[kMaxImageShapePoints];
    // The same rect bounds the shape and the uv, so a fill reveals part of the sprite instead of
    // squeezing it. Half of a 100 wide rect filled from the left covers x 0 to 50 and u 0 to 0.5.
    const int n = ImageShape(image, rect, points);
    BuildFan(points, n, rect, world, color);
    Submit(image.sprite.get(), nullptr, material);
}

// Whatever is baked into the texture must go into the key, or a change would keep showing the old
// picture. "Hi" in font "Main" at size 24, wrap 200, alignment 4 and no outline ends as Hi, the
// separator, then Main|24|200|4|. Colours join only with an outline, as plain glyphs are tinted
// when drawn.
void Renderer::BuildTextKey(const Text& text, std::string_view shown, int fontSize,
                            const TextStyle& style) {
    m_textKey.clear();
    m_textKey += shown;
    m_textKey += '\x1f';
    m_textKey += text.font;
    m_textKey += '|';
    AppendInt(m_textKey, fontSize);
    AppendInt(m_textKey, style.wrapWidth);
    AppendInt(m_textKey, int(text.alignment));
    if (style.outlineWidth > 0) {
        AppendInt(m_textKey, style.outlineWidth);
        AppendColor(m_textKey, text.color);
        AppendColor(m_textKey, text.outlineColor);
    }
}

void Renderer::RebuildText(const Text& text, std::string_view shown, int fontSize,
                           TextStyle style) {
    // Stored before rendering, so a text that fails to render is not tried, or warned about, again
    // every frame until something in its key changes.
    text.cacheKey = m_textKey;
    if (shown.size() < text.text.size())
        if (Log* l = Logger())
            l->Warning(text.DebugName() + ": text of " + std::to_string(text.text.size()) +
                       " bytes cut to " + std::to_string(shown.size()) +
                       ", more than any screen shows");
    Resources* fonts = Fonts();
    FontPtr font = fonts ? fonts->LoadFont(text.font, fontSize) : nullptr;
    style.font = font.get();
    m_device->RenderText(text.cache, shown, style, text.cacheWidth, text.cacheHeight);
}

void Renderer::DrawText(const Text& text, const Rect& rect, const Affine& world, float alpha) {
    if (text.text.empty()) return;
    const std::string_view shown = ShownText(text.text);
    const int fontSize = std::min(text.fontSize, kMaxFontSize);
    const TextStyle style{nullptr,           text.color,
                          text.outlineColor, OutlineWidth(text),
                          WrapWidth(rect),   int(text.alignment) % 3};
    BuildTextKey(text, shown, fontSize, style);
    if (m_textKey != text.cacheKey) RebuildText(text, shown, fontSize, style);
    if (!text.cache) return;
    const bool outlined = style.outlineWidth > 0;

    // Without an outline the glyphs are white and take their colour from the vertices, so a
    // colour change costs nothing; outlined glyphs carry their colours in the texture.
    const Material* material = text.material.empty() ? nullptr : FindMaterial(text.material);
    Color color = outlined ? Color{1, 1, 1, text.color.a} : text.color;
    if (material) color = Multiply(color, material->tint);
    color.a *= alpha;
    if (color.a <= 0) return;

    const float w = float(text.cacheWidth), h = float(text.cacheHeight);
    // Alignment counts along rows of three from the top left: 5 is column 2, row 1, the right edge
    // at middle height.
    const int column = int(text.alignment) % 3, row = int(text.alignment) / 3;
    const float x = rect.x + (rect.width - w) * float(column) / 2;
    // With y up, row 0 takes all the spare height. A 20 high text in a 100 high rect sits 80, 40
    // or 0 above the bottom for rows 0, 1 and 2. A text larger than the rect makes the spare
    // negative and hangs over.
    const float y = rect.y + (rect.height - h) * float(2 - row) / 2;
    const Rect box{x, y, w, h};
    const Vec2 corners[4] = {box.Min(), {x, y + h}, box.Max(), {x + w, y}};
    BuildFan(corners, 4, box, world, color);
    Submit(nullptr, text.cache, material);
}

void Renderer::BuildFan(const Vec2* points, int count, const Rect& uvRect, const Affine& world,
                        Color color) {
    m_vertices.clear();
    // Cutting to four sides can add four corners, so 12 going in still fit the 16 the arrays hold.
    count = std::min(count, kMaxClipPoints - 4);
    auto uv = [&](Vec2 p) -> Vec2 {
        // A rect without width or height gets uv 0 on that axis, as dividing by zero would give a
        // non-finite uv.
        return {uvRect.width != 0 ? (p.x - uvRect.x) / uvRect.width : 0,
                uvRect.height != 0 ? (p.y - uvRect.y) / uvRect.height : 0};
    };
    Vec2 placed[kMaxClipPoints];
    for (int i = 0; i < count; ++i) placed[i] = world.Apply(points[i]);
    if (InsideBox(placed, count, m_clip)) {
        // A fan of n corners makes n - 2 triangles, four corners giving 0 1 2 and 0 2 3. Fewer
        // than three corners leave the scratch empty.
        for (int i = 1; i + 1 < count; ++i)
            for (int k : {0, i, i + 1}) m_vertices.push_back({placed[k], color, uv(points[k])});
        return;
    }
    // Placed again in doubles, so that corners far away still cut the box where they should.
    ClipPoint cut[kMaxClipPoints];
    for (int i = 0; i < count; ++i) {
        const Vec2 p = points[i];
        cut[i] = {double(world.a) * p.x + double(world.c) * p.y + world.tx,
                  double(world.b) * p.x + double(world.d) * p.y + world.ty, uv(p), color};
    }
    const int n = ClipPolygon(cut, count, m_clip);
    for (int i = 1; i + 1 < n; ++i)
        for (int k : {0, i, i + 1}) m_vertices.push_back(ToVertex(cut[k]));
}

void Renderer::Submit(const Sprite* sprite, void* textTexture, const Material* material) {
    auto send = [&](BlendMode blend) {
        const int n = int(m_vertices.size());
        if (textTexture)
            m_device->TextureTriangles(textTexture, m_vertices.data(), n, blend);
        else
            m_device->Triangles(sprite, m_vertices.data(), n, blend);
    };
    send(material ? material->blend : BlendMode::Normal);
    if (!material || material->shimmer <= 0) return;

    // Shimmer brightens by laying the same pixels over themselves additively.
    const double phase = std::sin(m_time * material->shimmerSpeed * 2 * 3.14159265358979);
    // Moves the sine from -1..1 to 0..1, so a shimmer of 0.4 swings the extra layer's alpha factor
    // between 0 and 0.4, with 0.2 at time 0.
    const float glow = material->shimmer * float(0.5 + 0.5 * phase);
    // Changes the scratch in place, so the normal pass has to be sent first; the next BuildFan
    // clears it.
    for (DrawVertex& v : m_vertices) v.color.a *= glow;
    send(BlendMode::Additive);
}

}  // namespace Engine
