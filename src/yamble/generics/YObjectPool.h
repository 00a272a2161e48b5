#pragma once
// Idle objects queued by id, handed out on demand and taken back. The pool does not own its
// objects: whoever adds them keeps them alive for as long as the pool lives.
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "yamble/generics/IPoolObject.h"
#include "yamble/generics/RingQueue.h"
#include "yamble/utils/Assert.h"

namespace Yamble::Generic {

template <class T>
class YObjectPool {
  public:
    std::vector<T*> ActiveObjects;
    // Asked for an id whose queue is empty; true once it has refilled the queue.
    std::function<bool(const std::string& id)> OnPoolEmpty;
    std::function<void(T& obj)> OnReleased;

    void Add(T& obj) {
        obj.InitPoolObject(*this);
        RingQueue<T*>& idle = _poolObjects[obj.ObjId()];
        idle.Push(&obj);
        _idleQueueOf[&obj] = &idle;
    }

    // The next idle object of `id`, activated; null when the id was never added or its queue
    // is empty and may not grow.
    T* Get(std::string_view id) {
        auto it = _poolObjects.find(id);
        if (it == _poolObjects.end()) return nullptr;
        RingQueue<T*>& idle = it->second;  // map nodes stay put while the callback adds
        // A callback that says yes but adds nothing still yields none.
        if (idle.Empty() && !(OnPoolEmpty && OnPoolEmpty(it->first) && !idle.Empty()))
            return nullptr;
        T* obj = idle.Pop();
        obj->OnActivated();
        ActiveObjects.push_back(obj);
        return obj;
    }

    // Only an object that is out can come back, so an object is never queued twice.
    void Release(T& obj) {
        const bool inUse =
            std::find(ActiveObjects.begin(), ActiveObjects.end(), &obj) != ActiveObjects.end();
        Core::Assert::If(!inUse, "released an object that is not in use");
        if (!inUse) return;
        obj.OnReleased();
        if (OnReleased) OnReleased(obj);
        std::erase(ActiveObjects, &obj);  // found again: the callbacks may have changed the list
        _idleQueueOf.at(&obj)->Push(&obj);
    }

  private:
    // Looked up by string_view, so asking for an id builds no string.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const {
            return std::hash<std::string_view>{}(id);
        }
    };
    std::unordered_map<std::string, RingQueue<T*>, IdHash, std::equal_to<>> _poolObjects;
    // Each object's queue, found by address: asking an object for its id copies a string.
    std::unordered_map<const T*, RingQueue<T*>*> _idleQueueOf;
};

}  // namespace Yamble::Generic
