// The default data folder follows the XDG data home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/Settings.h"

namespace {

// Sets (or unsets) an environment variable for one scope.
class EnvOverride {
  public:
    EnvOverride(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvOverride() {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }

  private:
    const char* m_name;
    std::optional<std::string> m_old;
};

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
        EnvOverride xdg("XDG_DATA_HOME", c.xdg);
        EnvOverride home("HOME", c.home);
        EXPECT_EQ(Engine::DefaultDataDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
