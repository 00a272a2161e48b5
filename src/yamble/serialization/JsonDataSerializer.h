#pragma once
// JSON files in the app's data folder, written atomically. A file that was read and found
// damaged is reported in the error log and kept aside under a new name, so the owner starts
// afresh without the damaged copy being lost. A file that cannot be read at all (after the
// retries of the file layer) is reported and left where it is; the owner runs on a fresh
// record, and the data folder refuses this run's saves of it, so a later run finds the file
// as it was.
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

  private:
    void LeaveUnread(const std::string& path, int error);
};

}  // namespace Yamble::Serialization
