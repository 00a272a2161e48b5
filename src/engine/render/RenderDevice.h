#pragma once
// The one drawing surface both backends share: the backend's renderer on a window or on an
// offscreen surface. It cuts triangles to the target and batches them (runs of one texture
// and blend mode go out as one geometry call), uploads sprite pixels on first use, renders
// text and reads the frame back. Callers work in world space, y up. Nothing here names the
// backend's library: its part lives in backend/sdl.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace Engine {

struct Font;
// The backend's renderer and its vertex batch, made by the backend (MakeRenderDevice).
struct NativeRenderer;

struct TextStyle {
    const Font* font = nullptr;
    Color color{1, 1, 1, 1};  // alpha is ignored: it goes on the vertices when drawing
    Color outlineColor{0, 0, 0, 0};
    int outlineWidth = 0;
    int wrapWidth = 0;  // pixels; 0 wraps only at line breaks
    int align = 0;      // lines inside the block: 0 left, 1 centre, 2 right
};

class RenderDevice final : public DrawList {
  public:
    explicit RenderDevice(std::unique_ptr<NativeRenderer> native);
    ~RenderDevice() override;
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    Vec2 OutputSize() const;
    void BeginFrame(Color clear);
    void Triangles(const Sprite* sprite, const DrawVertex* vertices, int count,
                   BlendMode blend) override;
    // Draws with a texture made by RenderText.
    void TextureTriangles(void* texture, const DrawVertex* vertices, int count, BlendMode blend);
    void Flush();
    void Present();

    // Renders `text` into a new texture held in `slot` (the old one is freed), no larger than
    // twice the target's longer side. False, with the slot empty, when there is nothing to
    // draw or the font cannot render it.
    bool RenderText(void*& slot, std::string_view text, const TextStyle& style, int& width,
                    int& height);

    // The last frame as RGBA rows, top row first.
    bool ReadPixels(std::vector<unsigned char>& rgba, int& width, int& height);
    // PNG, parent folders created. False with `error` set on failure.
    bool SavePng(const std::string& path, std::string& error);

    // Frees the texture a sprite or a text cache holds, whichever live device made it.
    static void Forget(void*& slot);

  private:
    void* SpriteTexture(const Sprite& sprite);
    void Add(void* texture, const DrawVertex* vertices, int count, BlendMode blend);
    void Track(void*& slot, const void** owner);
    bool Release(void*& slot);

    std::unique_ptr<NativeRenderer> m_native;
    void* m_batchTexture = nullptr;
    BlendMode m_batchBlend = BlendMode::Normal;
    // The texture fields this device filled, with the sprite's owner field (null for texts),
    // so that whichever of the two goes first leaves no dangling handle.
    std::unordered_map<void**, const void**> m_slots;
};

}  // namespace Engine
