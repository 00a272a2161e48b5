#include "engine/backend/sdl/SoftwareGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// The filler works out texel x (8 x triangle area) in an int. Triangles are kept to half of
// what would overflow at the texture's largest texel, and to half a cell of this edge.
constexpr float kMaxCellEdge = 256;
constexpr float kAreaBudget = float(1 << 27);  // pixels squared x texels
constexpr int kMaxHalvings = 16;               // ends the halving for slivers
constexpr int kMaxCells = 4096;                // a polygon needing more is halved instead
constexpr int kMaxPoints = 24;        // a clipped polygon (16) and the four sides of a cell
constexpr float kWholeTexel = 1e-3f;  // how far from a whole texel a rect edge may lie
enum Field { kX, kY, kU, kV, kR, kG, kB, kA, kFields };

float Round(float v) {
    return std::floor(v + 0.5f);
}

bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
           a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

bool SameColor(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
           a.color.a == b.color.a;
}

// The texel edge `t` (0..1 over `size` texels) when it lies on a whole texel.
bool WholeTexel(float t, int size, int& texel) {
    const float at = t * float(size);
    texel = int(Round(at));
    return std::abs(at - float(texel)) <= kWholeTexel && texel >= 0 && texel <= size;
}

// The source span [lo, hi) of one axis, and whether it runs backwards.
bool Span(float from, float to, int size, int& lo, int& length, bool& flipped) {
    int a = 0, b = 0;
    if (!WholeTexel(from, size, a) || !WholeTexel(to, size, b) || a == b) return false;
    flipped = a > b;
    lo = std::min(a, b);
    length = std::abs(b - a);
    return true;
}

// The filler reads whole texels and pulls the largest of each triangle in by one. Every
// vertex gets the texel under it, the texture's far edge pulled in for all triangles alike,
// and a triangle's largest is handed over one further so that the pull lands on it.
void WholeTexels(const float (&t)[3], int size, float (&out)[3]) {
    int texel[3];
    for (int i = 0; i < 3; ++i)
        texel[i] = std::min(int(std::clamp(std::floor(t[i]), 0.0f, float(size))), size - 1);
    const int hi = std::max({texel[0], texel[1], texel[2]});
    const int lo = std::min({texel[0], texel[1], texel[2]});
    for (int i = 0; i < 3; ++i) {
        const int handed = texel[i] + (hi > lo && texel[i] == hi);
        // SDL takes the texel under uv * size; uv may not pass 1.
        out[i] = handed == size ? 1.0f : (float(handed) + 0.5f) / float(size);
    }
}

// Away from zero: the filler truncates, so the pixel stays the same.
float Nudge(float v) {
    return v + (v >= 0 ? 1.0f : -1.0f) / 512;
}

}  // namespace

// ---------------------------------------------------------------------------------------

