#pragma once
#include <functional>
#include <type_traits>

#include "engine/core/Math.h"

namespace Yamble::Core {

class Utils {
  public:
    // None (the result type's empty value) when `obj` is none, else ifNotNull(obj).
    template <class T, class F>
    static auto CheckNull(T* obj, F&& ifNotNull) -> std::invoke_result_t<F, T*> {
        if (!obj) return {};
        return std::forward<F>(ifNotNull)(obj);
    }

    // Calls `success` with `t` seen as a U when it is one.
    template <class U, class T, class F>
    static void TryCastTo(T* t, F&& success) {
        if (auto* u = dynamic_cast<U*>(t)) std::forward<F>(success)(u);
    }

    // There is no designers' editor in a run of the game, so this never calls back.
    template <class F>
    static void EditorOnly(F&& callback) {
        (void)callback;
    }

    // How much wider the reference shape is than the screen's:
    // (reference width / height) / (screen width / height).
    static float AspectRatioScaler(Engine::Vec2 referenceResolution);
};

}  // namespace Yamble::Core
