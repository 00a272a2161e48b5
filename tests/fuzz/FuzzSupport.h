#pragma once
// What the harnesses share: the bytes as text, the repository's content, a scratch folder of
// their own, a headless run, and a check that stops the fuzzer on a broken promise.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "app/Register.h"
#include "engine/app/Runtime.h"

namespace Fuzz {

inline std::string_view Text(const unsigned char* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// No display, no sound card, every component type known, as in the app.
inline void Prepare() {
    static const bool once = [] {
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        App::RegisterAllComponents();
        return true;
    }();
    (void)once;
}

inline std::string ContentDir() {
    return DUNKORA_FUZZ_CONTENT;
}

inline std::filesystem::path ProcessFolder() {
    return std::filesystem::temp_directory_path() / ("dunkora-fuzz-" + std::to_string(::getpid()));
}

// A folder of this process's own under the temporary folder, made on first use and removed
// when the process exits.
inline std::filesystem::path Scratch(const std::string& name) {
    static const bool once = [] {
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ProcessFolder(), ec);
        });
        return true;
    }();
    (void)once;
    const auto dir = ProcessFolder() / name;
    std::filesystem::create_directories(dir);
    return dir;
}

inline void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// A content folder that shows the repository's content through links and has two folders of
// its own for the input: `fuzz/` (object templates) and `assets/fuzz/` (data assets).
inline std::string MirroredContent() {
    namespace fs = std::filesystem;
    static const std::string mirror = [] {
        const fs::path dir = Scratch("content");
        for (const fs::directory_entry& e : fs::directory_iterator(ContentDir())) {
            if (e.path().filename() != "assets") {
                fs::create_directory_symlink(e.path(), dir / e.path().filename());
                continue;
            }
            fs::create_directories(dir / "assets" / "fuzz");
            for (const fs::directory_entry& a : fs::directory_iterator(e.path()))
                fs::create_directory_symlink(a.path(), dir / "assets" / a.path().filename());
        }
        fs::create_directories(dir / "fuzz");
        return dir.string();
    }();
    return mirror;
}

// A headless run with a fresh data folder and a quiet log, on the repository's content or
// on another content folder.
inline std::unique_ptr<Engine::Runtime> HeadlessRun(const std::string& dataName,
                                                    const std::string& contentDir = ContentDir()) {
    Prepare();
    Engine::Settings s;
    s.headless = true;
    s.contentDir = contentDir;
    s.dataDir = Scratch(dataName).string();
    s.windowWidth = 284;  // a quarter of the reference shape: drawing stays cheap
    s.windowHeight = 160;
    s.decodeWorkers = 0;  // one thread: a fault shows where it happens
    auto rt = std::make_unique<Engine::Runtime>(s);
    rt->log.SetEcho(false);
    return rt;
}

// A promise of the code under test that the input broke: reported, then the fuzzer stops.
#define FUZZ_CHECK(condition)                                                                    \
    do {                                                                                         \
        if (!(condition)) {                                                                      \
            std::fprintf(stderr, "%s:%d: broken promise: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                        \
        }                                                                                        \
    } while (0)

}  // namespace Fuzz
