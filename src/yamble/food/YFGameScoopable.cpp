/*
 * Hooks into the pour events: the start hides the heap and swaps the tool's sprite, the end puts
 * back the sprite.
 */
#include "yamble/food/YFGameScoopable.h"

#include "engine/scene/SceneObject.h"

namespace Yamble::Food {

void YFGameScoopable::InitGameElement(YFGameController& gc) {
    YFGamePourable::InitGameElement(gc);
    // Read before a pour can replace the sprite.
    if (const Engine::Image* tool = imgTool.Get()) _sprInit = tool->sprite;
    OnPourStart.Add(*this, [this] {
        if (Engine::Image* content = imgContent.Get()) content->Object().SetActive(false);
        if (Engine::Image* tool = imgTool.Get()) tool->sprite = sprScoopPouring;
    });
    OnPourDone.Add(*this, [this] {
        if (Engine::Image* tool = imgTool.Get()) tool->sprite = _sprInit;
    });
}

}  // namespace Yamble::Food
