#pragma once
// Designer records read by the jelly and decorating pages: jelly kinds with their pictures,
// and decoration categories whose items are numbered pictures in resource folders.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"

namespace Quendle::Food {

struct JellyModel {
    std::string id;  // a jelly kind
    Engine::SpritePtr sprite;

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &JellyModel::id);
        f.Field("sprite", &JellyModel::sprite);
    }
};

struct DecorItemModel {
    std::string id;       // "_1", "_2", ...: the item's name inside its folder
    std::string decorId;  // the resource model it came from; may contain "/"
    Engine::SpritePtr sprite;
};

struct ScrollSelectionResourceModel {
    std::string id;
    std::string resourceFolder;
    std::int32_t count = 0;

    // One item per picture "_1" .. "_<count>" of the folder.
    std::vector<DecorItemModel> GetModels() const;
    // The resource paths of those pictures.
    void AddPicturePaths(std::vector<std::string>& paths) const;

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &ScrollSelectionResourceModel::id);
        f.Field("resourceFolder", &ScrollSelectionResourceModel::resourceFolder);
        f.Field("count", &ScrollSelectionResourceModel::count);
    }
};

struct ScrollSelectionModel {
    std::string id;  // the category a decoration button asks for
    std::vector<ScrollSelectionResourceModel> resources;

    // The items of every resource, in list order.
    std::vector<DecorItemModel> GetModels() const;

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &ScrollSelectionModel::id);
        f.Field("resources", &ScrollSelectionModel::resources);
    }
};

}  // namespace Quendle::Food
