#pragma once
// A drop target for tests: records what it hears and reacts to an arriving piece over a
// designer-set number of frames, then marks itself done.
#include <functional>
#include <string>

#include "FoodRig.h"
#include "yamble/food/YFGameDraggableItem.h"
#include "yamble/food/YFGameIngredTargetBase.h"

namespace FoodTesting {

struct TestTarget : Yamble::Food::YFGameIngredTargetBase {
    int reactFrames = 0;
    std::function<void(Yamble::Food::YFGameDraggableItem&)> onReact;  // set by the test

    void OnDragMatch(Yamble::Food::YFGameDraggableItem& d, bool colliding) override {
        Heard().push_back("match " + d.id + (colliding ? " over" : " apart"));
    }
    void OnDragItemReact(Yamble::Food::YFGameDraggableItem& d,
                         std::function<void()> onDone) override {
        Heard().push_back("react " + d.id);
        if (onReact) onReact(d);
        _onDone = std::move(onDone);
        _left = reactFrames;
        if (_left == 0) Finish();
    }
    void UpdateMixTarget(float) override {
        if (_onDone && --_left <= 0) Finish();
    }

    template <class F>
    static void Describe(F& f) {
        YFGameIngredTargetBase::Describe(f);
        f.Field("reactFrames", &TestTarget::reactFrames);
    }

  private:
    void Finish() {
        auto done = std::move(_onDone);
        _onDone = {};
        SetIsDone(true);
        done();
    }
    std::function<void()> _onDone;
    int _left = 0;
};

}  // namespace FoodTesting
