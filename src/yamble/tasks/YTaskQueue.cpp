#include "yamble/tasks/YTaskQueue.h"

namespace Yamble::Tasks {

bool YTaskQueue::TaskTimer::Update(float dt) {
    if (!_timer) return true;
    if (_timer->UpdateTimer(dt)) return false;
    if (_isEnd) {
        _timer.reset();
        return true;
    }
    _isEnd = true;
    _timer.emplace(_endDelay);  // the overshoot of the start delay is not carried over
    return false;
}

void YTaskQueue::AddTasks(std::vector<Task> tasks) {
    if (tasks.empty() || !_tasks.Empty()) return;
    for (Task& t : tasks) _tasks.Push(std::move(t));
    Progress.Next(Generic::CapacityData(int(_tasks.Count())));
    IsBusy = true;
}

void YTaskQueue::UpdateSystem(float dt) {
    if (_tasks.Empty()) return;
    Task& head = _tasks.Front();
    if (!_timer) {
        _timer.emplace(head.StartDelay, head.EndDelay);
        return;
    }
    if (!_timer->Update(dt)) return;

    // The head stays queued while its callback runs, so a batch handed in from there is
    // refused like any other while this one is running.
    if (head.Callback) head.Callback();
    _timer.reset();
    _tasks.Pop();
    if (Progress.Value) Progress.Value->Add();
    Progress.Broadcast();
    if (_tasks.Empty()) IsBusy = false;
}

}  // namespace Yamble::Tasks
