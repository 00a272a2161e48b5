// A data asset file (content/assets/<path>.<kind>.json) of every kind the app knows, as a
// scene's field loads it and as the checker reads it. The first byte picks the kind.
#include "FuzzSupport.h"
#include "engine/scene/DataAsset.h"
#include "quendle/common/QDPlatformHelper.h"
#include "yamble/anim/YAnimClip.h"
#include "yamble/anim/YAnimSpriteSource.h"
#include "yamble/anim/YAnimation.h"
#include "yamble/arcade/YArcShootObjectModel.h"
#include "yamble/food/YFGameIngredModel.h"

namespace {

// Writes the input as an asset file in the mirrored content folder, then loads it by path in a
// long-lived run, once as a scene field would and once in check-only mode. The entry point takes
// the type from the first byte and the file's text from the rest, and clears the run's log after
// each input.
template <class T>
void Load(Engine::Runtime& rt, const std::string& content, std::string_view text) {
    Fuzz::WriteFile(content + "/" + Engine::DataAssets::FileOf("fuzz/Input", T::kAssetKind), text);
    for (bool checkOnly : {false, true}) {
        // A fresh context for each pass keeps the first pass's problems out of the second.
        Engine::LoadContext ctx("(fuzz)", &rt.resources);
        ctx.checkOnly = checkOnly;
        Engine::AssetPtr<T> asset = Engine::DataAssets::Load<T>("fuzz/Input", ctx);
        // Only the normal load must explain a null result; a check-only load may return null
        // without a problem.
        if (!asset && !checkOnly) FUZZ_CHECK(!ctx.problems.empty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string content = Fuzz::MirroredContent();
    static auto rt = Fuzz::HeadlessRun("asset", content);
    const std::string_view text = Fuzz::Text(data + 1, size - 1);
    // Byte 7 gives 7 % 6 = 1, a YAnimation. Reordering the cases changes which type a stored input
    // reaches.
    switch (data[0] % 6) {
        case 0:
            Load<Yamble::Anim::YAnimClip>(*rt, content, text);
            break;
        case 1:
            Load<Yamble::Anim::YAnimation>(*rt, content, text);
            break;
        case 2:
            Load<Yamble::Anim::YAnimSpriteSource>(*rt, content, text);
            break;
        case 3:
            Load<Yamble::Food::YFGameIngredModel>(*rt, content, text);
            break;
        case 4:
            Load<Yamble::ArcadeShooting::YArcShootObjectModel>(*rt, content, text);
            break;
        default:
            Load<Quendle::QDPlatformHelper>(*rt, content, text);
            break;
    }
    rt->log.Clear();
    // The asset pointers in Load are gone by now, so they keep nothing loaded for the next input.
    rt->resources.UnloadUnused();
    return 0;
}
