/*
 * Keeps an integer and its decimal text in step; without a text only the number is stored.
 */
#include "quendle/common/NumericTxt.h"

#include <string>

namespace Quendle {

NumericTxt::NumericTxt(Engine::Text* text, int value) : text(text), value(value) {
    SetValue(value);
}

void NumericTxt::SetValue(int v) {
    value = v;
    if (Engine::Text* t = text.Get()) t->text = std::to_string(v);
}

}  // namespace Quendle
