/*
 * Expands designer records into decoration items and their resource paths. Both walks count from 1
 * to count inclusive and build the same names, so a change to the naming has to be made in both; a
 * count of 0 or less yields nothing.
 */
#include "quendle/food/Models.h"

#include "engine/core/Label.h"
#include "quendle/food/Extensions.h"

namespace Quendle::Food {

std::vector<DecorItemModel> ScrollSelectionResourceModel::GetModels() const {
    std::vector<DecorItemModel> items;
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::string name = Engine::Label("_", i);
        items.push_back({name, id, Extensions::GetSpriteFromFolder(resourceFolder, name, true)});
    }
    return items;
}

void ScrollSelectionResourceModel::AddPicturePaths(std::vector<std::string>& paths) const {
    for (std::int32_t i = 1; i <= count; ++i) {
        const std::string name = Engine::Label("_", i);
        // Folder "a/b" gives "a/b/_1"; an empty folder gives plain "_1", with no leading slash.
        paths.push_back(resourceFolder.empty() ? name : resourceFolder + "/" + name);
    }
}

std::vector<DecorItemModel> ScrollSelectionModel::GetModels() const {
    std::vector<DecorItemModel> items;
    for (const auto& resource : resources)
        for (auto& item : resource.GetModels()) items.push_back(std::move(item));
    return items;
}

}  // namespace Quendle::Food
