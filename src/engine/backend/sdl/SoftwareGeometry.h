#pragma once
// What SDL's software renderer (2.26) needs to draw textured geometry without seams.
//
// Its triangle filler truncates positions to whole pixels and texture coordinates to whole
// texels, pulls the largest texel of every triangle in by one, and overflows its int sums on
// large triangles (it then smears texels from elsewhere in memory, or crashes). Cutting big
// triangles in halves made neighbours disagree along the cuts: lines of background or of
// shifted texels ran through scaled pictures. So upright rects go out as exact copies, and
// everything else is cut on a grid fixed in texture space, which neighbouring triangles
// share, with every vertex given the texel that lies under it whatever triangle holds it.
#include <SDL.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace Engine {

// An upright rect of one colour over whole texels: the copy that draws exactly its pixels.
struct RectCopy {
    SDL_Rect source;
    SDL_FRect target;  // whole pixels: each edge at the nearest pixel boundary
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color;
};

// True when the two triangles at `six` make such a rect of a texture of the given size.
bool FindRectCopy(const SDL_Vertex* six, int textureWidth, int textureHeight, RectCopy& copy);

// Cuts the textured triangles of one draw call for the filler.
class SoftwareCutter {
  public:
    // Picks the grid for a call's triangles: cells small enough on screen for the filler's
    // sums at the largest scale any of them is drawn at.
    void Begin(int textureWidth, int textureHeight, const DrawVertex* triangles, int count);
    // Appends the convex polygon `points[0..count)` as triangles ready for the filler.
    void Push(const SDL_Vertex* points, int count, std::vector<SDL_Vertex>& out) const;

    struct Grid {
        int width = 1, height = 1;   // the texture's texels
        float maxArea = 0;           // of one triangle on screen, square pixels
        float cellU = 0, cellV = 0;  // texels per cell; 0: no cuts across that axis
    };

  private:
    Grid m_grid;
};

// Positions at whole pixels, as the filler would truncate them, so that every way SDL draws
// (triangles, rect fills, copies) puts an edge at the same pixel boundary.
void RoundPositions(SDL_Vertex* vertices, int count);
// Leaves SDL no pair of triangles to take for an upright rect, which it would fill blended
// whatever the blend mode (and copy with its own rounding, quarter turns transposed).
void KeepAsTriangles(SDL_Vertex* triangles, int count);

}  // namespace Engine
