#pragma once
// Multicast callback. Subscribers run in subscription order; adding twice runs twice; the set
// of callbacks is fixed when a notification starts. A subscription bound to a Lifetime ends by
// itself when that owner dies, so a destroyed scene piece is never called back.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/DestroyWatch.h"
#include "engine/core/Lifetime.h"

namespace Engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
  public:
    using Fn = std::function<void(Args...)>;

    SubscriptionId Add(Fn fn) { return Push(std::move(fn), {}); }
    SubscriptionId Add(const Lifetime& owner, Fn fn) { return Push(std::move(fn), owner.Token()); }

    // Removes the subscription with this id; an unknown id changes nothing.
    void Remove(SubscriptionId id) {
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
            if ((*it)->id != id || (*it)->removedAt != 0) continue;
            if (m_depth == 0) {
                m_entries.erase(std::next(it).base());
            } else {
                (*it)->removedAt = m_epoch + 1;  // the running notifications still see it
            }
            return;
        }
    }

    void Clear() {
        if (m_depth == 0) {
            m_entries.clear();
            return;
        }
        for (auto& e : m_entries)
            if (e->removedAt == 0) e->removedAt = m_epoch + 1;
    }

    bool HasSubscribers() const {
        for (const auto& e : m_entries)
            if (e->removedAt == 0 && e->Alive()) return true;
        return false;
    }

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Invoke(Args... args) {
        if (m_entries.empty()) return;
        DestroyWatch::Scope scope(m_watch);  // a callback may destroy this event
        const std::uint64_t epoch = ++m_epoch;
        const std::size_t count = m_entries.size();
        ++m_depth;
        for (std::size_t i = 0; i < count; ++i) {
            Entry& e = *m_entries[i];  // entries are boxed, so subscribing meanwhile is safe
            if ((e.removedAt != 0 && e.removedAt <= epoch) || !e.Alive()) continue;
            e.fn(args...);
            if (scope.Destroyed()) return;
        }
        if (--m_depth == 0) Compact();
    }

    void operator()(Args... args) { Invoke(args...); }

  private:
    struct Entry {
        SubscriptionId id;
        Fn fn;
        std::weak_ptr<const void> owner;
        bool bound;
        std::uint64_t removedAt = 0;
        bool Alive() const { return !bound || !owner.expired(); }
    };

    SubscriptionId Push(Fn fn, std::weak_ptr<const void> owner) {
        const bool bound = !owner.expired();
        m_entries.push_back(
            std::make_unique<Entry>(Entry{++m_nextId, std::move(fn), std::move(owner), bound}));
        return m_nextId;
    }

    void Compact() {
        std::erase_if(m_entries, [](const std::unique_ptr<Entry>& e) {
            return e->removedAt != 0 || !e->Alive();
        });
    }

    std::vector<std::unique_ptr<Entry>> m_entries;
    DestroyWatch m_watch;
    SubscriptionId m_nextId = 0;
    std::uint64_t m_epoch = 0;
    int m_depth = 0;
};

}  // namespace Engine