bool FindRectCopy(const SDL_Vertex* six, int textureWidth, int textureHeight, RectCopy& copy) {
    // The second triangle shares two vertices with the first, which must span a diagonal.
    const SDL_Vertex* fourth = nullptr;
    int shared[2], count = 0;
    for (int i = 3; i < 6; ++i) {
        int match = -1;
        for (int k = 0; k < 3; ++k)
            if (Same(six[i], six[k])) match = k;
        if (match < 0)
            fourth = &six[i];
        else if (count < 2)
            shared[count++] = match;
    }
    if (!fourth || count != 2) return false;
    const SDL_Vertex& d0 = six[shared[0]];
    const SDL_Vertex& d1 = six[shared[1]];
    if (d0.position.x == d1.position.x || d0.position.y == d1.position.y) return false;

    const SDL_Vertex* corners[4] = {&six[0], &six[1], &six[2], fourth};
    const float x0 = std::min(d0.position.x, d1.position.x),
                x1 = std::max(d0.position.x, d1.position.x);
    const float y0 = std::min(d0.position.y, d1.position.y),
                y1 = std::max(d0.position.y, d1.position.y);
    const SDL_Vertex* at[2][2] = {};  // [right][bottom]
    for (const SDL_Vertex* c : corners) {
        const bool left = c->position.x == x0, top = c->position.y == y0;
        if ((!left && c->position.x != x1) || (!top && c->position.y != y1)) return false;
        if (at[!left][!top] || !SameColor(*c, six[0])) return false;
        at[!left][!top] = c;
    }
    // x follows u and y follows v, each along its own edges.
    const SDL_Vertex &tl = *at[0][0], &tr = *at[1][0], &bl = *at[0][1], &br = *at[1][1];
    if (tl.tex_coord.x != bl.tex_coord.x || tr.tex_coord.x != br.tex_coord.x ||
        tl.tex_coord.y != tr.tex_coord.y || bl.tex_coord.y != br.tex_coord.y)
        return false;
    bool flipX = false, flipY = false;
    if (!Span(tl.tex_coord.x, tr.tex_coord.x, textureWidth, copy.source.x, copy.source.w, flipX) ||
        !Span(tl.tex_coord.y, bl.tex_coord.y, textureHeight, copy.source.y, copy.source.h, flipY))
        return false;

    const float left = Round(x0), top = Round(y0), right = Round(x1), bottom = Round(y1);
    if (!(right > left && bottom > top)) return false;  // covers no pixel centre
    copy.target = {left, top, right - left, bottom - top};
    copy.flip =
        SDL_RendererFlip((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    copy.color = six[0].color;
    return true;
}

void RoundPositions(SDL_Vertex* vertices, int count) {
    for (int i = 0; i < count; ++i) {
        vertices[i].position.x = Round(vertices[i].position.x);
        vertices[i].position.y = Round(vertices[i].position.y);
    }
}

// SDL only takes exact rects: a shift too small to change the pixel is enough.
void KeepAsTriangles(SDL_Vertex* triangles, int count) {
    for (int i = 0; i + 2 < count; i += 3)
        triangles[i].position = {Nudge(triangles[i].position.x), Nudge(triangles[i].position.y)};
}

// ---------------------------------------------------------------------------------------

namespace {

struct Point {
    float f[kFields];
};

struct Polygon {
    Point p[kMaxPoints];
    int n = 0;
    void Add(const Point& q) {
        if (n < kMaxPoints) p[n++] = q;
    }
    void Range(int field, float& lo, float& hi) const {
        lo = hi = p[0].f[field];
        for (int i = 1; i < n; ++i) {
            lo = std::min(lo, p[i].f[field]);
            hi = std::max(hi, p[i].f[field]);
        }
    }
};

using Grid = SoftwareCutter::Grid;

// Where the edge crosses the line, worked out from its ends in one order whichever way the
// edge runs: the two polygons either side of it get the very same point.
Point Cut(const Point& p, const Point& q, int field, float line) {
    const bool swap = std::lexicographical_compare(q.f, q.f + kFields, p.f, p.f + kFields);
    const Point& a = swap ? q : p;
    const Point& b = swap ? p : q;
    const float t = (line - a.f[field]) / (b.f[field] - a.f[field]);
    Point r;
    for (int k = 0; k < kFields; ++k) r.f[k] = a.f[k] + t * (b.f[k] - a.f[k]);
    r.f[field] = line;
    return r;
}

// Splits `poly` at field == line: the part below goes to `below`, the rest stays. Cut after
// cut along ascending lines, an edge is cut the same way in every polygon that has it.
void Split(Polygon& poly, int field, float line, Polygon& below) {
    Polygon above;
    below.n = 0;
    for (int i = 0; i < poly.n; ++i) {
        const Point& p = poly.p[i];
        const Point& q = poly.p[(i + 1) % poly.n];
        if (p.f[field] <= line) below.Add(p);
        if (p.f[field] >= line) above.Add(p);
        if ((p.f[field] < line && q.f[field] > line) || (p.f[field] > line && q.f[field] < line)) {
            const Point x = Cut(p, q, field, line);
            below.Add(x);
            above.Add(x);
        }
    }
    poly = above;
}

float Area(const Point& a, const Point& b, const Point& c) {
    return std::abs((b.f[kX] - a.f[kX]) * (c.f[kY] - a.f[kY]) -
                    (b.f[kY] - a.f[kY]) * (c.f[kX] - a.f[kX])) /
           2;
}

Point Midpoint(const Point& a, const Point& b) {
    Point m;
    for (int k = 0; k < kFields; ++k) m.f[k] = (a.f[k] + b.f[k]) / 2;
    return m;
}

float Length2(const Point& a, const Point& b) {
    const float dx = a.f[kX] - b.f[kX], dy = a.f[kY] - b.f[kY];
    return dx * dx + dy * dy;
}

void Emit(const Grid& g, const Point& a, const Point& b, const Point& c,
          std::vector<SDL_Vertex>& out) {
    const Point* t[3] = {&a, &b, &c};
    float u[3], v[3];
    WholeTexels({a.f[kU], b.f[kU], c.f[kU]}, g.width, u);
    WholeTexels({a.f[kV], b.f[kV], c.f[kV]}, g.height, v);
    auto channel = [](float x) { return Uint8(std::clamp(Round(x), 0.0f, 255.0f)); };
    for (int i = 0; i < 3; ++i) {
        const float* f = t[i]->f;
        out.push_back({{Round(f[kX]), Round(f[kY])},
                       {channel(f[kR]), channel(f[kG]), channel(f[kB]), channel(f[kA])},
                       {u[i], v[i]}});
    }
    KeepAsTriangles(&out[out.size() - 3], 3);
}

// Only a polygon the grid cannot bound (no texture map, or far too many cells) has
// triangles too large for the filler's sums here.
void Halve(const Grid& g, const Point& a, const Point& b, const Point& c, int depth,
           std::vector<SDL_Vertex>& out) {
    if (!(Area(a, b, c) > g.maxArea) || depth >= kMaxHalvings) return Emit(g, a, b, c, out);
    const float ab = Length2(a, b), bc = Length2(b, c), ca = Length2(c, a);
    // Keep the winding: the new vertex replaces one end of the longest edge in each half.
    if (ab >= bc && ab >= ca) {
        const Point m = Midpoint(a, b);
        Halve(g, a, m, c, depth + 1, out);
        Halve(g, m, b, c, depth + 1, out);
    } else if (bc >= ca) {
        const Point m = Midpoint(b, c);
        Halve(g, a, b, m, depth + 1, out);
        Halve(g, a, m, c, depth + 1, out);
    } else {
        const Point m = Midpoint(c, a);
        Halve(g, a, b, m, depth + 1, out);
        Halve(g, m, b, c, depth + 1, out);
    }
}

void Fan(const Grid& g, const Polygon& poly, std::vector<SDL_Vertex>& out) {
    for (int i = 1; i + 1 < poly.n; ++i) Halve(g, poly.p[0], poly.p[i], poly.p[i + 1], 0, out);
}

// Cuts `rest` at every multiple of `cell` along `field`, handing `take` each piece below a
// cut; what lies above the last cut stays in `rest`.
template <class F>
void CutAlong(Polygon& rest, int field, float cell, const F& take) {
    if (cell <= 0) return;
    float lo, hi;
    rest.Range(field, lo, hi);
    for (float k = std::floor(lo / cell) + 1; k * cell < hi; ++k) {
        Polygon piece;
        Split(rest, field, k * cell, piece);
        take(piece);
    }
}

// Cuts a strip into cells along v.
void Rows(const Grid& g, Polygon rest, std::vector<SDL_Vertex>& out) {
    if (rest.n < 3) return;
    CutAlong(rest, kV, g.cellV, [&](const Polygon& cell) { Fan(g, cell, out); });
    Fan(g, rest, out);
}

// Grid lines sit on whole texels when a cell spans one or more.
float CellSize(float edge, float pixelsPerTexel) {
    if (!(pixelsPerTexel > 0) || !std::isfinite(pixelsPerTexel)) return 0;
    const float texels = edge / pixelsPerTexel;
    return texels >= 1 ? std::floor(texels) : texels;
}

int CellsAcross(float lo, float hi, float cell) {
    if (!(cell > 0)) return 1;
    return int(std::min(float(kMaxCells + 1), std::floor(hi / cell) - std::floor(lo / cell) + 1));
}

// The screen length of one texel step along u and along v in the triangle, if it maps
// texels at all.
bool TexelSteps(const DrawVertex* t, const Grid& g, float& alongU, float& alongV) {
    const Vec2 e1 = t[1].position - t[0].position, e2 = t[2].position - t[0].position;
    const float ex1 = e1.x, ey1 = e1.y, ex2 = e2.x, ey2 = e2.y;
    const float u1 = (t[1].uv.x - t[0].uv.x) * float(g.width);
    const float v1 = (t[1].uv.y - t[0].uv.y) * float(g.height);
    const float u2 = (t[2].uv.x - t[0].uv.x) * float(g.width);
    const float v2 = (t[2].uv.y - t[0].uv.y) * float(g.height);
    const float det = u1 * v2 - u2 * v1;
    if (!(std::abs(det) > 1e-6f)) return false;
    alongU = std::hypot((ex1 * v2 - ex2 * v1) / det, (ey1 * v2 - ey2 * v1) / det);
    alongV = std::hypot((ex2 * u1 - ex1 * u2) / det, (ey2 * u1 - ey1 * u2) / det);
    return std::isfinite(alongU) && std::isfinite(alongV);
}

}  // namespace

void SoftwareCutter::Begin(int textureWidth, int textureHeight, const DrawVertex* triangles,
                           int count) {
    Grid& g = m_grid;
    g.width = std::max(textureWidth, 1);
    g.height = std::max(textureHeight, 1);
    g.maxArea =
        std::min(kMaxCellEdge * kMaxCellEdge / 2, kAreaBudget / float(std::max(g.width, g.height)));
    float alongU = 0, alongV = 0;
    for (int i = 0; i + 2 < count; i += 3) {
        float u = 0, v = 0;
        if (!TexelSteps(triangles + i, g, u, v)) continue;
        alongU = std::max(alongU, u);
        alongV = std::max(alongV, v);
    }
    // A cell spans at most `edge` pixels each way, so its triangles stay within the area.
    const float edge = std::sqrt(2 * g.maxArea);
    g.cellU = CellSize(edge, alongU);
    g.cellV = CellSize(edge, alongV);
}

void SoftwareCutter::Push(const SDL_Vertex* points, int count, std::vector<SDL_Vertex>& out) const {
    const Grid& g = m_grid;
    if (count < 3) return;
    Polygon rest;
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex& v = points[i];
        rest.Add({{v.position.x, v.position.y, v.tex_coord.x * float(g.width),
                   v.tex_coord.y * float(g.height), float(v.color.r), float(v.color.g),
                   float(v.color.b), float(v.color.a)}});
    }
    float u0, u1, v0, v1;
    rest.Range(kU, u0, u1);
    rest.Range(kV, v0, v1);
    if (CellsAcross(u0, u1, g.cellU) * CellsAcross(v0, v1, g.cellV) > kMaxCells)
        return Fan(g, rest, out);  // halved as it goes
    CutAlong(rest, kU, g.cellU, [&](const Polygon& strip) { Rows(g, strip, out); });
    Rows(g, rest, out);
}

}  // namespace Engine
