/*
 * Runs a picker for one category at a time. Show activates the object, starts the fade and the
 * panel's pulse, and passes the list from ModelsOf to RenderScroll, which fills a pool of entries
 * and has LayOut place them. A click on an entry goes through OnClickItem to Hide and then to the
 * OnSelectItem event. Fading in and fading out share _twFloat, so the later one takes over, and
 * the tweens advance only through UpdateGameElement.
 */
#include "quendle/food/QDScrollSelectContainer.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/scene/SceneCheck.h"
#include "quendle/food/Constants.h"
#include "yamble/extensions/SceneObjectExt.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/food/FoodFx.h"
#include "yamble/food/YFGameController.h"

namespace Quendle::Food {

namespace {
constexpr float kFade = 0.3f;  // seconds
}

void QDScrollSelectContainer::InitGameElement(Yamble::Food::YFGameController& gc) {
    _sfx = gc.Sfx;
}

void QDScrollSelectContainer::UpdateGameElement(float dt) {
    _twFloat.Update(dt);
    _twPulse.Update(dt);
}

void QDScrollSelectContainer::Show(const std::string& id) {
    Object().SetActive(true);
    Animate(
        0, 1, [this](float a) { SetAlpha(a); }, nullptr);
    _twPulse
        .Start(nullptr, Yamble::Anim::YAnimFactory::PulseSteps(1, 1, Yamble::Tween::Easing::Linear),
               true)
        .OnLerp.Add([this](Engine::Vec2 s) {
            if (Engine::SceneObject* panel = scrollPanel.Get()) {
                panel->rect.localScale.x = s.x;
                panel->rect.localScale.y = s.y;
            }
        });
    RenderScroll(ModelsOf(id));
}

void QDScrollSelectContainer::Announce() const {
    std::vector<std::string> paths;
    for (const ScrollSelectionModel& model : selectionModels)
        for (const ScrollSelectionResourceModel& resource : model.resources)
            resource.AddPicturePaths(paths);
    if (!paths.empty())
        Engine::CurrentRun().resources.Prefetch([paths = std::move(paths)] { return paths; });
}

// Built on the first show of a category and kept.
const std::vector<DecorItemModel>& QDScrollSelectContainer::ModelsOf(const std::string& id) {
    // The key is the id as asked for, and a hit skips GetModels, so a change to selectionModels
    // after a category's first show is not picked up.
    if (const auto cached = _decorItems.find(id); cached != _decorItems.end())
        return cached->second;
    const auto model = std::find_if(
        selectionModels.begin(), selectionModels.end(),
        [&](const auto& m) { return Yamble::Core::StringExt::CompareStandard(m.id, id); });
    // Static because a reference to it is returned. An unknown id is not cached and is searched
    // for again next time.
    static const std::vector<DecorItemModel> kNone;
    if (model == selectionModels.end()) return kNone;
    // References into a std::map survive later inserts, so the returned list stays valid while
    // other categories are added.
    return _decorItems[id] = model->GetModels();
}

void QDScrollSelectContainer::RenderScroll(const std::vector<DecorItemModel>& models) {
    const QDScrollItem* tmpl = templateItem.Get();
    Engine::SceneObject* parent = parentItem.Get();
    // The pool only grows: with 4 entries and 6 models two are cloned, and a later list of 3
    // models leaves three entries switched off below. A failed clone ends the loop, which would
    // otherwise never finish.
    while (tmpl && parent && _items.size() < models.size()) {
        auto* item = Yamble::Core::SceneObjectExt::Clone<QDScrollItem>(tmpl->Object(), parent);
        if (!item) break;
        item->InitScrollItem([this, item](const DecorItemModel& m) { OnClickItem(*item, m); });
        _items.emplace_back(item);
    }
    for (std::size_t i = 0; i < _items.size(); ++i) {
        QDScrollItem* item = _items[i].Get();
        if (!item) continue;
        if (i < models.size()) item->SetModel(models[i]);
        item->Object().SetActive(i < models.size());
    }
    LayOut(std::min(models.size(), _items.size()));
}

// The shown entries in a row centred on the template's place.
void QDScrollSelectContainer::LayOut(std::size_t count) {
    const QDScrollItem* tmpl = templateItem.Get();
    const Engine::SceneObject* parent = parentItem.Get();
    if (!tmpl || !parent || count == 0) return;
    const float width = parent->rect.GetRect().width;
    // For a parent 500 wide and a spacing of 112, 4 entries keep 112 since 500 / 4 is 125, while 6
    // entries close up to about 83. The return above keeps count from being zero here.
    const float step = std::min(itemSpacing, width / float(count));
    const Engine::Vec2 centre = tmpl->Rect().anchoredPosition;
    // Offsets are symmetric about the centre: at a step of 112, 3 entries sit at -112, 0 and 112,
    // and 4 at -168, -56, 56 and 168.
    for (std::size_t i = 0; i < count; ++i)
        if (QDScrollItem* item = _items[i].Get())
            item->Rect().anchoredPosition =
                centre + Engine::Vec2{(float(i) - float(count - 1) / 2) * step, 0};
}

void QDScrollSelectContainer::Animate(float from, float to, std::function<void(float)> cur,
                                      std::function<void()> onDone) {
    // Has to come before cur is moved into the tween below.
    if (cur) cur(from);  // no frame at a stale value
    _twFloat.Start(std::move(onDone), Yamble::Tween::Timing(kFade), from, to, true)
        .OnLerp.Add(std::move(cur));
}

void QDScrollSelectContainer::OnClickItem(QDScrollItem&, const DecorItemModel& model) {
    const DecorItemModel picked = model;  // the entry may show another item by the end
    // Hide only starts the fade, so the listeners hear of the pick at once, while the object is
    // still active.
    Hide();
    OnSelectItem(picked);
}

void QDScrollSelectContainer::Hide() {
    Yamble::Food::PlaySfx(_sfx.Get(), std::string(Constants::SfxTap));
    // Deactivation waits for the end of the fade, or the fade would not be seen. A Show in the
    // meantime replaces this tween and with it the pending deactivation.
    Animate(
        1, 0, [this](float a) { SetAlpha(a); }, [this] { Object().SetActive(false); });
}

void QDScrollSelectContainer::SetAlpha(float alpha) {
    if (Engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = alpha;
}

void QDScrollSelectContainer::CheckScene(const QDScrollSelectContainer& chooser,
                                         Engine::SceneCheck& check) {
    if (!chooser.templateItem)
        check.Within(".templateItem",
                     [&] { check.Problem("no template: the chooser could show no entry"); });
    if (!chooser.parentItem)
        check.Within(".parentItem",
                     [&] { check.Problem("no parent: the chooser could show no entry"); });
    if (chooser.selectionModels.empty())
        check.Within(".selectionModels",
                     [&] { check.Problem("no category: every chooser would be empty"); });
    for (std::size_t i = 0; i < chooser.selectionModels.size(); ++i) {
        const ScrollSelectionModel& model = chooser.selectionModels[i];
        // One resource with a count above 0 is enough: counts of 0 and 3 pass. A category with no
        // resources is reported too, as any_of is false for an empty range.
        if (std::any_of(model.resources.begin(), model.resources.end(),
                        [](const ScrollSelectionResourceModel& r) { return r.count > 0; }))
            continue;
        check.Within(".selectionModels[" + std::to_string(i) + "]", [&] {
            check.Problem("the category \"" + model.id +
                          "\" has no items: its chooser would be empty");
        });
    }
}

}  // namespace Quendle::Food
