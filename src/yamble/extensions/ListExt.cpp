/*
 * Joins strings with the separator only between neighbours, so a single string comes back
 * unchanged.
 */
#include "yamble/extensions/ListExt.h"

namespace Yamble::Core {

std::string ListExt::Flatten(const std::vector<std::string>& strings, char separator) {
    std::string out;
    for (std::size_t i = 0; i < strings.size(); ++i) {
        if (i > 0) out += separator;
        out += strings[i];
    }
    return out;
}

}  // namespace Yamble::Core
