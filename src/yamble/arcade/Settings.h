#pragma once
// The arcade framework's fixed names.
#include <string_view>

namespace Yamble::ArcadeShooting {

struct Settings {
    // The saved progress, a bare name in the app's data folder.
    static constexpr std::string_view FileGameData = "arcadesplat.json";
    // Where a game goes back to.
    static constexpr std::string_view SceneMenu = "Menu";
};

}  // namespace Yamble::ArcadeShooting
