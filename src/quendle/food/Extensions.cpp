#include "quendle/food/Extensions.h"

#include "engine/app/Runtime.h"
#include "yamble/utils/Assert.h"

namespace Quendle::Food::Extensions {

Engine::SpritePtr GetSpriteFromFolder(const std::string& folder, const std::string& id,
                                      bool assertIfNull) {
    const std::string path = folder.empty() ? id : folder + "/" + id;
    Engine::SpritePtr sprite = Engine::CurrentRun().resources.TryLoadSprite(path);
    if (assertIfNull) Yamble::Core::Assert::Null(sprite, "cannot find sprite with name = " + path);
    return sprite;
}

}  // namespace Quendle::Food::Extensions
