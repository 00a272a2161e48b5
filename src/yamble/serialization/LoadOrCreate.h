#pragma once
// The rule every owner of a saved record follows when it starts: read the record from the
// data folder, or make a fresh one, and save it at once so that the file exists from the
// first run on. The save also rewrites a file read back in the compact form. A file that
// could not be read is not saved over (the data folder refuses it for the run).
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/Runtime.h"
#include "yamble/serialization/IDataSerializer.h"
#include "yamble/utils/Print.h"

namespace Yamble::Serialization {

// `fileName` is a bare name in the data folder; `createMessage` is the debug print for a
// record that does not exist yet (a damaged or unreadable one has already been logged).
template <class T>
T LoadOrCreate(IDataSerializer& serializer, std::string_view fileName,
               std::string_view createMessage) {
    const std::string path = Engine::CurrentRun().data.PathOf(fileName);
    std::unique_ptr<T> record = serializer.Load<T>(path);
    if (!record) {
        Core::Print::Log(createMessage);
        record = std::make_unique<T>();
    }
    serializer.Save(*record, path, false);
    return std::move(*record);
}

}  // namespace Yamble::Serialization
