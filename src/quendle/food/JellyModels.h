#pragma once
// The jelly lookups of the jelly page: each of its pieces keeps its own list of pictures per
// jelly kind, and a kind named by a button finds its picture whatever its case or blanks.
#include <string_view>
#include <vector>

#include "quendle/food/Models.h"

namespace Quendle::Food {

// The first model whose id equals `id`, both trimmed and lower-cased; none without one.
const JellyModel* FindJelly(const std::vector<JellyModel>& models, std::string_view id);

}  // namespace Quendle::Food
