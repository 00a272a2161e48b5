// A scene file as the app loads it: built with its templates and data assets, references
// resolved, woken, run for two seconds of game time in the longest frames a window has, with
// a tap in the middle of the screen, drawn, then unloaded. Each input gets a run of its own, so
// whatever it breaks cannot hide in the next.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    auto rt = Fuzz::HeadlessRun("scene");
    if (!rt->scenes.LoadSceneFromText("Fuzz", Fuzz::Text(data, size))) {
        FUZZ_CHECK(!rt->log.Errors().empty());
        return 0;
    }
    const Engine::Vec2 middle = rt->ScreenSize() * 0.5f;
    for (int frame = 0; frame < 20; ++frame) {
        if (frame == 2) rt->Inject({Engine::PointerInput::Kind::Down, -1, middle});
        if (frame == 4) rt->Inject({Engine::PointerInput::Kind::Up, -1, middle});
        rt->Frame(rt->settings.maxDelta);
    }
    rt->Render();
    return 0;
}
