/*
 * Keeps the jar's own rect at set-up and puts the chosen jelly's picture inside it, leaving
 * unknown kinds alone.
 */
#include "quendle/food/QDJellyJar.h"

#include "quendle/food/JellyModels.h"

namespace Quendle::Food {

void QDJellyJar::InitGameElement(Yamble::Food::YFGameController&) {
    _rt = &Rect();
}

void QDJellyJar::SetJelly(const std::string& id) {
    const JellyModel* model = FindJelly(jellies, id);
    if (Engine::Image* content = imgContent.Get(); content && model)
        content->sprite = model->sprite;
}

}  // namespace Quendle::Food
