#pragma once
// The three faces of advertising: one ad slot, a provider that owns slots, and the system
// that game code asks to show an ad.
#include <functional>

#include "yamble/ads/AdType.h"
#include "yamble/core/YObservable.h"

namespace Yamble::Ads {

class IAdsProvider;
class YAdSystem;

class IAd {
  public:
    virtual ~IAd() = default;
    virtual int Priority() const = 0;  // lower shows first
    virtual Core::YObservable<bool>& IsLoaded() = 0;
    virtual AdType Type() const = 0;
    // onDone runs when the ad has served its purpose (closed, or reward earned).
    virtual bool ShowAd(std::function<void()> onDone) = 0;
    virtual void InitAd(IAdsProvider& provider) = 0;
    virtual void OnDisabled() = 0;
};

class IAdsProvider {
  public:
    virtual ~IAdsProvider() = default;
    virtual bool IsTestMode() const = 0;
    virtual void InitAdsProvider(YAdSystem& adSystem) = 0;
};

class IAdSystem {
  public:
    virtual ~IAdSystem() = default;
    virtual Core::YObservable<bool>& IsDisabled() = 0;
    virtual bool Show(AdType type, std::function<void()> onComplete) = 0;
    virtual bool IsAvailable(AdType type) const = 0;
};

}  // namespace Yamble::Ads
