/*
 * Draws the house network's full-screen cards and places its banner strip. Open fills the card and
 * runs a first update; Update then advances the card's clock and follows the network's visible
 * banner each frame. The card's callbacks are taken out of it before they are called, because they
 * may open another card and overwrite the shared state.
 */
#include "yamble/ads/admob/YAdCardView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/ads/HouseAdNetwork.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "yamble/ads/admob/YAdMobManager.h"

namespace Yamble::Ads {

namespace {

void SetActive(Engine::SceneObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

std::string Format(const std::string& format, int value) {
    std::string s = format;
    // Replaces just the first placeholder: \"Treat in {0}\" with 5 gives \"Treat in 5\". A format
    // without one comes back unchanged.
    if (auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, std::to_string(value));
    return s;
}

}  // namespace

void YAdCardView::Awake() {
    SetActive(card.Get(), false);
    SetActive(banner.Get(), false);
    if (Engine::SceneObject* close = closeButton.Get())
        _close = std::make_unique<UI::CTapHandler>(*close, [this](Engine::Vec2) { Close(); });
}

void YAdCardView::Attach(YAdMobManager& manager) {
    _manager.Reset(&manager);
}

void YAdCardView::Open(Engine::Ads::HouseAdCard next) {
    // Runs the earlier card's closed callback before its state is overwritten below.
    if (_open) Close();
    _card = std::move(next);
    _open = true;
    _watched = false;
    _elapsed = 0;
    // No count is ever -1, so the first update of a card with watch time left writes its
    // countdown.
    _shownSeconds = -1;
    const bool rewarded = _card.kind == Engine::Ads::HouseAdKind::Rewarded;
    if (auto* text = headline.Get())
        text->text = rewarded ? rewardedHeadline : interstitialHeadline;
    SetActive(testBadge.Get(), _card.test);
    SetActive(rewardBox.Get(), rewarded);
    SetActive(closeButton.Get(), false);
    ShowCreative();
    SetActive(card.Get(), true);
    // Sets the close control and countdown before the next frame. A rewarded card with no watch
    // time reports its reward right here.
    UpdateCard(0);
}

void YAdCardView::ShowCreative() {
    if (creatives.empty()) return;
    const Creative& c = creatives[std::size_t(_next) % creatives.size()];
    // With three creatives the cards show 0, 1, 2, then 0 again.
    _next = int((std::size_t(_next) + 1) % creatives.size());
    if (auto* image = appIcon.Get()) image->sprite = c.icon;
    if (auto* image = appShot.Get()) image->sprite = c.shot;
    if (auto* text = appName.Get()) text->text = c.name;
    if (auto* text = appTagline.Get()) text->text = c.tagline;
}

void YAdCardView::Close() {
    if (!_open) return;
    // Cleared before the callback, so an Open made from inside it does not close this card a
    // second time.
    _open = false;
    SetActive(card.Get(), false);
    // Taken out first: the callback may open the next card.
    auto closed = std::exchange(_card.closed, nullptr);
    // Closing early forfeits the reward. This must precede the closed callback, or it could wipe
    // the reward of a card opened there.
    _card.watched = nullptr;
    if (closed) closed();
}

void YAdCardView::Update(float dt) {
    if (_open) UpdateCard(dt);
    UpdateBanner();
}

void YAdCardView::UpdateCard(float dt) {
    _elapsed += dt;
    SetActive(closeButton.Get(), _elapsed >= _card.closeAfter);
    if (_card.kind != Engine::Ads::HouseAdKind::Rewarded) return;
    const float watch = std::max(_card.watchSeconds, 0.0f);
    // A watch time of zero shows a full bar and avoids dividing by zero.
    if (auto* fill = progressFill.Get())
        fill->fillAmount = watch > 0 ? std::min(_elapsed / watch, 1.0f) : 1.0f;
    if (!_watched && _elapsed >= watch) {
        _watched = true;
        if (auto* text = countdown.Get()) text->text = rewardText;
        if (auto watched = std::exchange(_card.watched, nullptr)) watched();
        // The callback may have closed or replaced the card, so nothing after it may rely on the
        // values read above.
        return;
    }
    // Rounded up: with 5 seconds to watch, 4.2 elapsed leaves 1. The text is rewritten only when
    // this number changes.
    const int left = int(std::ceil(watch - _elapsed));
    if (_watched || left == _shownSeconds) return;
    _shownSeconds = left;
    if (auto* text = countdown.Get()) text->text = Format(countdownFormat, left);
}

void YAdCardView::UpdateBanner() {
    Engine::SceneObject* strip = banner.Get();
    if (!strip) return;
    const YAdMobManager* manager = _manager.Get();
    const Engine::Ads::HouseAdNetwork* network = manager ? manager->Network() : nullptr;
    auto visible = network ? network->VisibleBanner() : nullptr;
    SetActive(strip, visible != nullptr);
    if (!visible) return;
    const float edge = visible->Position() == Engine::Ads::AdPosition::Top ? 1.0f : 0.0f;
    Engine::RectTransform& rect = strip->rect;
    // Anchors and pivot share one edge, 1 for top and 0 for bottom, so the strip switches sides
    // without a change to its offset.
    rect.anchorMin = {0.5f, edge};
    rect.anchorMax = {0.5f, edge};
    rect.pivot = {0.5f, edge};
}

void YAdCardView::OnDestroy() {
    // A card still open when the view dies runs its closed callback, so its caller is not left
    // waiting.
    Close();
}

}  // namespace Yamble::Ads
