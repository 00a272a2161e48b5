/*
 * Builds content with check-only contexts, throws the built objects away and keeps the problem
 * lines. CheckAllScenes passes each scene file through CheckSceneText, then runs the template and
 * data asset passes, gathering everything in one list. A bad file adds its lines and does not stop
 * the rest.
 */
#include "engine/scene/SceneChecker.h"

#include <filesystem>
#include <optional>

#include "engine/platform/FileText.h"
#include "engine/platform/FolderListing.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/SceneCheck.h"
#include "engine/scene/SceneLoader.h"

namespace Engine {

std::vector<std::string> CheckSceneText(const std::string& fileName, std::string_view text,
                                        Resources* resources) {
    LoadContext ctx(fileName, resources);
    ctx.checkOnly = true;
    std::string name = std::filesystem::path(fileName).filename().string();
    // The name ends at the first dot, so "scenes/Main.scene.json" becomes "Main".
    if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    auto scene = BuildScene(name, text, ctx);
    if (scene) {
        // References come first because the scene checks may follow them. A null scene has already
        // left its problem in the context.
        ResolveRefs(ctx, scene->RootPointers());
        RunSceneChecks(ctx, scene->RootPointers());
    }
    return std::move(ctx.problems);
}

// Every content/**/*.object.json, in path order: scenes that name a template leave its own
// problems to this pass, so each is reported once.
static void CheckTemplates(const std::string& contentDir, Resources* resources,
                           std::vector<std::string>& problems) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code forms keep a folder error from throwing. The walk stops at the first error,
    // which is reported below, and the files found so far are still checked.
    for (fs::recursive_directory_iterator it(contentDir, ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().filename().string().ends_with(".object.json")) files.push_back(it->path());
    if (ec) problems.push_back(contentDir + ": " + ec.message());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) {
        const std::string label = fs::relative(f, contentDir).generic_string();
        LoadContext ctx(label, resources);
        ctx.checkOnly = true;
        // A fresh scene for each file keeps the objects of one template apart from those of the
        // next.
        Scene scratch("(check)");
        BuildTemplateFile(f.string(), label, scratch, nullptr, ctx);
        for (auto& p : ctx.problems) problems.push_back(std::move(p));
    }
}

std::vector<std::string> CheckAllScenes(const std::string& contentDir, Resources* resources) {
    const FolderListing listing = ListFiles(contentDir + "/scenes", false);
    std::vector<std::string> problems;
    for (const FolderProblem& p : listing.problems)
        problems.push_back((p.path.empty() ? "scenes" : "scenes/" + p.path) + ": " + p.what);
    for (const std::string& name : listing.files) {
        // The suffix is 11 characters long, so the size test drops a file that has nothing before
        // it.
        if (name.size() <= 11 || !name.ends_with(".scene.json")) continue;
        const std::string label = "scenes/" + name;
        const std::optional<std::string> text = ReadWholeFile(contentDir + "/" + label);
        if (!text) {
            problems.push_back(label + ": cannot be read");
            continue;
        }
        for (auto& p : CheckSceneText(label, *text, resources)) problems.push_back(std::move(p));
    }
    CheckTemplates(contentDir, resources, problems);
    for (auto& p : DataAssets::CheckAll(contentDir, resources)) problems.push_back(std::move(p));
    return problems;
}

}  // namespace Engine
