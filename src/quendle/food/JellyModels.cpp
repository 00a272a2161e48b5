/*
 * Finds a jelly record by linear search; with duplicate ids the earliest in the list wins.
 */
#include "quendle/food/JellyModels.h"

#include "yamble/extensions/StringExt.h"

namespace Quendle::Food {

const JellyModel* FindJelly(const std::vector<JellyModel>& models, std::string_view id) {
    for (const JellyModel& model : models)
        if (Yamble::Core::StringExt::CompareStandard(model.id, id)) return &model;
    return nullptr;
}

}  // namespace Quendle::Food
