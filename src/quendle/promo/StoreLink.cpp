/*
 * Sends a promotion's link to the parental gate unless it is a non-empty address that is not a web
 * one.
 */
#include "quendle/promo/StoreLink.h"

#include <string>

#include "engine/app/Runtime.h"
#include "engine/platform/UrlOpener.h"
#include "quendle/common/QDParentalGate.h"

namespace Quendle::Promo {

bool OpenStoreLink(const Yamble::Promo::PromoLinkModel& link) {
    const std::string url = link.Link();
    // An empty link passes this test, so the gate gets it unlogged.
    if (!url.empty() && !Engine::UrlOpener::IsWebUrl(url)) {
        Engine::CurrentRun().log.Warning("promotion: the store page of '" + link.Model.id +
                                         "' is not an http or https address; not opened");
        return false;
    }
    return QDParentalGate::OpenLink(url);
}

}  // namespace Quendle::Promo
