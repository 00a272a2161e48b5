/*
 * Drives the scene from one list of game pieces gathered below rootObject. Set-up fetches the
 * services, initialises each living piece, collects the pages among them and shows the first;
 * after that each frame updates the pieces through the same list. Page changes hide the current
 * page, move the index and show the new one, with OnChangePage raised after the page's own OnShow.
 */
#include "yamble/food/YFGameController.h"

#include <algorithm>

#include "engine/app/Runtime.h"
#include "yamble/audio/YAudioSystem.h"
#include "yamble/audio/YSfxManager.h"
#include "yamble/core/NoxEngine.h"
#include "yamble/extensions/StringExt.h"
#include "yamble/food/YFGamePageBase.h"
#include "yamble/twodee/YParticlePool.h"

namespace Yamble::Food {

std::string YFGameController::SelectedFood() const {
    const YFSystem* system = System.Get();
    return system && system->SelectedFood ? *system->SelectedFood : defaultFoodId;
}

const FoodModel* YFGameController::CurFoodModel() const {
    if (!ingredModel || ingredModel->foods.empty()) return nullptr;
    const std::string selected = SelectedFood();
    for (const FoodModel& food : ingredModel->foods)
        if (Core::StringExt::CompareStandard(food.id, selected)) return &food;
    return &ingredModel->foods.front();
}

YFGamePageBase* YFGameController::CurPage() const {
    return _pages.empty() ? nullptr : _pages[std::size_t(_curPage)].Get();
}

YFGamePageBase* YFGameController::Page(int idx) const {
    return idx >= 0 && idx < PageCount() ? _pages[std::size_t(idx)].Get() : nullptr;
}

void YFGameController::FetchServices(Core::ISceneStarter& sceneStarter) {
    SceneStarter = &sceneStarter;
    // Without an engine, System and Sfx stay empty, and SelectedFood falls back to defaultFoodId.
    if (Core::NoxEngine* engine = sceneStarter.Engine()) {
        System.Reset(engine->GetSystem<YFSystem>());
        if (auto* audio = engine->GetSystem<Audio::YAudioSystem>())
            Sfx.Reset(audio->GetManager<Audio::YSfxManager>());
    }
    ParticlePool.Reset(sceneStarter.GetController<TwoDee::YParticlePool>(false));
}

void YFGameController::InitSceneController(Core::ISceneStarter& sceneStarter) {
    FetchServices(sceneStarter);
    ::Engine::SceneObject* root = rootObject.Get();
    // With no root, no piece is set up, the page list stays empty and OnStartGame is not raised.
    if (!root) {
        ::Engine::CurrentRun().log.Error("game controller " + Object().Path() +
                                         ": rootObject is missing");
        return;
    }
    for (IGameElement* element : root->GetComponentsInChildren<IGameElement>(true))
        _gameElements.emplace_back(element);
    for (const Engine::InterfaceRef<IGameElement>& ref : _gameElements) {
        IGameElement* element = ref.Get();
        if (!element) continue;  // destroyed by an earlier piece's set-up
        element->InitGameElement(*this);
        auto* page = dynamic_cast<YFGamePageBase*>(element);
        // An ignored page is still set up and updated, but has no index and is skipped by
        // NextPage.
        if (page && !page->isIgnored) _pages.emplace_back(page);
    }
    // Shown only after the loop, so pieces that subscribed during their set-up also hear about the
    // first page and the start.
    if (!_pages.empty()) ShowCurPage();
    OnStartGame.Invoke();
}

void YFGameController::UpdateSceneController(float dt) {
    for (const Engine::InterfaceRef<IGameElement>& ref : _gameElements)
        if (IGameElement* element = ref.Get()) element->UpdateGameElement(dt);
}

void YFGameController::ShowCurPage() {
    YFGamePageBase* page = CurPage();
    if (!page) return;
    page->OnShow();
    OnChangePage.Invoke(page->id);
}

void YFGameController::HideCurPage() {
    if (YFGamePageBase* page = CurPage()) page->OnHide();
}

void YFGameController::NextPage() {
    // With three pages, a call at index 2 leaves that page showing and raises OnEndGame; so does a
    // call with no pages at all.
    if (_curPage < PageCount() - 1) {
        HideCurPage();
        ++_curPage;
        ShowCurPage();
        return;
    }
    OnEndGame.Invoke();
}

void YFGameController::ToPage(int idx) {
    if (idx == _curPage || _pages.empty()) return;
    HideCurPage();
    // From page 0 of three, index 7 becomes 2 and a negative index becomes 0.
    _curPage = std::clamp(idx, 0, PageCount() - 1);
    ShowCurPage();
}

}  // namespace Yamble::Food
