#include "engine/backend/sdl/TextRaster.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderDevice.h"

namespace Engine {

namespace {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

constexpr Uint32 kUnknown = 0xFFFD;

bool Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// One code point read as SDL_ttf reads it, so that breaks land where its wrapper puts them:
// a bad continuation byte ends the sequence (and is read next), a short one is unknown.
Uint32 NextChar(std::string_view s, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(s[pos++]);
    int left = lead >= 0xFC   ? 5
               : lead >= 0xF8 ? 4
               : lead >= 0xF0 ? 3
               : lead >= 0xE0 ? 2
               : lead >= 0xC0 ? 1
                              : 0;
    const unsigned char masks[] = {0x7F, 0x1F, 0x0F, 0x07, 0x03, 0x01};
    const unsigned char leads[] = {0x00, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC};
    const unsigned char forms[] = {0x80, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE};
    if ((lead & forms[left]) != leads[left]) return kUnknown;  // includes stray continuations
    Uint32 ch = lead & masks[left];
    for (; left > 0 && pos < s.size(); --left) {
        const auto next = static_cast<unsigned char>(s[pos]);
        if (!Continuation(next)) return kUnknown;
        ch = (ch << 6) | (next & 0x3F);
        ++pos;
    }
    if (left > 0 || (ch >= 0xD800 && ch <= 0xDFFF) || ch == 0xFFFE || ch == 0xFFFF || ch > 0x10FFFF)
        return kUnknown;
    return ch;
}

int CountChars(std::string_view s) {
    return int(std::count_if(s.begin(), s.end(), [](char c) { return !Continuation(c); }));
}

// The characters of `rest` that fit in `width`, counted as TTF_MeasureUTF8 counts them on
// the whole rest, but shaping only a prefix that grows until the fit ends well inside it:
// a line then costs time in proportion to itself. -1 when the font fails.
int FitCount(TTF_Font* font, std::string_view rest, int width, std::string& scratch) {
    constexpr int kContext = 16;  // characters past the fit that shaping may still look at
    for (std::size_t take = 64;; take *= 2) {
        std::size_t cut = std::min(take, rest.size());
        while (cut < rest.size() && Continuation(rest[cut])) ++cut;
        scratch.assign(rest.substr(0, cut));
        int extent = 0, count = 0;
        if (TTF_MeasureUTF8(font, scratch.c_str(), width, &extent, &count) < 0) return -1;
        if (cut == rest.size() || count + kContext <= CountChars(scratch)) return count;
    }
}

struct Line {
    std::size_t begin, end;
};

bool IsDelimiter(Uint32 c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The next line from `pos` as SDL_ttf's wrapper breaks it: at a line break, else after the
// last delimiter before the width runs out, else mid-word. False when the font fails.
bool NextLine(TTF_Font* font, std::string_view text, int wrap, std::size_t& pos, Line& line,
              std::string& scratch) {
    int fit = 0;
    if (wrap > 0 && (fit = FitCount(font, text.substr(pos), wrap, scratch)) < 0) return false;
    if (wrap > 0) fit = std::max(fit, 1);
    line = {pos, text.size()};
    std::size_t after = 0;  // just past the last delimiter, 0 when none
    for (int chars = 0; pos < text.size();) {
        const Uint32 c = NextChar(text, pos);
        if (c == 0xFEFF) continue;  // a byte-order mark is no character
        ++chars;
        if (wrap > 0 ? IsDelimiter(c) : c == '\n') {
            after = pos;
            if (c == '\n' || c == '\r') {
                line.end = pos - 1;
                return true;
            }
        }
        if (chars == fit) break;
    }
    if (after && pos < text.size()) pos = after;
    line.end = pos;
    return true;
}

// Lines that fit `maxLines`; lines of unwrapped text are cut at `limit` pixels.
bool BreakLines(TTF_Font* font, std::string_view text, int wrap, int limit, int maxLines,
                std::vector<Line>& lines) {
    std::string scratch;
    for (std::size_t pos = 0; pos < text.size() && int(lines.size()) < maxLines;) {
        Line line;
        if (!NextLine(font, text, wrap, pos, line, scratch)) return false;
        const std::string_view chars = text.substr(line.begin, line.end - line.begin);
        const int fit = wrap > 0 ? 0 : FitCount(font, chars, limit, scratch);
        if (fit < 0) return false;
        if (fit > 0 && fit < CountChars(chars)) {
            std::size_t end = line.begin;
            for (int i = 0; i < fit; ++i) NextChar(text, end);
            line.end = end;
        }
        lines.push_back(line);
    }
    return true;
}

// Glyphs lay their alpha over the fill colour: overlapping rows combine as SDL_ttf's do.
void Overlay(const SDL_Surface& line, SDL_Surface& block, int x0, int y0) {
    for (int y = std::max(0, -y0); y < line.h && y + y0 < block.h; ++y) {
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(line.pixels) +
                                                          std::size_t(y) * line.pitch);
        auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(block.pixels) +
                                              std::size_t(y + y0) * block.pitch);
        for (int x = std::max(0, -x0); x < line.w && x + x0 < block.w; ++x) dst[x + x0] |= src[x];
    }
}

int LineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, line.c_str(), &w, &h) == 0 ? w : 0;
}

