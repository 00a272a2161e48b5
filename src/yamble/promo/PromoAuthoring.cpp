/*
 * Merges pictures into a folder by id and flattens the folders into one list.
 */
#include "yamble/promo/PromoAuthoring.h"

#include "yamble/extensions/StringExt.h"

namespace Yamble::Promo {

bool YPromoImages::SubFolder::AddImage(const PromoImageModel& im) {
    for (PromoImageModel& own : data)
        if (Core::StringExt::CompareStandard(own.id, im.id)) {
            // The stored version counts, not `im`'s: 3 becomes 4 whatever `im` carries.
            ++own.ver;
            return false;
        }
    data.push_back(im);
    return true;
}

std::vector<PromoImageModel> YPromoImages::PromoModels() const {
    std::vector<PromoImageModel> all;
    for (const SubFolder& folder : subFolders)
        all.insert(all.end(), folder.data.begin(), folder.data.end());
    return all;
}

}  // namespace Yamble::Promo
