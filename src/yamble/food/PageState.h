#pragma once
// A page cursor with observable parts, for page-based screens.
#include "engine/core/Event.h"
#include "yamble/core/YObservable.h"

namespace Yamble::Food {

class PageState {
  public:
    explicit PageState(int max) : _max(max) {}

    Engine::Event<int> OnChanged;        // the step, +1 or -1, after each index change
    Core::YObservable<int> Progress{0};  // forward steps taken; never decreases
    Core::YObservable<int> CurIndex{0};
    Core::YObservable<bool> CanNext{true};
    Core::YObservable<bool> CanPrev{false};
    Engine::Event<> OnFirstPage;
    Engine::Event<> OnLastPage;

    bool Next();
    bool Prev();
    void ChangeIndex(int delta);
    void Refresh();

  private:
    int _max;
};

}  // namespace Yamble::Food
