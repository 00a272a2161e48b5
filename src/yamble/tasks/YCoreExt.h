#pragma once
#include <functional>
#include <string>

namespace Yamble::Tasks {
class YTaskQueue;
}

namespace Yamble::Core {

struct YCoreExt {
    // Hands the loader the scene-change batch: `act` first when given, then the load of
    // `sceneName`, every task without delays. The scene is announced to the engine at once, so
    // its pictures are decoded ahead while the loader's overlay comes in.
    static void LoadScene(Tasks::YTaskQueue& taskLoader, const std::string& sceneName,
                          std::function<void()> act = {});
};

}  // namespace Yamble::Core
