#pragma once
// What the network's three slot kinds share: the designer's delay and priority, the loaded
// flag, the owning provider, the one-shot timer of the pending request (advanced every frame
// by the slot itself), and the way every network callback reaches the slot: posted to the
// frame loop and run there only while the slot lives.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "yamble/ads/IAd.h"
#include "yamble/chrono/ObservableTimer.h"

namespace Engine::Ads {
class HouseAdNetwork;
}

namespace Yamble::Ads {

class YAdMobManager;

class YAdMobSlot : public Engine::Component, public IAd {
  public:
    float delayLoad = 0;  // seconds before each request
    int priority = 0;

    int Priority() const override { return priority; }
    Core::YObservable<bool>& IsLoaded() override { return _isLoaded; }
    virtual void RequestAd() = 0;
    // True while a request waits for its delay.
    bool IsWaiting() const { return _timer.has_value(); }

    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;

    template <class F>
    static void Describe(F& f) {
        f.Field("delayLoad", &YAdMobSlot::delayLoad);
        f.Field("priority", &YAdMobSlot::priority);
    }

  protected:
    void KeepProvider(IAdsProvider& provider);
    YAdMobManager* Provider() const { return _provider.Get(); }
    bool IsTestMode() const;
    // The provider's network; null (and the slot stays empty) when it has none.
    Engine::Ads::HouseAdNetwork* Network() const;
    // RequestAd once delayLoad has passed.
    void StartTimer();

    // A callback for the network's thread: each call is posted to the frame loop and runs
    // there, unless the slot has gone by then.
    template <class... Args>
    std::function<void(Args...)> OnFrameLoop(std::function<void(Args...)> fn) {
        return [&actions = Engine::CurrentRun().frameActions, token = Token(),
                fn = std::move(fn)](Args... args) {
            actions.Post([token, fn, args...] {
                if (!token.expired()) fn(args...);
            });
        };
    }

    Core::YObservable<bool> _isLoaded{false};

  private:
    Engine::Ref<YAdMobManager> _provider;
    std::optional<Chrono::ObservableTimer> _timer;
};

}  // namespace Yamble::Ads
