#pragma once
// JSON files in the app's data folder, written atomically. A file that exists but cannot be
// read or parsed is reported in the error log and kept aside under a new name, so the owner
// starts afresh without the damaged copy being lost.
#include "yamble/serialization/IDataSerializer.h"

namespace Yamble::Serialization {

class JsonDataSerializer : public IDataSerializer {
  public:
    bool Exists(const std::string& path) const override;
    void Delete(const std::string& path) override;

  protected:
    bool SaveDocument(const Document& doc, const std::string& path, bool isPrettyPrint) override;
    std::optional<Document> LoadDocument(const std::string& path) override;
    void Reject(const std::string& path, const std::string& problem) override;
};

}  // namespace Yamble::Serialization
