#pragma once
// A view of the promotion catalogue (the popup, the sidebar): it lies under the promotion
// system's object, is set up by it at start and updated by it every frame.
namespace Quendle::Promo {

class QDPromoSystem;

class IPromoController {
  public:
    virtual ~IPromoController() = default;
    virtual void InitPromoController(QDPromoSystem& system) = 0;
    virtual void UpdatePromoController(float dt) = 0;
};

}  // namespace Quendle::Promo
