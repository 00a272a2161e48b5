#include "quendle/Register.h"

#include "engine/scene/ComponentType.h"
#include "quendle/ads/QDAdsSystem.h"
#include "quendle/cubbina/CBSplatGame.h"
#include "quendle/cubbina/CBSplatHudProgress.h"
#include "quendle/cubbina/CBSplatObject.h"
#include "quendle/cubbina/CBSplatPause.h"
#include "quendle/cubbina/CBSplatSplash.h"
#include "quendle/cubbina/CBSplatTxtCountdown.h"
#include "quendle/dunkora/DKSystem.h"
#include "quendle/dunkora/QDLoader.h"
#include "quendle/dunkora/QDSceneLoader.h"
#include "quendle/food/QDBackground.h"
#include "quendle/food/QDBtnBase.h"
#include "quendle/food/QDClock.h"
#include "quendle/food/QDDonutCutter.h"
#include "quendle/food/QDDough.h"
#include "quendle/food/QDDoughPan.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDFridge.h"
#include "quendle/food/QDGameController.h"
#include "quendle/food/QDIngredFlavor.h"
#include "quendle/food/QDIngredsInfo.h"
#include "quendle/food/QDInstructions.h"
#include "quendle/food/QDPageChill.h"
#include "quendle/food/QDPageDoughToPan.h"
#include "quendle/food/QDPageMix.h"
#include "quendle/food/QDPageRolling.h"
#include "quendle/food/QDPourTarget.h"
#include "quendle/food/QDRollingPin.h"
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
    ComponentTypes::Register<Dunkora::QDSceneLoader>("QDSceneLoader");
    ComponentTypes::Register<Dunkora::QDLoader>("QDLoader");
    ComponentTypes::Register<Food::QDGameController>("QDGameController");
    // The rolling page and its pieces.
    ComponentTypes::Register<Food::QDPageRolling>("QDPageRolling");
    ComponentTypes::Register<Food::QDRollingPin>("QDRollingPin");
    ComponentTypes::Register<Food::QDDough>("QDDough");
    ComponentTypes::Register<Food::QDDonutCutter>("QDDonutCutter");
    // Chilling and panning pages.
    ComponentTypes::Register<Food::QDPageChill>("QDPageChill");
    ComponentTypes::Register<Food::QDFridge>("QDFridge");
    ComponentTypes::Register<Food::QDClock>("QDClock");
    ComponentTypes::Register<Food::QDPageDoughToPan>("QDPageDoughToPan");
    ComponentTypes::Register<Food::QDDoughPan>("QDDoughPan");
    // The mixing page.
    ComponentTypes::Register<Food::QDPageMix>("QDPageMix");
    ComponentTypes::Register<Food::QDIngredFlavor>("QDIngredFlavor");
    ComponentTypes::Register<Food::QDPourTarget>("QDPourTarget");
    ComponentTypes::Register<Food::QDIngredsInfo>("QDIngredsInfo");
    // The splat game.
    ComponentTypes::Register<Cubbina::CBSplatGame>("CBSplatGame");
    ComponentTypes::Register<Cubbina::CBSplatObject>("CBSplatObject");
    ComponentTypes::Register<Cubbina::CBSplatHudProgress>("CBSplatHudProgress");
    ComponentTypes::Register<Cubbina::CBSplatPause>("CBSplatPause");
    ComponentTypes::Register<Cubbina::CBSplatSplash>("CBSplatSplash");
    ComponentTypes::Register<Cubbina::CBSplatTxtCountdown>("CBSplatTxtCountdown");
}

}  // namespace Quendle
