#pragma once
// Opening a promoted app's store page. The catalogue comes from a server, so a page that is
// not http or https is never opened, nor is a grown-up asked about it: it is logged once per
// tap and nothing happens. Web pages go through the parental gate like every outside link.
#include "yamble/promo/PromoModels.h"

namespace Quendle::Promo {

// Whether the gate was asked.
bool OpenStoreLink(const Yamble::Promo::PromoLinkModel& link);

}  // namespace Quendle::Promo
