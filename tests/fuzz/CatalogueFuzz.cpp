// The promotion catalogue (cp.json) as a download brings it: read into the catalogue's model
// the way the downloader reads it, then every group's links and every picture's cache name
// and store page, as the system and its views ask for them. A cache name never leaves the
// data folder, and a catalogue that reads keeps reading the same after a round trip.
#include <filesystem>

#include "FuzzSupport.h"
#include "yamble/promo/PromoModels.h"
#include "yamble/serialization/JsonRecord.h"

namespace {

namespace Promo = Yamble::Promo;
namespace Serialization = Yamble::Serialization;

bool Read(std::string_view text, Promo::PromoAppModel& model) {
    const auto doc = Serialization::Document::parse(text, nullptr, false);
    std::string problem;
    return !doc.is_discarded() && Serialization::FromJson(doc, model, problem);
}

void CheckCacheName(const Promo::PromoImageModel& image, const std::filesystem::path& root) {
    const std::string name = image.Filename();
    if (name.empty()) return;
    FUZZ_CHECK(name.find('/') == std::string::npos);
    FUZZ_CHECK(std::filesystem::path(image.FilePath()).parent_path() == root);
    (void)image.FileExists();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static auto rt = Fuzz::HeadlessRun("catalogue");
    static const std::filesystem::path root = std::filesystem::path(rt->data.Root());
    Promo::PromoAppModel model;
    if (!Read(Fuzz::Text(data, size), model)) return 0;
    for (Promo::PromoGroupModel& group : model.groups) {
        for (const Promo::PromoLinkModel& link : group.Links()) {
            CheckCacheName(link.ImageModel, root);
            (void)link.Link();
        }
    }
    Promo::PromoAppModel again;
    FUZZ_CHECK(Read(Serialization::ToJson(model).dump(), again));
    FUZZ_CHECK(again.groups.size() == model.groups.size());
    rt->log.Clear();
    return 0;
}
