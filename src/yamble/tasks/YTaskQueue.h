#pragma once
// Runs queued callbacks one after another, each after its own start and end delays, and
// publishes how many of the current batch are done. Concrete queues decide in Load how a
// batch starts (the scene loader shows its overlay first).
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "yamble/chrono/Timer.h"
#include "yamble/core/ISystem.h"
#include "yamble/core/YObservable.h"
#include "yamble/generics/CapacityData.h"
#include "yamble/generics/RingQueue.h"

namespace Yamble::Tasks {

class YTaskQueue : public Engine::Component, public Core::ISystem {
  public:
    class Task {
      public:
        std::function<void()> Callback;
        float StartDelay = 0;  // seconds
        float EndDelay = 0;    // seconds
    };

    // The two delays of the head task. Each phase ends on the first update whose elapsed
    // time exceeds its length, so a delta of 0 never ends one.
    class TaskTimer {
      public:
        TaskTimer(float startDelay, float endDelay) : _endDelay(endDelay), _timer(startDelay) {}
        // True once both delays have passed.
        bool Update(float dt);

      private:
        float _endDelay;
        std::optional<Chrono::Timer> _timer;
        bool _isEnd = false;
    };

    bool IsBusy = false;
    // None until the first batch; then Max = tasks in the batch, Cur = tasks done.
    Core::YObservable<std::optional<Generic::CapacityData>> Progress;

    virtual void Load(std::vector<Task> tasks) = 0;
    void InitSystem() override {}
    void StartSystem(Core::NoxEngine& gameEngine) override { (void)gameEngine; }
    void UpdateSystem(float dt) override;

    // Starts a batch; ignored when empty or while a batch is still running.
    void AddTasks(std::vector<Task> tasks);

  private:
    Generic::RingQueue<Task> _tasks;
    std::optional<TaskTimer> _timer;
};

}  // namespace Yamble::Tasks
