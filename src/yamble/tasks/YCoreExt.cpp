#include "yamble/tasks/YCoreExt.h"

#include <vector>

#include "engine/app/Runtime.h"
#include "yamble/tasks/YTaskQueue.h"

namespace Yamble::Core {

void YCoreExt::LoadScene(Tasks::YTaskQueue& taskLoader, const std::string& sceneName,
                         std::function<void()> act) {
    std::vector<Tasks::YTaskQueue::Task> batch;
    if (act) batch.push_back({std::move(act), 0, 0});
    batch.push_back(
        {[sceneName] { Engine::Runtime::Current().scenes.LoadScene(sceneName); }, 0, 0});
    // Announced first: the scene's pictures decode on workers while the loader fades in.
    Engine::Runtime::Current().scenes.Prefetch(sceneName);
    taskLoader.Load(std::move(batch));
}

}  // namespace Yamble::Core
