#pragma once
// A data folder that outlives the runs made on it, so one app start can follow another, as a
// player's does; and reading back what a run left in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "HeadlessRun.h"

namespace Testing {

class AppStarts : public testing::Test {
  protected:
    AppStarts() : dir(HeadlessRun::FreshDataDir()) {}
    ~AppStarts() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::unique_ptr<Engine::Runtime> NewRun() {
        auto rt = std::make_unique<Engine::Runtime>(HeadlessSettings(dir));
        rt->log.SetEcho(false);
        return rt;
    }
    std::string dir;
};

inline std::string ReadFile(const std::string& path) {
    if (Engine::Runtime::Exists()) Engine::CurrentRun().data.Flush();  // what the writer holds
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace Testing
