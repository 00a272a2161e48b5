/*
 * Collects links from the announced groups and shows them one at a time, driven by scene changes.
 * OnGroup fills the list and sets IsReady, TryShow counts scene changes, and Show picks the next
 * link and starts the pulse. Hide fades out and switches the object off only when the fade ends.
 * The two animations advance only through UpdatePromoController, and while either runs both Show
 * and Hide are ignored.
 */
#include "quendle/promo/QDPromoPopup.h"

#include "quendle/common/AnimUtils.h"
#include "quendle/promo/QDPromoSystem.h"
#include "quendle/promo/StoreLink.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/extensions/StringExt.h"

namespace Quendle::Promo {

using Yamble::Tween::Easing;
using Yamble::Tween::Timing;

void QDPromoPopup::InitPromoController(QDPromoSystem& system) {
    // Without an engine or an audio system _sfx stays unset and closing is silent.
    if (system.Engine)
        if (auto* audio = system.Engine->GetSystem<Yamble::Audio::YAudioSystem>(false))
            _sfx.Reset(audio->GetManager<Yamble::Audio::YSfxManager>());
    system.OnGroupDownloaded.Add(*this, [this](auto& group) { OnGroup(group); });
    if (system.Engine) system.Engine->OnChangeScene.Add(*this, [this](const auto&) { TryShow(); });
    if (Engine::SceneObject* close = btnClose.Get())
        _taps.push_back(
            std::make_unique<Yamble::UI::CTapHandler>(*close, [this](Engine::Vec2) { Hide(); }));
    if (Engine::SceneObject* open = btnOpen.Get())
        _taps.push_back(
            std::make_unique<Yamble::UI::CTapHandler>(*open, [this](Engine::Vec2) { OpenURL(); }));
    SetActive(false);
}

// Every group replaces the list: with several groups the last one counts.
void QDPromoPopup::OnGroup(Yamble::Promo::PromoGroupModel& group) {
    _links.clear();
    // Matching links are moved out of the system's catalogue, so a controller notified later must
    // not count on these entries. The sidebar takes another picture type by default.
    for (auto& link : group.Links())
        if (Yamble::Core::StringExt::CompareStandard(link.ImageModel.type, thumbId))
            _links.push_back(std::move(link));
    IsReady = !_links.empty();
}

void QDPromoPopup::UpdatePromoController(float dt) {
    _twHide.Update(dt);
    _twShow.Update(dt);
}

void QDPromoPopup::TryShow() {
    if (!IsReady) return;
    // With a count of 3, changes one to three return here and the fourth shows. Changes before the
    // first usable group are not counted, since IsReady is tested first.
    if (++_counterSceneChanges <= sceneChangesCount) return;
    _counterSceneChanges = 0;
    Show();
}

void QDPromoPopup::Show() {
    if (!IsReady || IsTransitioning()) return;
    // Starts from -1, so three links give 0, 1, 2, 0. The comparison also catches an index left
    // beyond the end by a shorter new list.
    if (++_curShowingIdx >= int(_links.size())) _curShowingIdx = 0;
    const Yamble::Promo::PromoModel& app = _links[std::size_t(_curShowingIdx)].Model;
    if (Engine::Image* thumb = imgThumb.Get()) thumb->sprite = app.GetSpriteByType(thumbId);
    if (Engine::Image* icon = imgIcon.Get()) icon->sprite = app.GetSpriteByType(iconId);
    if (Engine::Text* title = txtTitle.Get()) title->text = app.title;
    SetActive(true);
    AnimUtils::Pulse(_twShow, 1).OnLerp.Add([this](Engine::Vec2 s) {
        if (Engine::SceneObject* body = rectContainer.Get()) {
            body->rect.localScale.x = s.x;
            body->rect.localScale.y = s.y;
        }
    });
}

void QDPromoPopup::Hide() {
    if (IsTransitioning()) return;
    if (auto* sfx = _sfx.Get()) sfx->PlaySound(sfxShow);
    _twHide
        .Start([this] { SetActive(false); }, Timing(kHideDuration, Easing::Linear), 1.0f, 0.0f,
               true)
        .OnLerp.Add([this](float a) { SetAlpha(a); });
}

void QDPromoPopup::OpenURL() {
    if (const Yamble::Promo::PromoLinkModel* link = CurShowingModel()) OpenStoreLink(*link);
}

// Alpha goes with the switch: a finished fade leaves it at 0, and the next showing would otherwise
// be invisible.
void QDPromoPopup::SetActive(bool active) {
    Object().SetActive(active);
    SetAlpha(active ? 1.0f : 0.0f);
}

void QDPromoPopup::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

const Yamble::Promo::PromoLinkModel* QDPromoPopup::CurShowingModel() const {
    // Nothing shown yet is -1; a new group may also have left fewer links than the old index
    // needs.
    if (_curShowingIdx < 0 || _curShowingIdx >= int(_links.size())) return nullptr;
    return &_links[std::size_t(_curShowingIdx)];
}

}  // namespace Quendle::Promo
