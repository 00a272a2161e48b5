#pragma once
// The donut flavours. Each id names the flavour's sprite in every flavour folder, a food of
// the game's food model and a button of the flavour selection. They are listed here, once,
// until the game scene's food model asset exists to read them from.
#include <array>
#include <string>
#include <string_view>

namespace Engine {
class Runtime;
}

namespace Quendle::Food::Flavors {

inline constexpr std::array<std::string_view, 6> Ids = {"chocolate", "strawberry", "vanilla",
                                                        "matcha",    "blueberry",  "caramel"};

// Exact: the sprite lookups use some ids as stored.
bool IsKnown(std::string_view id);
// "chocolate, strawberry, ..." for messages.
std::string Listed();

// A direct start skips the flavour selection: once the first scene has loaded, its game
// system carries `id` as the chosen flavour (logged when that scene has none).
void SelectOnFirstScene(Engine::Runtime& rt, std::string id);

}  // namespace Quendle::Food::Flavors
