#pragma once
// Reads and writes one record per file. Records describe their members as in JsonRecord.h;
// the concrete serializer decides how the resulting document becomes text on disk.
#include <memory>
#include <optional>
#include <string>

#include "yamble/serialization/JsonRecord.h"

namespace Yamble::Serialization {

class IDataSerializer {
  public:
    virtual ~IDataSerializer() = default;

    // Creates the file or replaces its whole content; false (and logged) when it failed.
    template <class T>
    bool Save(const T& data, const std::string& path, bool isPrettyPrint) {
        return SaveDocument(ToJson(data), path, isPrettyPrint);
    }
    // A new record read from the file; none when there is no file, or it is damaged or
    // cannot be read (then already logged).
    template <class T>
    std::unique_ptr<T> Load(const std::string& path) {
        std::optional<Document> doc = LoadDocument(path);
        if (!doc) return nullptr;
        auto record = std::make_unique<T>();
        std::string problem;
        if (!FromJson(*doc, *record, problem)) {
            Reject(path, problem);
            return nullptr;
        }
        return record;
    }
    virtual bool Exists(const std::string& path) const = 0;
    // Deletes the file if there is one.
    virtual void Delete(const std::string& path) = 0;

  protected:
    virtual bool SaveDocument(const Document& doc, const std::string& path, bool isPrettyPrint) = 0;
    // None when there is no file, when it cannot be read (then logged and left alone) or
    // when it cannot be parsed (then already rejected).
    virtual std::optional<Document> LoadDocument(const std::string& path) = 0;
    // The file at `path` was read but holds no valid record.
    virtual void Reject(const std::string& path, const std::string& problem) = 0;
};

}  // namespace Yamble::Serialization
