/*
 * Swaps the background picture on page changes and fades it in, while asking for likely next
 * pictures ahead of time. The page handler first shows the current page and then announces its
 * successors, and the fade moves on only through UpdateGameElement.
 */
#include "quendle/food/QDBackground.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Label.h"
#include "quendle/food/Extensions.h"
#include "yamble/extensions/ImageExtensions.h"
#include "yamble/food/YFGameController.h"
#include "yamble/food/YFGamePageBase.h"

namespace Quendle::Food {

void QDBackground::InitGameElement(Yamble::Food::YFGameController& gc) {
    gc.OnChangePage.Add(*this, [this, &gc](const std::string& pageId) {
        if (!pageId.empty()) SetById(pageId);
        const Yamble::Food::YFGamePageBase* cur = gc.CurPage();
        // Candidates are the following page and the jump target, with -1 standing in when there is
        // no current page. A page without an id has no picture to announce.
        for (int idx : {gc.CurPageIndex() + 1, cur ? cur->JumpTarget() : -1})
            if (const auto* page = gc.Page(idx); page && page != cur && !page->id.empty())
                Announce(page->id);
    });
}

void QDBackground::UpdateGameElement(float dt) {
    _twTransition.Update(dt);
}

void QDBackground::SetById(const std::string& id) {
    Engine::Image* bg = imgBg.Get();
    if (!bg) return;
    bg->sprite = Extensions::GetSpriteFromFolder(resourceBgFolder, id, true);
    Yamble::Core::ImageExtensions::SetAlpha(*bg, 0.5f);  // not a frame at the old alpha
    // Maps t to an alpha from 0.5 to 1, so t = 0.4 gives 0.7; the clamp holds that range if t
    // overshoots.
    _twTransition.Start(nullptr, Yamble::Tween::Timing(transitionDuration), 0.0f, 1.0f, true)
        .OnLerp.Add([this](float t) {
            if (Engine::Image* img = imgBg.Get())
                Yamble::Core::ImageExtensions::SetAlpha(*img,
                                                        0.5f + 0.5f * std::clamp(t, 0.0f, 1.0f));
        });
    // Comes after the new sprite is assigned, when the image no longer holds the previous one.
    Engine::CurrentRun().resources.UnloadUnused();
}

void QDBackground::Announce(const std::string& id) {
    std::string path = resourceBgFolder.empty() ? id : resourceBgFolder + "/" + id;
    Engine::CurrentRun().resources.Prefetch(
        [path = std::move(path)] { return std::vector<std::string>{path}; });
}

void QDBackground::SetNext() {
    // With bgCount 4 successive calls show _2, _3, _1, since the index starts at 1; with 2 or less
    // it stays at _1.
    _curBgIdx = _curBgIdx + 1 < bgCount ? _curBgIdx + 1 : 1;
    SetById(Engine::Label("_", _curBgIdx));
}

}  // namespace Quendle::Food
