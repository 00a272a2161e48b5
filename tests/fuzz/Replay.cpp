// The normal test build's driver for a harness: feeds every file of the given folders (its
// corpus and its crash reproducers) to the harness once, in name order, under whatever
// sanitizers the build has. A missing folder is an error; files starting with '.' are skipped.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size);

namespace fs = std::filesystem;

// An allocation of gigabytes fails here as it does under the fuzzer (-rss_limit_mb), so an
// input that makes the code take what a header declares fails on any machine: AddressSanitizer
// stops at it, a plain build gets no memory.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=2048";
}
#endif

static void LimitMemory() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)  // they reserve terabytes
    const rlimit limit{3ul << 30, 3ul << 30};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

static std::vector<fs::path> FilesIn(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && !e.path().filename().string().starts_with("."))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

int main(int argc, char** argv) {
    LimitMemory();
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        if (!fs::is_directory(argv[i], ec)) {
            std::fprintf(stderr, "replay: %s is not a folder\n", argv[i]);
            return 2;
        }
        for (const fs::path& file : FilesIn(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
            std::fprintf(stderr, "replay: %s\n", file.c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const unsigned char*>(bytes.data()),
                                   bytes.size());
            ++count;
        }
    }
    std::printf("replay: %zu inputs, none failed\n", count);
    return 0;
}
