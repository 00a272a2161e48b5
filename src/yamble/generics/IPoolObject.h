#pragma once
#include <string>

namespace Yamble::Generic {

template <class T>
class YObjectPool;

// Something a YObjectPool<T> hands out and takes back; T is the concrete object type.
template <class T>
class IPoolObject {
  public:
    virtual ~IPoolObject() = default;
    virtual std::string ObjId() const = 0;
    virtual void InitPoolObject(YObjectPool<T>& pool) = 0;
    virtual void OnActivated() = 0;
    virtual void OnReleased() = 0;
};

}  // namespace Yamble::Generic
