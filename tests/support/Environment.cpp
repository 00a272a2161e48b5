// Every test binary knows every component type, as the app does.
#include <gtest/gtest.h>

#include "app/Register.h"

namespace {
struct RegisterTypes : testing::Environment {
    void SetUp() override { App::RegisterAllComponents(); }
};
const auto* const kEnv = testing::AddGlobalTestEnvironment(new RegisterTypes);
}  // namespace
