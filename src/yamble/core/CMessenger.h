#pragma once
// A typed publish/subscribe hub: a broadcast of a T reaches, in insertion order, every
// observer that handles T; others are skipped.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"

namespace Yamble::Core {

template <class T = void>
class IObserver;

// The marker every observer carries.
template <>
class IObserver<void> {
  public:
    virtual ~IObserver() = default;
};

template <class T>
class IObserver : public virtual IObserver<void> {
  public:
    virtual void ReceiveMessage(T ev) = 0;
};

class CMessenger {
  public:
    void AddObserver(IObserver<>* observer) {
        if (Find(observer) != m_observers.end()) return;
        auto* life = dynamic_cast<const Engine::Lifetime*>(observer);
        m_observers.push_back(
            {observer, life ? life->Token() : std::weak_ptr<const void>{}, life != nullptr});
    }
    void RemoveObserver(IObserver<>* observer) {
        if (auto it = Find(observer); it != m_observers.end()) m_observers.erase(it);
    }
    void Clear() { m_observers.clear(); }

    template <class T>
    void BroadcastMessage(T msg) {
        for (auto& e : m_observers) {
            if (e.bound && e.life.expired()) continue;  // a scene piece that has gone
            if (auto* o = dynamic_cast<IObserver<T>*>(e.observer)) o->ReceiveMessage(msg);
        }
    }

  private:
    struct Entry {
        IObserver<>* observer;
        std::weak_ptr<const void> life;
        bool bound;
    };
    std::vector<Entry>::iterator Find(IObserver<>* o) {
        return std::find_if(m_observers.begin(), m_observers.end(),
                            [&](auto& e) { return e.observer == o; });
    }
    std::vector<Entry> m_observers;
};

}  // namespace Yamble::Core
