#pragma once
// The decoration chooser: shown for one category (fading in with a pulse of its panel), it
// lists the category's items in a centred row; a click on one hides the chooser and hands
// the item on. Each category's items are built once and kept; the entries are reused.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "quendle/food/Models.h"
#include "quendle/food/QDScrollItem.h"
#include "yamble/anim/YAnimFactory.h"
#include "yamble/food/IGameElement.h"
#include "yamble/tween/interpolation/COneShot.h"
#include "yamble/tween/interpolation/Interpolations.h"

namespace Engine {
class SceneCheck;
}
namespace Yamble::Audio {
class YSfxManager;
}

namespace Quendle::Food {

class QDScrollSelectContainer : public Engine::Component, public Yamble::Food::IGameElement {
  public:
    Engine::Event<const DecorItemModel&> OnSelectItem;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::SceneObject> scrollPanel;
    std::vector<ScrollSelectionModel> selectionModels;  // the categories
    Engine::Ref<QDScrollItem> templateItem;
    Engine::Ref<Engine::SceneObject> parentItem;
    // Between the centres of neighbouring entries; closer when the row would not fit the
    // width of parentItem.
    float itemSpacing = 112;

    void InitGameElement(Yamble::Food::YFGameController& gc) override;
    void UpdateGameElement(float dt) override;

    // A category that no model answers to shows no entries.
    void Show(const std::string& id);
    // Starts decoding every category's pictures on the decoder's workers, so that a chooser
    // opened by a tap finds them ready (decoded on the tap, glaze's six took 9-11 ms).
    void Announce() const;
    void Hide();
    void RenderScroll(const std::vector<DecorItemModel>& models);
    // Over 0.3 s, linear; replaces a running one without its onDone.
    void Animate(float from, float to, std::function<void(float)> cur,
                 std::function<void()> onDone);
    void OnClickItem(QDScrollItem& item, const DecorItemModel& model);

    template <class F>
    static void Describe(F& f) {
        f.Field("canvasGroup", &QDScrollSelectContainer::canvasGroup);
        f.Field("scrollPanel", &QDScrollSelectContainer::scrollPanel);
        f.Field("selectionModels", &QDScrollSelectContainer::selectionModels);
        f.Field("templateItem", &QDScrollSelectContainer::templateItem);
        f.Field("parentItem", &QDScrollSelectContainer::parentItem);
        f.Field("itemSpacing", &QDScrollSelectContainer::itemSpacing);
    }
    // The chooser needs its entry template and their parent.
    static void CheckScene(const QDScrollSelectContainer& chooser, Engine::SceneCheck& check);

  private:
    const std::vector<DecorItemModel>& ModelsOf(const std::string& id);
    void SetAlpha(float alpha);
    void LayOut(std::size_t count);

    Engine::Ref<Yamble::Audio::YSfxManager> _sfx;
    std::map<std::string, std::vector<DecorItemModel>, std::less<>> _decorItems;
    std::vector<Engine::Ref<QDScrollItem>> _items;
    Yamble::Tween::COneShot<Yamble::Tween::InterpolationFloat> _twFloat;
    Yamble::Tween::COneShot<Yamble::Anim::PulseSequence> _twPulse;
};

}  // namespace Quendle::Food
