#pragma once
// Draws the scene graph: images, texts and self-drawing pieces in hierarchy order, with the
// full nested transform, canvas-group alpha and materials. One renderer for both backends.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace Engine {

class Image;
class Log;
class RenderDevice;
class Resources;
class SceneManager;
class SceneObject;
class Text;
struct TextStyle;

class Renderer {
  public:
    // Fonts for texts and the log for a bad materials file; the current run's when null.
    Resources* resources = nullptr;
    Log* log = nullptr;
    Color clearColor{0.961f, 0.965f, 0.980f, 1};  // #f5f6fa

    // content/materials.json; unknown names draw plainly.
    void LoadMaterials(const std::string& file);
    const Material* FindMaterial(const std::string& name) const;
    // Clears, draws every root in draw order and flushes; presenting is the backend's.
    void Render(RenderDevice& device, const SceneManager& scenes, double time);

  private:
    void DrawObject(const SceneObject& object, const Rect& parentRect, const Affine& parentWorld,
                    float alpha);
    void DrawImage(const Image& image, Rect rect, const Affine& world, float alpha);
    void DrawText(const Text& text, const Rect& rect, const Affine& world, float alpha);
    // Fills the vertex scratch with a triangle fan (points[0] is the hub), uv over uvRect, cut
    // to the neighbourhood of the target.
    void BuildFan(const Vec2* points, int count, const Rect& uvRect, const Affine& world,
                  Color color);
    // Sends the scratch with the material's blend, then its shimmer pass.
    void Submit(const Sprite* sprite, void* textTexture, const Material* material);
    void BuildTextKey(const Text& text, std::string_view shown, int fontSize,
                      const TextStyle& style);
    void RebuildText(const Text& text, std::string_view shown, int fontSize, TextStyle style);
    Resources* Fonts() const;
    Log* Logger() const;

    std::unordered_map<std::string, Material> m_materials;
    // Per-frame state and scratch buffers, kept so that steady frames allocate nothing.
    RenderDevice* m_device = nullptr;
    double m_time = 0;
    Rect m_clip;
    std::vector<DrawVertex> m_vertices;
    std::string m_textKey;
};

}  // namespace Engine
