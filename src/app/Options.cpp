/*
 * Turns command-line arguments into an Options value by way of a table, where each entry gives an
 * option's name, how many values follow it and a function that checks and stores them. The parser
 * looks up the name, makes sure the values are there, runs the function and steps past them. The
 * first error ends parsing and comes back as text; no text means success. Adding an option takes a
 * table entry and a line in the usage text.
 */
#include "app/Options.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "quendle/food/Flavors.h"

namespace App {

const char* Usage() {
    return "usage: dunkora [options]\n"
           "  --headless               run without a window (offscreen, null audio)\n"
           "  --scene NAME             first scene (default " DUNKORA_FIRST_SCENE
           ")\n"
           "  --frames N               run N frames, then quit\n"
           "  --dt SECONDS             frame delta (headless default 1/60)\n"
           "  --screenshot PATH        write a PNG of the last frame\n"
           "  --screenshot-every N DIR write a PNG every N frames into DIR\n"
           "  --script FILE            play scripted pointer input\n"
           "  --flavor ID              the chosen donut flavour (for --scene Game)\n"
           "  --promo-url URL          the promotion server (http or https)\n"
           "  --setting KEY=VALUE      a settings-file value for this run (JSON or text)\n"
           "  --data-dir DIR           where saved files go\n"
           "  --content-dir DIR        the content folder\n"
           "  --platform ios|android|other\n"
           "  --store google|amazon\n"
           "  --size WIDTHxHEIGHT      window or offscreen size (default 1136x640)\n"
           "  --seed N                 seed of the random generator\n"
           "  --check-scenes           check every scene file and exit\n";
}

namespace {

// The whole string must be the number: "12" passes, while "12x", "+12" and " 12" fail, as does a
// value too large for T. On "12x" the 12 has already been written to `out`, so callers must go by
// the result.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Splits at the first lower-case x: "1136x640" gives 1136 and 640. "800x600x2" fails because
// "600x2" is not wholly a number. Each side must lie in 1 to 8192.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    return x != std::string::npos && ParseNumber(s.substr(0, x), w) &&
           ParseNumber(s.substr(x + 1), h) && w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

using Error = std::optional<std::string>;
using Values = const std::string*;  // the option's values, as many as its entry says

Error Text(std::string& out, Values v) {
    out = v[0];
    return std::nullopt;
}

// `apply` may read v[0] up to v[values - 1] and nothing beyond. It returns a message to refuse the
// value, or nullopt once it has stored it.
struct OptionRule {
    const char* name;
    int values;
    Error (*apply)(Options& o, Values v);
};

// One entry per option; the help text above lists them for people.
const OptionRule kRules[] = {
    {"--headless", 0,
     [](Options& o, Values) -> Error { return o.settings.headless = true, std::nullopt; }},
    {"--check-scenes", 0,
     [](Options& o, Values) -> Error { return o.checkScenes = true, std::nullopt; }},
    {"--help", 0, [](Options& o, Values) -> Error { return o.help = true, std::nullopt; }},
    {"-h", 0, [](Options& o, Values) -> Error { return o.help = true, std::nullopt; }},
    {"--scene", 1, [](Options& o, Values v) { return Text(o.scene, v); }},
    {"--script", 1, [](Options& o, Values v) { return Text(o.script, v); }},
    {"--screenshot", 1, [](Options& o, Values v) { return Text(o.screenshot, v); }},
    {"--flavor", 1,
     [](Options& o, Values v) -> Error {
         namespace Flavors = Quendle::Food::Flavors;
         // An unknown id is refused here, with the accepted ones listed, rather than reaching the
         // first scene.
         if (Flavors::IsKnown(v[0])) return Text(o.flavor, v);
         return "--flavor takes one of " + Flavors::Listed() + " (not '" + v[0] + "')";
     }},
    {"--promo-url", 1,
     [](Options& o, Values v) -> Error {
         if (v[0].starts_with("http://") || v[0].starts_with("https://"))
             return Text(o.promoUrl, v);
         return "--promo-url takes an http or https address";
     }},
    {"--setting", 1,
     [](Options& o, Values v) -> Error {
         // The first '=' ends the key, so "a=b=c" sets a to "b=c". An empty key is refused.
         const std::size_t eq = v[0].find('=');
         if (eq == 0 || eq == std::string::npos) return "--setting takes KEY=VALUE";
         // JSON when it reads as JSON, so numbers and switches keep their type.
         const std::string text = v[0].substr(eq + 1);
         // With exceptions switched off, text that is not JSON comes back as a discarded value. So
         // 5 becomes a number and true a switch, while hello stays plain text.
         nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
         if (value.is_discarded()) value = text;
         // Repeated settings pile up, and Play applies them in the order given, after the
         // promotion address.
         o.settingOverrides.emplace_back(v[0].substr(0, eq), std::move(value));
         return std::nullopt;
     }},
    {"--data-dir", 1, [](Options& o, Values v) { return Text(o.settings.dataDir, v); }},
    {"--content-dir", 1, [](Options& o, Values v) { return Text(o.settings.contentDir, v); }},
    {"--frames", 1,
     [](Options& o, Values v) -> Error {
         // Negative counts are refused because Play reads one as "no limit given". Zero is
         // accepted and plays no frames.
         if (ParseNumber(v[0], o.frames) && o.frames >= 0) return std::nullopt;
         return "--frames takes a whole number";
     }},
    {"--dt", 1,
     [](Options& o, Values v) -> Error {
         // FrameClock takes a dt above zero as the fixed delta, even with a window, and does not
         // clamp it to maxDelta, hence the upper bound here. "nan" parses but fails both
         // comparisons.
         if (ParseNumber(v[0], o.dt) && o.dt > 0 && o.dt <= 1) return std::nullopt;
         return "--dt takes seconds in (0, 1]";
     }},
    {"--seed", 1,
     [](Options& o, Values v) -> Error {
         if (ParseNumber(v[0], o.settings.seed)) return std::nullopt;
         return "--seed takes a whole number";
     }},
    {"--screenshot-every", 2,
     [](Options& o, Values v) -> Error {
         // Play treats zero as switched off and otherwise takes the frame number modulo this
         // count. The folder is not checked here; Play creates and tests it before loading the
         // first scene.
         if (!ParseNumber(v[0], o.screenshotEvery) || o.screenshotEvery <= 0)
             return "--screenshot-every takes a frame count and a folder";
         o.screenshotDir = v[1];
         return std::nullopt;
     }},
    {"--platform", 1,
     [](Options& o, Values v) -> Error {
         using Engine::DevicePlatform;
         if (v[0] == "ios")
             o.settings.platform = DevicePlatform::Ios;
         else if (v[0] == "android")
             o.settings.platform = DevicePlatform::Android;
         else if (v[0] == "other")
             o.settings.platform = DevicePlatform::Other;
         else
             return "--platform takes ios, android or other";
         return std::nullopt;
     }},
    {"--store", 1,
     [](Options& o, Values v) -> Error {
         if (v[0] == "google")
             o.settings.store = Engine::StoreFlavour::Google;
         else if (v[0] == "amazon")
             o.settings.store = Engine::StoreFlavour::Amazon;
         else
             return "--store takes google or amazon";
         return std::nullopt;
     }},
    {"--size", 1,
     [](Options& o, Values v) -> Error {
         if (ParseSize(v[0], o.settings.windowWidth, o.settings.windowHeight)) return std::nullopt;
         return "--size takes WIDTHxHEIGHT";
     }},
};

}  // namespace

// `args` must not include the program name, as its first element is looked up like any other. On
// an error `o` keeps what earlier options stored.
std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto rule = std::find_if(std::begin(kRules), std::end(kRules),
                                       [&](const OptionRule& r) { return a == r.name; });
        if (rule == std::end(kRules)) return "unknown option " + a;
        // i is below the size, so the unsigned subtraction cannot wrap. For "--screenshot-every
        // 10" alone, one argument is left where two are needed, and it is refused.
        if (args.size() - i - 1 < std::size_t(rule->values)) return a + " needs a value";
        // An empty value would read as the option left out (the default scene, no script).
        for (int v = 1; v <= rule->values; ++v)
            if (args[i + std::size_t(v)].empty()) return a + " needs a value, not an empty one";
        if (Error e = rule->apply(o, args.data() + i + 1)) return e;
        // Skips the values so they are not looked up as options; a value may therefore start with
        // dashes. From index 0 with two values, the loop goes on at 3.
        i += std::size_t(rule->values);
    }
    return std::nullopt;
}

}  // namespace App
