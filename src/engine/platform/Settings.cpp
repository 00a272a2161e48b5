#include "engine/platform/Settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace Engine {

namespace {

// A usable directory from the environment: set, non-empty and absolute (relative XDG values
// are to be ignored).
const char* AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

std::string HomeDir() {
    if (const char* home = AbsoluteEnv("HOME")) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

std::string DefaultDataDir() {
    if (const char* xdg = AbsoluteEnv("XDG_DATA_HOME")) return std::string(xdg) + "/dunkora";
    return HomeDir() + "/.local/share/dunkora";
}

}  // namespace Engine
