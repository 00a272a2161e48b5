// The default data folder follows the XDG data home.
#include <gtest/gtest.h>

#include <string>

#include "ScopedEnv.h"
#include "engine/platform/Settings.h"

// Runs DefaultDataDir under several values of XDG_DATA_HOME and HOME: an absolute XDG path is used
// as the base, while an unset or relative one gives way to .local/share under HOME.
TEST(DefaultDataDir, FollowsTheXdgDataHome) {
    const struct {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/xdg/data", "/home/kid", "/xdg/data/dunkora"},
        {nullptr, "/home/kid", "/home/kid/.local/share/dunkora"},
        {"", "/home/kid", "/home/kid/.local/share/dunkora"},
        {"relative/dir", "/home/kid", "/home/kid/.local/share/dunkora"},
    };
    for (const auto& c : cases) {
        Testing::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        Testing::ScopedEnv home("HOME", c.home);
        // The null test keeps a null pointer out of the stream.
        EXPECT_EQ(Engine::DefaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}
