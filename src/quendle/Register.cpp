/*
 * Ties the games' component classes to the strings that scene files name them by, in one flat run
 * of calls with no branches and no state of its own. Each string is the bare class name without
 * its namespace, so the Food, Dunkora, Promo, Ads and Cubbina classes share one set of names and
 * must not clash. The registry calls are templates on the class, which is why the headers are
 * pulled in above. One class is a data asset and goes to a separate registry. The function has to
 * run before a scene that uses these names is loaded.
 */
#include "quendle/Register.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/DataAsset.h"
#include "quendle/ads/QDAdsSystem.h"
#include "quendle/alert/QDAlertSystem.h"
#include "quendle/alert/QDConfirmScreen.h"
#include "quendle/common/QDAdsToggle.h"
#include "quendle/common/QDAnims.h"
#include "quendle/common/QDAudioToggle.h"
#include "quendle/common/QDAutoPlayAnim.h"
#include "quendle/common/QDBezierMove.h"
#include "quendle/common/QDBtnToggle.h"
#include "quendle/common/QDCornerTabBar.h"
#include "quendle/common/QDCornerTabPage.h"
#include "quendle/common/QDLogger.h"
#include "quendle/common/QDMenuBtnPrivacy.h"
#include "quendle/common/QDParentalGate.h"
#include "quendle/common/QDParentsCorner.h"
#include "quendle/common/QDPlatformHelper.h"
#include "quendle/common/QDSettingText.h"
#include "quendle/cubbina/CBSplatGame.h"
#include "quendle/cubbina/CBSplatHudProgress.h"
#include "quendle/cubbina/CBSplatObject.h"
#include "quendle/cubbina/CBSplatPause.h"
#include "quendle/cubbina/CBSplatSplash.h"
#include "quendle/cubbina/CBSplatTxtCountdown.h"
#include "quendle/dunkora/DKMenuController.h"
#include "quendle/dunkora/DKSelectFlavorController.h"
#include "quendle/dunkora/DKSelectFlavorItem.h"
#include "quendle/dunkora/DKSystem.h"
#include "quendle/dunkora/QDLoader.h"
#include "quendle/dunkora/QDSceneLoader.h"
#include "quendle/food/QDBackground.h"
#include "quendle/food/QDBtnBase.h"
#include "quendle/food/QDBtnDecor.h"
#include "quendle/food/QDClock.h"
#include "quendle/food/QDDonutCutter.h"
#include "quendle/food/QDDonutDecor.h"
#include "quendle/food/QDDough.h"
#include "quendle/food/QDDoughPan.h"
#include "quendle/food/QDFinalDonut.h"
#include "quendle/food/QDFingerTutor.h"
#include "quendle/food/QDFridge.h"
#include "quendle/food/QDFryDonut.h"
#include "quendle/food/QDFryingPan.h"
#include "quendle/food/QDGameController.h"
#include "quendle/food/QDIngredFlavor.h"
#include "quendle/food/QDIngredsInfo.h"
#include "quendle/food/QDInstructions.h"
#include "quendle/food/QDJellyInjector.h"
#include "quendle/food/QDJellyJar.h"
#include "quendle/food/QDPageChill.h"
#include "quendle/food/QDPageDecor.h"
#include "quendle/food/QDPageDoughToPan.h"
#include "quendle/food/QDPageFillJelly.h"
#include "quendle/food/QDPageFry.h"
#include "quendle/food/QDPageMix.h"
#include "quendle/food/QDPageRolling.h"
#include "quendle/food/QDPourTarget.h"
#include "quendle/food/QDRollingPin.h"
#include "quendle/food/QDScrollItem.h"
#include "quendle/food/QDScrollSelectContainer.h"
#include "quendle/food/QDSelectJelly.h"
#include "quendle/food/QDSubPageInjectJelly.h"
#include "quendle/layout/QDAspectScaler.h"
#include "quendle/layout/QDCanvasMatchAdjuster.h"
#include "quendle/layout/QDFitToParent.h"
#include "quendle/layout/QDRootCanvasCompensator.h"
#include "quendle/promo/QDLocalCrossPromo.h"
#include "quendle/promo/QDLocalCrossPromoIcon.h"
#include "quendle/promo/QDPromoPopup.h"
#include "quendle/promo/QDPromoSidebar.h"
#include "quendle/promo/QDPromoSystem.h"
#include "quendle/promo/QDSidebarGrid.h"
#include "quendle/promo/QDSidebarItemBase.h"
#include "quendle/rateus/QDRateUs.h"

