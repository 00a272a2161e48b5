#pragma once
#include <functional>
#include <string>

namespace Yamble::Tasks {
class YTaskQueue;
}

namespace Yamble::Core {

struct YCoreExt {
    // Hands the loader the scene-change batch: `act` first when given, then the load of
    // `sceneName`, every task without delays.
    static void LoadScene(Tasks::YTaskQueue& taskLoader, const std::string& sceneName,
                          std::function<void()> act = {});
};

}  // namespace Yamble::Core