SDL_Surface* Compose(TTF_Font* font, std::string_view text, const std::vector<Line>& lines,
                     SDL_Color color, int width, int height, int align) {
    SurfacePtr block(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return nullptr;
    SDL_FillRect(block.get(), nullptr, Uint32(color.r) << 16 | Uint32(color.g) << 8 | color.b);
    const int lineskip = TTF_FontLineSkip(font);
    std::string chars;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        chars.assign(text.substr(lines[i].begin, lines[i].end - lines[i].begin));
        SurfacePtr line(TTF_RenderUTF8_Blended(font, chars.c_str(), color));
        if (!line) continue;  // nothing to draw on an empty line
        const int x = align == 2 ? width - line->w : align == 1 ? width / 2 - line->w / 2 : 0;
        Overlay(*line, *block, x, int(i) * lineskip);
    }
    return block.release();
}

}  // namespace

SDL_Surface* RenderWrappedText(TTF_Font* font, std::string_view text, SDL_Color color, int wrap,
                               int align, int limit) {
    text = text.substr(0, text.find('\0'));
    const std::string whole(text);
    int width = 0, height = 0;
    if (limit <= 0 || TTF_SizeUTF8(font, whole.c_str(), &width, &height) < 0 || width == 0)
        return nullptr;
    wrap = std::clamp(wrap, 0, limit);
    const int lineskip = TTF_FontLineSkip(font);
    const int rowHeight = std::max(height, lineskip);
    const int maxLines = 1 + std::max(0, limit - rowHeight) / std::max(1, lineskip);
    std::vector<Line> lines;
    if (!BreakLines(font, text, wrap, limit, maxLines, lines)) return nullptr;
    const int count = std::max<int>(1, int(lines.size()));

    if (wrap > 0)
        width = count == 1 && align == 0 ? std::min(wrap, width) : wrap;
    else if (count > 1) {
        width = 0;
        std::string chars;
        for (const Line& l : lines)
            width = std::max(width,
                             LineWidth(font, chars.assign(text.substr(l.begin, l.end - l.begin))));
    }
    width = std::min(std::max(width, 1), limit);
    height = std::min(rowHeight + lineskip * (count - 1), limit);
    return Compose(font, text, lines, color, width, height, align);
}

SDL_Surface* RasteriseText(TTF_Font* font, std::string_view text, const TextStyle& style,
                           int limit) {
    auto sdl = [](Color c) {
        auto channel = [](float v) { return Uint8(v > 0 ? (v < 1 ? v : 1) * 255.0f + 0.5f : 0); };
        return SDL_Color{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    };
    // Fill and outline are rendered separately and the fill laid over the outline.
    const bool outlined = style.outlineWidth > 0 && style.outlineColor.a > 0;
    const Color fill = outlined ? Color{style.color.r, style.color.g, style.color.b, 1} : Color{};
    SurfacePtr body(RenderWrappedText(font, text, sdl(fill), style.wrapWidth, style.align, limit));
    if (!body || !outlined) return body.release();

    const int w = style.outlineWidth;
    const Color edge{style.outlineColor.r, style.outlineColor.g, style.outlineColor.b, 1};
    TTF_SetFontOutline(font, w);
    const int wrap = style.wrapWidth > 0 ? style.wrapWidth + 2 * w : 0;
    SurfacePtr outline(RenderWrappedText(font, text, sdl(edge), wrap, style.align, limit));
    TTF_SetFontOutline(font, 0);
    if (!outline) return body.release();
    SDL_Rect at{w, w, body->w, body->h};
    SDL_SetSurfaceBlendMode(body.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(body.get(), nullptr, outline.get(), &at);
    return outline.release();
}

}  // namespace Engine
