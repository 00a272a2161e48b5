#pragma once
// A scoop: pours like a pourable, its heap disappears and its picture changes while pouring.
#include "yamble/food/YFGamePourable.h"

namespace Yamble::Food {

class YFGameScoopable : public YFGamePourable {
  public:
    Engine::Ref<Engine::Image> imgContent;
    Engine::SpritePtr sprScoopPouring;

    void InitGameElement(YFGameController& gc) override;

    template <class F>
    static void Describe(F& f) {
        YFGamePourable::Describe(f);
        f.Field("imgContent", &YFGameScoopable::imgContent);
        f.Field("sprScoopPouring", &YFGameScoopable::sprScoopPouring);
    }

  private:
    Engine::SpritePtr _sprInit;
};

}  // namespace Yamble::Food
