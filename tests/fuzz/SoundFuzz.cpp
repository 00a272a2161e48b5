// Sound files as the app reads them: the declared-size check, then the clip length of a
// headless run and the mixer's decoding of a window run (SDL's dummy driver). Any bytes give
// a clip or a reason.
#include <cmath>

#include "FuzzSupport.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLength.h"
#include "engine/backend/Backend.h"
#include "engine/backend/sdl/ClipFile.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    Fuzz::Prepare();
    static Engine::Log log;
    static const std::unique_ptr<Engine::AudioOut> mixer = [] {
        log.SetEcho(false);
        return Engine::CreateMixerAudio(log);
    }();
    const Engine::FileBytes file(data, size);
    std::string problem;
    const std::optional<double> length = Engine::SoundFileLength(file, problem);
    if (length)
        FUZZ_CHECK(std::isfinite(*length) && *length >= 0);
    else
        FUZZ_CHECK(!problem.empty());
    problem.clear();
    if (!Engine::DeclaredSizesFit(file, problem)) {
        FUZZ_CHECK(!problem.empty());
        return 0;
    }
    if (!Engine::MixerOpen()) return 0;
    float decoded = 0;
    void* clip = Engine::DecodeClip(file, decoded, problem);
    if (clip)
        FUZZ_CHECK(std::isfinite(decoded) && decoded >= 0);
    else  // running out of memory says nothing about the file: the check let a bomb through
        FUZZ_CHECK(!problem.empty() && problem.find("Out of memory") == std::string::npos);
    Engine::FreeClip(clip);
    log.Clear();
    return 0;
}
