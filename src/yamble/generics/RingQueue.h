#pragma once
// A first-in first-out queue on one circular buffer. Once it has held its largest number of
// elements, pushing and popping allocate nothing; a std::deque keeps freeing and allocating
// blocks as its elements move along, which a pool cycled every frame cannot afford.
#include <cstddef>
#include <utility>
#include <vector>

namespace Yamble::Generic {

template <class T>
class RingQueue {
  public:
    bool Empty() const { return _count == 0; }
    std::size_t Count() const { return _count; }

    T& Front() { return _slots[_head]; }
    const T& Front() const { return _slots[_head]; }

    void Push(T value) {
        if (_count == _slots.size()) Grow();
        _slots[(_head + _count) % _slots.size()] = std::move(value);
        ++_count;
    }
    // Moves the head out; the freed slot is emptied so that it holds on to nothing.
    T Pop() {
        T head = std::exchange(_slots[_head], T{});
        _head = (_head + 1) % _slots.size();
        --_count;
        return head;
    }
    void Clear() {
        while (!Empty()) Pop();
        _head = 0;
    }

  private:
    void Grow() {
        std::vector<T> bigger(_slots.empty() ? 4 : _slots.size() * 2);
        for (std::size_t i = 0; i < _count; ++i)
            bigger[i] = std::move(_slots[(_head + i) % _slots.size()]);
        _slots = std::move(bigger);
        _head = 0;
    }

    std::vector<T> _slots;
    std::size_t _head = 0;
    std::size_t _count = 0;
};

}  // namespace Yamble::Generic
