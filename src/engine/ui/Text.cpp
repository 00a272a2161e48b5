/*
 * Hands a text's render cache back to the render device when the text is destroyed.
 */
#include "engine/ui/Text.h"

#include "engine/render/RenderDevice.h"

namespace Engine {

Text::~Text() {
    RenderDevice::Forget(cache);
}

}  // namespace Engine
