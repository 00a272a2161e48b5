#include "quendle/Register.h"

#include "engine/scene/ComponentType.h"
#include "quendle/ads/QDAdsSystem.h"
#include "quendle/dunkora/DKSystem.h"
#include "quendle/food/QDBackground.h"
#include "quendle/food/QDBtnBase.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDIngredFlavor.h"
#include "quendle/food/QDIngredsInfo.h"
#include "quendle/food/QDInstructions.h"
#include "quendle/food/QDPageMix.h"
#include "quendle/food/QDPourTarget.h"
#include "quendle/layout/QDAspectScaler.h"
#include "quendle/layout/QDCanvasMatchAdjuster.h"
#include "quendle/layout/QDFitToParent.h"
#include "quendle/layout/QDRootCanvasCompensator.h"

namespace Quendle {

void RegisterComponents() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<QDAspectScaler>("QDAspectScaler");
    ComponentTypes::Register<QDCanvasMatchAdjuster>("QDCanvasMatchAdjuster");
    ComponentTypes::Register<QDRootCanvasCompensator>("QDRootCanvasCompensator");
    ComponentTypes::Register<QDFitToParent>("QDFitToParent");
    ComponentTypes::Register<Ads::QDAdsSystem>("QDAdsSystem");
    ComponentTypes::Register<Dunkora::DKSystem>("DKSystem");
    ComponentTypes::Register<Food::QDInstructions>("QDInstructions");
    ComponentTypes::Register<Food::QDFingerTutor>("QDFingerTutor");
    ComponentTypes::Register<Food::QDBackground>("QDBackground");
    ComponentTypes::Register<Food::QDBtnBase>("QDBtnBase");
    // The mixing page.
    ComponentTypes::Register<Food::QDPageMix>("QDPageMix");
    ComponentTypes::Register<Food::QDIngredFlavor>("QDIngredFlavor");
    ComponentTypes::Register<Food::QDPourTarget>("QDPourTarget");
    ComponentTypes::Register<Food::QDIngredsInfo>("QDIngredsInfo");
}

}  // namespace Quendle