namespace Quendle {

// A new component needs its header above and a line here. The compiler checks the class but not
// the string, so a misspelt name still builds and only shows when a scene file asks for it.
// Renaming a class does not change its string; if the string changes too, the scene files must
// follow.
void RegisterComponents() {
    using Engine::ComponentTypes;
    // The layout classes sit directly in Quendle, so they are written without an inner namespace.
    ComponentTypes::Register<QDAspectScaler>("QDAspectScaler");
    ComponentTypes::Register<QDCanvasMatchAdjuster>("QDCanvasMatchAdjuster");
    ComponentTypes::Register<QDRootCanvasCompensator>("QDRootCanvasCompensator");
    ComponentTypes::Register<QDFitToParent>("QDFitToParent");
    // This string serves scene files only. Code such as QDAdsToggle fetches the ads system by its
    // class, through the engine's GetSystem.
    ComponentTypes::Register<Ads::QDAdsSystem>("QDAdsSystem");
    // The namespace is dropped but the class's own prefix stays: Dunkora::DKSystem is plain
    // "DKSystem" in a scene file.
    ComponentTypes::Register<Dunkora::DKSystem>("DKSystem");
    ComponentTypes::Register<Promo::QDPromoSystem>("QDPromoSystem");
    ComponentTypes::Register<Food::QDInstructions>("QDInstructions");
    ComponentTypes::Register<Food::QDFingerTutor>("QDFingerTutor");
    ComponentTypes::Register<Food::QDBackground>("QDBackground");
    // QDConfirmScreen refers to its two answer buttons by this type, so the objects behind btnYes
    // and btnNo need this component or one derived from it.
    ComponentTypes::Register<Food::QDBtnBase>("QDBtnBase");
    // The prefix does not tell the namespace: QDSceneLoader and QDLoader belong to Dunkora, while
    // other QD classes are in Food, Promo, Ads or Quendle itself.
    ComponentTypes::Register<Dunkora::QDSceneLoader>("QDSceneLoader");
    ComponentTypes::Register<Dunkora::QDLoader>("QDLoader");
    ComponentTypes::Register<Food::QDGameController>("QDGameController");
    // The rolling page and its pieces.
    ComponentTypes::Register<Food::QDPageRolling>("QDPageRolling");
    // A call covers one class, so registering the page does not cover the pieces it works with.
    ComponentTypes::Register<Food::QDRollingPin>("QDRollingPin");
    ComponentTypes::Register<Food::QDDough>("QDDough");
    ComponentTypes::Register<Food::QDDonutCutter>("QDDonutCutter");
    // Chilling and panning pages.
    ComponentTypes::Register<Food::QDPageChill>("QDPageChill");
    // This group serves two pages, QDPageChill and QDPageDoughToPan, each registered like any
    // other component.
    ComponentTypes::Register<Food::QDFridge>("QDFridge");
    ComponentTypes::Register<Food::QDClock>("QDClock");
    ComponentTypes::Register<Food::QDPageDoughToPan>("QDPageDoughToPan");
    ComponentTypes::Register<Food::QDDoughPan>("QDDoughPan");
    // The mixing page.
    ComponentTypes::Register<Food::QDPageMix>("QDPageMix");
    ComponentTypes::Register<Food::QDIngredFlavor>("QDIngredFlavor");
    ComponentTypes::Register<Food::QDPourTarget>("QDPourTarget");
    ComponentTypes::Register<Food::QDIngredsInfo>("QDIngredsInfo");
    // The alert dialog.
    ComponentTypes::Register<QDAlertSystem>("QDAlertSystem");
    // The frying page.
    ComponentTypes::Register<Food::QDPageFry>("QDPageFry");
    // QDFryingPan and QDFryDonut are easy to mix up. With their strings swapped the code would
    // still compile, and scene files would get the wrong class.
    ComponentTypes::Register<Food::QDFryingPan>("QDFryingPan");
    ComponentTypes::Register<Food::QDFryDonut>("QDFryDonut");
    // The menu and flavour choice.
    ComponentTypes::Register<Dunkora::DKMenuController>("DKMenuController");
    ComponentTypes::Register<Dunkora::DKSelectFlavorController>("DKSelectFlavorController");
    ComponentTypes::Register<Dunkora::DKSelectFlavorItem>("DKSelectFlavorItem");
    // Shared UI pieces.
    ComponentTypes::Register<QDBtnToggle>("QDBtnToggle");
    ComponentTypes::Register<QDBezierMove>("QDBezierMove");
    ComponentTypes::Register<QDAutoPlayAnim>("QDAutoPlayAnim");
    // QDAnims is a component and needs a name; the pulse in AnimUtils is a free function and needs
    // none.
    ComponentTypes::Register<QDAnims>("QDAnims");
    // The decorating page.
    ComponentTypes::Register<Food::QDPageDecor>("QDPageDecor");
    ComponentTypes::Register<Food::QDFinalDonut>("QDFinalDonut");
    ComponentTypes::Register<Food::QDDonutDecor>("QDDonutDecor");
    // No include above bears this class's name; its declaration arrives through one of the other
    // headers, so take care when removing an include that looks unused.
    ComponentTypes::Register<Food::QDDonutDecorUnique>("QDDonutDecorUnique");
    ComponentTypes::Register<Food::QDScrollSelectContainer>("QDScrollSelectContainer");
    ComponentTypes::Register<Food::QDScrollItem>("QDScrollItem");
    // Has its own entry beside QDBtnBase, since a scene file picks the exact class by its string.
    ComponentTypes::Register<Food::QDBtnDecor>("QDBtnDecor");
    // The jelly page.
    ComponentTypes::Register<Food::QDPageFillJelly>("QDPageFillJelly");
    ComponentTypes::Register<Food::QDSubPageInjectJelly>("QDSubPageInjectJelly");
    ComponentTypes::Register<Food::QDJellyInjector>("QDJellyInjector");
    ComponentTypes::Register<Food::QDJellyJar>("QDJellyJar");
    ComponentTypes::Register<Food::QDSelectJelly>("QDSelectJelly");
    // Lives directly in Quendle, unlike the Food classes around it. Its Describe lists the canvas
    // group, the fade time and the two buttons; OnYes and OnNo are not listed, so listeners are
    // added in code.
    ComponentTypes::Register<QDConfirmScreen>("QDConfirmScreen");
    // App shell services.
    ComponentTypes::Register<QDRateUs>("QDRateUs");
    // QDAdsToggle looks for this gate with QDParentalGate::Find() and leaves the ads switch as it
    // is when there is none.
    ComponentTypes::Register<QDParentalGate>("QDParentalGate");
    ComponentTypes::Register<QDLogger>("QDLogger");
    ComponentTypes::Register<QDMenuBtnPrivacy>("QDMenuBtnPrivacy");
    ComponentTypes::Register<QDParentsCorner>("QDParentsCorner");
    ComponentTypes::Register<QDCornerTabBar>("QDCornerTabBar");
    ComponentTypes::Register<QDCornerTabPage>("QDCornerTabPage");
    ComponentTypes::Register<QDAudioToggle>("QDAudioToggle");
    // Depends on QDAdsSystem: when the engine has none, the toggle never creates its tap handler
    // and does not react to taps.
    ComponentTypes::Register<QDAdsToggle>("QDAdsToggle");
    ComponentTypes::Register<QDSettingText>("QDSettingText");
    // The one entry that goes to DataAssets. It passes no string and adds no component name, so
    // moving it to ComponentTypes would change how it is found.
    Engine::DataAssets::Register<QDPlatformHelper>();
    // The cross-promotion's views.
    ComponentTypes::Register<Promo::QDLocalCrossPromo>("QDLocalCrossPromo");
    // Only the views are here; QDPromoSystem is registered near the top, beside the ads system.
    ComponentTypes::Register<Promo::QDLocalCrossPromoIcon>("QDLocalCrossPromoIcon");
    ComponentTypes::Register<Promo::QDPromoPopup>("QDPromoPopup");
    ComponentTypes::Register<Promo::QDPromoSidebar>("QDPromoSidebar");
    // Registered under its own name despite the Base ending, so a scene file can name it directly.
    ComponentTypes::Register<Promo::QDSidebarItemBase>("QDSidebarItemBase");
    ComponentTypes::Register<Promo::QDSidebarGrid>("QDSidebarGrid");
    // The splat game.
    ComponentTypes::Register<Cubbina::CBSplatGame>("CBSplatGame");
    // The Cubbina classes carry the CB prefix, which keeps their names apart from the QD and DK
    // ones in the shared set.
    ComponentTypes::Register<Cubbina::CBSplatObject>("CBSplatObject");
    ComponentTypes::Register<Cubbina::CBSplatHudProgress>("CBSplatHudProgress");
    ComponentTypes::Register<Cubbina::CBSplatPause>("CBSplatPause");
    ComponentTypes::Register<Cubbina::CBSplatSplash>("CBSplatSplash");
    // With this line each of the six cubbina headers above has its entry; an include alone would
    // not make a class known to scene files.
    ComponentTypes::Register<Cubbina::CBSplatTxtCountdown>("CBSplatTxtCountdown");
}

}  // namespace Quendle
