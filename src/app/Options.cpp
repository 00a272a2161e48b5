#include "app/Options.h"

#include <charconv>

namespace App {

const char* Usage() {
    return "usage: dunkora [options]\n"
           "  --headless               run without a window (offscreen, null audio)\n"
           "  --scene NAME             first scene (default Showcase)\n"
           "  --frames N               run N frames, then quit\n"
           "  --dt SECONDS             frame delta (headless default 1/60)\n"
           "  --screenshot PATH        write a PNG of the last frame\n"
           "  --screenshot-every N DIR write a PNG every N frames into DIR\n"
           "  --script FILE            play scripted pointer input\n"
           "  --data-dir DIR           where saved files go\n"
           "  --content-dir DIR        the content folder\n"
           "  --platform ios|android|other\n"
           "  --store google|amazon\n"
           "  --size WIDTHxHEIGHT      window or offscreen size (default 1136x640)\n"
           "  --seed N                 seed of the random generator\n"
           "  --check-scenes           check every scene file and exit\n";
}

namespace {

template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    return x != std::string::npos && ParseNumber(s.substr(0, x), w) &&
           ParseNumber(s.substr(x + 1), h) && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

}  // namespace

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& o) {
    auto& s = o.settings;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](int k = 1) -> const std::string* {
            return i + k < args.size() ? &args[i + k] : nullptr;
        };
        auto needs = [&](int k) -> std::optional<std::string> {
            if (i + k >= args.size()) return a + " needs a value";
            return std::nullopt;
        };
        if (a == "--headless") s.headless = true;
        else if (a == "--check-scenes") o.checkScenes = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--scene" || a == "--script" || a == "--screenshot" || a == "--data-dir" ||
                 a == "--content-dir") {
            if (auto e = needs(1)) return e;
            const std::string& v = *value();
            if (a == "--scene") o.scene = v;
            else if (a == "--script") o.script = v;
            else if (a == "--screenshot") o.screenshot = v;
            else if (a == "--data-dir") s.dataDir = v;
            else s.contentDir = v;
            ++i;
        } else if (a == "--frames") {
            if (auto e = needs(1)) return e;
            if (!ParseNumber(*value(), o.frames) || o.frames < 0) return "--frames takes a whole number";
            ++i;
        } else if (a == "--dt") {
            if (auto e = needs(1)) return e;
            if (!ParseNumber(*value(), o.dt) || !(o.dt > 0) || o.dt > 1) return "--dt takes seconds in (0, 1]";
            ++i;
        } else if (a == "--seed") {
            if (auto e = needs(1)) return e;
            if (!ParseNumber(*value(), s.seed)) return "--seed takes a whole number";
            ++i;
        } else if (a == "--screenshot-every") {
            if (auto e = needs(2)) return e;
            if (!ParseNumber(*value(), o.screenshotEvery) || o.screenshotEvery <= 0)
                return "--screenshot-every takes a frame count and a folder";
            o.screenshotDir = *value(2);
            i += 2;
        } else if (a == "--platform") {
            if (auto e = needs(1)) return e;
            const std::string& v = *value();
            if (v == "ios") s.platform = Engine::DevicePlatform::Ios;
            else if (v == "android") s.platform = Engine::DevicePlatform::Android;
            else if (v == "other") s.platform = Engine::DevicePlatform::Other;
            else return "--platform takes ios, android or other";
            ++i;
        } else if (a == "--store") {
            if (auto e = needs(1)) return e;
            const std::string& v = *value();
            if (v == "google") s.store = Engine::StoreFlavour::Google;
            else if (v == "amazon") s.store = Engine::StoreFlavour::Amazon;
            else return "--store takes google or amazon";
            ++i;
        } else if (a == "--size") {
            if (auto e = needs(1)) return e;
            if (!ParseSize(*value(), s.windowWidth, s.windowHeight)) return "--size takes WIDTHxHEIGHT";
            ++i;
        } else {
            return "unknown option " + a;
        }
    }
    return std::nullopt;
}

}  // namespace App
