#pragma once
// A source of ads: owns the slots below its object and hands them to the ad system once its
// network is ready (a concrete provider calls InitAds then).
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/InterfaceRef.h"
#include "engine/scene/Ref.h"
#include "yamble/ads/IAd.h"

namespace Yamble::Ads {

class YAdsProviderBase : public Engine::Component, public IAdsProvider {
  public:
    bool isDisabled = false;  // this provider does not start
    bool isTestMode = false;  // slots use their test unit ids

    virtual std::string Id() const = 0;
    bool IsTestMode() const override { return isTestMode; }

    void InitAdsProvider(YAdSystem& adSystem) override;
    void InitAds();
    // The first slot of that type, or null.
    IAd* GetAdByType(AdType type) const;

    template <class F>
    static void Describe(F& f) {
        f.Field("isDisabled", &YAdsProviderBase::isDisabled);
        f.Field("isTestMode", &YAdsProviderBase::isTestMode);
    }

  protected:
    YAdSystem* AdSystem() const;

  private:
    Engine::Ref<YAdSystem> _adSystem;
    std::vector<Engine::InterfaceRef<IAd>> _ads;
};

}  // namespace Yamble::Ads
