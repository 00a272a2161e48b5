#pragma once
// Designer data: which foods exist and the order in which their ingredients are offered.
// Shared by the game scenes as a data asset (*.ingreds.json).
#include <string>
#include <vector>

namespace Yamble::Food {

struct IngredModel {
    std::string id;

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &IngredModel::id);
    }
};

struct FoodModel {
    std::string id;
    std::vector<IngredModel> ingreds;

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &FoodModel::id);
        f.Field("ingreds", &FoodModel::ingreds);
    }
};

struct YFGameIngredModel {
    static constexpr const char* kAssetKind = "ingreds";

    std::vector<FoodModel> foods;

    template <class F>
    static void Describe(F& f) {
        f.Field("foods", &YFGameIngredModel::foods);
    }
};

}  // namespace Yamble::Food
