// The frame that saves a record (the splat game's best score, at each game end): serialised
// and written at once with the syncs of the file and the folder (the baseline, as saves were
// made before, in this process), against serialised and handed to the data folder's writer.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchReport.h"
#include "engine/core/FrameActions.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "yamble/serialization/JsonRecord.h"

namespace {

constexpr int kWarmFrames = 20;

struct Folder {
    Folder() { log.SetEcho(false); }
    ~Folder() { std::filesystem::remove_all(root); }
    const std::string root = std::filesystem::temp_directory_path().string() +
                             "/dunkora-bench-saves-" + std::to_string(::getpid());
    Engine::Log log;
    Engine::FrameActions actions;
    Engine::DataFolder data{root, log, actions};
    const std::string path = data.PathOf("arcadesplat.json");
    std::vector<int> sink{0};
    std::string Record() {
        return Yamble::Serialization::Document{{"highScore", ++sink[0]}}.dump();
    }
};

void BM_SaveWrittenInTheFrame(benchmark::State& state) {
    Folder f;
    auto frame = [&] { f.data.WriteAtomic(f.path, f.Record()); };
    Bench::MeasureFrames(state, frame, f.sink, kWarmFrames);
}

void BM_SaveHandedOver(benchmark::State& state) {
    Folder f;
    auto frame = [&] {
        f.data.Save(f.path, f.Record());
        f.actions.Drain();  // the outcomes of earlier saves, told on the frame loop
    };
    Bench::MeasureFrames(state, frame, f.sink, kWarmFrames);
    f.data.Flush();
}

}  // namespace

BENCHMARK(BM_SaveWrittenInTheFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveHandedOver)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return Bench::RunWithRatios(argc, argv,
                                {{"BM_SaveHandedOver", "BM_SaveWrittenInTheFrame",
                                  "BM_SaveHandedOver: a frame that saves costs %.4fx one that "
                                  "writes and syncs"}});
}
