/*
 * Loads JSON records by path, shares them while somebody holds them, and checks the asset files on
 * disk. LoadErased turns a path into a file, tries the weak cache, then reads through
 * ReadAssetFile and ReadAsset; a record that names another asset comes back into LoadErased
 * through its field codec. In check-only mode the cache is left alone and problems inside a
 * referenced asset are dropped. The kind list, cache and loading stack are shared statics with no
 * locking, so calls belong on one thread.
 */
#include "engine/scene/DataAsset.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <unordered_map>

#include "engine/platform/FileText.h"
#include "engine/platform/FolderListing.h"

namespace Engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Holds bare pointers, so a kind must outlive the list; KindOf hands out function-local statics,
// which do.
std::vector<const DataAssetKind*>& Kinds() {
    static std::vector<const DataAssetKind*> kinds;
    return kinds;
}

const DataAssetKind* FindKind(std::string_view name) {
    for (const DataAssetKind* k : Kinds())
        if (k->name == name) return k;
    return nullptr;
}

// Loaded assets by file, held weakly: an asset lives as long as something uses it.
std::unordered_map<std::string, std::weak_ptr<const void>>& Cache() {
    static std::unordered_map<std::string, std::weak_ptr<const void>> cache;
    return cache;
}

// The files being read right now, so an asset that names itself (directly or round about)
// is reported instead of recursing without end.
std::vector<std::string>& Loading() {
    static std::vector<std::string> loading;
    return loading;
}

// The record of one asset file; null when the file is not an asset at all.
std::shared_ptr<void> ReadAsset(const DataAssetKind& kind, const std::string& text,
                                LoadContext& ctx) {
    // The last two arguments turn exceptions off and allow comments in the file; broken text comes
    // back as a discarded value.
    json doc = json::parse(text, nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object()) {
        ctx.Problem("not valid JSON");
        return nullptr;
    }
    auto format = doc.find("format");
    // The version has to be the integer 1: a missing key, "1" or 1.0 is refused before any field
    // is read.
    if (format == doc.end() || !format->is_number_integer() || *format != kDataAssetFormat) {
        ctx.field = "format";
        ctx.Problem("unsupported format (expected " + std::to_string(kDataAssetFormat) + ")");
        ctx.field.clear();
        return nullptr;
    }
    std::shared_ptr<void> asset = kind.create();
    // The format key is skipped, or it would be looked up among the record's fields. A broken
    // field is reported and the rest are still read, so the asset can come back partly filled
    // rather than null.
    ReadFields(*kind.fields, doc, asset.get(), ctx, "format");
    // An asset belongs to no scene, so a reference into one would never be resolved.
    for (const PendingRef& ref : ctx.refs)
        ctx.problems.push_back(ref.where + ": scene references cannot be used in a data asset");
    // The pending entries write through raw pointers into this asset, so none may be left to run
    // later.
    ctx.refs.clear();
    return asset;
}

std::shared_ptr<const void> ReadAssetFile(const DataAssetKind& kind, const std::string& label,
                                          const std::string& file, LoadContext& outer) {
    // The file gets a context of its own, so its problems carry its label and not the field path
    // of whoever named it. They are handed to the outer context at the end, even when no asset
    // came out.
    LoadContext ctx(label, outer.GetResources());
    ctx.checkOnly = outer.checkOnly;
    ctx.objectPath = kind.name;
    const std::optional<std::string> text = ReadWholeFile(file);
    std::shared_ptr<const void> asset;
    // Pushed before the read because nested asset fields look at this stack while ReadAsset is
    // running.
    Loading().push_back(file);
    if (text)
        asset = ReadAsset(kind, *text, ctx);
    else
        ctx.Problem("cannot be read");
    Loading().pop_back();
    for (auto& p : ctx.problems) outer.problems.push_back(std::move(p));
    return asset;
}

