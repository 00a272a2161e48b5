// An object template file (content/<path>.object.json): read by the run's templates, cloned
// into a scene, woken, run and drawn; and read by the checker, which builds it without a
// scene around it.
#include "FuzzSupport.h"
#include "engine/scene/Clone.h"
#include "engine/scene/SceneLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string content = Fuzz::MirroredContent();
    Fuzz::WriteFile(content + "/fuzz/Input.object.json", Fuzz::Text(data, size));
    auto rt = Fuzz::HeadlessRun("template", content);
    if (const Engine::SceneObject* made = rt->templates.Load("fuzz/Input")) {
        Engine::Instantiate(*made, nullptr);
        for (int i = 0; i < 10; ++i) rt->Frame(rt->settings.maxDelta);
        rt->Render();
    } else {
        FUZZ_CHECK(!rt->log.Errors().empty());
    }
    Engine::LoadContext ctx("fuzz/Input.object.json", &rt->resources);
    ctx.checkOnly = true;
    Engine::Scene scratch("(check)");
    if (!Engine::BuildTemplateFile(content + "/fuzz/Input.object.json", "fuzz/Input.object.json",
                                   scratch, nullptr, ctx))
        FUZZ_CHECK(!ctx.problems.empty());
    return 0;
}
