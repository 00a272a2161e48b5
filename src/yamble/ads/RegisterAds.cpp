#include "engine/scene/ComponentType.h"
#include "yamble/Register.h"
#include "yamble/ads/YAdSystem.h"

namespace Yamble {

void RegisterAdsComponents() {
    Engine::ComponentTypes::Register<Ads::YAdSystem>("YAdSystem");
}

}  // namespace Yamble
