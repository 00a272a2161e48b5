#include "yamble/serialization/JsonDataSerializer.h"

#include "engine/app/Runtime.h"

namespace Yamble::Serialization {

namespace {

constexpr int kPrettyIndent = 4;

Engine::Runtime& Run() {
    return Engine::Runtime::Current();
}

}  // namespace

bool JsonDataSerializer::Exists(const std::string& path) const {
    return Run().data.Exists(path);
}

void JsonDataSerializer::Delete(const std::string& path) {
    if (Exists(path)) Run().data.Remove(path);
}

bool JsonDataSerializer::SaveDocument(const Document& doc, const std::string& path,
                                      bool isPrettyPrint) {
    // Text that is not UTF-8 is written with replacement characters rather than failing.
    return Run().data.WriteAtomic(path, doc.dump(isPrettyPrint ? kPrettyIndent : -1, ' ', false,
                                                 nlohmann::json::error_handler_t::replace));
}

std::optional<Document> JsonDataSerializer::LoadDocument(const std::string& path) {
    if (!Exists(path)) return std::nullopt;
    const std::optional<std::string> text = Run().data.Read(path);
    if (!text) {
        Reject(path, "it cannot be read");
        return std::nullopt;
    }
    try {
        return Document::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        Reject(path, e.what());
        return std::nullopt;
    }
}

void JsonDataSerializer::Reject(const std::string& path, const std::string& problem) {
    // Moved first, so the line can say where the damaged copy went.
    const std::string aside = Run().data.KeepAside(path);
    Run().log.Error("saved data " + path + " is damaged and was not loaded: " + problem +
                    (aside.empty() ? "" : "; kept aside as " + aside));
}

}  // namespace Yamble::Serialization
