/*
 * Steps a page index and publishes each move in a fixed order: the index, the change event, then
 * the flags and the edge events.
 */
#include "yamble/food/PageState.h"

namespace Yamble::Food {

bool PageState::Next() {
    // With _max 3, steps succeed from 0 and 1.
    if (CurIndex.Value >= _max - 1) return false;
    Progress.Next(Progress.Value + 1);
    ChangeIndex(1);
    return true;
}

bool PageState::Prev() {
    if (CurIndex.Value == 0) return false;
    ChangeIndex(-1);
    return true;
}

void PageState::ChangeIndex(int delta) {
    CurIndex.Next(CurIndex.Value + delta);
    OnChanged.Invoke(delta);
    Refresh();
}

void PageState::Refresh() {
    CanNext.Next(CurIndex.Value + 1 != _max);
    CanPrev.Next(CurIndex.Value != 0);
    if (!CanNext.Value) OnLastPage.Invoke();
    if (!CanPrev.Value) OnFirstPage.Invoke();
}

}  // namespace Yamble::Food
