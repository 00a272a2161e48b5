// Pictures from outside (sprites, downloads, saved pictures) through the image codec: any
// bytes fail with a reason or decode within the size limits, and what decodes survives a
// round trip through our own PNG encoder unchanged.
#include "FuzzSupport.h"
#include "engine/resources/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    Engine::Texture texture;
    std::string error;
    if (!Engine::DecodeImage({data, size}, texture, error)) {
        FUZZ_CHECK(!error.empty());
        FUZZ_CHECK(texture.width == 0 && texture.height == 0 && texture.rgba.empty());
        return 0;
    }
    FUZZ_CHECK(texture.width > 0 && texture.width <= Engine::kMaxPictureSide);
    FUZZ_CHECK(texture.height > 0 && texture.height <= Engine::kMaxPictureSide);
    FUZZ_CHECK(texture.rgba.size() == std::size_t(texture.width) * texture.height * 4);
    FUZZ_CHECK(texture.rgba.size() <= Engine::kMaxPictureBytes);
    std::vector<unsigned char> png;
    FUZZ_CHECK(Engine::EncodePng(texture, png, error));
    Engine::Texture again;
    FUZZ_CHECK(Engine::DecodeImage(png, again, error));
    FUZZ_CHECK(again.width == texture.width && again.height == texture.height);
    FUZZ_CHECK(again.rgba == texture.rgba);
    return 0;
}
