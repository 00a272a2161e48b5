#pragma once
// A value with subscribers. Writing Value notifies nobody; Next notifies every subscriber
// without a change test; a new subscriber hears only later notifications.
#include <utility>

#include "engine/core/Event.h"

namespace Yamble::Core {

template <class T>
class YObservable {
  public:
    using Callback = typename Engine::Event<T>::Fn;

    YObservable() = default;
    explicit YObservable(T v) : Value(std::move(v)) {}

    T Value{};

    Engine::SubscriptionId Subscribe(Callback callback) {
        return _observers.Add(std::move(callback));
    }
    Engine::SubscriptionId Subscribe(const Engine::Lifetime& owner, Callback callback) {
        return _observers.Add(owner, std::move(callback));
    }
    void Unsubscribe(Engine::SubscriptionId id) { _observers.Remove(id); }

    void Next(T v) {
        Value = std::move(v);
        _observers.Invoke(Value);
    }
    void Broadcast() { _observers.Invoke(Value); }
    void Clear() { _observers.Clear(); }
    bool HasObservers() const { return _observers.HasSubscribers(); }

  private:
    Engine::Event<T> _observers;
};

}  // namespace Yamble::Core
