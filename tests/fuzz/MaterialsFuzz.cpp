// The materials file (content/materials.json) as a run reads it at start.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static auto rt = Fuzz::HeadlessRun("materials");
    static const std::string file = (Fuzz::Scratch("materials") / "materials.json").string();
    Fuzz::WriteFile(file, Fuzz::Text(data, size));
    Engine::Renderer renderer;
    renderer.log = &rt->log;
    renderer.LoadMaterials(file);
    rt->log.Clear();
    return 0;
}
