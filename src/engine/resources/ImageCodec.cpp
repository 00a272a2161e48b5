#include "engine/resources/ImageCodec.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/platform/FileText.h"

namespace Engine {

namespace {

// Text and the other chunks beside the pixel data are small in any picture we make or
// download; a compressed one that inflates past these is refused (a decompression bomb).
constexpr std::size_t kMaxPngChunkBytes = 1u << 20;
constexpr std::size_t kMaxPngChunkCache = 4u << 20;

constexpr unsigned char kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char kJpegSignature[] = {0xff, 0xd8, 0xff};

template <std::size_t N>
bool StartsWith(std::span<const unsigned char> bytes, const unsigned char (&signature)[N]) {
    return bytes.size() >= N && std::equal(signature, signature + N, bytes.begin());
}

bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

// Checked before any pixel memory is taken: the header alone decides.
bool SizeAllowed(long long w, long long h, std::string& error) {
    const std::string size = std::to_string(w) + " x " + std::to_string(h);
    if (w <= 0 || h <= 0) return Fail(error, "the picture declares an empty size " + size);
    if (w > kMaxPictureSide || h > kMaxPictureSide)
        return Fail(error, "the picture declares " + size + " pixels, more than " +
                               std::to_string(kMaxPictureSide) + " on a side");
    if (std::size_t(w) * std::size_t(h) * 4 > kMaxPictureBytes)
        return Fail(error, "the picture declares " + size + " pixels, more than " +
                               std::to_string(kMaxPictureBytes >> 20) + " MiB decoded");
    return true;
}

struct SpngFree {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using Spng = std::unique_ptr<spng_ctx, SpngFree>;

bool PngFail(int code, std::string& error) {
    // Running out of bytes is what a cut file and a chunk length grown past the end look like.
    const std::string why = code == SPNG_IO_EOF ? "the data ends inside a chunk (cut short, or a "
                                                  "chunk length runs past the end)"
                                                : spng_strerror(code);
    return Fail(error, "damaged PNG: " + why);
}

// libspng checks every chunk's length against the bytes left, every CRC (critical chunk or
// not) and the pixel data's own checksum, and stops at the first fault.
bool DecodePng(std::span<const unsigned char> bytes, Texture& out, std::string& error) {
    Spng ctx(spng_ctx_new(0));
    if (!ctx) return Fail(error, "out of memory");
    spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    spng_set_chunk_limits(ctx.get(), kMaxPngChunkBytes, kMaxPngChunkCache);
    spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
    spng_ihdr ihdr{};
    if (const int e = spng_get_ihdr(ctx.get(), &ihdr)) return PngFail(e, error);
    if (!SizeAllowed(ihdr.width, ihdr.height, error)) return false;
    std::size_t size = 0;
    if (const int e = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size))
        return PngFail(e, error);
    out.rgba.resize(size);
    if (const int e =
            spng_decode_image(ctx.get(), out.rgba.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
        return PngFail(e, error);
    // Decoding stops once the last row is out: the rest of the pixel data with its checksums
    // and the chunks after it, up to IEND, are read here, so no damaged byte goes unnoticed.
    if (const int e = spng_decode_chunks(ctx.get())) return PngFail(e, error);
    out.width = int(ihdr.width);
    out.height = int(ihdr.height);
    return true;
}

struct TurboFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Turbo = std::unique_ptr<void, TurboFree>;

bool JpegFail(void* handle, std::string& error) {
    return Fail(error, std::string("damaged JPEG: ") + tjGetErrorStr2(handle));
}

// A warning (data cut short, a corrupt segment) stops decoding instead of filling the rest
// with grey, and a progressive picture may have only so many scans.
bool DecodeJpeg(std::span<const unsigned char> bytes, Texture& out, std::string& error) {
    Turbo tj(tjInitDecompress());
    if (!tj)
        return Fail(error, "JPEG decoder unavailable: " + std::string(tjGetErrorStr2(nullptr)));
    int w = 0, h = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), &w,
                            &h, &subsampling, &colourspace) != 0)
        return JpegFail(tj.get(), error);
    // A stream cut before its frame header reads as tables only, without a size.
    if (w <= 0 || h <= 0) return Fail(error, "damaged JPEG: the data ends before the picture");
    if (!SizeAllowed(w, h, error)) return false;
    out.rgba.resize(std::size_t(w) * std::size_t(h) * 4);
    if (tjDecompress2(tj.get(), bytes.data(), static_cast<unsigned long>(bytes.size()),
                      out.rgba.data(), w, w * 4, h, TJPF_RGBA,
                      TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
        return JpegFail(tj.get(), error);
    out.width = w;
    out.height = h;
    return true;
}

}  // namespace

bool DecodeImage(std::span<const unsigned char> bytes, Texture& out, std::string& error) {
    out = {};
    if (bytes.empty()) return Fail(error, "no bytes");
    if (bytes.size() > kMaxPictureFileBytes)
        return Fail(error, std::to_string(bytes.size()) + " bytes, more than a picture may have");
    bool ok = false;
    if (StartsWith(bytes, kPngSignature))
        ok = DecodePng(bytes, out, error);
    else if (StartsWith(bytes, kJpegSignature))
        ok = DecodeJpeg(bytes, out, error);
    else
        return Fail(error, "not a PNG or JPEG picture");
    if (!ok) out = {};  // nothing half decoded is handed on
    return ok;
}

bool DecodeImageFile(const std::string& file, Texture& out, std::string& error) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size > kMaxPictureFileBytes)
        return Fail(error, std::to_string(size) + " bytes, more than a picture may have");
    const std::optional<std::string> bytes = ReadWholeFile(file);
    if (!bytes) return Fail(error, "cannot read the file");
    return DecodeImage({reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()}, out,
                       error);
}

