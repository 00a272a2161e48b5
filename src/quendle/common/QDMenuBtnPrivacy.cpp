/*
 * Passes each click to QDParentalGate::OpenLink, which also deals with an empty address.
 */
#include "quendle/common/QDMenuBtnPrivacy.h"

#include "quendle/common/QDParentalGate.h"

namespace Quendle {

void QDMenuBtnPrivacy::OnPointerClick(Engine::PointerEventData&) {
    QDParentalGate::OpenLink(url.Get());
}

}  // namespace Quendle
