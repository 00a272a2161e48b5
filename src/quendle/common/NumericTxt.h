#pragma once
// A UI text that shows an integer: setting the value writes it into the text.
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace Quendle {

class NumericTxt {
  public:
    NumericTxt(Engine::Text* text, int value);

    int Value() const { return value; }
    void SetValue(int v);

  private:
    Engine::Ref<Engine::Text> text;
    int value;
};

}  // namespace Quendle
