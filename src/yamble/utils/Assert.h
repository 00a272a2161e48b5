#pragma once
// Debug assertions: in debug builds a failed one writes its message to the engine's error
// log and play goes on; in release builds (NDEBUG) they do nothing.
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Yamble::Core {

class Assert {
  public:
    // Reports `err` when `obj` is none (a null pointer, an empty Ref, optional or function).
    template <class T>
    static void Null(const T& obj, std::string_view err) {
#ifndef NDEBUG
        if (!obj) Report(err, nullptr);
#else
        (void)obj, (void)err;
#endif
    }
    // The same, naming the scene object the check was made for.
    template <class T>
    static void Null(const T& obj, const Engine::SceneObject* go, std::string_view err) {
#ifndef NDEBUG
        if (!obj) Report(err, go);
#else
        (void)obj, (void)go, (void)err;
#endif
    }
    // Reports `err` when `condition` holds.
    static void If(bool condition, std::string_view err) {
#ifndef NDEBUG
        if (condition) Report(err, nullptr);
#else
        (void)condition, (void)err;
#endif
    }

  private:
    static void Report(std::string_view err, const Engine::SceneObject* go);
};

}  // namespace Yamble::Core
