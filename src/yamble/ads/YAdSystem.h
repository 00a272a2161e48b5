#pragma once
// The game's one door to advertising: game code asks for an ad of a type and never waits for
// it; providers below the engine's object fill one pool per type with their loaded slots.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "yamble/ads/AdPool.h"
#include "yamble/core/ISystem.h"

namespace Yamble::Ads {

class YAdsProviderBase;

class YAdSystem : public Engine::Component, public Core::ISystem, public IAdSystem {
  public:
    Engine::Event<const std::string&> OnAdManagerInitialized;
    Engine::Event<IAd&> OnAdLoaded;
    Engine::Event<IAd&> OnAdUnloaded;

    Core::YObservable<bool>& IsDisabled() override { return _isDisabled; }
    // False while disabled or when no slot of the type is loaded.
    bool Show(AdType type, std::function<void()> onComplete) override;
    bool IsAvailable(AdType type) const override;

    template <class T>
    T* GetProvider(bool assertIfNull = true) const;

    void InitSystem() override {}
    void StartSystem(Core::NoxEngine& gameEngine) override;
    void UpdateSystem(float) override {}

  private:
    AdPool* PoolOf(AdType type);
    const AdPool* PoolOf(AdType type) const;

    Core::YObservable<bool> _isDisabled{false};
    std::vector<Engine::Ref<YAdsProviderBase>> _adsProviders;
    // No pool for OpenAd.
    std::array<AdPool, 3> _adPools{AdPool(AdType::Banner), AdPool(AdType::Interstitial),
                                   AdPool(AdType::Rewarded)};
};

}  // namespace Yamble::Ads

#include "yamble/ads/YAdsProviderBase.h"
#include "yamble/utils/Assert.h"

template <class T>
T* Yamble::Ads::YAdSystem::GetProvider(bool assertIfNull) const {
    for (auto& p : _adsProviders)
        if (auto* t = dynamic_cast<T*>(p.Get())) return t;
    if (assertIfNull)
        Yamble::Core::Assert::If(true, "the ad system has no provider of the asked type");
    return nullptr;
}