// The checker reads every asset file on its own and reports its problems there; a scene's
// checks still need the record (the ids it names). Not cached: its sprites were not decoded.
std::shared_ptr<const void> ReadForChecks(const DataAssetKind& kind, const std::string& label,
                                          const std::string& file, LoadContext& ctx) {
    // Null ends a cycle here: with a naming b and b naming a, reading a reaches b, and b's
    // reference back finds a on the stack.
    if (std::find(Loading().begin(), Loading().end(), file) != Loading().end()) return nullptr;
    LoadContext quiet(label, ctx.GetResources());
    quiet.checkOnly = true;
    return ReadAssetFile(kind, label, file, quiet);
}

}  // namespace

void DataAssets::Add(const DataAssetKind& kind) {
    if (!FindKind(kind.name)) Kinds().push_back(&kind);
}

bool DataAssets::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // Walks the segments between slashes. In a//b the second segment starts and ends at 2, so it
    // is empty and the path is refused. After the last segment start becomes size + 1, which ends
    // the loop.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string DataAssets::FileOf(std::string_view path, std::string_view kind) {
    return "assets/" + std::string(path) + "." + std::string(kind) + ".json";
}

std::shared_ptr<const void> DataAssets::LoadErased(const DataAssetKind& kind, std::string_view path,
                                                   LoadContext& ctx) {
    if (path.empty()) return nullptr;
    if (!IsSafePath(path)) {
        ctx.Problem("bad asset path '" + std::string(path) + "'");
        return nullptr;
    }
    Resources* res = ctx.GetResources();
    if (!res) return nullptr;  // no content folder to look in
    const std::string label = FileOf(path, kind.name);
    const std::string file = res->ContentDir() + "/" + label;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        ctx.Problem("no " + kind.name + " asset '" + std::string(path) + "'");
        return nullptr;
    }
    if (ctx.checkOnly) return ReadForChecks(kind, label, file, ctx);
    auto& cache = Cache();
    // A hit returns the shared record without reporting its problems a second time; an expired
    // entry falls through and is read again.
    if (auto it = cache.find(file); it != cache.end()) {
        if (auto asset = it->second.lock()) return asset;
    }
    if (std::find(Loading().begin(), Loading().end(), file) != Loading().end()) {
        ctx.Problem("circular reference to asset '" + std::string(path) + "'");
        return nullptr;
    }
    std::shared_ptr<const void> asset = ReadAssetFile(kind, label, file, ctx);
    // Dead entries are swept on each real read, so the map does not keep growing with files no
    // longer in use. Nested loads may have changed the map by now, so no iterator is kept across
    // the read.
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    if (asset) cache[file] = asset;
    return asset;
}

std::vector<std::string> DataAssets::CheckAll(const std::string& contentDir, Resources* resources) {
    const fs::path root = fs::path(contentDir) / "assets";
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return {};  // a game without assets is fine
    const FolderListing listing = ListFiles(root, true);
    std::vector<std::string> problems;
    for (const FolderProblem& p : listing.problems)
        problems.push_back((p.path.empty() ? "assets" : "assets/" + p.path) + ": " + p.what);
    for (const std::string& rel : listing.files) {
        if (!rel.ends_with(".json")) continue;
        const std::string label = "assets/" + rel;
        const std::string stem = rel.substr(0, rel.size() - 5);  // without ".json"
        const std::size_t dot = stem.rfind('.');
        const std::size_t slash = stem.rfind('/');
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash) ||
            dot + 1 == stem.size()) {
            problems.push_back(label + ": not a data asset name (expected <path>.<kind>.json)");
            continue;
        }
        const std::string kindName = stem.substr(dot + 1);
        const DataAssetKind* kind = FindKind(kindName);
        if (!kind) {
            problems.push_back(label + ": unknown data asset kind '" + kindName + "'");
            continue;
        }
        LoadContext ctx(label, resources);
        ctx.checkOnly = true;
        ReadAssetFile(*kind, label, (root / rel).string(), ctx);
        for (auto& p : ctx.problems) problems.push_back(std::move(p));
    }
    return problems;
}

}  // namespace Engine
