// A saved record in the data folder (the splat game's best score, arcadesplat.json) as the
// game reads it at start: a valid record is kept, anything else is put aside and replaced
// by a fresh record, and either way the file holds a valid record afterwards.
#include "FuzzSupport.h"
#include "yamble/arcade/GameProgressData.h"
#include "yamble/serialization/JsonDataSerializer.h"
#include "yamble/serialization/LoadOrCreate.h"

namespace {

using Yamble::ArcadeShooting::GameProgressData;
namespace Serialization = Yamble::Serialization;

// What the file says when it holds a valid record.
std::optional<GameProgressData> Valid(std::string_view text) {
    const auto doc = Serialization::Document::parse(text, nullptr, false);
    GameProgressData record;
    std::string problem;
    if (doc.is_discarded() || !doc.is_object() || !Serialization::FromJson(doc, record, problem))
        return std::nullopt;
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static auto rt = Fuzz::HeadlessRun("saved");
    const std::string path = rt->data.PathOf("arcadesplat.json");
    const std::string_view text = Fuzz::Text(data, size);
    rt->data.Flush();  // the last input's save, still with the writer, must not land on this one
    Fuzz::WriteFile(path, text);
    const std::optional<GameProgressData> before = Valid(text);
    Serialization::JsonDataSerializer serializer;
    const GameProgressData loaded =
        Serialization::LoadOrCreate<GameProgressData>(serializer, "arcadesplat.json", "");
    FUZZ_CHECK(loaded.highScore == (before ? before->highScore : 0));
    const std::optional<std::string> after = rt->data.Read(path);
    FUZZ_CHECK(after && Valid(*after) && Valid(*after)->highScore == loaded.highScore);
    rt->data.Flush();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(rt->data.Root(), ec))
        std::filesystem::remove_all(e.path(), ec);
    rt->log.Clear();
    return 0;
}