bool EncodePng(const Texture& texture, std::vector<unsigned char>& out, std::string& error) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.rgba.size() != std::size_t(texture.width) * std::size_t(texture.height) * 4)
        return Fail(error, "the texture's size and pixels disagree");
    Spng ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return Fail(error, "out of memory");
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = std::uint32_t(texture.width);
    ihdr.height = std::uint32_t(texture.height);
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    int e = spng_set_ihdr(ctx.get(), &ihdr);
    if (!e)
        e = spng_encode_image(ctx.get(), texture.rgba.data(), texture.rgba.size(), SPNG_FMT_PNG,
                              SPNG_ENCODE_FINALIZE);
    if (e) return Fail(error, std::string("PNG encoding failed: ") + spng_strerror(e));
    std::size_t length = 0;
    std::unique_ptr<unsigned char, decltype(&std::free)> png(
        static_cast<unsigned char*>(spng_get_png_buffer(ctx.get(), &length, &e)), &std::free);
    if (!png) return Fail(error, std::string("PNG encoding failed: ") + spng_strerror(e));
    out.assign(png.get(), png.get() + length);
    return true;
}

bool EncodeJpeg(const Texture& texture, std::vector<unsigned char>& out, std::string& error) {
    if (texture.width <= 0 || texture.height <= 0 ||
        texture.rgba.size() != std::size_t(texture.width) * std::size_t(texture.height) * 4)
        return Fail(error, "the texture's size and pixels disagree");
    Turbo tj(tjInitCompress());
    if (!tj)
        return Fail(error, "JPEG encoder unavailable: " + std::string(tjGetErrorStr2(nullptr)));
    unsigned char* jpeg = nullptr;
    unsigned long length = 0;
    constexpr int kQuality = 75;
    if (tjCompress2(tj.get(), texture.rgba.data(), texture.width, 0, texture.height, TJPF_RGBA,
                    &jpeg, &length, TJSAMP_420, kQuality, 0) != 0) {
        tjFree(jpeg);
        return Fail(error, std::string("JPEG encoding failed: ") + tjGetErrorStr2(tj.get()));
    }
    out.assign(jpeg, jpeg + length);
    tjFree(jpeg);
    return true;
}

SpritePtr MakeSprite(const Texture& texture, std::string path) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::move(path);
    sprite->width = texture.width;
    sprite->height = texture.height;
    sprite->rgba = texture.rgba;
    return sprite;
}

}  // namespace Engine
