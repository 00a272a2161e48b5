#include "yamble/serialization/JsonDataSerializer.h"

#include <cstring>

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
    // Text that is not UTF-8 is written with replacement characters rather than failing. The
    // frame only serialises; the writer thread does the write and its syncs.
    return Run().data.Save(path, doc.dump(isPrettyPrint ? kPrettyIndent : -1, ' ', false,
                                          nlohmann::json::error_handler_t::replace));
}

std::optional<Document> JsonDataSerializer::LoadDocument(const std::string& path) {
    const Engine::FileRead file = Run().data.ReadOrWhy(path);
    if (file.outcome == Engine::FileRead::Outcome::Missing) return std::nullopt;
    if (file.outcome == Engine::FileRead::Outcome::NotAFile) {
        // Every save would fail against it, so it goes aside like a damaged file.
        Reject(path, "it is not a plain file");
        return std::nullopt;
    }
    if (file.outcome == Engine::FileRead::Outcome::Failed) {
        LeaveUnread(path, file.error);
        return std::nullopt;
    }
    try {
        return Document::parse(file.bytes);
    } catch (const nlohmann::json::exception& e) {
        Reject(path, e.what());
        return std::nullopt;
    }
}

// Not being able to read a file says nothing about its content: it may hold the player's
// progress, so it stays as it is and no save of this run replaces it.
void JsonDataSerializer::LeaveUnread(const std::string& path, int error) {
    Run().data.LeaveAlone(path, "it could not be read in this run and is left as it was");
    Run().log.Error("saved data " + path + " cannot be read (" + std::strerror(error) +
                    "): it is left as it was, and this run goes on with a fresh record that "
                    "is not saved");
}

void JsonDataSerializer::Reject(const std::string& path, const std::string& problem) {
    // Moved first, so the line can say where the damaged copy went.
    const std::string aside = Run().data.KeepAside(path);
    Run().log.Error("saved data " + path + " is damaged and was not loaded: " + problem +
                    (aside.empty() ? "; it is left as it was" : "; kept aside as " + aside));
}

}  // namespace Yamble::Serialization
