#pragma once
// A decoration category button: a click on it hands its category id to the page.
#include <functional>
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"

namespace Quendle::Food {

class QDBtnDecor : public Engine::Component, public Engine::IPointerClickHandler {
  public:
    std::string id;  // a category id of the chooser

    void InitBtnDecor(std::function<void(const std::string&)> onClick) {
        _onClick = std::move(onClick);
    }
    void OnPointerClick(Engine::PointerEventData&) override {
        if (_onClick) _onClick(id);
    }

    template <class F>
    static void Describe(F& f) {
        f.Field("id", &QDBtnDecor::id);
    }

  private:
    std::function<void(const std::string&)> _onClick;
};

}  // namespace Quendle::Food
