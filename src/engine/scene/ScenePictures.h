#pragma once
// The pictures a scene file may need, found before its objects are built so that they can be
// decoded in parallel: every string in the file that could be a resource path in a folder
// ("sprites/ui/play"), and the same in each object template file it names, each file once.
// Some of them name no picture (a folder, an asset, a clip): the decoder skips those, and a
// picture found only at run time (a path put together by a piece) is decoded when asked for.
// Reads files and nothing else, so it runs on any thread.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Engine {

// Each candidate once.
std::vector<std::string> ScenePictures(const nlohmann::json& scene, const std::string& contentDir);
// The same for a scene file; nothing when it cannot be read or is not JSON.
std::vector<std::string> ScenePicturesOfFile(const std::string& sceneFile,
                                             const std::string& contentDir);

}  // namespace Engine
