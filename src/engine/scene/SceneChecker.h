#pragma once
// The scene lint: builds every scene file and object template file without waking it and
// reports each problem as "file: object path: field: problem".
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Resources;

std::vector<std::string> CheckSceneText(const std::string& fileName, std::string_view text,
                                        Resources* resources);
// Every content/scenes/*.scene.json, in name order, then every object template file, then
// every data asset file.
std::vector<std::string> CheckAllScenes(const std::string& contentDir, Resources* resources);

}  // namespace Engine
