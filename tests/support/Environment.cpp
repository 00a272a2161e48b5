// Every test binary knows every component type, as the app does, and never needs a display
// or a sound card: SDL uses its dummy drivers unless the caller chose others.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Register.h"

namespace {
struct TestEnvironment : testing::Environment {
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        App::RegisterAllComponents();
    }
};
const auto* const kEnv = testing::AddGlobalTestEnvironment(new TestEnvironment);
}  // namespace
