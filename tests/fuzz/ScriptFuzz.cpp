// An input script (--script, tests/e2e/*.script): parsed, and when it parses, played on a
// small scene for a bounded number of frames. Scripts that take screenshots are parsed only:
// a screenshot writes where the script says.
#include <algorithm>

#include "FuzzSupport.h"
#include "engine/input/ScriptedInput.h"

namespace {

constexpr const char* kScene = R"({"format": 1, "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
    {"name": "Button", "rect": {"sizeDelta": [200, 80]},
     "components": [{"type": "Image", "color": "#fab1a0"}], "children": [
      {"name": "Label", "components": [{"type": "Text", "text": "play"}]}]},
    {"name": "Hidden", "active": false},
    {"name": "Far", "rect": {"anchoredPosition": [90000, -90000]}}]}]})";
constexpr int kMaxFrames = 120;

bool TakesScreenshot(const Engine::ScriptPlayer& player) {
    return std::any_of(player.Commands().begin(), player.Commands().end(),
                       [](const auto& c) { return c.op == Engine::ScriptCommand::Op::Screenshot; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static auto rt = Fuzz::HeadlessRun("script");
    Engine::ScriptPlayer player(Fuzz::Text(data, size), rt->log);
    if (!player.Failed() && !TakesScreenshot(player)) {
        FUZZ_CHECK(rt->scenes.LoadSceneFromText("Script", kScene));
        for (int i = 0; i < kMaxFrames && !player.Finished(); ++i) {
            player.Step(*rt);
            rt->Frame(rt->settings.fixedDelta);
        }
    }
    for (const std::string& failure : player.Failures()) FUZZ_CHECK(!failure.empty());
    rt->log.Clear();
    return 0;
}
