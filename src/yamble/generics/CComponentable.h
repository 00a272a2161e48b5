#pragma once
// A list of parts looked up by type. It does not own them.
#include <algorithm>
#include <vector>

namespace Yamble::Generic {

template <class T>
class CComponentable {
  public:
    explicit CComponentable(bool allowDuplicate = false) : _allowDuplicate(allowDuplicate) {}

    // False when the part is already present and duplicates are not allowed.
    bool AddComponent(T* part) {
        if (!_allowDuplicate && std::find(_parts.begin(), _parts.end(), part) != _parts.end())
            return false;
        _parts.push_back(part);
        return true;
    }
    // Takes out the earliest occurrence.
    void RemoveComponent(T* part) {
        if (auto it = std::find(_parts.begin(), _parts.end(), part); it != _parts.end())
            _parts.erase(it);
    }

    template <class U>
    U* GetComponent() const {
        for (T* p : _parts)
            if (auto* u = dynamic_cast<U*>(p)) return u;
        return nullptr;
    }
    // Every distinct part that is a U, in the order first added.
    template <class U>
    std::vector<U*> GetComponents() const {
        std::vector<U*> out;
        for (T* p : _parts)
            if (auto* u = dynamic_cast<U*>(p);
                u && std::find(out.begin(), out.end(), u) == out.end())
                out.push_back(u);
        return out;
    }

  private:
    std::vector<T*> _parts;
    bool _allowDuplicate;
};

}  // namespace Yamble::Generic
