#include "engine/scene/SceneChecker.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/FileText.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

std::vector<std::string> CheckSceneText(const std::string& fileName, std::string_view text,
                                        Resources* resources) {
    LoadContext ctx(fileName, resources);
    ctx.checkOnly = true;
    std::string name = std::filesystem::path(fileName).filename().string();
    if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    auto scene = BuildScene(name, text, ctx);
    if (scene) ResolveRefs(ctx, scene->RootPointers());
    return std::move(ctx.problems);
}

// Every content/**/*.object.json, in path order: scenes that name a template leave its own
// problems to this pass, so each is reported once.
static void CheckTemplates(const std::string& contentDir, Resources* resources,
                           std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(contentDir, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().filename().string().ends_with(".object.json")) files.push_back(it->path());
    if (ec) problems.push_back(contentDir + ": " + ec.message());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        const std::string label = fs::relative(f, contentDir).generic_string();
        LoadContext ctx(label, resources);
        ctx.checkOnly = true;
        Scene scratch("(check)");
        BuildTemplateFile(f.string(), label, scratch, nullptr, ctx);
        for (auto& p : ctx.problems) problems.push_back(std::move(p));
    }
}

std::vector<std::string> CheckAllScenes(const std::string& contentDir, Resources* resources) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(contentDir + "/scenes", ec)) {
        const std::string n = entry.path().filename().string();
        if (n.size() > 11 && n.ends_with(".scene.json")) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> problems;
    if (ec) problems.push_back(contentDir + "/scenes: " + ec.message());
    for (auto& f : files) {
        const std::string text = ReadWholeFile(f).value_or("");
        for (auto& p : CheckSceneText("scenes/" + f.filename().string(), text, resources))
            problems.push_back(std::move(p));
    }
    CheckTemplates(contentDir, resources, problems);
    for (auto& p : DataAssets::CheckAll(contentDir, resources)) problems.push_back(std::move(p));
    return problems;
}

}  // namespace Engine
