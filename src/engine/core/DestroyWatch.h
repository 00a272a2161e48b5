#pragma once
// Lets a member function learn that a callback it raised destroyed its object. Owners
// commonly drop a finished animation from inside its OnDone, while the animation's own
// update is still on the stack; after that the update must not touch its members again.
//
//   DestroyWatch::Scope scope(_watch);
//   OnDone.Invoke();
//   if (scope.Destroyed()) return true;
namespace Engine {

class DestroyWatch {
  public:
    DestroyWatch() = default;
    DestroyWatch(const DestroyWatch&) = delete;
    DestroyWatch& operator=(const DestroyWatch&) = delete;
    ~DestroyWatch() {
        if (_flag) *_flag = true;
    }

    class Scope {
      public:
        explicit Scope(DestroyWatch& watch) : _watch(watch), _outer(watch._flag) {
            watch._flag = &_destroyed;
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() {
            if (!_destroyed)
                _watch._flag = _outer;
            else if (_outer)
                *_outer = true;  // an enclosing call on the same object must stop too
        }
        bool Destroyed() const { return _destroyed; }

      private:
        DestroyWatch& _watch;
        bool* _outer;
        bool _destroyed = false;
    };

  private:
    bool* _flag = nullptr;
};

}  // namespace Engine
