#pragma once
// The house network's view: its full-screen cards and its banner strip, drawn above the
// scene. An open card takes every pointer; its close control appears after the card's
// closeAfter, and a rewarded card counts down its watch time and reports the reward once the
// count has run out. The card shows one of the studio's apps, in turn. Frame loop only.
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ads/HouseAdDisplay.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "yamble/ui/touch/CTapHandler.h"

namespace Yamble::Ads {

class YAdMobManager;

class YAdCardView : public Engine::Component {
  public:
    struct Creative {
        std::string name;
        std::string tagline;
        Engine::SpritePtr icon;
        Engine::SpritePtr shot;

        template <class F>
        static void Describe(F& f) {
            f.Field("name", &Creative::name);
            f.Field("tagline", &Creative::tagline);
            f.Field("icon", &Creative::icon);
            f.Field("shot", &Creative::shot);
        }
    };

    Engine::Ref<Engine::SceneObject> card;  // the full-screen card, shown while open
    Engine::Ref<Engine::Text> headline;
    Engine::Ref<Engine::Image> appIcon;
    Engine::Ref<Engine::Image> appShot;
    Engine::Ref<Engine::Text> appName;
    Engine::Ref<Engine::Text> appTagline;
    Engine::Ref<Engine::SceneObject> testBadge;
    Engine::Ref<Engine::SceneObject> rewardBox;  // the watch progress, rewarded cards only
    Engine::Ref<Engine::Image> progressFill;
    Engine::Ref<Engine::Text> countdown;
    Engine::Ref<Engine::SceneObject> closeButton;
    Engine::Ref<Engine::SceneObject> banner;  // the strip, at the top or bottom edge
    std::vector<Creative> creatives;
    std::string interstitialHeadline = "A game from Quendle";
    std::string rewardedHeadline = "Watch to the end for a treat!";
    std::string countdownFormat = "Treat in {0}";
    std::string rewardText = "Treat earned!";

    // The provider whose network's banner the strip shows.
    void Attach(YAdMobManager& manager);
    // A card opened while another is up closes that one first.
    void Open(Engine::Ads::HouseAdCard card);
    void Close();
    bool IsOpen() const { return _open; }

    void Awake() override;
    bool UpdatesItself() const override { return true; }
    void Update(float dt) override;
    void OnDestroy() override;

    template <class F>
    static void Describe(F& f) {
        f.Field("card", &YAdCardView::card);
        f.Field("headline", &YAdCardView::headline);
        f.Field("appIcon", &YAdCardView::appIcon);
        f.Field("appShot", &YAdCardView::appShot);
        f.Field("appName", &YAdCardView::appName);
        f.Field("appTagline", &YAdCardView::appTagline);
        f.Field("testBadge", &YAdCardView::testBadge);
        f.Field("rewardBox", &YAdCardView::rewardBox);
        f.Field("progressFill", &YAdCardView::progressFill);
        f.Field("countdown", &YAdCardView::countdown);
        f.Field("closeButton", &YAdCardView::closeButton);
        f.Field("banner", &YAdCardView::banner);
        f.Field("creatives", &YAdCardView::creatives);
        f.Field("interstitialHeadline", &YAdCardView::interstitialHeadline);
        f.Field("rewardedHeadline", &YAdCardView::rewardedHeadline);
        f.Field("countdownFormat", &YAdCardView::countdownFormat);
        f.Field("rewardText", &YAdCardView::rewardText);
    }

  private:
    void ShowCreative();
    void UpdateCard(float dt);
    void UpdateBanner();

    Engine::Ref<YAdMobManager> _manager;
    Engine::Ads::HouseAdCard _card;
    bool _open = false;
    bool _watched = false;
    float _elapsed = 0;
    int _next = 0;  // the creative the next card shows
    int _shownSeconds = -1;
    std::unique_ptr<UI::CTapHandler> _close;
};

}  // namespace Yamble::Ads
